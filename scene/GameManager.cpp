/*
 * Gives a driving scene's components one place to reach the live manager, the player state and the
 * catalogue. The lookups are lazy and cached, so they also work before OnCreated has run.
 * OnCreated publishes the manager as the instance, and a subclass that overrides it must call it,
 * as CarGameManager does. The remaining helpers forward to KVTools.
 */
#include "scene/GameManager.h"

#include "data/CatalogueLoader.h"
#include "data/GameDataProperties.h"
#include "data/KVTools.h"
#include "data/LocalPlayer.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "scene/BackgroundPause.h"
#include "scene/PerformanceStats.h"

LocalPlayer& GameManager::Local() {
    if (!_local) _local = &LocalPlayer::Instance();
    return *_local;
}

GameDataProperties* GameManager::GameData() {
    // The cached reference is tried first; if the catalogue object has gone, the search below runs
    // again and refreshes it.
    if (GameDataProperties* cached = _gamedata.Get()) return cached;
    GameDataProperties* found = nullptr;
    if (platform::SceneObject* o = platform::Runtime::Current().Scenes().FindObject(GameDataProperties::kObjectName))
        found = o->GetComponent<GameDataProperties>();
    // Reached when the object is missing and also when it exists without the component.
    if (!found) found = CatalogueLoader::FindOrCreate();
    _gamedata = found;
    return found;
}

PerformanceStats* GameManager::PerfStats() {
    // While there is no such component the search is repeated on each call, so one added later is
    // still found.
    if (!_perfStats) _perfStats = Object()->GetComponent<PerformanceStats>();
    return _perfStats.Get();
}

void GameManager::ShowOnScreenText(const std::string& text, float) {
    platform::Log::Info("TODO: ShowOnScreenText " + text);
}

platform::Transform* GameManager::FindChildTransform(std::string_view name, platform::Transform* parent) {
    return KVTools::FindChildTransform(name, parent, true);
}

platform::Transform* GameManager::GetRootTransform(platform::Transform* transform) {
    return KVTools::GetRootTransform(transform);
}

uint32_t GameManager::RotateLeft(uint32_t value, int count) { return KVTools::RotateLeft(value, count); }
uint32_t GameManager::RotateRight(uint32_t value, int count) { return KVTools::RotateRight(value, count); }

void GameManager::OnCreated() {
    _local = &LocalPlayer::Instance();
    // The manager created last wins.
    _instance = this;
    // The game does not run in the background.
    if (!Object()->GetComponent<BackgroundPause>()) Object()->AddComponent<BackgroundPause>();
}

void GameManager::OnDestroyed() {
    // An old manager destroyed after its successor was created must not clear the successor's
    // registration.
    if (_instance.Get() == this || !_instance) _instance.Reset();
}
