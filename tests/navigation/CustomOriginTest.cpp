// A cell whose road swings far out of its middle measures streaming distances from the road.
#include "SmallWorld.h"
#include "ZR/ZRCustomOriginCell.h"
#include "ZR/templates/ZRNavigationTemplates.h"

namespace navigation_test {
namespace {

TEST_F(SmallWorld, ASwingingRoadFetchesItsNeighboursWhenThePlayerIsNearTheRoadNotTheMiddle) {
    // Two cells on their own north-south roads: the swinging one and a plain one beside it.
    struct Case {
        int32_t x, templateId;
        bool fetches;
    } cases[] = {{40, ZRNavigationTemplates::kSwingNS, true}, {44, kCountryNS, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateId);
        for (int32_t y : {19, 20, 21})
            manager->Cells().Add(std::to_string(c.x) + "_" + std::to_string(y), y == 20 ? c.templateId : kCountryNS);
        ZRCell* cell = manager->GetCell(c.x, 20, 0, -1, ZREast, nullptr);
        ASSERT_TRUE(cell);
        EXPECT_EQ(dynamic_cast<ZRCustomOriginCell*>(cell) != nullptr, c.fetches);
        // 70 m west of where the swinging road runs, 84 m from the cell's middle.
        const platform::Vec3 focus = cell->GetTransform().TransformPoint(platform::Vec3(0, 0, ZRNavigationTemplates::kSwing + 70));
        cell->StreamStep(focus, 10.0);
        EXPECT_EQ(cell->North() != nullptr || cell->South() != nullptr, c.fetches);
    }
}

}  // namespace
}  // namespace navigation_test
