// The truck started on every grade of the game's map: a second later it stands on the road,
// every wheel on the ground and the body tilted with the slope, neither floating nor sunk in.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "DrivingFixture.h"
#include "ZR/ZRCellKey.h"
#include "ZR/ZRMapReader.h"
#include "ZR/templates/ZRCellTemplates.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RayHit.h"
#include "platform/vehicle/Wheel.h"

namespace driving_test {
namespace {

// One spawn ("<cell> <side>") on every grade of the map, entered from its low side.
std::vector<std::string> GradeSpawns() {
    ZRMap map;
    std::vector<std::string> spawns;
    if (!ZRMapReader::Read("map", map)) return spawns;
    for (const ZRCellTable::Entry& e : map.cells.Entries()) {
        const ZRCellTemplate* t = ZRCellTemplates::Find(e.data->prefabid);
        if (!t || t->kind != ZRCellKind::Ramp) continue;
        spawns.push_back(e.key + " " + ZRDirectionName(GetOppositeDirection(t->riseSide)));
    }
    return spawns;
}

class RampSpawn : public DrivingScene, public ::testing::WithParamInterface<std::string> {};

TEST_P(RampSpawn, TheTruckStandsOnTheRoad) {
    LocalPlayer::Instance().Spawn = GetParam();
    Start();
    VehicleInputManager* truck = WaitForTruck();
    ASSERT_TRUE(truck);
    Seconds(1);
    for (Wheel* w : truck->Wheels()) EXPECT_TRUE(w->IsGrounded()) << w->Object()->Name();

    // The ground under the truck, and its slope.
    const Vec3 at = truck->GetTransform().Position();
    RayHit hit;
    QueryFilter ground;
    ground.layers = LayerBit(WorldSceneValues::kGroundLayer);
    ASSERT_TRUE(PhysicsWorld::Find()->Raycast(at + Vec3(0, 5, 0), Vec3(0, -1, 0), 20, hit, ground));
    const float above = at.y - hit.point.y;
    EXPECT_GT(above, -0.3f) << "sunk into the road";
    EXPECT_LT(above, 1.5f) << "floating above the road";
    const float tilt = std::acos(std::clamp(glm::dot(truck->GetTransform().Up(), hit.normal), -1.0f, 1.0f));
    EXPECT_LT(tilt * kRadToDeg, 3.0f);
    EXPECT_GT(hit.normal.y, std::cos(5 * kDegToRad)) << "on a grade, not a wall";
}

INSTANTIATE_TEST_SUITE_P(MapGrades, RampSpawn, ::testing::ValuesIn(GradeSpawns()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace driving_test
