/*
 * Adds the probe to the current renderer, if there is one, when enabled, and removes it on
 * disabling or destruction.
 */
#include "platform/render/LightProbe.h"

#include "platform/render/Renderer.h"

namespace platform {

LightProbe::~LightProbe() {
    if (_registeredWith) _registeredWith->Remove(*this);
}

void LightProbe::OnEnabled() {
    if (Renderer* r = Renderer::Current()) r->Add(*this);
}

void LightProbe::OnDisabled() {
    if (_registeredWith) _registeredWith->Remove(*this);
}

}  // namespace platform
