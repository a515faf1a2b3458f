/*
 * Switches lamp objects on and off and reads their state back from the objects themselves.
 */
#include "traffic/TrafficLight.h"

#include "platform/core/SceneObject.h"

namespace {
// A missing lamp is skipped, and one already in the wanted state is left untouched.
void Show(const platform::Ref<platform::SceneObject>& lamp, bool on) {
    if (platform::SceneObject* o = lamp.Get(); o && o->ActiveSelf() != on) o->SetActive(on);
}
}  // namespace

void TrafficLight::SetLights(bool red, bool yellow, bool green) {
    Show(RedLight, red);
    Show(YellowLight, yellow);
    Show(GreenLight, green);
}

bool TrafficLight::Shown(const platform::Ref<platform::SceneObject>& lamp) {
    platform::SceneObject* o = lamp.Get();
    return o && o->ActiveSelf();
}
