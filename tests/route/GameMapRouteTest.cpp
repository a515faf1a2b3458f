#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ZR/ZRCellCrossing.h"
#include "ZR/ZRCellKey.h"
#include "ZR/ZRMap.h"
#include "ZR/ZRMapReader.h"
#include "ZR/ZRRouteSearch.h"
#include "ZR/templates/ZRCellTemplates.h"

namespace {

// The game's own map with the game's templates, as the driving scene searches it.
class GameMapRoutes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ZRMapReader::Read("map", map));
        search.Attach(map.cells);
        for (const ZRCellTable::Entry& e : map.cells.Entries()) {
            const ZRCellTemplate* t = ZRCellTemplates::Find(e.data->prefabid);
            ASSERT_TRUE(t) << e.key;
            if (t->kind == ZRCellKind::SpawnCell) spawns.push_back(e.key);
            if (!e.data->destassets) continue;
            for (size_t i = 0; i < e.data->destassets->size() && i < t->destinations.size(); ++i)
                if ((*e.data->destassets)[i] >= 0) served[t->destinations[i].type].insert(e.key);
        }
        ASSERT_EQ(spawns.size(), 1u);
        ASSERT_TRUE(ZRParseCellKey(spawns[0], sx, sy));
        spawnTemplate = ZRCellTemplates::Find(map.cells.Find(spawns[0])->prefabid);
    }

    // Steps that meet side to side, each entered where the one before left, crossed on its lanes
    // (all but the start, which is left through any exit), ending in the target.
    void ExpectDrivable(const ZRRouteData& r) {
        ASSERT_TRUE(r.HasPath()) << r.key;
        EXPECT_EQ(r.Length(), static_cast<int32_t>(r.path.size()) - 1);
        EXPECT_EQ(r.path.front().key, spawns[0]);
        EXPECT_EQ(r.path.back().key, r.key);
        EXPECT_EQ(r.path.back().exit, 0);
        for (size_t k = 0; k < r.path.size(); ++k) {
            const ZRPathData& s = r.path[k];
            EXPECT_EQ(s.cd, map.cells.Find(s.key)) << s.key;
            if (k + 1 < r.path.size()) {
                const ZRPathData& next = r.path[k + 1];
                EXPECT_EQ(GetExitDirection(s.X, s.Y, next.X, next.Y), s.exit) << r.ToString();
                EXPECT_EQ(next.entry, GetOppositeDirection(s.exit)) << r.ToString();
                if (k > 0) {
                    EXPECT_TRUE(search.Crossings().Find(s.cd->prefabid)->CrossFrom(s.entry) & s.exit) << s.key;
                }
            }
        }
    }

    ZRMap map;
    ZRRouteSearch search;
    std::vector<std::string> spawns;
    std::map<ZRDestinationType, std::set<std::string>> served;
    int32_t sx = 0, sy = 0;
    const ZRCellTemplate* spawnTemplate = nullptr;
};

TEST_F(GameMapRoutes, EveryCargoCentreAndFuelStationIsReachedFromTheSpawnCell) {
    for (ZRDestinationType kind : {ZRDestinationType::ZRDestination3, ZRDestinationType::ZRDestination4}) {
        ASSERT_FALSE(served[kind].empty());
        // As the job offers and the navigation ask: to the cell, any side.
        for (const std::string& key : served[kind]) {
            int32_t x = 0, y = 0;
            ASSERT_TRUE(ZRParseCellKey(key, x, y));
            ZRRouteSearch::Route r = search.RouteToCell(sx, sy, spawnTemplate->exits, x, y, kZRAllSides, kind);
            ASSERT_TRUE(r);
            ExpectDrivable(*r);
        }
        // As the GPS and the fuel button ask: nearest first, from either way along the spawn street.
        for (ZRDirection entry : kZRSideOrder) {
            if (!(spawnTemplate->exits & entry)) continue;
            std::set<std::string> found;
            int32_t last = 0;
            for (const ZRRouteSearch::Route& r : search.FindDestinations(sx, sy, entry, kind, 0)) {
                found.insert(r->key);
                EXPECT_EQ(r->path.front().entry, entry);
                EXPECT_EQ(r->path.back().distance, r->Length());
                EXPECT_GE(r->Length(), last);  // nearest first
                last = r->Length();
            }
            EXPECT_EQ(found, served[kind]) << ZRDirectionName(entry);
        }
    }
}

}  // namespace

namespace {

// Every pick-up can offer a full list: from each cargo centre the routes to the others come in at
// least 15 different lengths, from a few cells to 40 and more.
TEST_F(GameMapRoutes, EveryCargoCentreReachesTheOthersAtFifteenDistancesAndMore) {
    const std::set<std::string>& centres = served[ZRDestinationType::ZRDestination3];
    ASSERT_EQ(centres.size(), 54u);
    for (const std::string& from : centres) {
        int32_t fx = 0, fy = 0;
        ASSERT_TRUE(ZRParseCellKey(from, fx, fy));
        const ZRCellTemplate* t = ZRCellTemplates::Find(map.cells.Find(from)->prefabid);
        std::set<int32_t> lengths;
        for (const std::string& to : centres) {
            if (to == from) continue;
            int32_t x = 0, y = 0;
            ZRParseCellKey(to, x, y);
            ZRRouteSearch::Route r = search.RouteToCell(fx, fy, t->exits, x, y, kZRAllSides, ZRDestinationType::ZRDestination3);
            ASSERT_TRUE(r && r->HasPath()) << from << " to " << to;
            lengths.insert(r->Length());
        }
        EXPECT_GE(lengths.size(), 15u) << from;
        EXPECT_LE(*lengths.begin(), 8) << from;
        EXPECT_GE(*lengths.rbegin(), 40) << from;
    }
}

}  // namespace
