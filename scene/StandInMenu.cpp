/*
 * Prepares the player's save when the menu is created, so that the funds label and the drive work
 * from loaded data. The catalogue is fetched first because both reading and writing the save take
 * it.
 */
#include "scene/StandInMenu.h"

#include <string>

#include "data/CatalogueLoader.h"
#include "data/GameDataProperties.h"
#include "data/LocalPlayer.h"
#include "platform/core/FrameTime.h"
#include "platform/core/Runtime.h"
#include "platform/ui/UiLabel.h"
#include "scene/BVKGlobals.h"
#include "scene/LevelLoaderScene.h"
#include "scene/WorldScene.h"

namespace {
constexpr int32_t kDefaultVehicle = 3;
}

void StandInMenu::OnCreated() {
    // The time scale is global, so a value left by the scene before would otherwise carry over
    // into the menu.
    platform::FrameTime::SetScale(1);
    LocalPlayer& player = LocalPlayer::Instance();
    GameDataProperties* gdp = CatalogueLoader::FindOrCreate();
    player.Load();
    // A false result is taken to mean there is no save yet; the new one is written at once, so the
    // next start finds it.
    if (!player.Load1(gdp)) {
        // First run: the default truck is the player's own.
        player.VehicleID = kDefaultVehicle;
        player.AddItem(kDefaultVehicle);
        player.Save(gdp);
    }
}

void StandInMenu::OnStarted() {
    if (auto* label = FundsLabel.Get()) label->SetText("Funds: $" + std::to_string(LocalPlayer::Instance().Funds()));
}

void StandInMenu::StartDrive() {
    LocalPlayer::Instance().RealGameplay = true;
    // Names the destination before the loader scene is requested, as the loader is only the step
    // in between.
    BVKGlobals::NextLevelName = kWorldSceneName;
    platform::Runtime::Current().Scenes().Load(kLevelLoaderSceneName);
}

void StandInMenu::Quit() {
    LocalPlayer::Instance().Save(CatalogueLoader::FindOrCreate());
    platform::Runtime::Current().RequestQuit();
}
