// The loaded heavy rig on the world's steepest grade, built from the game's own cell templates:
// three steep ramps up to a crest, three down again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TruckRigs.h"
#include "ZR/templates/ZRCellPrefabs.h"
#include "ZR/templates/ZRCellTemplates.h"
#include "platform/core/Prefab.h"

namespace vehicle_test {
namespace {

constexpr int kRamps = 3;

// The straight ramp of a rise rising toward `side`, and the plain road along the same axis.
const ZRCellTemplate* Find(ZRCellKind kind, int32_t rising, float rise, int32_t exits) {
    for (const ZRCellTemplate& t : ZRCellTemplates::All())
        if (t.kind == kind && t.bend == ZRRoadBend::None && t.riseSide == rising && t.rise == rise && t.exits == exits &&
            t.style == ZRRoadStyle::Country)
            return &t;
    return nullptr;
}

bool AnyWheelLocked(const Rig& rig) {
    for (Wheel* w : rig.driver->Wheels())
        if (w->IsGrounded() && w->AngularVelocity() == 0 && std::abs(rig.driver->ForwardSpeed()) > 3) return true;
    return false;
}

class GradeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const float rise = static_cast<float>(ZRCellTemplates::kSteepRampRise);
        const int32_t road = ZRWest | ZREast;
        const ZRCellTemplate* up = Find(ZRCellKind::Ramp, ZRWest, rise, road);
        const ZRCellTemplate* down = Find(ZRCellKind::Ramp, ZREast, rise, road);
        const ZRCellTemplate* flat = Find(ZRCellKind::Straight, 0, 0, road);
        ASSERT_TRUE(up && down && flat);
        // West is +Z, where the rig heads: the climb starts 54 m ahead of it.
        auto place = [&](const ZRCellTemplate& t, int index, float altitude) {
            SceneObject* cell = Instantiate(ZRCellPrefabs::Make(t), *drive.scene);
            cell->GetTransform().SetPosition(Vec3(0, altitude, 108.0f * (index + 1)));
        };
        for (int i = 0; i < kRamps; ++i) place(*up, i, rise * i);
        top = rise * kRamps;
        place(*flat, kRamps, top);
        for (int i = 0; i < kRamps; ++i) place(*down, kRamps + 1 + i, top - rise * (i + 1));
        crestStart = 108.0f * (kRamps + 1) - 54;
        descentEnd = crestStart + 108.0f * (kRamps + 1);
        rig = BuildHeavyRig(*drive.scene, true);
        drive.Run(1, nullptr);  // settle on the springs
    }

    float Z() const { return rig.truck->GetTransform().Position().z; }

    Drive drive;
    Rig rig;
    float top = 0, crestStart = 0, descentEnd = 0;
};

// Stopped half way up the first ramp, the rig pulls away in a low gear and climbs the whole
// grade without rolling back; over the crest it comes down held at a steady speed by the brakes
// and the engine, and no wheel locks.
TEST_F(GradeTest, TheLoadedRigClimbsTheSteepestGradeFromAStandstillAndComesDownUnderControl) {
    // Up to the grade and stop on it.
    rig.driver->command.throttle = 0.6f;
    drive.Run(60, [&](float) { return Z() < 108; });
    rig.driver->command = VehicleInput();
    rig.driver->command.brake = 1;
    drive.Run(10, [&](float) { return std::abs(rig.driver->ForwardSpeed()) > 0.05f; });
    drive.Run(1, nullptr);
    const float stoppedAt = Z();
    ASSERT_GT(stoppedAt, 60.0f) << "stopped on the grade";
    ASSERT_LT(stoppedAt, 162.0f);

    // Full throttle from a standstill.
    rig.driver->command = VehicleInput();
    rig.driver->command.throttle = 1;
    float lowest = stoppedAt;
    const float took = drive.Run(120, [&](float) {
        lowest = std::min(lowest, Z());
        return Z() < crestStart;
    });
    EXPECT_LT(took, 120.0f) << "never reached the crest";
    EXPECT_GT(lowest, stoppedAt - 1.0f) << "rolled back";
    EXPECT_NEAR(rig.truck->GetTransform().Position().y, top, 1.5f);

    // Down the other side at about 30 km/h, braking as needed.
    int locked = 0;
    float fastest = 0;
    drive.Run(120, [&](float) {
        const float v = SpeedKmh(rig);
        rig.driver->command = VehicleInput();
        rig.driver->command.throttle = v < 25 ? 0.3f : 0;
        rig.driver->command.brake = std::clamp((v - 30) / 10, 0.0f, 1.0f);
        if (Z() > crestStart + 108) {
            fastest = std::max(fastest, v);
            locked += AnyWheelLocked(rig);
        }
        return Z() < descentEnd - 20;
    });
    EXPECT_GT(Z(), descentEnd - 21) << "did not come down";
    EXPECT_EQ(locked, 0);
    EXPECT_LT(fastest, 45.0f);
}

}  // namespace
}  // namespace vehicle_test
