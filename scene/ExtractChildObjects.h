#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// On a vehicle template whose vehicle proper sits below a wrapper: at spawn, MainObject becomes
// the vehicle and Objects are taken out of the hierarchy before the wrapper is destroyed.
class ExtractChildObjects : public platform::Component {
public:
    platform::Ref<platform::SceneObject> MainObject;
    std::vector<platform::Ref<platform::SceneObject>> Objects;
};
