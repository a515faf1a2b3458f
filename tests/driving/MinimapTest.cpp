// The minimap in the driving scene: its texture cache over several starts, a cache folder that is
// a link, and the panel following the truck.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "DrivingFixture.h"
#include "ZR/ZRCell.h"
#include "ZR/ZRCellKey.h"
#include "ZR/ZRMinimap.h"
#include "ZR/ZRMinimapCache.h"
#include "ZR/ZRPlayer.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Image.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiRawImage.h"
#include "support/ChildProcess.h"
#include "support/LaneDriver.h"

namespace driving_test {
namespace {

namespace fs = std::filesystem;

// The bounds of the map's grid, as the minimap finds them.
struct Grid {
    int32_t maxx = INT32_MIN, miny = INT32_MAX;
    std::vector<std::pair<int32_t, int32_t>> cells;
};
Grid MapGrid() {
    Grid g;
    for (const auto& e : ZRManager::Instance()->Cells().Entries()) {
        int32_t x = 0, y = 0;
        if (!ZRParseCellKey(e.key, x, y)) continue;
        g.maxx = std::max(g.maxx, x);
        g.miny = std::min(g.miny, y);
        g.cells.emplace_back(x, y);
    }
    return g;
}

std::map<std::string, fs::file_time_type> Files(const fs::path& folder) {
    std::map<std::string, fs::file_time_type> files;
    for (const auto& e : fs::directory_iterator(folder)) files[e.path().filename().string()] = e.last_write_time();
    return files;
}

class MinimapCache : public DrivingScene {
protected:
    void SetUp() override {
        DrivingScene::SetUp();
        root = MakeSharedTempFolder("minimap");
        DataFolder::SetRoot(root);
    }
    void TearDown() override {
        DrivingScene::TearDown();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // A drive with pixels up to the truck's arrival.
    ZRMinimap* Drive() {
        if (runtime) {
            runtime.reset();
            ResetGameState();
        }
        Start(true);
        EXPECT_NE(WaitForTruck(), nullptr);
        Frames(2);
        return ZRMinimap::Instance();
    }
    fs::path MapFolder() const { return root / "minimap" / "map"; }

    fs::path root;
};

// The first drive draws every cell and writes one file a texture; the next drive draws nothing
// and writes nothing; a file that holds no picture is drawn again; files of another version are
// deleted, and only they: other files, links and what they point at stay.
TEST_F(MinimapCache, TexturesAreDrawnOnceAndKeptPerMapVersion) {
    ZRMinimap* minimap = Drive();
    ASSERT_NE(minimap, nullptr);
    const Grid grid = MapGrid();
    const int32_t version = ZRManager::Instance()->LevelVersion();
    EXPECT_EQ(minimap->RenderedCells(), static_cast<int>(grid.cells.size()));
    std::set<std::string> expected;
    for (const auto& [x, y] : grid.cells) {
        ZRMinimap::Place p = minimap->PlaceOf(x, y);
        expected.insert(std::to_string(p.tx) + "_" + std::to_string(p.ty) + "-" + std::to_string(version) + ".png");
    }
    auto written = Files(MapFolder());
    ASSERT_EQ(written.size(), expected.size());
    for (const auto& [name, time] : written) {
        EXPECT_TRUE(expected.count(name)) << name;
        auto image = Image::ReadPng((MapFolder() / name).string());
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->width, minimap->MapTexSize);
    }
    EXPECT_EQ(minimap->Tiles().size(), expected.size());
    // The cells were live only while drawn; the world plays on in the truck's cells alone.
    EXPECT_FALSE(ZRManager::Instance()->RenderOnly());
    for (const auto& cell : ZRManager::Instance()->VisibleCells()) EXPECT_FALSE(cell->RenderOnly());

