/*
 * Adds the light to the current renderer, if there is one, and removes it on disabling or
 * destruction.
 */
#include "platform/render/Light.h"

#include "platform/render/Renderer.h"

namespace platform {

Light::~Light() {
    if (_registeredWith) _registeredWith->Remove(*this);
}

void Light::OnEnabled() {
    if (Renderer* r = Renderer::Current()) r->Add(*this);
}

void Light::OnDisabled() {
    if (_registeredWith) _registeredWith->Remove(*this);
}

}  // namespace platform
