#pragma once
#include <any>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
class UiWidget;
}  // namespace platform

// References a row or button carries for the code that fills it; each user says what its
// elements mean (a picker row: logo, name, distance, pay; the HUD trailer button: its two faces).
class WidgetHelper : public platform::Component {
public:
    std::vector<platform::Ref<platform::SceneObject>> Objects;
    std::vector<platform::Ref<platform::UiWidget>> Widgets;
    std::any Tag;
    int32_t Index = 0;

    template <class T>
    T* Widget(size_t i) const {
        return i < Widgets.size() ? dynamic_cast<T*>(Widgets[i].Get()) : nullptr;
    }
    platform::SceneObject* ObjectAt(size_t i) const { return i < Objects.size() ? Objects[i].Get() : nullptr; }
};
