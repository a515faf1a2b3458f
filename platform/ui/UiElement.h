#pragma once
#include "platform/core/Component.h"

namespace platform {

class SceneObject;

// The base of everything the toolkit lays out and draws (widgets and panels). Its alpha
// multiplies down the object tree: what is drawn on an object has the product of the alphas of
// every element on that object and on all of its parents.
class UiElement : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    // This object's share and every parent's.
    float FinalAlpha() const;
    // The product of the alphas of the elements on one object.
    static float ObjectAlpha(const SceneObject& object);

private:
    float _alpha = 1;
};

}  // namespace platform
