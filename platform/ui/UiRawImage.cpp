#include "platform/ui/UiRawImage.h"

#include "platform/ui/UiDrawContext.h"

namespace platform {

void UiRawImage::Fill(UiDrawContext& ctx) {
    // Nothing to show without a texture (an image not loaded yet).
    if (!_texture) return;
    ctx.Rect(LocalMin(), LocalMax(), _texture, _uv, GetColor());
}

}  // namespace platform
