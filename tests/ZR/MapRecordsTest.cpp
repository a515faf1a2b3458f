/*
 * Checks the records a map is made of: assets, pedestrians and cells read from JSON and written
 * back, and the helpers for directions and cell keys. Most tests parse a short text, hand the
 * value to SetData and compare the fields, then compare what Data gives as text. Assets and
 * pedestrians are arrays whose meaning depends on position, and a malformed one is refused whole.
 * A cell is an object read leniently: its bad parts are skipped and the good ones are merged into
 * what the record already holds.
 */
#include <gtest/gtest.h>

#include <string>

#include "ZR/ZRAssetData.h"
#include "ZR/ZRCellData.h"
#include "ZR/ZRCellKey.h"
#include "ZR/ZRDirection.h"
#include "ZR/ZRNPCData.h"
#include "platform/json/Json.h"

using platform::JsonParse;
using platform::JsonValue;
using platform::JsonWrite;

namespace {

// A text that doesn't parse fails the test but lets it go on, because the fatal gtest checks can't
// be used in a function that returns a value.
JsonValue J(const std::string& text) {
    auto r = JsonParse(text);
    EXPECT_TRUE(r.ok) << text << ": " << r.error;
    return r.value;
}

struct AssetFormCase {
    const char* array;
    int32_t pos2, rot1, rot2;
    const char* custom;   // JSON of the custom data, or nullptr for none
    const char* written;  // what the writer gives back
};

}  // namespace

