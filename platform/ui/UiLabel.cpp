/*
 * Lays out a text and draws it as one textured rectangle per visible glyph. The constructors, the
 * setters for text, size, font and overflow, and OnSizeChanged run Relayout, which leaves a layout
 * at the unscaled font size, a shrink factor and a count of visible lines. Fill applies shrink and
 * alignment when it draws, so a change of alignment needs no new layout.
 */
#include "platform/ui/UiLabel.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/UiDrawContext.h"
#include "platform/ui/UiFont.h"

namespace platform {

UiLabel::UiLabel() : _font(UiFont::Default()) { Relayout(); }

UiLabel::UiLabel(std::string text, int fontSize) : _text(std::move(text)), _fontSize(fontSize), _font(UiFont::Default()) {
    Relayout();
}

void UiLabel::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Relayout();
}

void UiLabel::SetFontSize(int size) {
    size = std::max(size, 1);
    if (size == _fontSize) return;
    _fontSize = size;
    Relayout();
}

void UiLabel::SetFont(std::shared_ptr<UiFont> font) {
    _font = font ? std::move(font) : UiFont::Default();
    Relayout();
}

void UiLabel::SetOverflow(Overflow overflow) {
    _overflow = overflow;
    Relayout();
}

void UiLabel::OnSizeChanged() {
    // Relayout sets the size itself in the resizing modes; the flag keeps such a change from
    // starting a layout inside the layout.
    if (!_relayingOut) Relayout();
}

void UiLabel::Relayout() {
    _relayingOut = true;
    const float size = static_cast<float>(_fontSize);
    const std::u32string text = DecodeUtf8(_text);
    _shrink = 1;
    switch (_overflow) {
        case Overflow::ResizeFreely:
            _layout = UiTextLayout::Build(*_font, text, size);
            SetSize({_layout.width, std::max(_layout.height, _layout.lineHeight)});
            break;
        case Overflow::ResizeHeight:
            _layout = UiTextLayout::Build(*_font, text, size, Width());
            SetHeight(std::max(_layout.height, _layout.lineHeight));
            break;
        case Overflow::Shrink: {
            _layout = UiTextLayout::Build(*_font, text, size, Width());
            // Scaling down lets more fit on a line; a few rounds settle it.
            for (int round = 0; round < 8 && (_layout.height * _shrink > Height() || _layout.width * _shrink > Width());
                 ++round) {
                // In a 100 × 20 rectangle, a layout of 100 × 40 gives a fit of 0.5, and the text
                // is wrapped again at 200 units; if that comes out at 200 × 20, it prints at 100 ×
                // 10 and the loop ends. The 0.95 makes each round smaller, down to the floor of
                // 0.05.
                float fit = std::min(_layout.width > 0 ? Width() / _layout.width : 1.0f,
                                     _layout.height > 0 ? Height() / _layout.height : 1.0f);
                _shrink = std::clamp(std::min(_shrink * 0.95f, fit), 0.05f, 1.0f);
                _layout = UiTextLayout::Build(*_font, text, size, Width() / _shrink);
            }
            break;
        }
        case Overflow::Clamp:
            _layout = UiTextLayout::Build(*_font, text, size, Width());
            break;
    }
    _visibleLines = _layout.lines.size();
    // A height of 50 with lines of 24 shows 2 lines, and less than one line shows none. The 0.001
    // keeps a height of exactly n lines from losing one to rounding.
    if (_overflow == Overflow::Clamp && _layout.lineHeight > 0)
        _visibleLines = std::min(_visibleLines, static_cast<size_t>(std::floor(Height() / _layout.lineHeight + 0.001f)));
    _relayingOut = false;
}

void UiLabel::Fill(UiDrawContext& ctx) {
    if (_text.empty() || !_font || !_font->Valid() || _visibleLines == 0) return;
    const float size = static_cast<float>(_fontSize) * _shrink;
    // Glyphs are asked for at their size on screen, and k turns page pixels back into local units:
    // size 20 at 2 pixels per unit asks for 40, and a 40-pixel page gives k = 0.5.
    const int pixels = static_cast<int>(std::lround(size * ctx.PixelsPerUnit()));
    if (pixels <= 0) return;
    const UiFont::Page& page = _font->PageFor(pixels);
    if (!page.texture) return;
    const float k = size / static_cast<float>(page.pixelSize);  // local units per page pixel
    const float lineHeight = _layout.lineHeight * _shrink;
    const float blockHeight = lineHeight * static_cast<float>(_visibleLines);
    const Vec2 lo = LocalMin(), hi = LocalMax();

    float top = hi.y;
    if (_valign == VAlign::Middle) top = (lo.y + hi.y) * 0.5f + blockHeight * 0.5f;
    else if (_valign == VAlign::Bottom) top = lo.y + blockHeight;

    for (size_t i = 0; i < _visibleLines; ++i) {
        const UiTextLayout::Line& line = _layout.lines[i];
        const float lineWidth = line.width * _shrink;
        float left = lo.x;
        if (_halign == HAlign::Center) left = (lo.x + hi.x) * 0.5f - lineWidth * 0.5f;
        else if (_halign == HAlign::Right) left = hi.x - lineWidth;
        // y runs up, so later lines subtract; the baseline lies one ascent below the top of its
        // line.
        const float baseline = top - _layout.ascent * _shrink - lineHeight * static_cast<float>(i);
        for (size_t c = 0; c < line.chars.size(); ++c) {
            const UiFont::Glyph* g = page.Find(line.chars[c]);
            if (!g || !g->visible) continue;
            const float x = left + line.x[c] * _shrink;
            ctx.Rect({x + g->x0 * k, baseline + g->y0 * k}, {x + g->x1 * k, baseline + g->y1 * k}, page.texture, g->uv,
                     GetColor());
        }
    }
}

}  // namespace platform
