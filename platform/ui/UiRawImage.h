#pragma once
#include <memory>

#include "platform/render/ScreenCanvas.h"
#include "platform/ui/UiWidget.h"

namespace platform {

class Texture;

// A whole texture (or a uv part of it) stretched over the rectangle, tinted by the colour:
// icons loaded at run time, render targets.
class UiRawImage : public UiWidget {
public:
    UiRawImage() = default;
    explicit UiRawImage(std::shared_ptr<Texture> texture) : _texture(std::move(texture)) {}

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    const UvRect& Uv() const { return _uv; }
    void SetUv(const UvRect& uv) { _uv = uv; }

    void Fill(UiDrawContext& ctx) override;

private:
    std::shared_ptr<Texture> _texture;
    UvRect _uv;
};

}  // namespace platform