TEST(ZRAssetData, ArrayFormsReadAndWriteBack) {
    // The sixth element decides the form. A number there starts the long form, with pos2, rot1 and
    // rot2 and perhaps custom data in ninth place; anything else is the custom data itself, and
    // what follows it is dropped, like the 77. The writer picks the short form when the three
    // extra numbers are 0, so [..., 0, 0, 0, [3]] comes back as [..., [3]].
    const AssetFormCase cases[] = {
        {"[1, 120, 10, -20, 90]", 0, 0, 0, nullptr, "[1,120,10,-20,90]"},
        {"[1, 120, 10, -20, 90, [2]]", 0, 0, 0, "[2]", "[1,120,10,-20,90,[2]]"},
        {"[1, 120, 10, -20, 90, {\"a\": 1}, 77]", 0, 0, 0, "{\"a\":1}", "[1,120,10,-20,90,{\"a\":1}]"},
        {"[1, 120, 10, -20, 90, 2, 5, 7]", 2, 5, 7, nullptr, "[1,120,10,-20,90,2,5,7]"},
        {"[1, 120, 10, -20, 90, 2, 5, 7, \"x\"]", 2, 5, 7, "\"x\"", "[1,120,10,-20,90,2,5,7,\"x\"]"},
        {"[1, 120, 10, -20, 90, 0, 0, 0, [3]]", 0, 0, 0, "[3]", "[1,120,10,-20,90,[3]]"},
        {"[1, 120, 10, -20, 90, 0, 0, 0]", 0, 0, 0, nullptr, "[1,120,10,-20,90]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.array);
        ZRAssetData a;
        ASSERT_TRUE(a.SetData(J(c.array)));
        EXPECT_EQ(a.idx, 1);
        EXPECT_EQ(a.prefabid, 120);
        EXPECT_EQ(a.pos0, 10);
        EXPECT_EQ(a.pos1, -20);
        EXPECT_EQ(a.rot, 90);
        EXPECT_EQ(a.pos2, c.pos2);
        EXPECT_EQ(a.rot1, c.rot1);
        EXPECT_EQ(a.rot2, c.rot2);
        ASSERT_EQ(a.custom.has_value(), c.custom != nullptr);
        if (c.custom) {
            EXPECT_EQ(JsonWrite(*a.custom), c.custom);
        }
        EXPECT_EQ(JsonWrite(a.Data()), c.written);

        ZRAssetData back;
        ASSERT_TRUE(back.SetData(a.Data()));
        EXPECT_TRUE(back.Equals(a));
        // Equals doesn't look at custom data, so its presence has to be compared separately.
        EXPECT_EQ(back.custom.has_value(), a.custom.has_value());
    }
}

TEST(ZRAssetData, PlacementInTheCellFrame) {
    ZRAssetData a;
    ASSERT_TRUE(a.SetData(J("[3, 120, 10, -20, 90, 2, 0, 0]")));
    // The array gives the two ground coordinates first and the height later: 10 is x, -20 is z and
    // pos2, here 2, becomes y.
    EXPECT_EQ(a.LocalPosition(), platform::Vec3(10, 2, -20));
    EXPECT_EQ(a.LocalEulerAngles(), platform::Vec3(0, 90, 0));
}

TEST(ZRAssetData, MalformedArraysAreRefusedAndLeaveTheRecord) {
    // The fourth text has a number in sixth place, which commits it to the long form, so the null
    // after it spoils the whole array.
    for (const char* bad : {"[1, 2, 3, 4]", "{\"a\": 1}", "[1, 2, \"3\", 4, 5]", "[1, 2, 3, 4, 5, 6, null, 8]", "7"}) {
        SCOPED_TRACE(bad);
        ZRAssetData a;
        // A marker value: SetData has to check the entire array before it stores anything, or idx
        // would already have become 1 in the third and fourth cases.
        a.idx = 42;
        EXPECT_FALSE(a.SetData(J(bad)));
        EXPECT_EQ(a.idx, 42);
    }
    ZRAssetData wide;  // 64-bit numbers narrow to their low 32 bits
    // 4294967297 is 2^32 + 1, so its low 32 bits are 1. Fractions are cut towards zero: 5.9 gives
    // 5 and -3.2 gives -3.
    ASSERT_TRUE(wide.SetData(J("[4294967297, 5.9, -3.2, 0, 0]")));
    EXPECT_EQ(wide.idx, 1);
    EXPECT_EQ(wide.prefabid, 5);
    EXPECT_EQ(wide.pos0, -3);
}

TEST(ZRAssetData, CopyAndEqualityIgnoreCustomData) {
    ZRAssetData a;
    ASSERT_TRUE(a.SetData(J("[1, 2, 3, 4, 5, 6, 7, 8, [9]]")));
    ZRAssetData c = ZRAssetData::CopyOf(a);
    EXPECT_FALSE(c.custom.has_value());
    EXPECT_TRUE(c.Equals(a));
    // rot2 is the last number of the long form; a difference there alone must be enough to make
    // two records unequal.
    c.rot2 = 0;
    EXPECT_FALSE(c.Equals(a));
}

TEST(ZRNPCData, PedestrianArrays) {
    ZRNPCData t;
    // The order is id, x, z and then any number of target ids. The array holds no height, so posy
    // reads 0.
    ASSERT_TRUE(t.SetData(J("[7, 4, -12, 8, 9]")));
    EXPECT_EQ(t.id, 7);
    EXPECT_EQ(t.posx, 4);
    EXPECT_EQ(t.posy, 0);
    EXPECT_EQ(t.posz, -12);
    EXPECT_EQ(t.targets, (std::vector<int32_t>{8, 9}));
    EXPECT_EQ(JsonWrite(t.Data()), "[7,4,-12,8,9]");

    // Reading into a used record replaces its targets, unlike the lists of a cell, which grow.
    ASSERT_TRUE(t.SetData(J("[7, 4, -12]")));
    EXPECT_TRUE(t.targets.empty());
    EXPECT_FALSE(t.SetData(J("[7, 4]")));
    // One target that isn't a number refuses the whole array.
    EXPECT_FALSE(t.SetData(J("[7, 4, 1, \"x\"]")));
}

TEST(ZRCellData, FreshRecordAndRoundTrip) {
    // The id is written even when it is 0; the other parts are left out while they are unset.
    EXPECT_EQ(JsonWrite(ZRCellData().Data()), "{\"id\":0}");

    const char* full =
        "{\"id\":12,\"link\":\"1_1\",\"dst\":[0,-1],\"alt\":6,\"assets\":[[0,204,10,20,90,{\"CargoCenter\":[4,\"A: B\",1,2,2,64,64]}],"
        "[1,100,-30,5,0,1,4,0]],\"npcs\":{\"min\":1,\"max\":3,\"targets\":[[0,1,2,1],[1,5,6,0]]}}";
    ZRCellData r;
    r.SetData(J(full), "t");
    EXPECT_EQ(r.prefabid, 12);
    EXPECT_EQ(r.assetlink, "1_1");
    EXPECT_TRUE(r.destinations);
    EXPECT_EQ(*r.destassets, (std::vector<int32_t>{0, -1}));
    EXPECT_EQ(r.altitude, 6);
    ASSERT_EQ(r.assets.size(), 2u);
    ASSERT_TRUE(r.npctargets);
    EXPECT_EQ(r.npctargets->size(), 2u);
    EXPECT_EQ(r.minnpcs, 1);
    EXPECT_EQ(r.maxnpcs, 3);
    // The expected text goes through the parser and writer too, so differences in number or
    // spacing style can't fail the comparison.
    EXPECT_EQ(JsonWrite(r.Data()), JsonWrite(J(full)));
    EXPECT_EQ(r.ToString(), "12");
}

TEST(ZRCellData, WritingAgainMergesOnTop) {
    ZRCellData r;
    // The second read adds to the lists, here asset 1 after asset 0, while single values such as
    // id, min and max are overwritten if the new text has them.
    r.SetData(J("{\"id\":3,\"alt\":6,\"assets\":[[0,1,0,0,0]],\"npcs\":{\"min\":0,\"max\":1,\"targets\":[[0,0,0]]}}"));
    r.SetData(J("{\"id\":4,\"assets\":[[1,1,0,0,0]],\"npcs\":{\"min\":2,\"max\":2,\"targets\":[[1,0,0]]}}"));
    EXPECT_EQ(r.prefabid, 4);
    EXPECT_EQ(r.altitude, 6);  // kept: no "alt" the second time
    EXPECT_EQ(r.assets.size(), 2u);
    EXPECT_EQ(r.npctargets->size(), 2u);
    EXPECT_EQ(r.minnpcs, 2);
    EXPECT_FALSE(r.destinations);
}

TEST(ZRCellData, MalformedPartsAreSkippedAndTheRestRead) {
    ZRCellData r;
    r.SetData(J("{\"id\":\"9\",\"dst\":[1,\"x\"],\"assets\":[[1,2,3],[0,5,1,2,3],\"bad\"],\"npcs\":{\"max\":1,\"targets\":[[1],[2,3,4]]}}"),
              "1_1");
    EXPECT_EQ(r.prefabid, 9);  // a decimal text reads leniently
    // A destination that isn't a number becomes -1 instead of being dropped, so the entries after
    // it would keep their positions.
    EXPECT_EQ(*r.destassets, (std::vector<int32_t>{1, -1}));
    ASSERT_EQ(r.assets.size(), 1u);
    EXPECT_EQ(r.assets[0].prefabid, 5);
    // [1] lacks the two coordinates and is dropped; [2,3,4] has the least a pedestrian needs.
    ASSERT_EQ(r.npctargets->size(), 1u);
    EXPECT_EQ((*r.npctargets)[0].id, 2);

    ZRCellData real;  // a real id reads as 0, as the lenient integer getter has it
    real.SetData(J("{\"id\": 5.0, \"npcs\": 3}"));
    EXPECT_EQ(real.prefabid, 0);
    // "npcs" has to be an object; the 3 is ignored and the targets stay unset.
    EXPECT_FALSE(real.npctargets.has_value());
}

TEST(ZRDirection, StaticOperationsAndNames) {
    EXPECT_EQ(GetOppositeDirection(ZRNorth), ZRSouth);
    EXPECT_EQ(GetOppositeDirection(ZREast), ZRWest);
    EXPECT_EQ(GetOppositeDirection(0), 0);
    // Anything that isn't one of the four directions has no opposite and gives 0.
    EXPECT_EQ(GetOppositeDirection(15), 0);
    // A difference in the second coordinate decides before one in the first: going from 0,0 to 1,1
    // leaves by the north, not the west. With equal second coordinates, a larger first one means
    // west and a smaller one east.
    EXPECT_EQ(GetExitDirection(0, 0, 1, 1), ZRNorth);
    EXPECT_EQ(GetExitDirection(0, 0, 1, -1), ZRSouth);
    EXPECT_EQ(GetExitDirection(0, 0, 1, 0), ZRWest);
    EXPECT_EQ(GetExitDirection(0, 0, -1, 0), ZREast);
    EXPECT_EQ(GetExitDirection(2, 2, 2, 2), 0);
    EXPECT_EQ(ZRDirectionName(ZRWest), "ZRWest");
    EXPECT_EQ(ZRDirectionName(0), "0");
    EXPECT_EQ(ZRDirectionFromName("ZRWest"), ZRWest);
}

TEST(ZRCellKey, KeysHaveOneSpelling) {
    EXPECT_EQ(ZRCellKey(-3, 12), "-3_12");
    int32_t x = 0, y = 0;
    EXPECT_TRUE(ZRParseCellKey("-3_12", x, y));
    EXPECT_EQ(x, -3);
    EXPECT_EQ(y, 12);
    // Cells are looked up by their text, so two spellings of one position would be two cells. That
    // is why leading zeros, a plus sign and -0 are refused. The last key doesn't fit into 32 bits.
    for (const char* bad : {"", "3", "3_", "_3", "a_1", "03_1", "+3_1", "-0_1", "1_2_3", "99999999999_1"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ZRParseCellKey(bad, x, y));
    }
}
