// Driving a route in the game's driving scene: the arrows of the truck's cell and the next one,
// the distance on the HUD, arrival, and a turn off the route.
#include <bit>
#include <string>
#include <vector>

#include "FollowTheRoute.h"
#include "ZR/ZRCargoCell.h"
#include "ZR/ZRCell.h"
#include "ZR/ZRFuelStationCell.h"
#include "ZR/ZRCellData.h"
#include "ZR/ZRPlayer.h"
#include "ZR/ZRRouteData.h"
#include "driving/DrivingFixture.h"
#include "platform/ui/UiLabel.h"
#include "scene/GameMenuHelper.h"
#include "support/LaneDriver.h"
#include "ui/OverlayManager.h"

namespace navigation_test {
namespace {

using namespace driving_test;
using Route = ZRManager::RouteEntry;

bool IsJunction(const ZRCell& c) { return std::popcount(static_cast<uint32_t>(c.Exits() & kZRAllSides)) >= 3; }

bool ShowsArrow(const ZRCell& c) { return c.ActiveArrow() && c.ActiveArrow()->ActiveSelf(); }

std::string TurnsShown(const ZRCargoCell& c) {
    std::string shown;
    for (const auto* a : {&c.EnterTurnRight, &c.EnterTurnLeft, &c.ExitTurnRight, &c.ExitTurnLeft})
        if (a->Get() && a->Get()->ActiveSelf()) shown += a->Get()->Name();
    return shown;
}

class RouteDrive : public DrivingScene {
protected:
    void SetUp() override {
        DrivingScene::SetUp();
        // The scripted driver keeps to its lane whatever is on it: no street traffic.
        LocalPlayer::Instance().Traffic = false;
        Start();
        truck = WaitForTruck();
        ASSERT_TRUE(truck);
        zr = ZRManager::Instance();
        for (int i = 0; i < 60 && !(ZRPlayer::Instance() && ZRPlayer::Instance()->Cell()); ++i) Frames(1);
        ASSERT_TRUE(ZRPlayer::Instance()->Cell());
        for (int i = 0; i < 90 && OverlayManager::Instance()->IsPlaying(); ++i) Frames(1);
        driver = runtime->Scenes().Active()->CreateObject("driver")->AddComponent<LaneDriver>();
        driver->truck = truck;
        driver->Cruise = 10.0f;
        driver->CornerSlowdown = 6.0f;
        truck->Initialize(nullptr, driver, truck->ActiveCamera(), 0);
    }

    // The nearest cargo centre whose route crosses a junction after the truck's cell; the index
    // of the first such junction in the path.
    Route RouteWithAJunction(size_t& junction) {
        ZRPlayer* player = ZRPlayer::Instance();
        for (const Route& r :
             zr->FindDestinationRoute(player->Cell(), player->Waypoint(), ZRDestinationType::ZRDestination3, 15)) {
            for (size_t k = 1; k + 1 < r->path.size(); ++k) {
                const ZRCellTemplateRecord tmpl = Template(r->path[k]);
                if (tmpl.exits >= 3) {
                    junction = k;
                    return r;
                }
            }
        }
        return nullptr;
    }
    struct ZRCellTemplateRecord {
        int exits;
    };
    ZRCellTemplateRecord Template(const ZRPathData& step) const {
        auto it = zr->Prefabs().find(step.cd ? step.cd->prefabid : -1);
        if (it == zr->Prefabs().end()) return {0};
        return {std::popcount(static_cast<uint32_t>(it->second->Exits() & kZRAllSides))};
    }
    std::string Distance() const {
        platform::UiLabel* label = GameMenuHelper::Instance()->RouteDistance.Get();
        return label->Object()->ActiveInHierarchy() ? label->Text() : "";
    }
    // Live cells other than these that still show a route arrow.
    std::vector<std::string> StaleArrows(const ZRCell* a, const ZRCell* b) const {
        std::vector<std::string> stale;
        for (const auto& c : zr->VisibleCells())
            if (ZRCell* cell = c.Get(); cell && cell != a && cell != b && ShowsArrow(*cell)) stale.push_back(cell->GetKey());
        return stale;
    }

