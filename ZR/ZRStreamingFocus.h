#pragma once
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// The object the streamed world grows around: the player's vehicle. Live cells measure their
// fetch and release distances from its transform. The player tracker sets it while enabled;
// with none set, cells neither fetch nor release.
class ZRStreamingFocus {
public:
    static platform::Transform* Current() {
        platform::SceneObject* o = _focus.Get();
        return o ? &o->GetTransform() : nullptr;
    }
    static void Set(platform::SceneObject* focus) { _focus = focus; }
    // Only the current focus can clear itself.
    static void Clear(platform::SceneObject* focus) {
        if (_focus.Get() == focus) _focus.Reset();
    }

private:
    static inline platform::Ref<platform::SceneObject> _focus;
};
