#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class RigidBody;
}

// A fence piece that a hard enough hit knocks loose: it becomes a free body of
// MassOfFinalObject kg that falls and tumbles, once.
class Fence : public platform::Component {
public:
    float MinImpactForce = 1;
    float MassOfFinalObject = 200;
    float force = 0;
    platform::Ref<platform::RigidBody> body;

    void OnContactBegin(const platform::Contact& contact) override;
    void OnPhysicsStep() override;

private:
    bool _breaking = false;
};
