#pragma once
#include "platform/core/Ref.h"
#include "platform/ui/Tween.h"

namespace platform {

class SceneObject;

// Moves its object between the world position, rotation and local scale of two other objects
// (the ends). Without both ends it does nothing.
class TransformTween : public Tween {
public:
    void SetFrom(SceneObject* from) { _from = from; }
    void SetTo(SceneObject* to) { _to = to; }
    SceneObject* From() const { return _from.Get(); }
    SceneObject* To() const { return _to.Get(); }

protected:
    void Apply(float t) override;

private:
    Ref<SceneObject> _from;
    Ref<SceneObject> _to;
};

}  // namespace platform
