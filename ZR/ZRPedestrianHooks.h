#pragma once

namespace platform {
class SceneObject;
}

// The walker operations the world manager's pedestrian pool needs. The pool keeps walkers as
// plain objects; the walker code registers these hooks. With none registered the calls do nothing.
class ZRPedestrianHooks {
public:
    virtual ~ZRPedestrianHooks() = default;
    // A walker taken from the pool is set alive.
    virtual void SetAlive(platform::SceneObject& walker) = 0;
    // A walker returned to the pool forgets the target it came from.
    virtual void ForgetPrevTarget(platform::SceneObject& walker) = 0;
    // The walkers of the player's cell are suspended and resumed with it.
    virtual void Suspend(platform::SceneObject& walker) = 0;
    virtual void Resume(platform::SceneObject& walker) = 0;

    static ZRPedestrianHooks* Current() { return _current; }
    static void Register(ZRPedestrianHooks* hooks) { _current = hooks; }
    static void Unregister(ZRPedestrianHooks* hooks) {
        if (_current == hooks) _current = nullptr;
    }

private:
    static inline ZRPedestrianHooks* _current = nullptr;
};
