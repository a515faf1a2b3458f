#include <algorithm>
#include <cmath>
#include <set>

#include "DrivingFixture.h"
#include "ZR/ZRCell.h"
#include "ZR/ZRPavementWalk.h"
#include "ZR/ZRTownSquare.h"
#include "ZR/templates/ZRCellGeometry.h"
#include "ZR/templates/ZRCellTemplateBuilder.h"
#include "ZR/templates/ZRCellTemplates.h"
#include "ZR/templates/ZRPropTemplates.h"
#include "platform/animation/Animator.h"
#include "platform/animation/RagdollBlend.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Image.h"
#include "support/LaneDriver.h"
#include "traffic/NPCAgent.h"
#include "traffic/NPCMovement.h"
#include "traffic/NPCMovementTarget.h"

namespace driving_test {
namespace {

// The drive starts in the spawn town: people walk its street's pavements and its square.
class SpawnTown : public DrivingScene {
protected:
    // The map's spawn street: the live cell whose record names the spawn cell template.
    ZRCell* SpawnCell() {
        ZRManager* zr = ZRManager::Instance();
        for (auto& c : zr->VisibleCells()) {
            ZRCell* cell = c.Get();
            const ZRCellTemplate* t = cell && cell->CellData() ? ZRCellTemplates::Find(cell->CellData()->prefabid) : nullptr;
            if (t && t->kind == ZRCellKind::SpawnCell) return cell;
        }
        return nullptr;
    }
    template <class T>
    static std::vector<T*> Placed(ZRCell& cell) {
        std::vector<T*> out;
        for (auto& a : cell.Assets())
            if (auto* t = dynamic_cast<T*>(a.Get())) out.push_back(t);
        return out;
    }
    // On the pavement beside the road: in the kerb strip of the cell's street, on its top.
    static bool OnPavement(ZRCell& cell, const Vec3& p) {
        const Vec3 local = cell.GetTransform().InverseTransformPoint(p);
        const float half = ZRCellTemplateBuilder::HalfWidth(1);
        const float lateral = std::abs(local.x);  // the spawn street runs west to east, along z
        return lateral > half && lateral < half + ZRCellTemplateBuilder::kPavementWidth &&
               std::abs(local.y - ZRCellTemplateBuilder::kKerbHeight) < 0.08f;
    }
    // Drives the truck into a spawn street walker put in its lane 15 m + `shift` ahead.
    void Run30KmhHit(float shift) {
        LocalPlayer::Instance().Traffic = false;  // nothing else on the street
        Start();
        VehicleInputManager* truck = WaitForTruck();
        ASSERT_TRUE(truck);
        ZRCell* cell = SpawnCell();
        ASSERT_NE(cell, nullptr);
        Scene* scene = runtime->Scenes().Active();
        auto* driver = scene->CreateObject("driver")->AddComponent<LaneDriver>();
        driver->truck = truck;
        driver->Cruise = 30 / 3.6f;
        truck->Initialize(nullptr, driver, truck->ActiveCamera(), 0);
        RigidBody* body = truck->Object()->GetComponent<RigidBody>();
        ASSERT_NE(body, nullptr);
        Transform& t = truck->GetTransform();
        auto speed = [&] {
            const Vec3 v = body->Velocity();
            return glm::length(Vec3(v.x, 0, v.z));
        };
        // The truck's nose: the front face of its solids, along its forward axis.
        float nose = -1e9f;
        for (BoxCollider* c : truck->Object()->GetComponentsInChildren<BoxCollider>())
            if (!c->IsTrigger()) nose = std::max(nose, t.InverseTransformPoint(c->GetTransform().Position()).z + c->Center().z + c->Size().z / 2);
        ASSERT_GT(nose, 0.0f);

        for (int f = 0; f < 20 * 30 && speed() < 30 / 3.6f - 0.4f; ++f) Frames(1);
        ASSERT_GT(speed(), 30 / 3.6f - 0.4f) << "the truck gets up to speed";

        // A walker of the town's pavement, walking up the truck's lane toward it.
        NPCMovement* walker = nullptr;
        for (ZRPavementWalk* w : Placed<ZRPavementWalk>(*cell))
            for (NPCMovement* m : w->WalkerList())
                if (!walker && m->CurrentTarget() && !m->IsDead()) walker = m;
        ASSERT_NE(walker, nullptr) << "someone walking the spawn street";
        const Vec3 forward = glm::normalize(Vec3(t.Forward().x, 0, t.Forward().z));
        auto onGround = [&](Vec3 p) {
            RayHit hit;
            QueryFilter ground;
            ground.layers = LayerBit(ZRCellGeometry::kGroundLayer);
            EXPECT_TRUE(PhysicsWorld::Find()->Raycast(p + Vec3(0, 20, 0), Vec3(0, -1, 0), 60, hit, ground));
            return Vec3(p.x, hit.point.y, p.z);
        };
        const Vec3 spot = onGround(t.Position() + forward * (nose + 15 + shift));
        const Vec3 onStreet = cell->GetTransform().InverseTransformPoint(spot);
        ASSERT_LT(std::abs(onStreet.x), ZRCellTemplateBuilder::HalfWidth(1)) << "the spot is on the spawn street's road";
        ASSERT_LT(std::abs(onStreet.z), ZRCell::kCellSize / 2);
        SceneObject* goal = scene->CreateObject("goal");
        goal->GetTransform().SetPosition(onGround(t.Position()));
        auto* node = goal->AddComponent<NPCMovementTarget>();
        walker->StopWave();
        walker->Transf().SetPosition(spot);
        walker->Transf().SetRotation(QuatLookRotation(-forward));
        walker->DoSetTarget(node);
        auto* trigger = dynamic_cast<BoxCollider*>(walker->HitTrigger.Get());
        ASSERT_NE(trigger, nullptr);
        const float reach = trigger->Size().z / 2;

        // Contact: the nose reaches the walker's hit trigger. It goes down within two frames of it,
        // and not before.
        const float before = speed();
        auto gap = [&] { return t.InverseTransformPoint(walker->Transf().Position()).z - nose; };
        int touching = 0;
        for (int f = 0; f < 5 * 30 && !walker->IsDead(); ++f) {
            Frames(1);
            if (gap() < reach) ++touching;
            ASSERT_LE(touching, 2) << "no ragdoll two frames after the truck touched the walker";
        }
        ASSERT_TRUE(walker->IsDead()) << "the truck never knocked the walker down";
        EXPECT_LT(gap(), reach + 0.05f) << "knocked down before the truck got there";

        // The truck keeps its line: not thrown up, tipped or stopped.
        float slowest = before, rising = 0, lowestUp = 1;
        for (int f = 0; f < 2 * 30; ++f) {
            Frames(1);
            slowest = std::min(slowest, speed());
            rising = std::max(rising, std::abs(body->Velocity().y));
            lowestUp = std::min(lowestUp, t.Up().y);
        }
        EXPECT_GT(slowest, before - 1.0f) << "the walker stopped the truck";
        EXPECT_LT(rising, 1.0f) << "the truck was thrown";
        EXPECT_GT(lowestUp, 0.97f) << "the truck tipped";
        driver->Stopping = true;

        auto within = [&](float seconds, auto&& done) {
            for (int f = 0; f < seconds * 30 && !done(); ++f) Frames(1);
            return done();
        };
        auto* ragdoll = walker->Object()->GetComponent<Ragdoll>();
        ASSERT_TRUE(within(10, [&] { return ragdoll->IsAtRest(); })) << "the bodies come to rest";
        ASSERT_TRUE(within(15, [&] { return !walker->IsDead(); })) << "the walker gets up";
        ASSERT_TRUE(within(5, [&] { return !walker->RH()->IsBlending() && walker->Animator()->CurrentStateName() == "Walk"; }));
        EXPECT_EQ(walker->CurrentTarget(), node) << "walks on";
        const Vec3 q0 = walker->Transf().Position();
        Seconds(2);
        EXPECT_GT(glm::length(walker->Transf().Position() - q0), 1.5f);
    }
    static bool OnSquare(ZRTownSquare& square, const Vec3& p) {
        const Vec3 local = square.GetTransform().InverseTransformPoint(p);
        return std::abs(local.x) < ZRPropTemplates::kSquareWidth / 2 && std::abs(local.z) < ZRPropTemplates::kSquareDepth / 2;
    }
};

TEST_F(SpawnTown, PeopleWalkBothPavementsAndStrollRoundTheSquare) {
    Start();
    ASSERT_TRUE(WaitForTruck());
    ZRCell* cell = SpawnCell();
    ASSERT_NE(cell, nullptr) << "the spawn street is live when the drive starts";
    auto walks = Placed<ZRPavementWalk>(*cell);
    auto squares = Placed<ZRTownSquare>(*cell);
    ASSERT_EQ(walks.size(), 2u) << "one walk on each pavement";
    ASSERT_EQ(squares.size(), 1u);
    std::vector<NPCMovement*> walkers;
    std::set<bool> sides;
    for (ZRPavementWalk* w : walks) {
        for (NPCMovement* m : w->WalkerList()) walkers.push_back(m);
        sides.insert(cell->GetTransform().InverseTransformPoint(w->GetTransform().Position()).x > 0);
    }
    EXPECT_EQ(sides.size(), 2u) << "both sides of the street";
    ASSERT_GE(walkers.size(), 4u);
    auto agents = squares[0]->WalkerList();
    ASSERT_GE(agents.size(), 2u);

    std::vector<Vec3> start;
    for (NPCMovement* m : walkers) start.push_back(m->Transf().Position());
    bool stayed = true, reachedSlot = false;
    for (int f = 0; f < 20 * 30; ++f) {
        Frames(1);
        if (f < 30) continue;  // settling onto the pavement
        for (NPCMovement* m : walkers) stayed &= OnPavement(*cell, m->Transf().Position());
        for (NPCAgent* a : agents) {
            stayed &= OnSquare(*squares[0], a->GetTransform().Position());
            reachedSlot |= a->Target() && !a->IsMoving();
        }
    }
    EXPECT_TRUE(stayed) << "walkers keep to the pavement, strollers to the square";
    for (size_t i = 0; i < walkers.size(); ++i)
        EXPECT_GT(glm::length(walkers[i]->Transf().Position() - start[i]), 5.0f) << "walker " << i << " walks";
    EXPECT_TRUE(reachedSlot) << "someone reached a place on the square";
}

// What the player sees at the start: a town street in depth, people on its pavements.
TEST_F(SpawnTown, PictureAtTheStartShowsPeopleOnThePavement) {
    constexpr int kWidth = 640, kHeight = 360;
    Start(true, kWidth, kHeight);
    ASSERT_TRUE(WaitForTruck());
    Seconds(3);
    ZRCell* cell = SpawnCell();
    ASSERT_NE(cell, nullptr);
    auto seen = renderer->Capture();
    ASSERT_TRUE(seen);
    seen->WritePng(::testing::TempDir() + "spawn_town.png");

    // Not a flat picture: many colours and a spread of light and dark.
    std::set<int> colours;
    double sum = 0, squares = 0;
    const int n = kWidth * kHeight;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            Rgba8 p = seen->At(x, y);
            colours.insert((p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3));
            const double l = 0.3 * p.r + 0.59 * p.g + 0.11 * p.b;
            sum += l;
            squares += l * l;
        }
    const double mean = sum / n;
    EXPECT_GT(colours.size(), 300u);
    EXPECT_GT(std::sqrt(squares / n - mean * mean), 20.0);

