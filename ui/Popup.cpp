/*
 * Draws a drop-down list straight onto ImGui's foreground draw list and tests the mouse itself,
 * without ImGui widgets. The caller keeps showList and listEntry between frames and passes them in
 * again. List returns true in the frame in which a mouse release closes the open list, whether or
 * not the choice changed.
 */
#include "ui/Popup.h"

#include <imgui.h>

#include <algorithm>

namespace {
bool Inside(const Popup::Rect& r, ImVec2 p) {
    // The right and bottom edges are left out, so a point on the border of two rows belongs to the
    // lower one alone.
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

ImVec2 Min(const Popup::Rect& r) { return ImVec2(r.x, r.y); }
ImVec2 Max(const Popup::Rect& r) { return ImVec2(r.x + r.width, r.y + r.height); }

// Literal text, vertically centred in its row and clipped to it.
void Text(ImDrawList& draw, const Popup::Rect& row, const std::string& text, ImU32 colour) {
    const float lineHeight = ImGui::GetTextLineHeight();
    // A 14 pixel line in a 30 pixel row starts (30 - 14) * 0.5 = 8 pixels down.
    const ImVec2 at(row.x + ImGui::GetStyle().FramePadding.x, row.y + (row.height - lineHeight) * 0.5f);
    draw.PushClipRect(Min(row), Max(row), true);
    draw.AddText(at, colour, text.data(), text.data() + text.size());
    draw.PopClipRect();
}
}  // namespace

Popup::Rect Popup::ListBox(const Rect& position, size_t entries) {
    // Starts at the control's own top edge, so the first row of the open list covers the closed
    // control.
    return {position.x, position.y, position.width, (position.height + kRowPadding) * static_cast<float>(entries)};
}

bool Popup::List(const Rect& position, bool& showList, int& listEntry, const std::vector<std::string>& listContent) {
    if (!ImGui::GetCurrentContext() || listContent.empty()) {
        showList = false;
        return false;
    }
    const int count = static_cast<int>(listContent.size());
    // Clamped before it is used as an index: with three entries, 7 becomes 2 and -1 becomes 0. The
    // caller's variable is corrected too.
    listEntry = std::clamp(listEntry, 0, count - 1);
    const ImGuiIO& io = ImGui::GetIO();
    const ImGuiStyle& style = ImGui::GetStyle();
    bool done = false;
    // Tested before the press below, so a press and release within one frame open the list and
    // leave it open. Otherwise the release after the opening press closes it again.
    if (ImGui::IsMouseReleased(ImGuiMouseButton_Left)) done = showList;
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Left) && Inside(position, io.MousePos)) showList = true;

    // Over everything else of the pass, so the open list is never hidden by a window.
    ImDrawList& draw = *ImGui::GetForegroundDrawList();
    Text(draw, position, listContent[static_cast<size_t>(listEntry)], ImGui::GetColorU32(ImGuiCol_Text));
    if (showList) {
        const Rect box = ListBox(position, listContent.size());
        draw.AddRectFilled(Min(box), Max(box), ImGui::GetColorU32(ImGuiCol_PopupBg), style.PopupRounding);
        // Must equal the row height in ListBox, or the rows would not fill the background exactly.
        const float rowHeight = position.height + kRowPadding;
        for (int i = 0; i < count; ++i) {
            const Rect row{box.x, box.y + rowHeight * static_cast<float>(i), box.width, rowHeight};
            const bool under = Inside(row, io.MousePos);
            // A release outside the rows closes the list and keeps the entry as it was.
            if (under && done) listEntry = i;
            if (i == listEntry || under)
                draw.AddRectFilled(Min(row), Max(row),
                                   ImGui::GetColorU32(i == listEntry ? ImGuiCol_ButtonActive : ImGuiCol_ButtonHovered));
            Text(draw, row, listContent[static_cast<size_t>(i)], ImGui::GetColorU32(ImGuiCol_Text));
        }
    }
    // Cleared after drawing, so the list is still seen in the frame that closes it.
    if (done) showList = false;
    return done;
}
