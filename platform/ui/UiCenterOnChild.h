#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiCallbackList.h"

namespace platform {

class SceneObject;
class UiScrollView;

// Centres the scroll view (of the nearest panel above) on one child of its object (usually a
// grid): the child nearest the view's centre whenever a drag ends, or the one asked for. The
// scroll view glides there; the finished callbacks run when it arrives, with CenteredObject()
// set to the child.
class UiCenterOnChild : public Component {
public:
    float SpringStrength() const { return _strength; }
    void SetSpringStrength(float s) { _strength = s; }

    void Recenter();
    void CenterOn(SceneObject* child);
    SceneObject* CenteredObject() const { return _centered.Get(); }
    UiCallbackList& Finished() { return _finished; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    UiScrollView* ScrollView() const;

    float _strength = 8;
    Ref<SceneObject> _centered;
    Ref<UiScrollView> _subscribed;
    UiCallback _onDragFinished;
    UiCallbackList _finished;
};

}  // namespace platform
