// Writes the game's generated sounds as WAV files: wavgen [folder] (default assets/sounds).
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/audio/AudioClip.h"

// Writes the clips one after another into the folder, which is created first if needed. It returns
// 1 at the first failure, so clips earlier in the list are already on disk by then and later ones
// are not written.
int main(int argc, char** argv) {
    using namespace platform;
    std::filesystem::path folder = argc > 1 ? argv[1] : "assets/sounds";
    std::error_code ec;
    // With the error_code overload a failure lands in ec instead of being thrown, and a folder
    // that already exists is not an error.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "wavgen: can't make %s: %s\n", folder.c_str(), ec.message().c_str());
        return 1;
    }
    const std::pair<const char*, std::shared_ptr<AudioClip>> clips[] = {
        {"engine_hum.wav", ClipSynth::EngineHum()},
        {"horn.wav", ClipSynth::Horn()},
        {"blink_click.wav", ClipSynth::BlinkClick()},
        {"chime.wav", ClipSynth::Chime()},
    };
    for (const auto& [name, clip] : clips) {
        std::filesystem::path path = folder / name;
        if (!clip->WriteWav(path.string())) return 1;
        std::printf("%s  %.2f s\n", path.c_str(), clip->Length());
    }
    return 0;
}
