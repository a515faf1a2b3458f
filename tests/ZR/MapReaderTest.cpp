/*
 * Feeds the map reader small JSON maps and checks the cells, sub levels and log lines that come
 * out. The fixture points the resource lookup at its own table of texts, so a test fills that
 * table first and then reads "main" by name. Sub levels named in the main text are looked up the
 * same way, with ".zr" taken off: "sub.zr" is found under "sub". A name without an entry behaves
 * as a missing map. The last test checks the rules for map names directly, without the fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ZR/ZRMapReader.h"
#include "ZR/ZRMapResources.h"
#include "ZR/ZRMapWriter.h"
#include "platform/log/Log.h"

using platform::JsonParse;
using platform::JsonWrite;

namespace {

// Map files handed to the reader from memory.
class MapReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEchoToStderr(false);
        // The source looks into the table at the time of the read, so tests can add texts after
        // SetUp. It is static and holds this fixture's pointer, so TearDown must replace it before
        // the fixture is destroyed.
        ZRMapResources::SetSource([this](const std::string& name) -> std::optional<std::string> {
            auto it = files.find(name);
            if (it == files.end()) return std::nullopt;
            return it->second;
        });
    }
    void TearDown() override {
        ZRMapResources::SetSource({});
        platform::Log::SetEchoToStderr(true);
    }

    std::map<std::string, std::string> files;
    ZRMap map;
};

// Keeps the table's own order, so comparing the result checks the order of the cells as well as
// their presence.
std::vector<std::string> Keys(const ZRCellTable& t) {
    std::vector<std::string> keys;
    for (const auto& e : t.Entries()) keys.push_back(e.key);
    return keys;
}

}  // namespace

TEST_F(MapReaderTest, SubLevelShiftsItsCellsAndMergesIntoMainRecords) {
    // With the anchor at zero, attach [10, 4] is added to each key of the sub level: 2_3 becomes
    // 12_7, which main already has, and 5_5 becomes 15_9, which is new.
    files["main"] = R"({"Cells": {"12_7": {"id": 1, "alt": 6, "assets": [[0, 100, 1, 1, 0]]}, "0_0": {"id": 2}},
        "version": 3,
        "SubLevels": [{"name": "sub.zr", "attach": [10, 4], "anchor": [0, 0], "loadcells": false}]})";
    files["sub"] = R"({"Cells": {"2_3": {"id": 9, "assets": [[1, 101, 2, 2, 0]]}, "5_5": {"id": 4}}})";
    ASSERT_TRUE(ZRMapReader::Read("main", map));

    EXPECT_EQ(map.version, 3);
    // A merged cell keeps its place in the main order, and a new one goes to the end.
    EXPECT_EQ(Keys(map.cells), (std::vector<std::string>{"12_7", "0_0", "15_9"}));
    ZRCellData* merged = map.cells.Find("12_7");
    ASSERT_TRUE(merged);
    // The sub level's id 9 replaces main's 1, but its cell has no "alt", so main's 6 stays. The
    // assets of both are kept.
    EXPECT_EQ(merged->prefabid, 9);
    EXPECT_EQ(merged->altitude, 6);
    EXPECT_EQ(merged->assets.size(), 2u);
    ASSERT_EQ(map.subLevels.size(), 1u);
    EXPECT_EQ(merged->sublevel, map.subLevels[0]);
    EXPECT_EQ(map.cells.Find("0_0")->sublevel, nullptr);
    // The text says "loadcells": false, yet the flag is expected to stay true, in line with the
    // cells loaded above.
    EXPECT_TRUE(map.subLevels[0]->LoadCells);
    EXPECT_TRUE(map.subLevels[0]->LoadAssets);
    EXPECT_EQ(map.subLevels[0]->GetKey("2_3"), "12_7");
    EXPECT_EQ(map.subLevels[0]->GetReverseKey("12_7"), "2_3");
}

TEST_F(MapReaderTest, LinkMergeCopiesTheAssetsWhoseIndexIsNew) {
    files["main"] = R"({"Cells": {
        "5_5": {"id": 1, "link": "1_1", "assets": [[2, 300, 0, 0, 0]]},
        "1_1": {"id": 1, "assets": [[1, 100, 1, 1, 0, [5]], [2, 200, 2, 2, 0], [3, 101, 3, 3, 45, 1, 0, 0, [1]]]}}})";
    ASSERT_TRUE(ZRMapReader::Read("main", map));
    const ZRCellData* linked = map.cells.Find("5_5");
    // One asset of its own plus idx 1 and 3 from the linked cell.
    ASSERT_EQ(linked->assets.size(), 3u);
    EXPECT_EQ(linked->assets[0].prefabid, 300);  // its own idx 2 keeps 1_1's idx 2 out
    EXPECT_EQ(linked->assets[1].idx, 1);
    EXPECT_EQ(linked->assets[2].idx, 3);
    EXPECT_EQ(linked->assets[2].pos2, 1);
    // Custom data stays behind with the linked cell; the copies carry the numbers alone.
    EXPECT_FALSE(linked->assets[1].custom.has_value());
    EXPECT_FALSE(linked->assets[2].custom.has_value());
    EXPECT_EQ(map.cells.Find("1_1")->assets.size(), 3u);
}

TEST_F(MapReaderTest, DamagedContentIsLoggedAndSkipped) {
    files["main"] = R"({"Cells": {"1_1": {"id": 1}, "2_1": "not an object", "x_y": {"id": 3}, "3_1": {"id": 4, "link": "9_9"},
        "4_1": {"id": 5, "assets": [[1, 2]]}},
        "SubLevels": [{"name": "../escape.zr"}, {"name": "a/b.zr"}, {"name": 7}, "nope", {"name": "missing.zr"},
                      {"name": "broken.zr"}, {"name": "ok.zr"}]})";
    // This text does exist in the table, so the absence of 7_7 shows that the name itself was
    // refused, not that the lookup found nothing.
    files["../escape"] = R"({"Cells": {"7_7": {"id": 1}}})";
    files["broken"] = "{ not json";
    files["ok"] = R"({"Cells": {"8_8": {"id": 6}}})";
    platform::LogCapture log;
    ASSERT_TRUE(ZRMapReader::Read("main", map));

    // A link to a cell that doesn't exist and a too short asset array cost only the link and the
    // asset: 3_1 and 4_1 remain.
    EXPECT_EQ(Keys(map.cells), (std::vector<std::string>{"1_1", "3_1", "4_1", "8_8"}));
    EXPECT_EQ(map.cells.Find("4_1")->assets.size(), 0u);
    EXPECT_EQ(map.subLevels.size(), 1u);
    EXPECT_TRUE(log.Contains("2_1"));
    EXPECT_TRUE(log.Contains("x_y"));
    EXPECT_TRUE(log.Contains("9_9"));
    EXPECT_TRUE(log.Contains("../escape"));
    EXPECT_TRUE(log.Contains("a/b"));
    EXPECT_TRUE(log.Contains("missing"));
    EXPECT_TRUE(log.Contains("broken"));
}

TEST_F(MapReaderTest, UnreadableMainMapGivesNoCells) {
    // The last text breaks off after a complete cell. That cell must not appear either, since a
    // text that fails to parse gives nothing at all.
    const char* bad[] = {"", "[1, 2]", "{\"Cells\": 3}", "{\"Cells\": {\"1_1\": {\"id\": 1}"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        ZRMap m;
        platform::LogCapture log;
        ZRMapReader::ReadText(text, m);
        EXPECT_EQ(m.cells.Size(), 0u);
        EXPECT_FALSE(log.Lines().empty());
    }
    EXPECT_FALSE(ZRMapReader::Read("nothing-here", map));
    EXPECT_FALSE(ZRMapReader::Read("../main", map));
}

TEST_F(MapReaderTest, WrittenMapReadsBackTheSame) {
    files["main"] = R"({"Cells": {"0_1": {"id": 3, "dst": [0], "alt": -6, "assets": [[0, 204, 1, 2, 3, {"CargoCenter": [1, "A: B"]}]]},
        "-1_0": {"id": 4, "link": "0_1", "npcs": {"min": 1, "max": 2, "targets": [[0, 1, 1, 1], [1, 2, 2, 0]]}}}, "version": 2})";
    ASSERT_TRUE(ZRMapReader::Read("main", map));
    files["again"] = ZRMapWriter::ToText(map, true);
    ZRMap again;
    ASSERT_TRUE(ZRMapReader::Read("again", again));
    EXPECT_EQ(ZRMapWriter::ToText(again), ZRMapWriter::ToText(map));
    // If the writer left the version out, the two texts above would still agree, so it is checked
    // on its own.
    EXPECT_EQ(again.version, 2);
}

TEST(ZRMapResources, NamesAreConfinedToTheMapFolder) {
    EXPECT_EQ(ZRMapResources::NameFromPath("Assets\\ZR\\Maps\\map.zr"), "map");
    // Just the last extension comes off, so a dot inside the name survives.
    EXPECT_EQ(ZRMapResources::NameFromPath("maps/world.v2.zr"), "world.v2");
    EXPECT_TRUE(ZRMapResources::IsSafeName("map"));
    EXPECT_TRUE(ZRMapResources::IsSafeName("sub-level_2"));
    for (const char* bad : {"", "..", "../map", "a/b", "a\\b", ".hidden", "a\nb", "x..y"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ZRMapResources::IsSafeName(bad));
    }
}
