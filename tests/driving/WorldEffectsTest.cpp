// The world's effect triggers in the driving scene: the truck drives through one that starts the
// rain and one that stops it; the rain follows the truck's speed.
#include "DrivingFixture.h"
#include "ZR/ZREffectManager.h"
#include "ZR/ZREffectTrigger.h"
#include "ZR/ZRPlayer.h"
#include "ZR/templates/ZRAssetTemplates.h"
#include "platform/render/ParticleSystem.h"
#include "scene/WorldTextsAndEffects.h"
#include "support/LaneDriver.h"
#include "vehicle/ParticleVeloManager.h"

namespace driving_test {
namespace {

ZREffectTrigger* PlaceTrigger(const Vec3& at, bool on) {
    ZRAsset* asset = ZRManager::Instance()->GetCellAsset(ZRAssetTemplates::kEffectTrigger);
    auto* trigger = dynamic_cast<ZREffectTrigger*>(asset);
    if (!trigger) return nullptr;
    trigger->GetTransform().SetPosition(at);
    JsonValue data = JsonValue::MakeList();
    data.Add(int32_t{on ? 1 : 0});
    data.Add(int32_t{WorldTextsAndEffects::kRain});
    trigger->DeSerializeCustom(data);
    return trigger;
}

TEST_F(DrivingScene, RainStartsAndStopsAtTheTriggersAndFollowsTheSpeed) {
    Start();
    VehicleInputManager* truck = WaitForTruck();
    ASSERT_NE(truck, nullptr);
    Seconds(1);
    SceneObject* rain = ZREffectManager::Instance()->Effects.at(WorldTextsAndEffects::kRain).Get();
    ASSERT_FALSE(rain->ActiveSelf());
    const Transform& t = truck->GetTransform();
    // Both on the straight road ahead of the spawn.
    ASSERT_NE(PlaceTrigger(t.Position() + t.Forward() * 20.0f, true), nullptr);
    ASSERT_NE(PlaceTrigger(t.Position() + t.Forward() * 110.0f, false), nullptr);

    auto* pilot = runtime->Scenes().Active()->CreateObject("pilot")->AddComponent<LaneDriver>();
    pilot->truck = truck;
    pilot->Cruise = 12;
    truck->Initialize(nullptr, pilot, truck->ActiveCamera(), 0);
    for (int i = 0; i < 300 && !rain->ActiveSelf(); ++i) Frames(1);
    ASSERT_TRUE(rain->ActiveSelf()) << "the first trigger starts the rain";
    auto* drops = rain->GetComponent<ParticleSystem>();
    const float slowLifetime = drops->StartLifetime;
    for (int i = 0; i < 600 && rain->ActiveSelf() && truck->Velocity() < 11; ++i) Frames(1);
    ASSERT_TRUE(rain->ActiveSelf());
    EXPECT_GT(drops->ParticleCount(), 50);
    // At 11 m/s or more: heavier, shorter-lived, more drops than at the slow start.
    EXPECT_LT(drops->StartLifetime, slowLifetime);
    EXPECT_LT(drops->StartLifetime, 2.4f);
    EXPECT_GT(drops->GravityModifier, 0.7f);
    EXPECT_GT(drops->EmissionRate, 180);

    // Past the spawn cell the world's origin moves to the truck's cell: the rain measures no
    // jump in the camera's motion.
    auto* velo = rain->GetComponent<ParticleVeloManager>();
    ZRManager* zr = ZRManager::Instance();
    const Vec3 from = ZRPlayer::Instance()->Transf().Position();
    for (int i = 0; i < 300 && std::abs(ZRPlayer::Instance()->Transf().Position().z - from.z) + std::abs(from.z) < 62; ++i)
        Frames(1);
    ASSERT_TRUE(rain->ActiveSelf());
    const float motion = velo->Motion();
    const int32_t origin = zr->WorldX();
    Manager()->UpdateWorldOrigin();
    ASSERT_NE(zr->WorldX(), origin);
    Frames(2);
    EXPECT_LT(velo->Motion(), motion * 1.5f + 0.5f);

    for (int i = 0; i < 900 && rain->ActiveSelf(); ++i) Frames(1);
    EXPECT_FALSE(rain->ActiveSelf()) << "the second trigger stops it";
    EXPECT_EQ(drops->ParticleCount(), 0);
}

}  // namespace
}  // namespace driving_test
