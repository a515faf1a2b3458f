/*
 * Start-up wiring: settings are read first, then the scenes are registered under their names, and
 * only then may one be loaded by name. A new scene needs its register call in RegisterGameScenes.
 */
#include "scene/GameScenes.h"

#include "data/SaveSettings.h"
#include "platform/core/Runtime.h"
#include "publisher/PublisherSettings.h"
#include "scene/IntroScene.h"
#include "scene/LevelLoaderScene.h"
#include "scene/MenuScene.h"
#include "scene/SaveStressScene.h"
#include "scene/StreamingTestScene.h"
#include "scene/TrafficScene.h"
#include "scene/TrafficTrackScene.h"
#include "scene/WorldScene.h"

void RegisterGameScenes(platform::Runtime& runtime) {
    auto& scenes = runtime.Scenes();
    RegisterIntroScene(scenes);
    RegisterLevelLoaderScene(scenes);
    RegisterMenuScene(scenes);
    RegisterWorldScene(scenes);
    RegisterTrafficScene(scenes);
    RegisterTrafficTrackScene(scenes);
    RegisterStreamingTestScene(scenes);
    RegisterSaveStressScene(scenes);
}

void StartGame(platform::Runtime& runtime, const std::string& startScene) {
    // Both settings are read before any scene is loaded here, so the intro already starts with
    // them in place.
    SaveSettings::LoadFromDataFolder();
    PublisherSettings::LoadFromDataFolder();
    RegisterGameScenes(runtime);
    // A start scene that was asked for is not loaded here; the caller has to do that after this
    // returns.
    if (startScene.empty()) runtime.Scenes().Load(kIntroSceneName);
}