    // Cached: nothing drawn or written; only tiles in the panel hold their texture.
    minimap = Drive();
    EXPECT_EQ(minimap->RenderedCells(), 0);
    EXPECT_EQ(Files(MapFolder()), written);
    EXPECT_GE(minimap->LoadedTextures(), 1);
    EXPECT_LE(minimap->LoadedTextures(), 4);

    // A file that is no PNG: its texture's cells are drawn again, and only those.
    const std::string broken = *expected.begin();
    { std::ofstream(MapFolder() / broken, std::ios::trunc) << "not a picture"; }
    int inBroken = 0;
    for (const auto& [x, y] : grid.cells) {
        ZRMinimap::Place p = minimap->PlaceOf(x, y);
        inBroken += broken.rfind(std::to_string(p.tx) + "_" + std::to_string(p.ty) + "-", 0) == 0;
    }
    minimap = Drive();
    EXPECT_EQ(minimap->RenderedCells(), inBroken);
    EXPECT_TRUE(Image::ReadPng((MapFolder() / broken).string()));

    // Another version's files beside decoys that must survive.
    const int32_t other = version + 5;
    for (const std::string& name : expected)
        fs::copy_file(MapFolder() / name, MapFolder() / (name.substr(0, name.find('-') + 1) + std::to_string(other) + ".png"));
    const std::string stale = "0_0-" + std::to_string(other) + ".png";
    fs::remove(MapFolder() / stale);
    { std::ofstream(root / "keep.png") << "outside"; }
    fs::create_symlink(root / "keep.png", MapFolder() / stale);
    const std::vector<std::string> decoys = {"notes.txt", "0_0-abc.png", "1_1-" + std::to_string(other) + ".png.bak",
                                             stale};
    for (const std::string& d : decoys)
        if (!fs::exists(fs::symlink_status(MapFolder() / d))) std::ofstream(MapFolder() / d) << "decoy";
    fs::create_directory(MapFolder() / ("99_99-" + std::to_string(other) + ".png"));

