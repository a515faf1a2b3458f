#pragma once
#include <cstdint>
#include <string_view>

#include "platform/json/Json.h"
#include "platform/math/Math.h"

class CargoProperties;
class GameDataProperties;
class ZRCargoCenter;
namespace platform {
class SceneObject;
struct Prefab;
}  // namespace platform

// The driving-scene manager as job cargo, cargo centres and parking zones see it: the reports
// they make and the object pool and catalogue they place cargo from. The manager registers
// itself while it lives; with none registered nothing is reported and no job is placed.
class CargoHost {
public:
    virtual ~CargoHost() = default;

    // The player's truck is at a job's cargo (true) or left it; a job's cargo stands in a parking
    // zone or left it.
    virtual void OnCargoTriggered(bool triggered) = 0;
    // A cargo centre read its map data; jobs is the record's "jobs" item (null when absent).
    virtual void OnCargoCenterLoaded(ZRCargoCenter& centre, const platform::JsonValue& jobs) = 0;

    // The keyed object pool.
    virtual platform::SceneObject* CreateCacheObject(std::string_view key, const platform::Prefab& prefab,
                                                     const platform::Vec3& position,
                                                     const platform::Quat& rotation) = 0;
    virtual void ReleaseCacheObject(std::string_view key, platform::SceneObject* object) = 0;

    // Template of the light-truck cargo; none when the scene has none.
    virtual const platform::Prefab* GetLightCargoPrefab() = 0;
    // The catalogue; none when there is none.
    virtual GameDataProperties* GetGameData() = 0;

    // The catalogue's template for a trailer type, among the cargo templates; none when the
    // catalogue has no trailer of that type or names a template that does not exist.
    virtual const platform::Prefab* GetTrailerPrefab(int32_t trailerType);
    // The load model of a cargo record; none without a record or template.
    virtual const platform::Prefab* GetCargoPrefab(const CargoProperties* cargo);

    static CargoHost* Current() { return _current; }
    static void Register(CargoHost* host) { _current = host; }
    // Only the registered host can unregister itself.
    static void Unregister(CargoHost* host) {
        if (_current == host) _current = nullptr;
    }

private:
    static inline CargoHost* _current = nullptr;
};
