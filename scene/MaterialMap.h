#pragma once
#include <memory>

#include "platform/render/Material.h"

// While the driving scene lives, Target looks like Source; when it ends, like Default again.
// Materials are shared, so every renderer using Target changes with it.
struct MaterialMap {
    std::shared_ptr<platform::Material> Target;
    std::shared_ptr<platform::Material> Source;
    std::shared_ptr<platform::Material> Default;
};
