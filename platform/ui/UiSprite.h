#pragma once
#include <memory>
#include <string>

#include "platform/ui/UiWidget.h"

namespace platform {

class UiAtlas;

// A sprite of an atlas, tinted by the widget's colour; without an atlas a plain colour block.
// Simple stretches the sprite over the rectangle; Sliced keeps the sprite's border unscaled;
// Filled draws the part FillAmount (0 to 1) of it from the left or the bottom (bars, gauges).
class UiSprite : public UiWidget {
public:
    enum class Kind { Simple, Sliced, Filled };
    enum class FillDirection { Horizontal, Vertical };

    UiSprite() = default;
    UiSprite(std::shared_ptr<UiAtlas> atlas, std::string spriteName)
        : _atlas(std::move(atlas)), _spriteName(std::move(spriteName)) {}

    const std::shared_ptr<UiAtlas>& Atlas() const { return _atlas; }
    void SetAtlas(std::shared_ptr<UiAtlas> atlas) { _atlas = std::move(atlas); }
    const std::string& SpriteName() const { return _spriteName; }
    void SetSpriteName(std::string name) { _spriteName = std::move(name); }
    Kind GetKind() const { return _kind; }
    void SetKind(Kind kind) { _kind = kind; }
    float FillAmount() const { return _fill; }
    void SetFillAmount(float amount);
    FillDirection GetFillDirection() const { return _fillDirection; }
    void SetFillDirection(FillDirection d) { _fillDirection = d; }
    // Sets the size to the sprite's own size in pixels.
    void MakePixelPerfect();

    void Fill(UiDrawContext& ctx) override;

private:
    std::shared_ptr<UiAtlas> _atlas;
    std::string _spriteName;
    Kind _kind = Kind::Simple;
    float _fill = 1;
    FillDirection _fillDirection = FillDirection::Horizontal;
    std::string _warnedName;
};

}  // namespace platform