    VehicleInputManager* truck = nullptr;
    ZRManager* zr = nullptr;
    LaneDriver* driver = nullptr;
};

// What the player sees at each cell change: the arrow of a junction the truck is in and of the
// next junction on the path, no other arrow, and the distance left.
struct CellSeen {
    std::string key;
    std::string distance;
    bool junctionArrow = true;  // the cell is no junction, or it shows its arrow
    bool nextArrow = true;
    std::vector<std::string> stale;
};

TEST_F(RouteDrive, ArrowsAndDistanceFollowTheDriveAndArrivalIsReportedOnce) {
    size_t junction = 0;
    Route route = RouteWithAJunction(junction);
    ASSERT_TRUE(route) << "a cargo centre beyond a junction near the spawn";
    Manager()->OnNavigateToPU(route);
    const int32_t cells = route->Length();
    EXPECT_EQ(Distance(), std::to_string(cells * 6) + "km");

    std::vector<CellSeen> seen;
    int reached = 0;
    zr->OnPathUpdated().Subscribe([&](const std::any&) {
        const Route& r = zr->RouteTarget();
        ZRCell* here = ZRPlayer::Instance()->Cell();
        if (!r || !here || r->path.empty()) return;
        CellSeen s{here->GetKey(), Distance(), true, true, {}};
        const ZRPathData& at = r->path[static_cast<size_t>(r->pathidx)];
        if (IsJunction(*here) && at.exit) s.junctionArrow = ShowsArrow(*here);
        ZRCell* next = nullptr;
        if (static_cast<size_t>(r->pathidx) + 1 < r->path.size()) {
            const ZRPathData& step = r->path[static_cast<size_t>(r->pathidx) + 1];
            next = step.cd ? step.cd->cell.Get() : nullptr;
            if (next && IsJunction(*next) && step.exit) s.nextArrow = ShowsArrow(*next);
        }
        s.stale = StaleArrows(here, next);
        seen.push_back(s);
    });
    zr->OnTargetReached().Subscribe([&](const std::any&) { ++reached; });
    driver->Choose = FollowTheRoute(*zr);

    for (int f = 0; f < 150 * 30 && reached == 0; ++f) Frames(1);
    ASSERT_EQ(reached, 1) << "arrived at " << route->key;
    Seconds(3);
    EXPECT_EQ(reached, 1) << "arrival is reported once";
    EXPECT_EQ(Distance(), "") << "the distance goes once the target is reached";
    EXPECT_EQ(LocalPlayer::Instance().Spawn, route->key + " " + ZRDirectionName(route->path.back().entry))
        << "the next drive starts where the truck last came into a cell";

    // One report per cell of the path after the start, the distance falling by a cell each time.
    ASSERT_EQ(seen.size(), static_cast<size_t>(cells));
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(seen[i].key);
        EXPECT_EQ(seen[i].key, route->path[i + 1].key);
        EXPECT_EQ(seen[i].distance, std::to_string((cells - 1 - static_cast<int32_t>(i)) * 6) + "km");
        EXPECT_TRUE(seen[i].junctionArrow) << "the junction the truck is in shows its arrow";
        EXPECT_TRUE(seen[i].nextArrow) << "the next junction shows its arrow";
        EXPECT_TRUE(seen[i].stale.empty()) << "no arrow is left behind";
    }
    EXPECT_TRUE(seen[junction - 1].junctionArrow);

