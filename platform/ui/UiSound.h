#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/ui/UiPointerHandler.h"

namespace platform {

class AudioClip;

// Plays a sound when its object's widget is pressed (or clicked, or released). It never takes
// the event: the button on the same object still gets it.
class UiSound : public Component, public UiPointerHandler {
public:
    enum class Trigger { Press, Click, Release };

    UiSound() = default;
    explicit UiSound(std::shared_ptr<AudioClip> clip, float volume = 1) : _clip(std::move(clip)), _volume(volume) {}

    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    void SetVolume(float v) { _volume = v; }
    void SetTrigger(Trigger t) { _trigger = t; }

    bool OnPointerPress(const UiPointerEvent&) override;
    bool OnPointerClick(const UiPointerEvent&) override;
    bool OnPointerRelease(const UiPointerEvent&) override;

private:
    void PlayFor(Trigger t);
    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    Trigger _trigger = Trigger::Press;
};

}  // namespace platform
