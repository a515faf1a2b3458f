/*
 * Keeps one material per surface for the whole process and creates it on first request. The
 * texture is a separate, later step in Get, so materials can be handed out before there is a
 * renderer to draw with.
 */
#include "ZR/templates/ZRSurfaceMaterials.h"

#include <array>
#include <string>

#include "ZR/templates/ZRSurfaceTextures.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace {

const char* NameOf(ZRSurface s) {
    switch (s) {
        case ZRSurface::Plain: return "Plain";
        case ZRSurface::Grass: return "Grass";
        case ZRSurface::Lawn: return "Lawn";
        case ZRSurface::Asphalt: return "Asphalt";
        case ZRSurface::Marking: return "Marking";
        case ZRSurface::Gravel: return "Gravel";
        case ZRSurface::Concrete: return "Concrete";
        case ZRSurface::Paving: return "Paving";
        case ZRSurface::Dirt: return "Dirt";
        case ZRSurface::Plaster: return "Plaster";
        case ZRSurface::Brick: return "Brick";
        case ZRSurface::Cladding: return "Cladding";
        case ZRSurface::Glazing: return "Glazing";
        case ZRSurface::Roof: return "Roof";
        case ZRSurface::Door: return "Door";
        case ZRSurface::Bark: return "Bark";
        case ZRSurface::Leaves: return "Leaves";
    }
    return "?";
}

}  // namespace

std::shared_ptr<platform::Material> ZRSurfaceMaterials::Get(ZRSurface surface) {
    static std::array<std::shared_ptr<platform::Material>, kZRSurfaceCount> materials;
    // A reference into the cache, so assigning m below fills the entry. The array is sized from
    // Leaves being the last surface; one added after it would index past the end.
    std::shared_ptr<platform::Material>& m = materials[static_cast<int>(surface)];
    if (!m) {
        m = platform::Material::Create(platform::Color::White());
        m->SetName(std::string("ZR/") + NameOf(surface));
    }
    // Tested on each call, not just at creation: without a renderer that has pixels the material
    // goes out untextured, and a later Get adds the texture to the same object, so earlier holders
    // get it too.
    if (surface != ZRSurface::Plain && !m->GetTexture()) {
        platform::Renderer* renderer = platform::Renderer::Current();
        if (renderer && renderer->HasPixels()) {
            std::shared_ptr<platform::Texture> texture = platform::Texture::FromImage(ZRSurfaceTextures::Paint(surface));
            texture->SetWrap(platform::TextureWrap::Repeat);
            texture->SetMipmaps(true);
            m->SetTexture(std::move(texture));
        }
    }
    return m;
}

// Keeps the order of the surfaces; a repeated surface yields the same shared material again.
std::vector<std::shared_ptr<platform::Material>> ZRSurfaceMaterials::For(const std::vector<ZRSurface>& surfaces) {
    std::vector<std::shared_ptr<platform::Material>> materials;
    for (ZRSurface s : surfaces) materials.push_back(Get(s));
    return materials;
}
