/*
 * Keeps sprite rectangles by name and builds atlases from separate images. Pack gathers a padded
 * rectangle for each image that isn't empty, tries ever larger square textures until stb_rect_pack
 * places them all, then copies the pixels and registers the sprites.
 */
#include "platform/ui/UiAtlas.h"

#include <stb/stb_rect_pack.h>

#include "platform/log/Log.h"
#include "platform/render/Texture.h"

namespace platform {

// Adding a name again replaces its rectangle and border.
void UiAtlas::AddSprite(const std::string& name, const PixelRect& rect, Vec4 border) { _sprites[name] = {rect, border}; }

// The pointer stays valid when other sprites are added, since a std::map doesn't move its entries.
const UiAtlas::SpriteRect* UiAtlas::Find(const std::string& name) const {
    auto it = _sprites.find(name);
    return it == _sprites.end() ? nullptr : &it->second;
}

std::vector<std::string> UiAtlas::Names() const {
    std::vector<std::string> names;
    for (auto& [name, s] : _sprites) names.push_back(name);
    return names;
}

// In a 256 by 128 texture, a 32 by 32 rectangle at (64, 32) gives (0.25, 0.25, 0.125, 0.25).
// Without a texture or a size the result is a default UvRect, which avoids dividing by zero.
UvRect UiAtlas::ToUv(const PixelRect& r) const {
    if (!_texture || _texture->Width() <= 0 || _texture->Height() <= 0) return {};
    float w = static_cast<float>(_texture->Width()), h = static_cast<float>(_texture->Height());
    return {r.x / w, r.y / h, r.width / w, r.height / h};
}

std::shared_ptr<UiAtlas> UiAtlas::Pack(const std::vector<std::pair<std::string, Image>>& images, int padding) {
    std::vector<stbrp_rect> rects;
    long area = 0;
    for (size_t i = 0; i < images.size(); ++i) {
        const Image& img = images[i].second;
        if (img.Empty()) {
            Log::Warning("Atlas image '" + images[i].first + "' is empty and left out");
            continue;
        }
        stbrp_rect r{};
        // The id carries the image's index through packing; skipped empty images make it differ
        // from the position in rects.
        r.id = static_cast<int>(i);
        // Padding is reserved once per axis, while the sprite registered below has the image's own
        // size, so the gap stays transparent.
        r.w = img.width + padding;
        r.h = img.height + padding;
        area += static_cast<long>(r.w) * r.h;
        rects.push_back(r);
    }
    // The total area gives a lower bound for the side: 5000 pixels start at 128, because 64 * 64
    // is only 4096. Packing can still fail at that size, and then the side doubles, up to 8192.
    int side = 16;
    while (static_cast<long>(side) * side < area) side *= 2;
    for (; side <= 8192; side *= 2) {
        std::vector<stbrp_node> nodes(static_cast<size_t>(side));
        stbrp_context ctx;
        stbrp_init_target(&ctx, side, side, nodes.data(), side);
        for (auto& r : rects) r.was_packed = 0;
        if (stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()))) break;
    }
    if (side > 8192) {
        Log::Error("Atlas images don't fit in one texture");
        return nullptr;
    }
    auto texture = Texture::Create(side, side, TextureFormat::RGBA8);
    texture->Fill(Rgba8{0, 0, 0, 0});
    auto atlas = std::make_shared<UiAtlas>(texture);
    for (const stbrp_rect& r : rects) {
        const auto& [name, img] = images[static_cast<size_t>(r.id)];
        // Packed from the top-left of the image; the texture holds the bottom row first.
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) texture->SetPixel(r.x + x, r.y + (img.height - 1 - y), img.At(x, y));
        atlas->AddSprite(name, {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(img.width),
                                static_cast<float>(img.height)});
    }
    texture->Apply();
    return atlas;
}

}  // namespace platform
