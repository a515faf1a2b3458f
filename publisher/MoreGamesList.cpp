/*
 * Cuts the text into lines and reads them three at a time into lists of equal length. A flawed
 * entry is logged and counted, and reading goes on with the next group.
 */
#include "publisher/MoreGamesList.h"

#include "platform/log/Log.h"
#include "publisher/StorePages.h"

namespace {

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The "<=" keeps the empty line after a final line break: "A\nB\n" gives "A", "B" and "".
    // Empty lines must stay, because a line's position decides its meaning.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

}  // namespace

MoreGamesList MoreGamesList::Parse(std::string_view text) {
    MoreGamesList list;
    const std::vector<std::string> lines = Lines(text);
    if (lines.size() <= 2) {
        for (const std::string& line : lines)
            if (!line.empty()) {
                platform::Log::Error("contents has error.");
                ++list.errors;
            }
        return list;
    }
    for (size_t k = 0; 3 * k < lines.size(); ++k) {
        const std::string& title = lines[3 * k];
        const std::string id = 3 * k + 1 < lines.size() ? lines[3 * k + 1] : std::string();
        const std::string description = 3 * k + 2 < lines.size() ? lines[3 * k + 2] : std::string();
        if (title.empty()) {
            if (!id.empty() || !description.empty()) {
                platform::Log::Warning("More games: game " + std::to_string(k) + " has no title and is left out");
                ++list.errors;
            }
            continue;
        }
        const bool linked = id.find("com.") != std::string::npos && StorePages::IsPackageId(id);
        if (!linked) {
            platform::Log::Warning("More games: \"" + title + "\" has no valid store id; it gets no link");
            ++list.errors;
        }
        list.titles.push_back(title);
        // An empty id is pushed rather than skipped, so that index i still means the same game in
        // all three lists.
        list.packageIds.push_back(linked ? id : std::string());
        list.descriptions.push_back(description);
    }
    return list;
}
