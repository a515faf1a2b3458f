#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

// The scene's switchable effects (rain and the like), by number; effect triggers in the world
// switch them on and off.
class ZREffectManager : public platform::Component {
public:
    std::vector<platform::Ref<platform::SceneObject>> Effects;

    static ZREffectManager* Instance() { return _instance.Get(); }
    // Nothing for a number outside the list.
    void ActivateEffect(int32_t number, bool active);

    void OnCreated() override;
    void OnDestroyed() override;

private:
    static inline platform::Ref<ZREffectManager> _instance;
};
