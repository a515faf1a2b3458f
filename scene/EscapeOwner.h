#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// Who answers the Escape key in the current scene: the drive's quit confirmation, the intro's
// quit. The game's persistent quit dialog opens from Escape only while nobody has claimed it, so
// the two never fight over one press. A claim ends with its owner.
class EscapeOwner {
public:
    static void Claim(platform::Component* owner) { _owner = owner; }
    // Only the owner can let go.
    static void Release(platform::Component* owner) {
        if (_owner.Get() == owner) _owner.Reset();
    }
    static bool Claimed() { return _owner.Get() != nullptr; }
    static platform::Component* Owner() { return _owner.Get(); }

private:
    static inline platform::Ref<platform::Component> _owner;
};
