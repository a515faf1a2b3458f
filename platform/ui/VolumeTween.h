#pragma once
#include "platform/ui/ValueTween.h"

namespace platform {

class AudioSource;

// Changes the volume of the audio source on its object from From to To (music fades).
class VolumeTween : public ValueTween<float> {
public:
    VolumeTween() : ValueTween(1.0f) {}
    // The source's volume (0 when the object has none).
    float Value() const override;
    void SetValue(const float& volume) override;

private:
    AudioSource* Target() const;
};

}  // namespace platform
