// The minimap's texture layout over a hand-made map (no renderer, so nothing is drawn), and the
// names and checks of its cache files.
#include <filesystem>
#include <fstream>
#include <set>

#include "WorldFixture.h"
#include "ZR/ZRMinimap.h"
#include "ZR/ZRMinimapCache.h"
#include "platform/render/Image.h"
#include "platform/ui/UiRawImage.h"
#include "support/ChildProcess.h"

namespace world_test {
namespace {

namespace fs = std::filesystem;

// Builds on the streaming world: a test makes the manager with its map, then the minimap, and runs
// one frame, after which the layout can be asked for. The last tests in the file need neither
// scene nor manager and use plain TEST.
class MinimapLayout : public WorldFixture {
protected:
    // Tiles are created from a prefab that holds only a raw image, under a child of the minimap's
    // own object. Both fields are set before the first Frame(), which is when the tests expect the
    // layout to be made.
    ZRMinimap* MakeMinimap() {
        platform::SceneObject* o = scene->CreateObject("_ZRMinimap_");
        auto* minimap = o->AddComponent<ZRMinimap>();
        minimap->MinimapParent = o->CreateChild("parent");
        minimap->MinimapCellPrefab = platform::Prefab{"tile", [](platform::SceneObject& root) {
                                                          root.AddComponent<platform::UiRawImage>();
                                                      }};
        return minimap;
    }
};

// Keys from x -3 to 12 and y 0 to 9: 8 x 8 cells a texture, grid x to the left, y upwards.
TEST_F(MinimapLayout, CellsLandInTheirTexturesAndBlocks) {
    std::vector<std::pair<std::string, int32_t>> map;
    // 16 columns by 10 rows, so both directions spill into a second texture and the upper pair is
    // only two rows full.
    for (int x = -3; x <= 12; ++x)
        for (int y = 0; y <= 9; ++y) map.emplace_back(std::to_string(x) + "_" + std::to_string(y), 1);
    MakeManager(BasicKit(), map);
    ZRMinimap* minimap = MakeMinimap();
    Frame();
    ASSERT_TRUE(minimap->IsReady());
    EXPECT_EQ(minimap->RenderedCells(), 0);

    struct Case {
        int32_t x, y;
        ZRMinimap::Place place;
    };
    // Columns count down from the greatest x, 12, and rows up from y 0. Cell 3_9 is 12 - 3 = 9
    // columns along, so texture 1, column 1, and its y 9 gives texture 1, row 1. Cell 5_8 is 7
    // columns along, the last of texture 0.
    for (Case c : {Case{12, 0, {0, 0, 0, 0}}, Case{3, 9, {1, 1, 1, 1}}, Case{-3, 0, {1, 0, 7, 0}}, Case{5, 8, {0, 1, 7, 0}}}) {
        ZRMinimap::Place p = minimap->PlaceOf(c.x, c.y);
        EXPECT_EQ(p.tx, c.place.tx) << c.x << "_" << c.y;
        EXPECT_EQ(p.ty, c.place.ty) << c.x << "_" << c.y;
        EXPECT_EQ(p.column, c.place.column) << c.x << "_" << c.y;
        EXPECT_EQ(p.row, c.place.row) << c.x << "_" << c.y;
    }
    // One tile a texture, placed so that cell (x, y) lies around (-64 x, 64 y) in the parent.
    std::set<std::pair<int, int>> textures;
    for (const ZRMinimapCellData& tile : minimap->Tiles()) {
        textures.insert({tile.TexX, tile.TexY});
        // A texture spans 8 * 64 = 512 units. The base is half a cell (32) left of and below the
        // centre of the tile's first cell: texture 0_0 starts at (-800, -32), while cell 12_0 is
        // centred on (-768, 0).
        EXPECT_EQ(tile.BasePos, platform::Vec3(512.0f * tile.TexX - 12 * 64 - 32, 512.0f * tile.TexY - 32, 0));
    }
    EXPECT_EQ(textures, (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));

    // A marker on cell (3, 9), 20 and 10 m off its centre.
    platform::SceneObject* marker = scene->CreateObject("marker");
    minimap->AddMinimapElement(3, 9, 20, 10, marker);
    const ZRMinimapCellData* home = nullptr;
    for (const ZRMinimapCellData& tile : minimap->Tiles())
        if (tile.TexX == 1 && tile.TexY == 1) home = &tile;
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(marker->Parent(), home->MinimapCell.Get());
    // The position is relative to the tile. 108 m become 64 units and the cell's corner is 54 m
    // from its centre: x runs to the left, so 54 - 20 = 34, and y gives 54 + 10 = 64. The
    // divisions are on integers, 20 and 37, and column 1 and row 1 add 64 each: (84, 101).
    EXPECT_EQ(marker->GetTransform().LocalPosition(), platform::Vec3(64 * 34 / 108 + 64, 64 * 64 / 108 + 64, 0));
}

TEST_F(MinimapLayout, AnEmptyMapIsReadyAtOnceWithoutTiles) {
    MakeManager(BasicKit());
    ZRMinimap* minimap = MakeMinimap();
    // Even with no cells to lay out, the manager is not ready until a frame has run.
    EXPECT_FALSE(manager->IsReady());
    Frame();
    EXPECT_TRUE(minimap->IsReady());
    EXPECT_TRUE(manager->IsReady());
    EXPECT_TRUE(minimap->Tiles().empty());
}

TEST(MinimapCacheNames, OnlyExactNamesAreCacheFiles) {
    struct Case {
        const char* name;
        bool parses;
        int32_t tx, ty;
        int64_t version;
    };
    const Case cases[] = {
        {"1_1-3.png", true, 1, 1, 3},     {"1_10-3.png", true, 1, 10, 3}, {"12_0-2024.png", true, 12, 0, 2024},
        {"1_1-abc.png", false, 0, 0, 0},  {"1_1-3.PNG", false, 0, 0, 0},  {"1_1-3.png.tmp", false, 0, 0, 0},
        {"map1_1-3.png", false, 0, 0, 0}, {"-1_1-3.png", false, 0, 0, 0}, {"1_1-.png", false, 0, 0, 0},
        {"1_1-3", false, 0, 0, 0},        {".1_1-3.png.tmp-Ab12Cd", false, 0, 0, 0}, {"1_1--3.png", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto f = ZRMinimapCache::ParseFileName(c.name);
        // Stops the test on a mismatch, so the fields below are read only from a name that parsed.
        ASSERT_EQ(f.has_value(), c.parses) << c.name;
        if (!f) continue;
        EXPECT_EQ(f->tx, c.tx) << c.name;
        EXPECT_EQ(f->ty, c.ty) << c.name;
        EXPECT_EQ(f->version, c.version) << c.name;
        // The parts must build the same name again, so that a file written under a name is found
        // under it.
        EXPECT_EQ(ZRMinimapCache::MakeFileName(f->tx, f->ty, static_cast<int32_t>(f->version)), c.name);
    }
}

TEST(MinimapCacheNames, EveryMapGetsAFolderOfItsOwnThatStaysInside) {
    EXPECT_EQ(ZRMinimapCache::FolderName("map"), "map");
    EXPECT_EQ(ZRMinimapCache::FolderName("North_Hills-2"), "north_hills-2");
    std::set<std::string> names;
    // Names that would fall together if odd characters were just dropped, and ones that would give
    // an empty folder or climb out of the root.
    for (const char* map : {"my map", "mymap", "my.map", "../../etc", "", "..", "Straße"}) {
        std::string folder = ZRMinimapCache::FolderName(map);
        // insert() reports false when an earlier map already took this folder.
        EXPECT_TRUE(names.insert(folder).second) << map << " -> " << folder;
        EXPECT_FALSE(folder.empty());
        EXPECT_EQ(folder.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-"), std::string::npos) << folder;
    }
}

// A file with a wrong header is gone at the start; one whose picture does not decode goes when
// it is read. Either way the texture is drawn again at the next start.
TEST(MinimapCacheFiles, FilesThatHoldNoTextureAreDeleted) {
    fs::path root = MakeSharedTempFolder("minimap-files");
    {
        // The inner scope ends this cache before a second one opens the same folder, as at a new
        // start of the program.
        ZRMinimapCache cache(root, "map", 4, 16);
        ASSERT_TRUE(cache.Usable());
        platform::Image picture;
        picture.width = picture.height = 16;
        picture.channels = 3;
        picture.pixels.assign(16 * 16 * 3, 90);
        std::vector<uint8_t> png = picture.EncodePng();
        ASSERT_TRUE(cache.Write(0, 0, png));
        ASSERT_TRUE(cache.Write(1, 0, png));
        ASSERT_TRUE(cache.Has(0, 0));
        ASSERT_TRUE(cache.Read(0, 0));
        // Cut after the header, and garbage.
        fs::resize_file(cache.PathFor(1, 0), 40);
        { std::ofstream(cache.PathFor(2, 0)) << "garbage"; }
        { std::ofstream(cache.Folder() / "1_0-9.png") << "old"; }
        platform::Image wrongSize = picture;
        wrongSize.width = 8;
        // The pixel buffer shrinks with the width, so the picture is a valid 8 x 16 PNG and only
        // its size is wrong. Write still takes it; it is the next opening that drops it.
        wrongSize.pixels.resize(8 * 16 * 3);
        ASSERT_TRUE(cache.Write(3, 0, wrongSize.EncodePng()));
    }
    ZRMinimapCache cache(root, "map", 4, 16);
    EXPECT_FALSE(fs::exists(cache.Folder() / "1_0-9.png"));
    EXPECT_TRUE(cache.Has(1, 0));  // the header is sound
    // The 40 bytes left keep the PNG signature and header chunk (8 + 25 = 33 bytes), so only
    // decoding finds the loss. Has() must be asked first, since this read deletes the file.
    EXPECT_FALSE(cache.Read(1, 0));
    EXPECT_FALSE(fs::exists(cache.PathFor(1, 0)));
    EXPECT_FALSE(cache.Has(2, 0));
    EXPECT_FALSE(fs::exists(cache.PathFor(2, 0)));
    EXPECT_FALSE(cache.Has(3, 0));
    EXPECT_TRUE(cache.Has(0, 0));
    fs::remove_all(root);
}

}  // namespace
}  // namespace world_test
