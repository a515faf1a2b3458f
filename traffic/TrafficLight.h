#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

// A signal head: its three lamps are objects shown or hidden as a whole.
class TrafficLight : public platform::Component {
public:
    platform::Ref<platform::SceneObject> GreenLight;
    platform::Ref<platform::SceneObject> YellowLight;
    platform::Ref<platform::SceneObject> RedLight;

    // One lamp only.
    void SetGreen() { SetLights(false, false, true); }
    void SetRed() { SetLights(true, false, false); }
    void SetYellow() { SetLights(false, true, false); }
    void TurnOffLights() { SetLights(false, false, false); }
    // Exactly the lamps whose flag is set.
    void SetLights(bool red, bool yellow, bool green);

    bool RedShown() const { return Shown(RedLight); }
    bool YellowShown() const { return Shown(YellowLight); }
    bool GreenShown() const { return Shown(GreenLight); }

private:
    static bool Shown(const platform::Ref<platform::SceneObject>& lamp);
};
