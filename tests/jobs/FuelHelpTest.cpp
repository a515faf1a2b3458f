// Fuel stations and roadside help in the game's driving scene: buying fuel at the station the GPS
// finds, too few funds, a dry truck refuelled where it stands, a stuck truck towed back onto the
// road, the advert choices; and the map data of the small asset kinds.
#include <gtest/gtest.h>

#include <cmath>

#include "JobDriveFixture.h"
#include "ZR/ZRCustomStop.h"
#include "ZR/ZRFuelStation.h"
#include "ZR/ZRVehicle.h"
#include "ZR/ZRXmasTree.h"
#include "ZR/templates/ZRAssetTemplates.h"
#include "platform/core/FrameTime.h"
#include "platform/json/Json.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSlider.h"
#include "platform/vehicle/FuelTank.h"
#include "traffic/TrafficSystem.h"
#include "ui/BuyFuelUI.h"
#include "ui/HelpUI.h"
#include "ui/MessageManager.h"
#include "ui/MessageUI.h"

namespace jobs_test {
namespace {

class FuelHelp : public JobDrive {
protected:
    BuyFuelUI* FuelDialog() const { return Hud()->BuyFuel.Get(); }
    HelpUI* HelpDialog() const { return Hud()->Help.Get(); }
    platform::FuelTank& Tank() const { return *Truck()->GetDrivetrain().FirstFuelTank(); }
    bool FuelButtonShown() const { return Hud()->FuelBtn->Object()->ActiveInHierarchy(); }
    bool Toasted(const std::string& text) const {
        return Manager()->Notification->ContainsMessage(text) || Manager()->Notification->OnDisplay();
    }
    // Drives along the GPS's route to the nearest fuel station and onto its forecourt.
    ZRFuelStation* DriveOntoStation() {
        ZRManager* zr = ZRManager::Instance();
        // After the drive's own first route (to a pick-up), set at the first cell change.
        driver->FollowRoute();
        EXPECT_TRUE(StepUntil([&] { return zr->RouteTarget() != nullptr; }, 20));
        Manager()->OnNavigateToFuel();
        EXPECT_NE(zr->RouteTarget(), nullptr) << "no fuel station reachable";
        if (!zr->RouteTarget()) return nullptr;
        const std::string key = zr->RouteTarget()->key;
        driver->FollowRoute(driver->RouteLane());
        EXPECT_TRUE(DriveToCell(key));
        ZRFuelStation* station = nullptr;
        for (const auto& ref : zr->VisibleCells())
            if (ZRCell* cell = ref.Get(); cell && cell->GetKey() == key)
                for (ZRFuelStation* s : cell->Object()->GetComponentsInChildren<ZRFuelStation>()) station = s;
        EXPECT_NE(station, nullptr);
        if (!station) return nullptr;
        const Transform& at = station->GetTransform();
        DriveThrough(at.Position() + at.Forward() * 20.0f, at.Position() + at.Forward() * 2.0f, 2.5f,
                     [&] { return FuelButtonShown(); });
        return station;
    }
};

TEST_F(FuelHelp, BuyingFuelAtAStationChargesTheFundsAndFillsTheTank) {
    Start(3);
    ASSERT_NE(DriveOntoStation(), nullptr);
    ASSERT_TRUE(FuelButtonShown()) << "the fuel button shows on the forecourt";
    driver->Stopping = true;
    Seconds(2);
    Tank().SetLevel(100);
    LocalPlayer::Instance().SetFunds(500);
    LocalPlayer::Instance().FuelPrice = 1.5f;
    Hud()->FuelBtn->Click();
    ASSERT_TRUE(StepUntil([&] { return FuelDialog()->IsOpen(); }, 3));
    const float capacity = Tank().Capacity();
    FuelDialog()->Tank->SetValue(200 / capacity);
    EXPECT_EQ(FuelDialog()->Liters->Text(), BuyFuelUI::Amount(100));
    EXPECT_EQ(FuelDialog()->Price->Text(), "$150");
    FuelDialog()->OnBuyMoney();
    Seconds(1);
    EXPECT_EQ(LocalPlayer::Instance().Funds(), 350);
    EXPECT_NEAR(Tank().Level(), 200, 0.5f);
    EXPECT_EQ(store->GetInt("Fuel", 0), static_cast<int>(std::trunc(Tank().Level())));
    EXPECT_TRUE(Truck()->CameraScript()->Enabled());

    // Too few funds: nothing is bought, and the player is told.
    LocalPlayer::Instance().SetFunds(10);
    Hud()->FuelBtn->Click();
    ASSERT_TRUE(StepUntil([&] { return FuelDialog()->IsOpen(); }, 3));
    FuelDialog()->Tank->SetValue(1);
    FuelDialog()->OnBuyMoney();
    Seconds(1);
    EXPECT_EQ(LocalPlayer::Instance().Funds(), 10);
    EXPECT_NEAR(Tank().Level(), 200, 0.5f);
    EXPECT_TRUE(Toasted(BVKGameManager::kNotEnoughMoneyText));
    EXPECT_EQ(FrameTime::Scale(), 1) << "time runs";

    // The free fill reaches the truck's tank, not only the stored fuel.
    Hud()->FuelBtn->Click();
    ASSERT_TRUE(StepUntil([&] { return FuelDialog()->IsOpen(); }, 3));
    FuelDialog()->Tank->SetValue(220 / capacity);
    FuelDialog()->OnBuyAds();
    Seconds(1);
    EXPECT_NEAR(Tank().Level(), 220, 0.5f);
    EXPECT_EQ(LocalPlayer::Instance().AdConf, 1);

    // Driving off the forecourt hides the button.
    JoinRouteLane();
    ASSERT_TRUE(StepUntil([&] { return !FuelButtonShown(); }, 30));
}

TEST_F(FuelHelp, TheFuelButtonWantsTheTruckToStop) {
    Start(3);
    Manager()->OnFuelStation(true);
    ASSERT_TRUE(FuelButtonShown());
    driver->DriveTo(Truck()->GetTransform().Position() + Truck()->GetTransform().Forward() * 200.0f, 2);
    ASSERT_TRUE(StepUntil([&] { return Truck()->Velocity() > 3; }, 10));
    Hud()->FuelBtn->Click();
    Frames(2);
    EXPECT_TRUE(Toasted(BVKGameManager::kStopText));
    EXPECT_FALSE(FuelDialog()->IsOpen());
    Manager()->OnFuelStation(false);
    EXPECT_FALSE(FuelButtonShown());
}

TEST_F(FuelHelp, ADryTruckIsRefuelledWhereItStands) {
    Start(3);
    driver->Stopping = true;
    Seconds(2);
    const Vec3 before = Truck()->GetTransform().Position();
    LocalPlayer::Instance().SetFunds(70);
    Tank().SetLevel(0);
    ASSERT_TRUE(StepUntil([] { return MessageManager::Instance()->Message->IsOpen(); }, 2)) << "the empty-tank box";
    EXPECT_EQ(MessageManager::Instance()->Message->Message->Text(), "You have no fuel, call for help!");
    MessageManager::Instance()->Message->OnOk();
    ASSERT_TRUE(StepUntil([&] { return HelpDialog()->IsOpen(); }, 2));
    EXPECT_EQ(HelpDialog()->PayLbl->Text(), "Pay $70") << "the price it charges";
    HelpDialog()->OnBuyMoney();
    Seconds(2);
    EXPECT_EQ(LocalPlayer::Instance().Funds(), 0);
    EXPECT_NEAR(Tank().Level(), 20, 0.5f);
    EXPECT_TRUE(Manager()->CheckFuel()) << "the check is armed again";
    const Vec3 after = Truck()->GetTransform().Position();
    EXPECT_LT(std::hypot(after.x - before.x, after.z - before.z) - std::hypot(ZRManager::Instance()->WorldX(), 0), 200.0f);
    EXPECT_EQ(FrameTime::Scale(), 1);

    // Without the funds nothing happens, and the drive goes on.
    Manager()->OnHelp();
    ASSERT_TRUE(HelpDialog()->IsOpen());
    HelpDialog()->OnBuyMoney();
    Seconds(2);
    EXPECT_EQ(LocalPlayer::Instance().Funds(), 0);
    EXPECT_NEAR(Tank().Level(), 20, 0.5f);
    EXPECT_TRUE(Toasted(BVKGameManager::kNotEnoughMoneyText));
    EXPECT_EQ(FrameTime::Scale(), 1);
}

TEST_F(FuelHelp, AStuckTruckIsTowedBackOntoItsRoadAndDrivesOn) {
    Start(3);
    driver->Stopping = true;
    Seconds(1);
    // Off the road into the grass, turned across it.
    Transform& t = Truck()->GetTransform();
    t.SetPositionAndRotation(t.Position() + t.Right() * 25.0f + Vec3(0, 1, 0), t.Rotation() * QuatFromEuler(Vec3(0, 90, 0)));
    Seconds(2);
    const float fuel = Tank().Level();
    LocalPlayer::Instance().AdConf = 1;
    LocalPlayer::Instance().SetFunds(300);
    Manager()->OnHelp();
    ASSERT_TRUE(HelpDialog()->IsOpen());
    HelpDialog()->OnBuyAds();  // the free choice helps as the paid one does
    Seconds(2);
    EXPECT_EQ(LocalPlayer::Instance().AdConf, 0);
    EXPECT_EQ(LocalPlayer::Instance().Funds(), 300);
    EXPECT_NEAR(Tank().Level(), std::min(fuel + 20, Tank().Capacity()), 1.0f);
    EXPECT_GT(Truck()->GetTransform().Up().y, 0.97f) << "upright";
    EXPECT_LT(Truck()->Velocity(), 0.5f);
    ZRCell* cell = PlayerCell();
    ASSERT_NE(cell, nullptr);
    std::vector<ZRRoadData> entries;
    cell->GetAllTrafficEntries(entries);
    float nearest = 1e9f;
    for (const auto& e : entries)
        if (e.waypoint) nearest = std::min(nearest, glm::length(e.waypoint->Transf().Position() - t.Position()));
    EXPECT_LT(nearest, 2.0f) << "on a road entry of its cell";
    const Vec3 towed = t.Position();
    driver->FollowRoute();
    Seconds(5);
    EXPECT_GT(glm::length(t.Position() - towed), 10.0f) << "and drives on";
}

TEST_F(FuelHelp, TheTowClearsTheStreetTraffic) {
    streetTraffic = true;
    Start(3);
    ASSERT_TRUE(StepUntil([] { return TrafficSystem::Instance() && !TrafficSystem::Instance()->Running().empty(); }, 30))
        << "cars out on the streets";
    Transform& t = Truck()->GetTransform();
    t.SetPosition(t.Position() + t.Right() * 25.0f + Vec3(0, 1, 0));
    Seconds(2);
    const Vec3 stuck = t.Position();
    LocalPlayer::Instance().SetFunds(300);
    Manager()->OnHelp();
    ASSERT_TRUE(HelpDialog()->IsOpen());
    HelpDialog()->OnBuyMoney();
    ASSERT_TRUE(StepUntil([&] { return glm::length(t.Position() - stuck) > 10; }, 5)) << "towed";
    EXPECT_TRUE(TrafficSystem::Instance()->Running().empty());
}

TEST(SimpleAssetsTest, MapDataIsReadAndWrittenBack) {
    platform::Runtime runtime;
    runtime.Scenes().Register("S", [](Scene&) {});
    runtime.Scenes().Load("S");
    runtime.Step(0.02f);
    SceneObject* o = runtime.Scenes().Active()->CreateObject("assets");
    auto* model = o->CreateChild("Model")->AddComponent<platform::MeshRenderer>();
    model->SetMaterials({platform::Material::Create(Color::White())});
    auto* car = o->AddComponent<ZRVehicle>();
    car->VehicleMesh = model;
    for (int i = 0; i < 3; ++i) car->Mats.push_back(platform::Material::Create(Color::White()));
    auto* stop = o->AddComponent<ZRCustomStop>();
    struct Case {
        const char* custom;
        int32_t index;   // the paint read, -1 random
        bool opposite;
        const char* written;
    };
    const Case cases[] = {
        {"[2]", 2, true, "[2]"}, {"[0]", 0, false, "[0]"}, {"[-1]", -1, true, "[-1]"},
        {"[\"x\"]", -1, false, "[-1]"}, {"{}", -1, false, "[-1]"},
    };
    for (const Case& c : cases) {
        platform::JsonValue custom = platform::JsonParse(c.custom).value;
        car->DeSerializeCustom(custom);
        stop->DeSerializeCustom(custom);
        EXPECT_EQ(car->MaterialIndex, c.index) << c.custom;
        EXPECT_EQ(stop->OppositeSide, c.opposite) << c.custom;
        EXPECT_EQ(platform::JsonWrite(car->SerializeCustom()), c.written) << c.custom;
        EXPECT_EQ(platform::JsonWrite(stop->SerializeCustom()), c.opposite ? "[1]" : "[0]") << c.custom;
    }
    // Paint 2 of three; an index past the paints keeps the paint it has.
    car->SetMaterial(2);
    EXPECT_EQ(model->Materials()[0], car->Mats[2]);
    car->SetMaterial(3);
    EXPECT_EQ(model->Materials()[0], car->Mats[2]);
    car->SetMaterial(-1);
    EXPECT_NE(std::find(car->Mats.begin(), car->Mats.end(), model->Materials()[0]), car->Mats.end());

    // A seasonal tree steps through its lights once a second, from a second after it starts.
    auto* tree = runtime.Scenes().Active()->CreateObject("tree")->AddComponent<ZRXmasTree>();
    tree->LightsRenderer = model;
    tree->Mats = car->Mats;
    runtime.Step(0.02f);
    std::vector<int32_t> seen;
    for (int i = 0; i < 230; ++i) {
        runtime.Step(0.02f);
        if (seen.empty() || seen.back() != tree->Current()) seen.push_back(tree->Current());
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{0, 1, 2, 0, 1}));
}

// The map's seasonal trees and stops, made live by the world manager in a drive: a stop reads its
// side from its cell's record (also when the pool hands back a stop of the other side), and a
// tree's bulbs step through their colours.
TEST_F(JobDrive, SeasonalTreesAndStopsOfTheMapTakeTheirDataInADrive) {
    Start(3);
    ZRManager* zr = ZRManager::Instance();
    auto far = [&](const std::string& key) {
        int32_t x = 0, y = 0;
        ZRParseCellKey(key, x, y);
        return std::abs(x - PlayerCell()->X()) + std::abs(y - PlayerCell()->Y()) > 4;
    };
    // Cells of the map well away from the truck with a tree, a stop on side 1 and one on side 0.
    std::string treeKey, stopKeys[2];
    for (const auto& e : zr->Cells().Entries()) {
        if (!far(e.key)) continue;
        for (const ZRAssetData& a : e.data->assets) {
            if (a.prefabid == ZRAssetTemplates::kSeasonalTree && treeKey.empty()) treeKey = e.key;
            if (a.prefabid != ZRAssetTemplates::kBusStop || !a.custom) continue;
            std::string& key = stopKeys[platform::JsonWrite(*a.custom) == "[1]" ? 1 : 0];
            if (key.empty()) key = e.key;
        }
    }
    ASSERT_FALSE(treeKey.empty() || stopKeys[0].empty() || stopKeys[1].empty()) << "the map has trees and stops of both sides";
    // Made live as the minimap does, only drawn: a cell this far from the truck would release
    // itself at its first streaming step. Its assets are placed and read their data all the same.
    auto makeLive = [&](const std::string& key) {
        int32_t x = 0, y = 0;
        ZRParseCellKey(key, x, y);
        zr->SetRenderOnly(true);
        ZRCell* cell = zr->GetCell(x, y, 0, -1, ZREast, nullptr);
        zr->SetRenderOnly(false);
        return cell;
    };
    for (int side : {1, 0}) {
        ZRCell* cell = makeLive(stopKeys[side]);
        ASSERT_NE(cell, nullptr);
        std::vector<ZRCustomStop*> stops = cell->Object()->GetComponentsInChildren<ZRCustomStop>();
        ASSERT_EQ(stops.size(), 1u) << stopKeys[side];
        EXPECT_EQ(stops[0]->OppositeSide, side == 1) << stopKeys[side];
        zr->ReleaseCell(cell);
    }
    ZRCell* cell = makeLive(treeKey);
    ASSERT_NE(cell, nullptr);
    std::vector<ZRXmasTree*> trees = cell->Object()->GetComponentsInChildren<ZRXmasTree>();
    ASSERT_EQ(trees.size(), 1u);
    ZRXmasTree* tree = trees[0];
    ASSERT_NE(tree->LightsRenderer.Get(), nullptr);
    ASSERT_GE(tree->Mats.size(), 2u);
    auto shown = [&] { return tree->LightsRenderer->Materials().at(static_cast<size_t>(tree->MaterialSlot)); };
    EXPECT_EQ(shown(), tree->Mats[0]) << "the first colour from the start";
    Seconds(1.5f);
    EXPECT_EQ(tree->Current(), 1);
    EXPECT_EQ(shown(), tree->Mats[1]);
    zr->ReleaseCell(cell);
}

TEST(BuyFuelAmountsTest, ShortestDecimalsWithHalvesToEven) {
    EXPECT_EQ(BuyFuelUI::Amount(50), "50");
    EXPECT_EQ(BuyFuelUI::Amount(12.5f), "12.5");
    EXPECT_EQ(BuyFuelUI::Amount(75.126f), "75.13");
    EXPECT_EQ(BuyFuelUI::Amount(0), "0");
}

}  // namespace
}  // namespace jobs_test