    // The walkers in view stand on the pavement, and the picture shows them: drawn again without
    // them, the frame changes where they stood.
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    struct InView {
        Vec3 screen;
        SceneObject* object;
    };
    std::vector<InView> inView;
    for (ZRPavementWalk* w : Placed<ZRPavementWalk>(*cell))
        for (NPCMovement* m : w->WalkerList()) {
            const Vec3 s = camera->WorldToScreenPoint(m->Transf().Position() + Vec3(0, 1, 0));
            if (s.z <= 0 || s.x < 0 || s.x >= kWidth || s.y < 0 || s.y >= kHeight) continue;
            EXPECT_TRUE(OnPavement(*cell, m->Transf().Position()));
            inView.push_back({s, m->Object()});
        }
    ASSERT_GE(inView.size(), 2u) << "people on the pavement ahead of the truck";
    for (const InView& v : inView) v.object->SetActive(false);
    runtime->Step(0.0f);
    auto without = renderer->Capture();
    ASSERT_TRUE(without);
    int shown = 0;
    for (const InView& v : inView) {
        // Screen y grows upward; the picture's rows run from the top.
        const int cx = static_cast<int>(v.screen.x), cy = kHeight - 1 - static_cast<int>(v.screen.y);
        int changed = 0;
        for (int y = std::max(0, cy - 12); y < std::min(kHeight, cy + 12); ++y)
            for (int x = std::max(0, cx - 6); x < std::min(kWidth, cx + 6); ++x) {
                Rgba8 a = seen->At(x, y), b = without->At(x, y);
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30) ++changed;
            }
        if (changed >= 4) ++shown;
    }
    EXPECT_GE(shown, 2) << "walkers to be seen in the picture";
}

// The player's truck at 30 km/h runs into a town walker in its lane: the walker is knocked down
// as it touches, lies still, gets up and walks on, and the truck drives on as if it hit little.
// The truck covers 17 cm a physics step: the walk starts at four points within one.
TEST_F(SpawnTown, TheTruckAt30KmhKnocksAWalkerDownAndDrivesOn) {
    for (const float shift : {0.0f, 0.02f, 0.06f, 0.12f}) {
        SCOPED_TRACE(shift);
        runtime.reset();  // a fresh drive each time
        ResetGameState();
        ASSERT_NO_FATAL_FAILURE(Run30KmhHit(shift));
    }
}

}  // namespace
}  // namespace driving_test