    minimap = Drive();
    EXPECT_EQ(minimap->RenderedCells(), 0);
    for (const auto& [name, time] : Files(MapFolder())) {
        auto parsed = ZRMinimapCache::ParseFileName(name);
        bool decoy = std::find(decoys.begin(), decoys.end(), name) != decoys.end() || name.rfind("99_99-", 0) == 0;
        EXPECT_TRUE(decoy || (parsed && parsed->version == version)) << name << " should have gone";
    }
    for (const std::string& d : decoys) EXPECT_TRUE(fs::exists(fs::symlink_status(MapFolder() / d))) << d;
    EXPECT_TRUE(fs::is_symlink(MapFolder() / stale));
    EXPECT_TRUE(fs::exists(root / "keep.png"));
    EXPECT_TRUE(fs::is_directory(MapFolder() / ("99_99-" + std::to_string(other) + ".png")));
    for (const std::string& name : expected) EXPECT_TRUE(fs::exists(MapFolder() / name)) << name;
}

// A cache folder that is a link is never used: nothing is written through it, and the textures
// stay in memory for the drive.
TEST_F(MinimapCache, ALinkedCacheFolderIsLeftAloneAndTheTexturesStayInMemory) {
    fs::create_directories(root / "elsewhere");
    fs::create_directories(root / "minimap");
    fs::create_directory_symlink(root / "elsewhere", MapFolder());
    ZRMinimap* minimap = Drive();
    ASSERT_NE(minimap, nullptr);
    EXPECT_GT(minimap->RenderedCells(), 0);
    EXPECT_TRUE(fs::is_empty(root / "elsewhere"));
    EXPECT_TRUE(fs::is_symlink(MapFolder()));
    ASSERT_FALSE(minimap->Tiles().empty());
    for (const ZRMinimapCellData& tile : minimap->Tiles()) EXPECT_TRUE(tile.TextureData->inMemory);
    EXPECT_EQ(minimap->LoadedTextures(), static_cast<int>(minimap->Tiles().size()));
}

// Where a point of the world lies in the panel (root space), by the minimap's own arithmetic
// done again here: cell (x, y) is drawn Size pixels square in column maxx - x and row y - miny
// of the map's picture, west to the left, north up.
class MinimapPanel : public DrivingScene {
protected:
    Vec2 OnPanel(const Vec3& world) {
        ZRMinimap* m = ZRMinimap::Instance();
        ZRManager* zr = ZRManager::Instance();
        const float size = static_cast<float>(m->Size);
        float gx = world.z / 108.0f + static_cast<float>(zr->WorldX());
        float gy = world.x / 108.0f + static_cast<float>(zr->WorldY());
        float u = size * (static_cast<float>(grid.maxx) - gx) + size / 2;
        float v = size * (gy - static_cast<float>(grid.miny)) + size / 2;
        int tx = static_cast<int>(std::floor(u / static_cast<float>(m->MapTexSize)));
        int ty = static_cast<int>(std::floor(v / static_cast<float>(m->MapTexSize)));
        for (const ZRMinimapCellData& tile : m->Tiles())
            if (tile.TexX == tx && tile.TexY == ty) {
                Vec4 p = UiLocalToRoot(*tile.MinimapCell) *
                         Vec4(u - static_cast<float>(tx * m->MapTexSize), v - static_cast<float>(ty * m->MapTexSize), 0, 1);
                return {p.x, p.y};
            }
        ADD_FAILURE() << "no tile for " << tx << "_" << ty;
        return {0, 0};
    }
    Vec2 PanelCentre() {
        auto corners = ZRMinimap::Instance()->MinimapPanel->RootCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    // The truck is over the panel's centre and heads up it.
    void ExpectTruckInTheMiddleHeadingUp(const char* when) {
        Transform& t = ZRPlayer::Instance()->Transf();
        Vec2 truck = OnPanel(t.Position()), ahead = OnPanel(t.Position() + t.Forward() * 30.0f);
        Vec2 centre = PanelCentre();
        EXPECT_NEAR(truck.x, centre.x, 1.0f) << when;
        EXPECT_NEAR(truck.y, centre.y, 1.0f) << when;
        EXPECT_NEAR(ahead.x, centre.x, 1.0f) << when;
        EXPECT_GT(ahead.y, centre.y + 10) << when;
    }
    Grid grid;
};

TEST_F(MinimapPanel, TheTruckStaysInTheMiddleHeadingUpWhileDrivingAndAfterAnOriginShift) {
    Start();
    VehicleInputManager* truck = WaitForTruck();
    ASSERT_NE(truck, nullptr);
    ZRMinimap* minimap = ZRMinimap::Instance();
    ASSERT_NE(minimap, nullptr);
    ASSERT_TRUE(minimap->IsReady());
    grid = MapGrid();
    Frames(1);
    EXPECT_TRUE(minimap->IsVisible());

    auto* pilot = runtime->Scenes().Active()->CreateObject("pilot")->AddComponent<LaneDriver>();
    pilot->truck = truck;
    pilot->Cruise = 12;
    truck->Initialize(nullptr, pilot, truck->ActiveCamera(), 0);
    Vec3 start = truck->GetTransform().Position();
    for (int i = 0; i < 8; ++i) {
        Seconds(2);
        ExpectTruckInTheMiddleHeadingUp(("after " + std::to_string(2 * (i + 1)) + " s").c_str());
    }
    EXPECT_GT(glm::length(truck->GetTransform().Position() - start), 100);

    // The world's origin moves to the truck's cell, the truck with it.
    ZRManager* zr = ZRManager::Instance();
    const int32_t before[2] = {zr->WorldX(), zr->WorldY()};
    Manager()->UpdateWorldOrigin();
    ASSERT_TRUE(zr->WorldX() != before[0] || zr->WorldY() != before[1]);
    Frames(1);
    ExpectTruckInTheMiddleHeadingUp("after the origin shift");
}

}  // namespace
}  // namespace driving_test
