/*
 * Runs the menu from creation to teardown: prepares the save, screen, sound and quality, hands the
 * pages their references, and opens the first page a few frames later. OnStarted sets _local and
 * _api, which the page set-up and the stats upload then use. The upload is a chain: a timer calls
 * SyncronizeStats, which sends one record, and a successful answer removes that record, saves and
 * sets the next timer. A failed answer sets no timer, so the chain stops there.
 */
#include "scene/MenuGameManager.h"

#include <algorithm>

#include "data/APIManager.h"
#include "data/CatalogueLoader.h"
#include "data/GameDataProperties.h"
#include "data/LocalPlayer.h"
#include "data/QualityLevels.h"
#include "data/KVTools.h"
#include "data/Stats.h"
#include "data/VehicleProperties.h"
#include "platform/core/FrameTime.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/VolumeTween.h"
#include "scene/BVKGlobals.h"
#include "scene/PlayerSettings.h"
#include "ui/GarageSheet.h"
#include "ui/KVNotification.h"
#include "ui/MenuSheet.h"
#include "ui/MenuSheetManager.h"
#include "ui/WelcomeSheet.h"

void MenuGameManager::OnCreated() { _data = CatalogueLoader::FindOrCreate(); }

// Expects _local to be set already. When Load1 returns false the defaults are applied and saved at
// once.
void MenuGameManager::LoadSave() {
    GameDataProperties* catalogue = _data.Get();
    _local->Load();
    if (_local->Load1(catalogue)) return;
    platform::Log::Info("Unable to load saved data!");
    if (BVKGlobals::IsLowMemory()) {
        _local->GameQuality = BVKQuality::eLow;
        _local->Traffic = false;
    }
    // The truck that VehicleID names becomes the player's first; with no catalogue or no such
    // vehicle, nothing is marked as owned.
    if (VehicleProperties* vp = catalogue ? catalogue->GetVehicle(_local->VehicleID) : nullptr) vp->SetOwned(true);
    // The first run's choices are kept, so the next start is not a first run again.
    _local->Save(catalogue);
}

void MenuGameManager::OnStarted() {
    // Nearly square screens see more of the garage.
    platform::Vec2 screen = platform::UiRoot::ScreenSize();
    // Comparing the longer side with the shorter makes the test independent of orientation: 1024 x
    // 768 gives 1.33 and gets the wider view, 1920 x 1080 gives 1.78 and does not.
    float longer = std::max(screen.x, screen.y), shorter = std::min(screen.x, screen.y);
    if (shorter > 0 && longer / shorter < kNarrowScreenAspect)
        if (platform::Camera* camera = platform::Camera::Main()) camera->SetFieldOfView(kNarrowScreenFieldOfView);
    _local = &LocalPlayer::Instance();
    _api = Object()->GetComponent<APIManager>();
    // Read before LoadSave can run, so it holds the state at entry; the stats timer below is set
    // only if the save was already loaded then.
    const bool loadedBefore = _local->SaveGameLoaded;
    if (!loadedBefore) LoadSave();
    _local->RealGameplay = true;
    PlayerSettings::ApplyVolumes(*_local);
    ApplyQualityLevel(_local->GameQuality);

    // The music rises to its volume (the player's music volume scales it on the mixer).
    if (auto* music = Object()->GetComponent<platform::VolumeTween>()) {
        music->SetTo(1);
        music->SetDuration(kMusicFadeInSeconds);
        music->ResetToStart();
        music->PlayForward();
    }

    MenuSheetManager* manager = SheetManager.Get();
    if (platform::SceneObject* root = Sheets.Get())
        for (MenuSheet* sheet : root->GetComponentsInChildren<MenuSheet>(true))
            sheet->Initialize(manager, _api.Get(), _local, _data.Get());
    _firstSheet = Welcome.Get();
    // Comes after the loop above, so a garage page below Sheets has had its Initialize call before
    // it spawns the truck.
    if (GarageSheet* garage = Garage.Get()) garage->SpawnVehicle(_local->VehicleID);
    if (loadedBefore) {
        platform::Ref<MenuGameManager> self(this);
        _syncStatsTimer = After(kStatsInterval, [self] {
            if (MenuGameManager* m = self.Get()) m->SyncronizeStats();
        });
    }
}

void MenuGameManager::OnFrame() {
    const int64_t frame = static_cast<int64_t>(platform::FrameTime::FrameCount());
    // Counted from the first OnFrame: if that is frame 100, the page opens in frame 105. The
    // starting value of -1 means not yet counted.
    if (_initFrame < 0) _initFrame = frame + kFramesBeforeFirstPage;
    if (frame == _initFrame && !_initialized) {
        _initialized = true;
        if (MenuSheetManager* manager = SheetManager.Get()) manager->ActivateSheet(_firstSheet.Get(), true, 0);
    }
}

void MenuGameManager::OnDestroyed() {
    if (MenuSheetManager* manager = SheetManager.Get())
        if (KVNotification* bar = manager->Notification.Get()) bar->CancelActiveMessage(true);
    _syncStatsTimer.Cancel();
}

void MenuGameManager::SyncronizeStats() {
    if (!_local) return;
    Profile& profile = _local->ActiveProfile();
    // Each early return from here on leaves the timer unset, so the uploads pause until something
    // calls this method again.
    if (profile.ID() <= 0 || profile.UniqueId().value_or("").empty() || !_local->Online()) return;
    auto record = profile.GetNextStats();
    APIManager* api = _api.Get();
    if (!record || !api) return;
    platform::JsonValue request = platform::JsonValue::MakeDict();
    request.Set("id", profile.ID());
    request.Set("serial", profile.StatSerial());
    request.Set("stats", record->StatDict());
    platform::Ref<MenuGameManager> self(this);
    // A copy travels with the request, so the answer removes the very record that was sent,
    // whatever the profile holds by then.
    Stats sent = *record;
    api->SendRequest("/stats/", request, [self, sent](const APIResponse& r) {
        if (MenuGameManager* m = self.Get()) m->SyncStatsCallback(r, sent);
    });
}

void MenuGameManager::SyncStatsCallback(const APIResponse& response, const Stats& record) {
    if (!_local) return;
    Profile& profile = _local->ActiveProfile();
    if (response.IsResponseSuccess()) {
        if (response.Dict().Has("serial")) profile.SetStatSerial(KVTools::GetDictInt("serial", response.Dict()));
        profile.RemoveStats(record);
        _local->Save(_data.Get());
        platform::Ref<MenuGameManager> self(this);
        _syncStatsTimer = After(kStatsInterval, [self] {
            if (MenuGameManager* m = self.Get()) m->SyncronizeStats();
        });
        return;
    }
    const std::string code = response.ErrorCode();
    // These codes drop the record without a retry; with any other code it stays in the profile.
    if (code == "fatal" || code == "errStat" || code == "errSystem" || code == "errNoVehicle") {
        profile.RemoveStats(record);
        _local->Save(_data.Get());
    }
}
