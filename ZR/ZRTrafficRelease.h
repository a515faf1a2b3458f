#pragma once

namespace platform {
class Transform;
}

// What the world asks of the street traffic when a cell goes back to its pool: drop the cars
// that depend on waypoints inside it. The traffic pool registers itself while it exists; with
// none registered the step is skipped.
class ZRTrafficRelease {
public:
    virtual ~ZRTrafficRelease() = default;
    virtual void ReleaseCell(platform::Transform& cell) = 0;

    static ZRTrafficRelease* Current() { return _current; }
    static void Register(ZRTrafficRelease* traffic) { _current = traffic; }
    // Only the registered one can unregister itself.
    static void Unregister(ZRTrafficRelease* traffic) {
        if (_current == traffic) _current = nullptr;
    }

private:
    static inline ZRTrafficRelease* _current = nullptr;
};
