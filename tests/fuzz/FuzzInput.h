#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/log/Log.h"

// Inputs that carry several texts are split into named parts: a line "%% NAME" starts the part
// NAME; whatever comes before the first such line is the part named by the target's default.
// The corpus files stay readable and the fuzzer's dictionary holds the part headers.
namespace fuzz {

struct Part {
    std::string name;
    std::string text;
};

inline std::vector<Part> SplitParts(std::string_view input, std::string_view firstName) {
    std::vector<Part> parts{{std::string(firstName), {}}};
    size_t pos = 0;
    while (pos <= input.size()) {
        size_t end = input.find('\n', pos);
        std::string_view line = input.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        if (line.substr(0, 3) == "%% ") {
            parts.push_back({std::string(line.substr(3)), {}});
        } else {
            std::string& text = parts.back().text;
            text.append(line);
            if (end != std::string_view::npos) text.push_back('\n');
        }
        if (end == std::string_view::npos) break;
        pos = end + 1;
    }
    return parts;
}

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A broken promise: print why and abort, so libFuzzer keeps the input as a crash.
[[noreturn]] inline void Fail(const std::string& why) {
    std::fprintf(stderr, "fuzz check failed: %s\n", why.c_str());
    std::abort();
}

// Readers log every damaged input; a fuzzer run would drown in it.
inline void QuietLog() {
    static bool done = [] {
        platform::Log::SetEchoToStderr(false);
        return true;
    }();
    (void)done;
}

}  // namespace fuzz
