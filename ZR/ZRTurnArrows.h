#pragma once
#include <initializer_list>

#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

// Shows or hides a cell's turn arrows (into and out of a cargo centre, fuel station or bus
// terminal); empty fields are skipped. They are not the cell's route arrow.
namespace ZRTurnArrows {
void Hide(std::initializer_list<const platform::Ref<platform::SceneObject>*> arrows);
void Show(const platform::Ref<platform::SceneObject>& arrow);
}  // namespace ZRTurnArrows