    // The cargo cell shows how to turn into the yard from the side the route came in by, and once
    // a route leaves from here, how to turn out of it.
    auto* cargo = dynamic_cast<ZRCargoCell*>(ZRPlayer::Instance()->Cell());
    ASSERT_TRUE(cargo) << "arrived in the cargo cell";
    const int32_t in = route->path.back().entry;
    EXPECT_EQ(TurnsShown(*cargo), in == cargo->TurnRightEntry ? "EnterTurnRight" : "EnterTurnLeft");
    Manager()->OnNavigateToFuel();
    const Route onward = zr->RouteTarget();
    ASSERT_TRUE(onward && onward->path.size() > 1) << "a fuel station to drive on to";
    const int32_t out = onward->path.front().exit;
    EXPECT_EQ(TurnsShown(*cargo), out == cargo->TurnRightExit ? "ExitTurnRight" : "ExitTurnLeft");

    // On to the fuel station: its cell shows the turn onto the forecourt.
    for (int f = 0; f < 240 * 30 && reached == 1; ++f) Frames(1);
    ASSERT_EQ(reached, 2) << "arrived at the fuel station " << onward->key;
    auto* fuel = dynamic_cast<ZRFuelStationCell*>(ZRPlayer::Instance()->Cell());
    ASSERT_TRUE(fuel);
    const bool fromRight = onward->path.back().entry == fuel->RightTurnEntry;
    EXPECT_TRUE((fromRight ? fuel->EnterRightArrow : fuel->EnterLeftArrow)->ActiveSelf());
    EXPECT_FALSE((fromRight ? fuel->EnterLeftArrow : fuel->EnterRightArrow)->ActiveSelf());
}

TEST_F(RouteDrive, TurningOffTheRoutePlansItAgainFromTheCellTheTruckIsIn) {
    size_t junction = 0;
    Route route = RouteWithAJunction(junction);
    ASSERT_TRUE(route);
    Manager()->OnNavigateToPU(route);
    const std::vector<ZRPathData> planned = route->path;
    const ZRPathData turn = planned[junction];
    // At the junction, any other way out than the route's.
    driver->Choose = [this, turn, follow = FollowTheRoute(*zr)](TrafficWaypoint& w) -> TrafficWaypoint* {
        ZRCell* cell = w.Object()->GetComponentInParent<ZRCell>();
        if (cell && cell->X() == turn.X && cell->Y() == turn.Y)
            for (ZRDirection side : kZRSideOrder)
                if (side != turn.exit && side != turn.entry)
                    if (TrafficWaypoint* d = BranchToward(w, *cell, side)) return d;
        return follow(w);
    };
    const Route target = zr->RouteTarget();
    auto offRoute = [&] {
        ZRCell* c = ZRPlayer::Instance()->Cell();
        return c && c->GetKey() != turn.key &&
               std::none_of(planned.begin(), planned.end(), [&](const ZRPathData& s) { return s.key == c->GetKey(); });
    };
    for (int f = 0; f < 120 * 30 && !offRoute(); ++f) Frames(1);
    ASSERT_TRUE(offRoute()) << "turned off at " << turn.key;

    ZRCell* here = ZRPlayer::Instance()->Cell();
    ASSERT_EQ(zr->RouteTarget(), target) << "still the same destination";
    ASSERT_FALSE(target->path.empty()) << "a way on from " << here->GetKey();
    EXPECT_EQ(target->path.front().key, here->GetKey()) << "planned again from the cell the truck is in";
    EXPECT_EQ(target->pathidx, 0);
    EXPECT_EQ(target->path.back().key, route->key);
    ZRCell* next = target->path.size() > 1 && target->path[1].cd ? target->path[1].cd->cell.Get() : nullptr;
    if (IsJunction(*here)) {
        EXPECT_TRUE(ShowsArrow(*here));
    }
    if (next && IsJunction(*next) && target->path[1].exit) {
        EXPECT_TRUE(ShowsArrow(*next));
    }
    EXPECT_TRUE(StaleArrows(here, next).empty()) << "the old path's arrows are gone";
    EXPECT_EQ(Distance(), std::to_string(target->Length() * 6) + "km");
}

}  // namespace
}  // namespace navigation_test
