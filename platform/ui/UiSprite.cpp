/*
 * Draws the widget's rectangle as a plain block, one textured quad or up to nine pieces, depending
 * on the atlas, the kind and the sprite's border. Fill looks the sprite up by name on each call,
 * so a changed name or atlas shows at the next draw.
 */
#include "platform/ui/UiSprite.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/ui/UiAtlas.h"
#include "platform/ui/UiDrawContext.h"

namespace platform {

void UiSprite::SetFillAmount(float amount) { _fill = std::clamp(amount, 0.0f, 1.0f); }

void UiSprite::MakePixelPerfect() {
    if (!_atlas) return;
    // A name the atlas does not have leaves the size as it was.
    if (const UiAtlas::SpriteRect* s = _atlas->Find(_spriteName)) SetSize({s->rect.width, s->rect.height});
}

void UiSprite::Fill(UiDrawContext& ctx) {
    Vec2 lo = LocalMin(), hi = LocalMax();
    if (!_atlas) {
        if (_kind == Kind::Filled) {
            if (_fillDirection == FillDirection::Horizontal) hi.x = lo.x + (hi.x - lo.x) * _fill;
            else hi.y = lo.y + (hi.y - lo.y) * _fill;
        }
        ctx.Rect(lo, hi, nullptr, {}, GetColor());
        return;
    }
    const UiAtlas::SpriteRect* s = _atlas->Find(_spriteName);
    if (!s) {
        // Fill runs for each draw, so a missing name is logged once and again only after a
        // different missing name.
        if (_warnedName != _spriteName) {
            _warnedName = _spriteName;
            Log::Warning("Sprite '" + _spriteName + "' is not in its atlas");
        }
        return;
    }
    const auto& tex = _atlas->GetTexture();
    PixelRect r = s->rect;
    // The rectangle and the texture area are cut by the same fraction, so the image is cropped and
    // not squeezed: at 0.25 a 100 wide sprite shows its first 25 pixels.
    if (_kind == Kind::Filled) {
        if (_fillDirection == FillDirection::Horizontal) {
            hi.x = lo.x + (hi.x - lo.x) * _fill;
            r.width *= _fill;
        } else {
            hi.y = lo.y + (hi.y - lo.y) * _fill;
            r.height *= _fill;
        }
        ctx.Rect(lo, hi, tex, _atlas->ToUv(r), GetColor());
        return;
    }
    const Vec4 b = s->border;  // left, bottom, right, top
    if (_kind == Kind::Simple || (b.x <= 0 && b.y <= 0 && b.z <= 0 && b.w <= 0)) {
        ctx.Rect(lo, hi, tex, _atlas->ToUv(r), GetColor());
        return;
    }
    // Nine pieces: the border keeps its pixel size, squeezed only when the widget is smaller.
    const float sx = std::min(1.0f, (hi.x - lo.x) / std::max(b.x + b.z, 1e-3f));
    // The lower limit of 1e-3 avoids a division by zero when this axis has no border.
    const float sy = std::min(1.0f, (hi.y - lo.y) / std::max(b.y + b.w, 1e-3f));
    // With borders of 10, a width of 200 from 0 gives cuts at 0, 10, 190 and 200. A width of 10
    // gives a scale of 0.5 and cuts at 0, 5, 5 and 10, which leaves no middle.
    const float xs[4] = {lo.x, lo.x + b.x * sx, hi.x - b.z * sx, hi.x};
    const float ys[4] = {lo.y, lo.y + b.y * sy, hi.y - b.w * sy, hi.y};
    // The texture cuts use the full border, so a squeezed corner still shows its whole image.
    const float us[4] = {r.x, r.x + b.x, r.Right() - b.z, r.Right()};
    const float vs[4] = {r.y, r.y + b.y, r.Top() - b.w, r.Top()};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Skips columns and rows without extent, such as a missing border or a squeezed-out
            // middle.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            PixelRect part{us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]};
            ctx.Rect({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, tex, _atlas->ToUv(part), GetColor());
        }
}

}  // namespace platform
