#include <gtest/gtest.h>

#include "RouteGrid.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

using namespace route_test;

namespace {

constexpr auto kCargo = ZRDestinationType::ZRDestination3;

// A ring of eight two-way cells round 1_1; every cell but the spawn cell 0_0 is a cargo centre.
// Without turning back, the tour can only go on round the ring.
struct RingWorld {
    Grid g{{Junction(1, "NW"), Junction(2, "NE", {Point(kCargo, "NSWE")}), Junction(3, "SW", {Point(kCargo, "NSWE")}),
            Junction(4, "SE", {Point(kCargo, "NSWE")}), Junction(5, "NS", {Point(kCargo, "NSWE")}),
            Junction(6, "WE", {Point(kCargo, "NSWE")})}};
    RingWorld() {
        platform::Random::Shared().Seed(7);
        g.Put(0, 0, 1), g.Put(2, 0, 2, {0}), g.Put(0, 2, 3, {0}), g.Put(2, 2, 4, {0});
        g.Put(0, 1, 5, {0}), g.Put(2, 1, 5, {0}), g.Put(1, 0, 6, {0}), g.Put(1, 2, 6, {0});
    }
    std::vector<std::shared_ptr<ZRRouteData>> Tour(int32_t count, ZRDestinationType type, int32_t gap,
                                                   int32_t maxSteps = ZRRouteTour::kStepLimit) {
        return g.search.Tour().Build(0, 0, ZRWest, ZRNorth, count, type, gap, maxSteps);
    }
};

TEST(RouteTour, DestinationsKeepTheirDistance) {
    RingWorld w;
    auto tour = w.Tour(2, kCargo, 3);
    ASSERT_EQ(tour.size(), 2u);
    EXPECT_EQ(Text(tour[0]->path), "0_0_West->North 0_1_South->North 0_2_South->West 1_2_East-> ? ");
    EXPECT_EQ(Text(tour[1]->path), "1_2_East->West 2_2_East->South 2_1_North->South 2_0_North-> ? ");
    EXPECT_EQ(tour[0]->exit, ZRWest);  // the side the tour left it through
    EXPECT_EQ(tour[0]->entry, ZREast);
    EXPECT_EQ(tour[1]->visitcount, 1);
}

// The bounds: no destination of the kind on the ring, a step limit, a cell with no way on.
TEST(RouteTour, EndsWithoutEnoughDestinations) {
    {
        RingWorld w;
        platform::LogCapture log;
        EXPECT_TRUE(w.Tour(1, ZRDestinationType::ZRDestination2, 0, 50).empty());
        EXPECT_TRUE(log.Contains("stopped after 50 cells"));
    }
    {
        RingWorld w;
        // 21 cells: two and a half times round, passing the spawn cell (no centre) twice.
        auto tour = w.Tour(100, kCargo, 0, 20);
        EXPECT_EQ(tour.size(), 19u);
        EXPECT_EQ(tour[7]->key, tour[0]->key);
        EXPECT_EQ(tour[7]->visitcount, 2);
        // Coming back through the same side makes a destination of its own; the first keeps its path.
        EXPECT_EQ(Text(tour[0]->path), "0_0_West->North 0_1_South-> ? ");
        EXPECT_EQ(Text(tour[7]->path), "1_0_West->East 0_0_West->North 0_1_South-> ? ");
    }
    {
        // A street that ends: the last cell's only lane turns back.
        Grid g({Junction(1, "NS"), Lanes(2, {"SS"}, {Point(kCargo, "NSWE")})});
        g.Put(0, 0, 1), g.Put(0, 1, 1), g.Put(0, 2, 2, {0});
        platform::LogCapture log;
        auto tour = g.search.Tour().Build(0, 0, ZRSouth, ZRNorth, 3, kCargo, 0);
        ASSERT_EQ(tour.size(), 1u);
        EXPECT_EQ(tour[0]->key, "0_2");
        EXPECT_TRUE(log.Contains("no way on from 0_2"));
        // A spawn cell whose lane leads nowhere.
        EXPECT_TRUE(g.search.Tour().Build(0, 0, ZRSouth, 0, 3, kCargo, 0).empty());
        EXPECT_TRUE(g.search.Tour().Build(0, 2, ZRSouth, ZRNorth, 3, kCargo, 0).empty());  // no record across
    }
}

}  // namespace
