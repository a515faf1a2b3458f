#pragma once
#include <string>
#include <string_view>
#include <vector>

// The cross-promotion list resource: UTF-8 text whose lines go in threes by their place in the
// file, empty lines counted: a game's title, its store package id, its description. A game
// without a title is left out; a package-id line that is not a package name (it must contain
// "com.") leaves that game without a link, and the lists stay aligned either way.
struct MoreGamesList {
    std::vector<std::string> titles;
    std::vector<std::string> packageIds;  // empty text: no link
    std::vector<std::string> descriptions;
    // Lines that were not used (logged as they are read).
    int errors = 0;

    static MoreGamesList Parse(std::string_view text);
    size_t Count() const { return titles.size(); }
};
