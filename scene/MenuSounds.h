#pragma once
#include <memory>

namespace platform {
class AudioClip;
}

// The menu's sounds, made in code once for the process: its music loop and the engine start
// heard when a drive begins.
namespace MenuSounds {

std::shared_ptr<platform::AudioClip> Music();
std::shared_ptr<platform::AudioClip> EngineStart();

}  // namespace MenuSounds
