#pragma once
#include <string>
#include <vector>

// A small drop-down list for the immediate-mode GUI, for debug and tool panels; called once per
// GUI pass from OnGui. Positions are GUI units from the screen's top-left corner (y down).
//
// Press the label to open the list, release over an entry to choose it. Entries are drawn as
// literal text (no format or id markup).
class Popup {
public:
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
    };
    static constexpr float kRowPadding = 20;

    // Draws the drop-down at position, showing listContent[listEntry]. True when the mouse is
    // released while the list is open: listEntry then holds the entry under the pointer (it is
    // kept when there is none) and the list closes. listEntry is kept within the list.
    static bool List(const Rect& position, bool& showList, int& listEntry, const std::vector<std::string>& listContent);
    // The open list's box: at the position, its width, (height + kRowPadding) per entry.
    static Rect ListBox(const Rect& position, size_t entries);
};
