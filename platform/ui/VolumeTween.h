#pragma once
#include "platform/ui/Tween.h"

namespace platform {

class AudioSource;

// Changes the volume of the audio source on its object from From to To (music fades).
class VolumeTween : public Tween {
public:
    float From() const { return _from; }
    float To() const { return _to; }
    void SetFrom(float v) { _from = v; }
    void SetTo(float v) { _to = v; }
    // The source's volume (0 when the object has none).
    float Value() const;
    void SetValue(float volume);

protected:
    void Apply(float t) override;

private:
    AudioSource* Target() const;
    float _from = 1;
    float _to = 1;
};

}  // namespace platform
