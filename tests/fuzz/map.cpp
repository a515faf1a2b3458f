// The map reader: any main map text and sub-map texts read into a cell table without crashing
// (damaged parts are skipped), and the destination table fills from it. A map without
// sub-levels, written and read again, writes the same.
//
// Input: the main map's text, then parts "%% NAME" holding the text of the sub-map resource NAME.
#include <map>

#include "FuzzInput.h"
#include "ZR/ZRDestinationTable.h"
#include "ZR/ZRMap.h"
#include "ZR/ZRMapReader.h"
#include "ZR/ZRMapResources.h"
#include "ZR/ZRMapWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    std::vector<fuzz::Part> parts = fuzz::SplitParts(fuzz::AsText(data, size), "");
    std::map<std::string, std::string> resources;
    for (size_t i = 1; i < parts.size(); ++i) resources.emplace(parts[i].name, parts[i].text);
    ZRMapResources::SetSource([&resources](const std::string& name) -> std::optional<std::string> {
        auto it = resources.find(name);
        if (it == resources.end()) return std::nullopt;
        return it->second;
    });

    ZRMap map;
    bool read = ZRMapReader::ReadText(parts[0].text, map);
    ZRDestinationTable& table = ZRDestinationTable::Instance();
    table.Reset();
    table.Fill(map.cells);
    for (int slot = -1; slot <= ZRDestinationTable::kSlotCount; ++slot) {
        if (table.HasCell(slot) && table.Name(slot).empty()) fuzz::Fail("a filled destination slot without a name");
        table.CellX(slot);
        table.CellY(slot);
    }
    table.Reset();
    if (read && map.subLevels.empty()) {
        std::string text = ZRMapWriter::ToText(map);
        ZRMap again;
        if (!ZRMapReader::ReadText(text, again)) fuzz::Fail("a written map does not read:\n" + text);
        std::string twice = ZRMapWriter::ToText(again);
        if (twice != text) fuzz::Fail("a map written, read and written again differs:\n" + text + "\n---\n" + twice);
    }
    ZRMapResources::SetSource({});
    return 0;
}
