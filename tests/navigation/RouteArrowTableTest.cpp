// The arrows each junction kind shows for each way through it, on the game's own templates.
#include <map>
#include <string>
#include <vector>

#include "SmallWorld.h"
#include "ZR/ZRCargoCell.h"
#include "ZR/ZRFuelStationCell.h"
#include "ZR/ZRIntersection.h"
#include "ZR/ZRCellMove.h"
#include "ZR/templates/ZRCellTemplates.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace navigation_test {
namespace {

using platform::Vec3;

class RouteArrows : public SmallWorld {
protected:
    // A live copy of a template at a free grid position.
    ZRCell* Make(int32_t templateId) {
        const int32_t x = 20 + _made++;
        manager->Cells().Add(std::to_string(x) + "_20", templateId);
        return manager->GetCell(x, 20, 0, -1, ZREast, nullptr);
    }
    static std::string ShownBy(ZRCell& c, int32_t entry, int32_t exit) {
        c.HideDirectionArrow();
        c.ShowDirectionArrow(entry, exit);
        platform::SceneObject* arrow = c.ActiveArrow();
        return arrow && arrow->ActiveSelf() ? arrow->Name() : "";
    }

private:
    int _made = 0;
};

constexpr ZRDirection N = ZRNorth, S = ZRSouth, W = ZRWest, E = ZREast;

// One T of each kind with the same shape: no road to the east, the stem to the west. Pairs of
// the same side are turns back, which no junction has an arrow for.
TEST_F(RouteArrows, EachKindShowsItsArrowForEveryWayThrough) {
    struct Row {
        int32_t templateId;
        ZRDirection entry, exit;
        const char* shown;
    };
    const int32_t kCross = 17, kTownT = 16, kMainT = 58, kFlyoverT = 62;
    const std::vector<Row> rows = {
        {kCross, N, S, "N2S"}, {kCross, N, E, "N2E"}, {kCross, N, W, "N2W"}, {kCross, S, N, "S2N"},
        {kCross, S, E, "S2E"}, {kCross, S, W, "S2W"}, {kCross, W, E, "W2E"}, {kCross, W, N, "W2N"},
        {kCross, W, S, "W2S"}, {kCross, E, W, "E2W"}, {kCross, E, N, "E2N"}, {kCross, E, S, "E2S"},
        {kCross, N, N, ""},    {kCross, E, E, ""},
        {kTownT, N, S, "ArrowStraight"}, {kTownT, S, N, "ArrowStraight"}, {kTownT, N, W, "ArrowOff"},
        {kTownT, S, W, "ArrowLeft"},     {kTownT, W, N, "ArrowLeft"},     {kTownT, W, S, "ArrowOn"},
        {kTownT, W, W, ""},
        {kMainT, N, S, "StraightR"}, {kMainT, S, N, "StraightL"}, {kMainT, N, W, "RightOff"},
        {kMainT, S, W, "LeftOff"},   {kMainT, W, N, "LeftOn"},    {kMainT, W, S, "RightOn"},
        {kMainT, N, N, ""},          {kMainT, E, W, ""},
        {kFlyoverT, N, S, "ArrowStraightR"}, {kFlyoverT, S, N, "ArrowStraightL"}, {kFlyoverT, N, W, "ArrowRightOff"},
        {kFlyoverT, S, W, "ArrowLeftOff"},   {kFlyoverT, W, N, "ArrowLeftOn"},    {kFlyoverT, W, S, "ArrowRightOn"},
        {kFlyoverT, S, S, ""},
    };
    std::map<int32_t, ZRCell*> cells;
    for (const Row& row : rows) {
        ZRCell*& cell = cells[row.templateId];
        if (!cell) cell = Make(row.templateId);
        ASSERT_TRUE(cell);
        EXPECT_EQ(ShownBy(*cell, row.entry, row.exit), row.shown)
            << "template " << row.templateId << " " << ZRDirectionName(row.entry) << " to " << ZRDirectionName(row.exit);
    }
}

TEST_F(RouteArrows, ARoundaboutTurnsItsArrowOfTheMoveToTheSideEnteredBy) {
    ZRCell* ring = Make(18);
    struct Row {
        ZRDirection entry, exit;
        const char* shown;
        float yaw;
    } rows[] = {{W, N, "Arrows2", 90}, {S, E, "Arrows0", 0}, {N, S, "Arrows1", 180}, {E, E, "Arrows3", 270}};
    for (const Row& row : rows) {
        EXPECT_EQ(ShownBy(*ring, row.entry, row.exit), row.shown);
        platform::Transform& t = ring->ActiveArrow()->GetTransform();
        EXPECT_EQ(ring->ActiveArrow()->Parent(), ring->Object());
        EXPECT_NEAR(glm::length(t.LocalPosition()), 0, 1e-4f);
        EXPECT_NEAR(t.LocalEulerAngles().y, row.yaw, 0.01f);
    }
    ShownBy(*ring, W, N);
    EXPECT_EQ(ShownBy(*ring, 3, N), "") << "an entry that is not one side";
    EXPECT_EQ(ShownBy(*ring, W, 16), "");
}

TEST_F(RouteArrows, ACrossRoadsWithoutTheObjectOfAMoveKeepsTheArrowItShowed) {
    auto* cross = dynamic_cast<ZRIntersection*>(Make(17));
    ASSERT_TRUE(cross);
    cross->E2W.Reset();
    cross->ShowDirectionArrow(N, S);
    cross->ShowDirectionArrow(E, W);
    ASSERT_TRUE(cross->ActiveArrow());
    EXPECT_EQ(cross->ActiveArrow()->Name(), "N2S");
    EXPECT_TRUE(cross->ActiveArrow()->ActiveSelf());
}

// The side of the cell a local point lies toward.
ZRDirection SideOf(const Vec3& p) {
    const std::pair<ZRDirection, Vec3> sides[] = {{N, {1, 0, 0}}, {S, {-1, 0, 0}}, {W, {0, 0, 1}}, {E, {0, 0, -1}}};
    ZRDirection best = N;
    float most = -1e9f;
    for (auto [side, normal] : sides)
        if (float d = glm::dot(p, normal); d > most) {
            most = d;
            best = side;
        }
    return best;
}

// What the player sees: on every junction template of the game, each arrow shows the way from the
// side the route comes in by to the side it leaves by.
TEST_F(RouteArrows, EveryArrowRunsFromTheEntryToTheExitOnEveryJunctionTemplate) {
    int checked = 0;
    for (const ZRCellTemplate& t : ZRCellTemplates::All()) {
        if (t.kind != ZRCellKind::Cross && t.kind != ZRCellKind::TJunction && t.kind != ZRCellKind::TJunction4Lane &&
            t.kind != ZRCellKind::TJunctionOverpass && t.kind != ZRCellKind::Roundabout)
            continue;
        ZRCell* cell = Make(t.id);
        ASSERT_TRUE(cell) << t.name;
        for (ZRDirection entry : kZRSideOrder)
            for (ZRDirection exit : kZRSideOrder) {
                if (!(t.exits & entry) || !(t.exits & exit)) continue;
                const bool back = entry == exit;
                if (ShownBy(*cell, entry, exit).empty()) {
                    EXPECT_TRUE(back) << t.name << " shows nothing for " << entry << " to " << exit;
                    continue;
                }
                platform::SceneObject* arrow = cell->ActiveArrow();
                auto* renderer = arrow->GetComponent<platform::MeshRenderer>();
                ASSERT_TRUE(renderer && renderer->GetMesh()) << t.name;
                const auto& p = renderer->GetMesh()->positions;
                ASSERT_GE(p.size(), 5u);
                auto local = [&](const Vec3& v) {
                    return cell->GetTransform().InverseTransformPoint(arrow->GetTransform().TransformPoint(v));
                };
                const Vec3 start = local((p[0] + p[1]) * 0.5f), tip = local(p[p.size() - 2]);
                if (t.kind == ZRCellKind::Roundabout) {
                    // Round the ring: in at the side entered by, out at the side left by.
                    EXPECT_EQ(SideOf(start), entry) << t.name << " " << entry << " to " << exit;
                    EXPECT_EQ(SideOf(tip), exit) << t.name << " " << entry << " to " << exit;
                } else {
                    // A sign over the junction: facing the driver who comes in, pointing the way out.
                    const Vec3 facing = cell->GetTransform().InverseTransformDirection(
                        arrow->GetTransform().TransformDirection(Vec3(0, 0, -1)));
                    EXPECT_EQ(SideOf(facing), entry) << t.name << " " << entry << " to " << exit;
                    EXPECT_EQ(SideOf(Vec3(tip.x - start.x, 0, tip.z - start.z)), exit) << t.name << " " << entry << " to " << exit;
                }
                ++checked;
            }
    }
    EXPECT_GT(checked, 0);
}

TEST_F(RouteArrows, CargoAndFuelCellsTurnIntoAndOutOfTheirSite) {
    // Road north-south, fuel station on the east: coming from the south it is a right turn.
    auto* fuel = dynamic_cast<ZRFuelStationCell*>(Make(28));
    ASSERT_TRUE(fuel);
    EXPECT_EQ(fuel->RightTurnEntry, S);
    auto shownFuel = [&] {
        std::string s;
        for (auto* a : {&fuel->EnterRightArrow, &fuel->EnterLeftArrow, &fuel->ExitRightArrow, &fuel->ExitLeftArrow})
            if (a->Get() && a->Get()->ActiveSelf()) s += a->Get()->Name();
        return s;
    };
    fuel->ShowFuelEntryDirection(S);
    EXPECT_EQ(shownFuel(), "EnterRightArrow");
    fuel->ResetDirectionArrows();
    fuel->ShowFuelExitDirection(S);
    EXPECT_EQ(shownFuel(), "ExitLeftArrow");
    fuel->ResetDirectionArrows();
    fuel->ShowFuelEntryDirection(N);
    fuel->ShowFuelExitDirection(N);
    EXPECT_EQ(shownFuel(), "EnterLeftArrowExitRightArrow");

    auto* cargo = dynamic_cast<ZRCargoCell*>(Make(23));
    ASSERT_TRUE(cargo);
    cargo->ShowCargoEntryDirection(cargo->TurnRightEntry);
    cargo->ShowCargoExitDirection(cargo->TurnRightExit);
    EXPECT_TRUE(cargo->EnterTurnRight->ActiveSelf());
    EXPECT_TRUE(cargo->ExitTurnRight->ActiveSelf());
    EXPECT_FALSE(cargo->EnterTurnLeft->ActiveSelf());
    EXPECT_EQ(cargo->ActiveArrow(), nullptr) << "turn arrows are not the route arrow";

    // Pooled and used again, the cell starts with its turn arrows hidden.
    const int32_t x = cargo->X();
    manager->ReleaseCell(cargo);
    ZRCell* again = manager->GetCell(x, 20, 0, -1, ZREast, nullptr);
    EXPECT_EQ(again, cargo);
    for (auto* a : {&cargo->EnterTurnRight, &cargo->EnterTurnLeft, &cargo->ExitTurnRight, &cargo->ExitTurnLeft})
        EXPECT_FALSE(a->Get()->ActiveSelf());
}

// The site's turn arrows lead from the road into the site and from the site onto the road.
TEST_F(RouteArrows, SiteTurnArrowsLeadBetweenTheRoadAndTheSite) {
    for (const ZRCellTemplate& t : ZRCellTemplates::All()) {
        if (t.kind != ZRCellKind::CargoCell && t.kind != ZRCellKind::FuelStationCell && t.kind != ZRCellKind::BusTerminal)
            continue;
        ASSERT_EQ(t.arrows.size(), 4u) << t.name;
        const Vec3 site = glm::normalize(Vec3(t.siteCentre.x, 0, t.siteCentre.z));
        for (size_t i = 0; i < t.arrows.size(); ++i) {
            const ZRArrowSpec& a = t.arrows[i];
            const platform::Mesh& mesh = *ZRArrowModels::MeshFor(a.shape);
            const platform::Quat turn = platform::QuatFromEuler(Vec3(0, a.yaw, 0));
            const Vec3 start = a.position + turn * ((mesh.positions[0] + mesh.positions[1]) * 0.5f);
            const Vec3 tip = a.position + turn * mesh.positions[mesh.positions.size() - 2];
            const bool entering = i < 2;
            // Into the site the arrow ends farther out toward it than it starts, out of it nearer.
            EXPECT_EQ(glm::dot(tip - start, site) > 0, entering) << t.name << " " << a.name;
        }
    }
}

}  // namespace
}  // namespace navigation_test
