#pragma once
#include <memory>
#include <string>

#include "platform/ui/UiTextLayout.h"
#include "platform/ui/UiWidget.h"

namespace platform {

class UiFont;

// A line or block of literal text (no markup) in one colour, size and alignment.
//
// Overflow decides how text and rectangle fit: ResizeFreely sizes the rectangle to the text
// (no wrapping); ResizeHeight wraps at the width and sizes the height; Shrink wraps at the
// width and scales the text down until it fits; Clamp wraps and drops lines that don't fit.
class UiLabel : public UiWidget {
public:
    enum class Overflow { ResizeFreely, ResizeHeight, Shrink, Clamp };
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };

    UiLabel();
    explicit UiLabel(std::string text, int fontSize = 20);

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    // Pixel height of the font at the reference height.
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size);
    const std::shared_ptr<UiFont>& Font() const { return _font; }
    void SetFont(std::shared_ptr<UiFont> font);
    Overflow GetOverflow() const { return _overflow; }
    void SetOverflow(Overflow overflow);
    HAlign GetHAlign() const { return _halign; }
    VAlign GetVAlign() const { return _valign; }
    void SetAlignment(HAlign h, VAlign v = VAlign::Middle) {
        _halign = h;
        _valign = v;
    }

    const UiTextLayout& Layout() const { return _layout; }
    // The text's drawn extent (after shrinking).
    Vec2 PrintedSize() const { return Vec2(_layout.width, _layout.height) * _shrink; }

    void Fill(UiDrawContext& ctx) override;

protected:
    void OnSizeChanged() override;

private:
    void Relayout();

    std::string _text;
    int _fontSize = 20;
    std::shared_ptr<UiFont> _font;
    Overflow _overflow = Overflow::ResizeFreely;
    HAlign _halign = HAlign::Center;
    VAlign _valign = VAlign::Middle;
    UiTextLayout _layout;
    float _shrink = 1;
    size_t _visibleLines = 0;
    bool _relayingOut = false;
};

}  // namespace platform
