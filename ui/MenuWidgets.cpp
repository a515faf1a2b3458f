/*
 * Builds the menu's controls from plain sprites and labels. Every builder creates its object
 * through Place, adds the components and returns the main one for the caller to wire up. Depths
 * stack the parts in a fixed order: slider hit area 1, faces and bars 2, edges and fills 3, thumb
 * 4, labels 5. A new part has to fit into that order to be seen.
 */
#include "ui/MenuWidgets.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiToggle.h"
#include "scene/Tag.h"
#include "platform/ui/UiWidget.h"
#include "ui/WidgetHelper.h"

using namespace platform;

namespace MenuWidgets {

namespace {
constexpr float kEdge = 3;
constexpr float kTrackHeight = 12;
constexpr Vec2 kThumbSize{26, 34};
}  // namespace

SceneObject* Place(SceneObject& parent, const std::string& name, Vec2 at) {
    SceneObject* o = parent.CreateChild(name);
    o->GetTransform().SetLocalPosition({at.x, at.y, 0});
    return o;
}

// Sets no depth, unlike the other builders, so the sprite keeps its default.
UiSprite* Panel(SceneObject& parent, const std::string& name, Vec2 at, Vec2 size, const Color& color) {
    SceneObject* o = Place(parent, name, at);
    auto* sprite = o->AddComponent<UiSprite>();
    sprite->SetSize(size);
    sprite->SetColor(color);
    sprite->SetBlocksPointer(true);
    return sprite;
}

UiLabel* Label(SceneObject& parent, const std::string& name, const std::string& text, int size, Vec2 at,
               UiLabel::HAlign align, const Color& color) {
    SceneObject* o = Place(parent, name, at);
    auto* label = o->AddComponent<UiLabel>(text, size);
    label->SetColor(color);
    label->SetAlignment(align);
    // The pivot follows the alignment, so the position means the text's left edge, right edge or
    // centre. A left-aligned label at x = -100 starts there and grows to the right, whatever its
    // text.
    label->SetPivot(align == UiLabel::HAlign::Left    ? Vec2(0, 0.5f)
                    : align == UiLabel::HAlign::Right ? Vec2(1, 0.5f)
                                                      : Vec2(0.5f));
    label->SetDepth(5);
    return label;
}

UiButton* Button(SceneObject& parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size,
                 const Color& face, int textSize) {
    SceneObject* o = Place(parent, name, at);
    auto* back = o->AddComponent<UiSprite>();
    back->SetSize(size);
    back->SetColor(face);
    back->SetDepth(2);
    auto* button = o->AddComponent<UiButton>();
    // The button gets the same colour as its sprite, so its normal state matches the face it
    // starts with.
    button->SetNormalColor(face);
    // A thin light edge along the bottom, so buttons read as buttons on any background.
    SceneObject* edge = Place(*o, "Edge", {0, -size.y / 2 + kEdge / 2});
    auto* edgeSprite = edge->AddComponent<UiSprite>();
    // At the default height of 64 the edge is centred on -32 + 1.5 = -30.5, so its 3 units end
    // flush with the button's bottom.
    edgeSprite->SetSize({size.x, kEdge});
    edgeSprite->SetColor(Color(1, 1, 1, 0.25f));
    edgeSprite->SetDepth(3);
    Label(*o, "Label", text, textSize, {0, 0});
    return button;
}

// Starts with the colour of a choice that is off, and selects nothing itself: the caller sets the
// toggle's state. The text serves both as the label and as the tag's string.
UiToggle* Choice(SceneObject& parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size, int group,
                 int value) {
    SceneObject* o = Place(parent, name, at);
    auto* face = o->AddComponent<UiSprite>();
    face->SetSize(size);
    face->SetColor(kChoiceOff);
    face->SetDepth(2);
    auto* toggle = o->AddComponent<UiToggle>();
    toggle->SetGroup(group);
    auto* tag = o->AddComponent<Tag>();
    tag->IntValue = value;
    tag->StringValue = text;
    o->AddComponent<WidgetHelper>()->Widgets.emplace_back(face);
    UiLabel* label = Label(*o, "Label", text, kSmallTextSize, {0, 0});
    label->SetOverflow(UiLabel::Overflow::Shrink);
    // Leaves 4 units free on each side, so a choice 120 wide has 112 for its text. The size must
    // be wider than 8.
    label->SetWidth(size.x - 8);
    return toggle;
}

UiSlider* Slider(SceneObject& parent, const std::string& name, Vec2 at, float width) {
    SceneObject* o = Place(parent, name, at);
    // The track is the slider's own widget, a little taller than it looks so it is easy to hit.
    auto* track = o->AddComponent<UiSprite>();
    // As high as the thumb, 34 units against the 12 of the visible bar.
    track->SetSize({width, kThumbSize.y});
    // Fully transparent: the visible bar is the separate child below.
    track->SetColor(Color(0, 0, 0, 0));
    track->SetDepth(1);
    auto* bar = Place(*o, "Track", {0, 0})->AddComponent<UiSprite>();
    bar->SetSize({width, kTrackHeight});
    bar->SetColor(kChoiceOff);
    bar->SetDepth(2);
    // Placed at the left end with its pivot on the left edge, so it covers the bar exactly: for a
    // width of 300 it runs from -150 to 150.
    auto* fill = Place(*o, "Fill", {-width / 2, 0})->AddComponent<UiSprite>();
    fill->SetPivot({0, 0.5f});
    fill->SetSize({width, kTrackHeight});
    fill->SetKind(UiSprite::Kind::Filled);
    fill->SetColor(kPrimary);
    fill->SetDepth(3);
    SceneObject* thumb = Place(*o, "Thumb", {0, 0});
    auto* knob = thumb->AddComponent<UiSprite>();
    knob->SetSize(kThumbSize);
    knob->SetColor(kText);
    knob->SetDepth(4);
    // Added once the fill and thumb exist, as it is handed both. No value is set here, so the
    // caller gives the slider its starting one.
    auto* slider = o->AddComponent<UiSlider>();
    slider->SetForeground(fill);
    slider->SetThumb(thumb);
    return slider;
}

}  // namespace MenuWidgets
