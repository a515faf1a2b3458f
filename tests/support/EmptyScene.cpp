/*
 * Brings up a scene with nothing in it, stepping once before it reads Active().
 */
#include "support/EmptyScene.h"

#include "platform/core/Runtime.h"

platform::Scene& StartEmptyScene(platform::Runtime& runtime, const char* name) {
    runtime.Scenes().Register(name, [](platform::Scene&) {});
    runtime.Scenes().Load(name);
    runtime.Step(0.0f);
    return *runtime.Scenes().Active();
}
