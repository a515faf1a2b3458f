#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Collider;
class SceneObject;
}  // namespace platform

// A trigger zone of roadside help: remembers the object of the last collider that entered it.
class HelpResetLogic : public platform::Component {
public:
    static HelpResetLogic* Instance() { return _instance.Get(); }
    platform::SceneObject* CurColliObj() const { return curColliderObj.Get(); }

    void OnStarted() override;
    void OnDestroyed() override;
    void OnTriggerBegin(platform::Collider& other) override;

private:
    static inline platform::Ref<HelpResetLogic> _instance;
    platform::Ref<platform::SceneObject> curColliderObj;
};
