// The route guidance of the world manager on a small map of the game's templates: arrows along
// the path, arrival, planning again off the path, and subscribers that change the route while
// the guidance fires its events.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "SmallWorld.h"
#include "ZR/ZRDestination.h"
#include "ZR/templates/ZRRouteArrows.h"
#include "platform/log/Log.h"

namespace navigation_test {
namespace {

// The destination type the targets in these tests carry; the arrival test checks that the reached
// point's Type equals it.
constexpr auto kCargo = ZRDestinationType::ZRDestination3;
using Route = ZRManager::RouteEntry;

// Joins the steps with one space and none before the first, so an empty path gives "". A step's
// own text may hold spaces as well: a missing entry or exit prints as " ? ".
std::string Text(const std::vector<ZRPathData>& path) {
    std::string s;
    for (const ZRPathData& p : path) s += (s.empty() ? "" : " ") + p.ToString();
    return s;
}

// What the world's events told a subscriber.
struct Heard {
    std::vector<int32_t> remaining;  // path steps - pathidx - 1 at each OnPathUpdated
    std::vector<Route> updated;
    int nextTarget = 0;
    std::vector<std::pair<int32_t, int32_t>> reached;  // index, count
    ZRDestination* point = nullptr;

    // The handlers capture this and stay subscribed, so a Heard must keep its address while the
    // manager can still fire.
    void Listen(ZRManager& m) {
        m.OnPathUpdated().Subscribe([this](const std::any& arg) {
            // any_cast throws unless the payload is exactly a Route, so a changed event argument
            // fails the test rather than being misread.
            Route r = std::any_cast<Route>(arg);
            updated.push_back(r);
            // Worked out at the time of the event, because the guidance plans again inside the
            // same route object and the path may differ later. Four steps at pathidx 1 give 4 - 1
            // - 1 = 2. The cast comes before the subtraction to keep it signed.
            remaining.push_back(static_cast<int32_t>(r->path.size()) - r->pathidx - 1);
        });
        m.OnNextTarget().Subscribe([this](const std::any&) { ++nextTarget; });
        m.OnTargetReached().Subscribe([this](const std::any& arg) {
            // The argument is a list: the destination comes first, the index and the count at
            // places 2 and 3.
            auto v = std::any_cast<std::vector<std::any>>(arg);
            point = std::any_cast<ZRDestination*>(v[0]);
            reached.emplace_back(std::any_cast<int32_t>(v[2]), std::any_cast<int32_t>(v[3]));
        });
    }
};

TEST_F(SmallWorld, DrivingAlongThePathShowsTheArrowsOfThisCellAndTheNextAndArrivesOnce) {
    Route route = manager->SetRouteTarget(0, 3, kZRAllSides, kCargo, Cell(0, 0));
    ASSERT_TRUE(route);
    // The first step has no entry and the last no exit; the cells between are entered from the
    // south and left to the north.
    EXPECT_EQ(Text(route->path), "0_0_ ? ->North 0_1_South->North 0_2_South->North 0_3_South-> ? ");
    Heard heard;
    heard.Listen(*manager);
    platform::LogCapture log;

    Enter(0, 1, ZRSouth);
    EXPECT_EQ(Shown(0, 1), "S2N");
    EXPECT_EQ(Shown(0, 2), "S2N") << "the next cell of the path shows its arrow too";
    EXPECT_TRUE(log.Contains("Path From: 0_1, To: 0_3"));
    Enter(0, 2, ZRSouth);
    EXPECT_EQ(Shown(0, 1), "") << "the cell left behind hides its arrow";
    EXPECT_EQ(Shown(0, 2), "S2N");
    // The path has four steps, so pathidx 1 leaves 2 and pathidx 2 leaves 1.
    EXPECT_EQ(heard.remaining, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(heard.nextTarget, 2) << "the target cell is live at both cell changes";
    EXPECT_TRUE(heard.reached.empty());

    Enter(0, 3, ZRSouth);
    EXPECT_EQ(heard.remaining.back(), 0);
    ASSERT_EQ(heard.reached.size(), 1u);
    // Index 0 of 1: the route has a single target.
    EXPECT_EQ(heard.reached[0], (std::pair<int32_t, int32_t>{0, 1}));
    ASSERT_TRUE(heard.point);
    EXPECT_EQ(heard.point->Type, kCargo);
    // No subscriber replaced the target, so reporting the same cell again counts as another
    // arrival.
    Enter(0, 3, ZRSouth);
    EXPECT_EQ(heard.reached.size(), 2u) << "a target nobody moves on stays the target";
}

TEST_F(SmallWorld, EnteringTheTargetThroughASideItDoesNotAcceptOnlyReportsTheCell) {
    // Only the north side counts as arrival here, while the truck coming up from (0, 2) enters
    // through the south.
    Route route = manager->SetRouteTarget(0, 3, ZRNorth, kCargo, Cell(0, 2));
    ASSERT_TRUE(route);
    Heard heard;
    heard.Listen(*manager);
    int cellChanges = 0;
    manager->OnCellChanged().Subscribe([&](const std::any&) { ++cellChanges; });
    Enter(0, 3, ZRSouth);
    EXPECT_EQ(cellChanges, 1);
    EXPECT_TRUE(heard.updated.empty());
    EXPECT_TRUE(heard.reached.empty());
    // The route is still set, so a later entry through the right side can still complete it.
    EXPECT_EQ(manager->RouteTarget(), route);
}

TEST_F(SmallWorld, TurningOffThePathPlansAgainFromTheCurrentCell) {
    Route route = manager->SetRouteTarget(0, 3, kZRAllSides, kCargo, Cell(0, 0));
    ASSERT_TRUE(route);
    Heard heard;
    heard.Listen(*manager);
    Enter(0, 1, ZRSouth);
    platform::LogCapture log;

    Enter(1, 1, ZREast);  // a left turn where the path goes straight on
    EXPECT_TRUE(log.Contains("Path From: 1_1, To: 0_3"));
    // Fatal on failure, because path[0] and path[1] are read below. The way round is left open:
    // the expected arrow names come from the entry and exit of the planned steps.
    ASSERT_GE(route->path.size(), 3u);
    const ZRPathData& here = route->path[0];
    EXPECT_EQ(here.key, "1_1");
    EXPECT_EQ(here.entry, ZREast);
    EXPECT_EQ(route->pathidx, 0);
    EXPECT_EQ(route->path.back().key, "0_3");
    EXPECT_EQ(Shown(0, 1), "");
    EXPECT_EQ(Shown(1, 1), ZRRouteArrows::CrossArrowName(ZREast, here.exit));
    const ZRPathData& next = route->path[1];
    EXPECT_EQ(Shown(next.X, next.Y), ZRRouteArrows::CrossArrowName(next.entry, next.exit));
    // The new path was written into the same route object, so the handle taken before the turn
    // still sees it.
    EXPECT_EQ(heard.updated.back(), route);
    EXPECT_EQ(heard.remaining.back(), static_cast<int32_t>(route->path.size()) - 1);
}

TEST_F(SmallWorld, ACellThatBecomesLiveOnThePathShowsItsArrowAtOnce) {
    Route route = manager->SetRouteTarget(0, 3, kZRAllSides, kCargo, Cell(0, 0));
    ASSERT_TRUE(route);
    // Released only after planning: the path keeps its steps for both cells, but neither has a
    // live cell to carry an arrow or be announced.
    manager->ReleaseCell(Cell(0, 2));
    manager->ReleaseCell(Cell(0, 3));
    Heard heard;
    heard.Listen(*manager);
    Enter(0, 1, ZRSouth);
    EXPECT_EQ(heard.nextTarget, 0) << "the target cell is not live";

    // (0, 2) is the step after the player's cell, so its arrow must appear without a further cell
    // change.
    manager->GetCell(0, 2, 0, -1, ZREast, nullptr);
    EXPECT_EQ(Shown(0, 2), "S2N");
    manager->GetCell(0, 3, 0, -1, ZREast, nullptr);
    // Making the target cell live announces it by itself; the count goes from 0 to 1 with no move
    // in between.
    EXPECT_EQ(heard.nextTarget, 1);
}

// Subscribers may replace or clear the route while an event fires (the truck moves a reached
// target on): the firing goes on safely and the guidance carries on with the route as it is then.
TEST_F(SmallWorld, SubscribersThatChangeTheRouteWhileAnEventFires) {
    Heard heard;
    heard.Listen(*manager);
    // Built by hand and without a path, so the guidance has to plan one once the entry becomes the
    // target.
    Route onward = std::make_shared<ZRRouteData>(1, 1, kZRAllSides);
    onward->key = "1_1";
    onward->type = kCargo;

    // Reaching the target replaces the route: the guidance plans from here to the new target.
    manager->SetRouteTarget(0, 3, kZRAllSides, kCargo, Cell(0, 2));
    auto replace = manager->OnTargetReached().Subscribe([&](const std::any&) { manager->SetRoute(onward); });
    platform::LogCapture log;
    Enter(0, 3, ZRSouth);
    EXPECT_EQ(manager->RouteTarget(), onward);
    EXPECT_TRUE(log.Contains("Path From: 0_3, To: 1_1"));
    EXPECT_EQ(heard.updated.back(), onward);
    // Without this the handler could put onward back during the cases below, which expect no
    // target at all.
    manager->OnTargetReached().Unsubscribe(replace);

    // Clearing the route on arrival, and while the next target is announced.
    for (bool onArrival : {true, false}) {
        SCOPED_TRACE(onArrival);
        manager->SetRouteTarget(0, 3, kZRAllSides, kCargo, Cell(0, 1));
        // The reference matters: the handler must go to the manager's own event. Clearing in
        // OnPathUpdated is tried by entering the target cell, clearing in OnNextTarget by entering
        // the cell before it.
        auto& event = onArrival ? manager->OnPathUpdated() : manager->OnNextTarget();
        auto clear = event.Subscribe([&](const std::any&) { manager->ClearRoute(); });
        Enter(0, onArrival ? 3 : 2, ZRSouth);
        EXPECT_EQ(manager->RouteTarget(), nullptr);
        EXPECT_TRUE(manager->Route().empty());
        // A handler left over from the first pass would clear the route on the path update of the
        // second, before the next target is announced.
        event.Unsubscribe(clear);
    }
}

TEST_F(SmallWorld, RouteListAndIndex) {
    std::vector<Route> tour;
    for (int i = 0; i < 3; ++i) tour.push_back(std::make_shared<ZRRouteData>(0, i + 1, kZRAllSides));
    // This target and tour[2] both stand for (0, 3) but are different objects, so comparing
    // pointers tells which of them is set.
    Route target = manager->SetRouteTarget(0, 3, kZRAllSides, kCargo, Cell(0, 0));
    manager->SetRoute(tour);
    EXPECT_EQ(manager->RouteTarget(), target) << "a list keeps the target";
    // The list has indices 0 to 2; an index beyond it is refused and leaves the target as it was.
    EXPECT_FALSE(manager->SetRouteTarget(5));
    EXPECT_EQ(manager->RouteTarget(), target);
    EXPECT_TRUE(manager->SetRouteTarget(2));
    EXPECT_EQ(manager->RouteTarget(), tour[2]);
    EXPECT_EQ(manager->RouteIndex(), 2);
}

}  // namespace
}  // namespace navigation_test
