/*
 * Edits a UTF-8 string and mirrors it into a label: changes of value, placeholder, mask, label or
 * focus end in Show(), which rewrites the label's text and colour. Typing and Backspace build a
 * new string and pass it to SetValue(), which runs the change callbacks only if the value differs.
 * While callbacks run, gCurrent points at the field that invoked them; the previous pointer is put
 * back afterwards, so a callback that changes another field still finds its own field current.
 */
#include "platform/ui/UiTextInput.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTextLayout.h"

namespace platform {

namespace {
UiTextInput* gCurrent = nullptr;
}  // namespace

UiTextInput* UiTextInput::Current() { return gCurrent; }

UiLabel* UiTextInput::Label() const {
    if (UiLabel* l = _label.Get()) return l;
    return Object() ? Object()->GetComponentInChildren<UiLabel>(true) : nullptr;
}

void UiTextInput::SetLabel(UiLabel* label) {
    _label = label;
    // The remembered text colour belongs to the old label, so Show() has to read it again from the
    // new one.
    _textColorKnown = false;
    Show();
}

void UiTextInput::OnCreated() { Show(); }

void UiTextInput::OnDisabled() {
    if (_focused)
        if (UiSystem* ui = UiSystem::Current()) ui->SetFocus(nullptr);
    // Cleared here as well, for when there is no UiSystem to take the focus away.
    _focused = false;
    Show();
}

void UiTextInput::SetValue(std::string value) {
    if (value == _value) return;
    _value = std::move(value);
    Show();
    RunChanged();
}

void UiTextInput::SetPlaceholder(std::string text) {
    _placeholder = std::move(text);
    Show();
}

void UiTextInput::SetPlaceholderColor(const Color& c) {
    _placeholderColor = c;
    Show();
}

void UiTextInput::SetMasked(bool masked) {
    _masked = masked;
    Show();
}

void UiTextInput::Focus() {
    if (UiSystem* ui = UiSystem::Current()) ui->SetFocus(this);
    else OnFocusChanged(true);
}

void UiTextInput::OnFocusChanged(bool focused) {
    _focused = focused;
    Show();
}

std::string UiTextInput::DisplayText() const {
    std::string shown = _masked ? std::string(CountCodePoints(_value), '*') : _value;
    if (_focused) return shown + "|";
    return _value.empty() ? _placeholder : shown;
}

void UiTextInput::Show() {
    UiLabel* label = Label();
    if (!label) return;
    // The label's own colour is read before the first SetColor() below; read later, it could be
    // the placeholder colour.
    if (!_textColorKnown) {
        _textColor = label->GetColor();
        _textColorKnown = true;
    }
    label->SetColor(_value.empty() && !_focused ? _placeholderColor : _textColor);
    label->SetText(DisplayText());
}

void UiTextInput::TypeText(std::string_view utf8) {
    std::string next = _value;
    for (char32_t c : DecodeUtf8(utf8)) {
        // Drops control characters, DEL and the U+FFFD that DecodeUtf8() gives for bad bytes.
        if (c < 0x20 || c == 0x7F || c == 0xFFFD) continue;
        // Counts what is already in next: with a limit of 5 and "abc" held, typing "xyz" gives
        // "abcxy".
        if (_maxLength > 0 && CountCodePoints(next) >= static_cast<size_t>(_maxLength)) break;
        // Back to UTF-8.
        if (c < 0x80) next += static_cast<char>(c);
        else if (c < 0x800) next += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        else if (c < 0x10000)
            next += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                     static_cast<char>(0x80 | (c & 0x3F))};
        else
            next += {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
                     static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
    }
    SetValue(std::move(next));
}

void UiTextInput::DeleteBack() {
    if (_value.empty()) return;
    std::string next = _value;
    size_t n = next.size();
    // Steps back over continuation bytes to the lead byte, so a whole code point goes: for C3 A9,
    // n falls from 2 to 0.
    do {
        --n;
    } while (n > 0 && (static_cast<unsigned char>(next[n]) & 0xC0) == 0x80);
    next.resize(n);
    SetValue(std::move(next));
}

void UiTextInput::Submit() {
    UiTextInput* previous = gCurrent;
    gCurrent = this;
    _submitted.Invoke();
    gCurrent = previous;
}

void UiTextInput::RunChanged() {
    UiTextInput* previous = gCurrent;
    gCurrent = this;
    _changed.Invoke();
    gCurrent = previous;
}

}  // namespace platform
