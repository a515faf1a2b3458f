#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Timers.h"

namespace platform {
class SceneObject;
class VolumeTween;
}  // namespace platform
class APIManager;
class APIResponse;
class GameDataProperties;
class GarageSheet;
class LocalPlayer;
class MenuSheet;
class MenuSheetManager;
class Stats;
class WelcomeSheet;

// The menu scene's main object: makes sure the catalogue exists, loads the save at every menu
// start (first-run defaults when there is none), hands every page its references, puts the
// player's truck on show and opens the welcome page five frames after the first.
class MenuGameManager : public platform::Component {
public:
    static constexpr int kFramesBeforeFirstPage = 5;
    static constexpr float kNarrowScreenFieldOfView = 75;
    static constexpr float kNarrowScreenAspect = 1.5f;
    static constexpr float kStatsInterval = 1;
    static constexpr float kMusicFadeInSeconds = 1;

    platform::Ref<MenuSheetManager> SheetManager;
    platform::Ref<platform::SceneObject> Sheets;
    platform::Ref<WelcomeSheet> Welcome;
    platform::Ref<GarageSheet> Garage;

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void SyncronizeStats();
    // The answer to one record's upload.
    void SyncStatsCallback(const APIResponse& response, const Stats& record);

    bool Initialized() const { return _initialized; }

private:
    void LoadSave();

    platform::TimerHandle _syncStatsTimer;
    int64_t _initFrame = -1;
    platform::Ref<MenuSheet> _firstSheet;
    bool _initialized = false;
    platform::Ref<APIManager> _api;
    platform::Ref<GameDataProperties> _data;
    LocalPlayer* _local = nullptr;
};
