#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"
#include "platform/ui/UiCallbackList.h"
#include "platform/ui/UiPointerHandler.h"

namespace platform {

class UiLabel;

// A one-line text field on a widget: a tap gives it the keyboard (typed text, Backspace,
// Return to submit, Escape to leave); its label shows the value, or the placeholder in the
// placeholder colour while the value is empty and the field has no focus.
//
// The masked form (passwords) shows one '*' per character; the value itself is never put in a
// label, never written to the log, and only leaves through Value().
class UiTextInput : public Component, public UiPointerHandler {
public:
    const std::string& Value() const { return _value; }
    void SetValue(std::string value);
    const std::string& Placeholder() const { return _placeholder; }
    void SetPlaceholder(std::string text);
    void SetPlaceholderColor(const Color& c);
    bool Masked() const { return _masked; }
    void SetMasked(bool masked);
    // Characters (code points) at most; 0: no limit.
    int MaxLength() const { return _maxLength; }
    void SetMaxLength(int length) { _maxLength = length; }
    void SetLabel(UiLabel* label);
    UiLabel* Label() const;
    // What the label shows now.
    std::string DisplayText() const;

    bool Focused() const { return _focused; }
    void Focus();

    UiCallbackList& Changed() { return _changed; }
    UiCallbackList& Submitted() { return _submitted; }
    static UiTextInput* Current();

    // Keyboard, from the toolkit while focused.
    void TypeText(std::string_view utf8);
    void DeleteBack();
    void Submit();
    void OnFocusChanged(bool focused);

    void OnCreated() override;
    void OnDisabled() override;
    bool OnPointerPress(const UiPointerEvent&) override { return true; }
    bool OnPointerClick(const UiPointerEvent&) override { return true; }

private:
    void Show();
    void RunChanged();

    std::string _value;
    std::string _placeholder;
    bool _masked = false;
    int _maxLength = 0;
    bool _focused = false;
    bool _textColorKnown = false;
    Color _textColor = Color::White();
    Color _placeholderColor{0.6f, 0.6f, 0.6f, 1};
    Ref<UiLabel> _label;
    UiCallbackList _changed;
    UiCallbackList _submitted;
};

}  // namespace platform
