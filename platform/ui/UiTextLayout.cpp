/*
 * Decodes UTF-8 and breaks the resulting code points into measured lines. Build() appends
 * characters at a running pen position and closes the line at a newline or when the width limit is
 * passed. A second pass then measures each line without its trailing spaces and derives the
 * overall size. Empty text gives no lines and zero height, but the font's line height and ascent
 * are still set.
 */
#include "platform/ui/UiTextLayout.h"

#include <algorithm>

#include "platform/ui/UiFont.h"

namespace platform {

size_t CountCodePoints(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        size_t extra;
        char32_t cp;
        if ((c >> 5) == 6) extra = 1, cp = c & 0x1F;
        else if ((c >> 4) == 14) extra = 2, cp = c & 0x0F;
        else if ((c >> 3) == 30) extra = 3, cp = c & 0x07;
        else extra = 0, cp = 0;
        // A sequence cut off by the end of the text is bad too; the check also keeps s[i + k] in
        // range.
        bool bad = extra == 0 || i + extra >= s.size();
        for (size_t k = 1; !bad && k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) bad = true;
            else cp = (cp << 6) | (cc & 0x3F);
        }
        if (bad) {
            out.push_back(0xFFFD);
            // Skips one byte only, so a good character after a broken lead byte survives: C3 41
            // gives U+FFFD, then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

UiTextLayout UiTextLayout::Build(const UiFont& font, const std::u32string& text, float size, float maxWidth) {
    UiTextLayout layout;
    layout.lineHeight = font.LineHeight(size);
    layout.ascent = font.Ascent(size);
    if (text.empty()) return layout;

    Line line;
    size_t lastSpace = std::u32string::npos;  // index in line.chars of the last space
    auto finish = [&](Line& l) {
        layout.width = std::max(layout.width, l.width);
        layout.lines.push_back(std::move(l));
        l = Line{};
        lastSpace = std::u32string::npos;
    };
    auto recompute = [&](Line& l) {
        l.x.clear();
        float pen = 0;
        for (char32_t c : l.chars) {
            l.x.push_back(pen);
            pen += font.Advance(c, size);
        }
        l.width = pen;
    };

    for (char32_t c : text) {
        if (c == U'\r') continue;
        if (c == U'\n') {
            finish(line);
            continue;
        }
        if (c == U'\t') c = U' ';
        if (c < 0x20) continue;
        float advance = font.Advance(c, size);
        // A space never starts a new line, and an empty line takes its first character however
        // wide, so each line makes progress.
        if (maxWidth > 0 && c != U' ' && line.width + advance > maxWidth && !line.chars.empty()) {
            if (lastSpace != std::u32string::npos) {
                // Move the word after the last space to a new line.
                Line next;
                // With a limit of 50 and advances of 10, "aaa bbb" overflows at the second 'b':
                // "aaa" is closed, 'b' moves down and the rest follows it. The space between is
                // dropped.
                next.chars = line.chars.substr(lastSpace + 1);
                line.chars.resize(lastSpace);
                recompute(line);
                finish(line);
                // finish() has reset lastSpace, which fits: the moved part was cut after the last
                // space and holds none.
                line = std::move(next);
                recompute(line);
            } else {
                finish(line);
            }
        }
        if (c == U' ') lastSpace = line.chars.size();
        line.x.push_back(line.width);
        line.chars.push_back(c);
        line.width += advance;
    }
    // Closes the last line even when it is empty, so "a\n" has two lines.
    finish(line);
    // Trailing spaces don't count toward a line's width.
    for (Line& l : layout.lines) {
        size_t n = l.chars.size();
        while (n > 0 && l.chars[n - 1] == U' ') --n;
        l.width = n == 0 ? 0 : l.x[n - 1] + font.Advance(l.chars[n - 1], size);
    }
    // The widths gathered by finish() include trailing spaces, so the maximum is taken afresh.
    layout.width = 0;
    for (const Line& l : layout.lines) layout.width = std::max(layout.width, l.width);
    layout.height = layout.lineHeight * static_cast<float>(layout.lines.size());
    return layout;
}

}  // namespace platform
