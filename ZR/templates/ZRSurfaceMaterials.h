#pragma once
#include <memory>
#include <vector>

#include "ZR/templates/ZRSurface.h"

namespace platform {
class Material;
}

// One shared material per surface for every cell and asset of the world. The textures are
// painted the first time a material is asked for while a renderer that draws pixels runs (a
// headless run without pixels never paints them); they repeat and are mipmapped.
class ZRSurfaceMaterials {
public:
    static std::shared_ptr<platform::Material> Get(ZRSurface surface);
    // The materials of a mesh whose submeshes show these surfaces, in the same order.
    static std::vector<std::shared_ptr<platform::Material>> For(const std::vector<ZRSurface>& surfaces);
};
