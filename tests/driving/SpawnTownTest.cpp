#include <cmath>
#include <set>

#include "DrivingFixture.h"
#include "ZR/ZRCell.h"
#include "ZR/ZRPavementWalk.h"
#include "ZR/ZRTownSquare.h"
#include "ZR/templates/ZRCellTemplateBuilder.h"
#include "ZR/templates/ZRCellTemplates.h"
#include "ZR/templates/ZRPropTemplates.h"
#include "platform/render/Image.h"
#include "traffic/NPCAgent.h"
#include "traffic/NPCMovement.h"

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

}  // namespace
}  // namespace driving_test
