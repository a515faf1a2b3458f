#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class UiFont;

// Text broken into lines at a size: the pen position of every character, line by line.
// Lines break at '\n' and, with a width limit, before the word that would overflow (a word
// longer than the limit is broken between characters). Text is literal: no markup.
struct UiTextLayout {
    struct Line {
        std::u32string chars;
        std::vector<float> x;  // pen position of each character from the line's left
        float width = 0;
    };
    std::vector<Line> lines;
    float width = 0;       // of the widest line
    float height = 0;      // lines × line height
    float lineHeight = 0;
    float ascent = 0;

    static UiTextLayout Build(const UiFont& font, const std::u32string& text, float size, float maxWidth = 0);
};

// UTF-8 to code points; bad bytes read as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
// How many characters UTF-8 text holds: the bytes that start one (continuation bytes don't count).
size_t CountCodePoints(std::string_view text);

}  // namespace platform
