/*
 * Checks what the garage's truck looks like while options are tried on, and what remains of them
 * after leaving a list or buying. Previews are read from the display truck itself: its materials,
 * its active accessory objects and its drivetrain. Centring an unbought entry changes only that
 * truck, and leaving the list must put the bought parts back. One test follows a bought engine
 * through a restart into a drive, and another renders real pixels to see a paint on screen.
 */
#include "menu/GarageFixture.h"

#include <set>

#include "data/AccessoryProperties.h"
#include "data/EngineProperties.h"
#include "data/PaintProperties.h"
#include "data/WheelProperties.h"
#include "platform/render/Image.h"
#include "platform/render/MeshRenderer.h"
#include "scene/BVKGameManager.h"
#include "ui/AccessoriesSheet.h"
#include "ui/AccessorySheet.h"
#include "ui/PaintsSheet.h"
#include "ui/PowertrainSheet.h"
#include "ui/WheelsSheet.h"
#include "vehicle/LCDEngine.h"
#include "vehicle/LCDVehicle.h"
#include "platform/vehicle/FuelTank.h"
#include "platform/vehicle/Wheel.h"

namespace menu_test {
namespace {

// Reads slot 0 of the first shadow caster, so the truck on display must have at least one. The
// tests compare the result by pointer with the catalogue's Mat, which means the truck has to wear
// that very material and not a copy.
Material* BodyPaint(GarageSheet& garage) {
    return garage.DisplayController()->ShadowCasters.front()->GetMaterial(0);
}

// Returns a set so that a test can demand exactly one visible accessory of a type: a stock part
// left showing beside the preview would add a second id.
std::set<int32_t> ShownAccessories(GarageSheet& garage, AccessoryType type) {
    std::set<int32_t> ids;
    for (AccessoryProperties* a : garage.DisplayController()->Accessories())
        if (a->Type == type && a->Object()->ActiveSelf()) ids.insert(a->ID);
    return ids;
}

TEST_F(Garage, PreviewsLeaveTheTruckAsBoughtWhenNotBought) {
    OpenGarage(5000, 10);
    VehicleProperties* ridgeback = Truck(3);
    auto* paints = OpenList<PaintsSheet>("Paints");
    CentreOn(*paints, 336);
    EXPECT_EQ(BodyPaint(*garage()), ridgeback->GetPaint(336)->Mat.get());
    // The preview is on the truck's body, but the record still names the stock paint.
    EXPECT_EQ(ridgeback->ActivePaint(), 0);
    Click("BackButton");
    Seconds(0.5f);
    ASSERT_TRUE(garage()->SheetVisible());
    EXPECT_EQ(BodyPaint(*garage()), ridgeback->GetPaint(0)->Mat.get());

    auto* wheels = OpenList<WheelsSheet>("Wheels", 2.5f);
    CentreOn(*wheels, 232);
    WheelProperties* chrome = ridgeback->GetWheel(232);
    // Fetched once and read again after the list closes, which works because the same truck stays
    // on show; only the material in its slot 1 changes.
    auto* rim = garage()->DisplayController()->Wheels().front()->Model()->GetComponentInChildren<MeshRenderer>(true);
    EXPECT_EQ(rim->GetMaterial(1), chrome->SecondMaterial.get());
    // Escape has to undo the preview just as the back button does.
    Key(platform::Key::Escape);
    Seconds(2.5f);
    ASSERT_TRUE(garage()->SheetVisible());
    EXPECT_EQ(rim->GetMaterial(1), ridgeback->GetWheel(0)->SecondMaterial.get());
    // A second visit to the wheels starts where the first left off.
    wheels = OpenList<WheelsSheet>("Wheels", 2.5f);
    // The list remembers the entry last centred, not the one mounted: the truck is back on wheel 0
    // by now.
    EXPECT_EQ(wheels->Current(), chrome);
}

TEST_F(Garage, AccessorySlotsListTheirOwnAndShowOnlyTheMountedOneAfterwards) {
    OpenGarage(5000, 10);
    auto* slots = OpenList<AccessoriesSheet>("Accessories", 2.0f);
    ASSERT_NE(slots, nullptr);
    Click("Slot0");
    Seconds(1);
    auto* list = Find<AccessorySheet>();
    ASSERT_TRUE(list->SheetVisible());
    std::vector<int32_t> ids = Ids(*list);
    // Compared as sets, because the order of the entries is not the point here. Id 0 is the stock
    // part.
    EXPECT_EQ(std::set<int32_t>(ids.begin(), ids.end()), (std::set<int32_t>{0, 1301, 1302}));
    for (AccessoryProperties* a : list->Accessories()) EXPECT_EQ(a->Type, AccessoryType::eExhaust);
    EXPECT_EQ(list->Current()->ID, 0);  // the mounted one: stock
    EXPECT_EQ(list->Current()->Name, "Stock Exhaust");

    CentreOn(*list, 1302);
    // The preview must also hide the stock exhaust, or the set would be {0, 1302}.
    EXPECT_EQ(ShownAccessories(*garage(), AccessoryType::eExhaust), std::set<int32_t>{1302});
    CentreOn(*list, 1301);
    EXPECT_EQ(ShownAccessories(*garage(), AccessoryType::eExhaust), std::set<int32_t>{1301});
    EXPECT_EQ(Showing(*list).price, "60");
    Click("BackButton");
    Seconds(0.5f);
    EXPECT_EQ(ShownAccessories(*garage(), AccessoryType::eExhaust), std::set<int32_t>{0});

    // Another slot: the exhaust remembered from before is not its current entry.
    Click("Slot1");
    Seconds(1);
    // The same sheet object serves every slot tried here, so its type, entries and current item
    // must all change with the slot.
    EXPECT_EQ(list->AccessoryType(), AccessoryType::eBullbar);
    EXPECT_EQ(list->Current()->Type, AccessoryType::eBullbar);
    CentreOn(*list, 1311);
    Click("BuySellBtn");
    EXPECT_EQ(Truck(3)->GetAccessory(AccessoryType::eBullbar), 1311);
    // The bullbar costs 110: 5000 - 110 = 4890. The exhausts were only looked at and cost nothing.
    EXPECT_EQ(LocalPlayer::Instance().Funds(), 4890);
    // A new truck on show while the list holds the old one's accessories: nothing dangles.
    garage()->SpawnVehicle(0);
    // One frame lets the list notice that its truck is gone and drop its entries.
    Frames(1);
    EXPECT_TRUE(list->Accessories().empty());
    EXPECT_EQ(list->Current(), nullptr);
    // The page has to close even with no current entry.
    Click("BackButton");
    Seconds(0.5f);
}

TEST_F(Garage, ABoughtEngineDrivesTheNextDrive) {
    OpenGarage(5000, 10);
    auto* engines = OpenList<PowertrainSheet>("Engines");
    VehicleProperties* ridgeback = Truck(3);
    EXPECT_EQ(engines->Current()->ID, 0);
    EXPECT_EQ(engines->Engine->Name->Text(), "R9 361 hp");
    CentreOn(*engines, 132);
    EngineProperties* r11 = ridgeback->GetEngine(132);
    // The expected power is computed from the engine's record with the same function the truck
    // uses, while the torque is a fixed figure.
    EXPECT_EQ(engines->Engine->Power->Text(), std::to_string(LCDEngine::GetMaxPower(r11)) + "HP");
    EXPECT_EQ(engines->Engine->Torque->Text(), "2000Nm");
    Click("BuySellBtn");
    EXPECT_EQ(ridgeback->ActiveEngine(), 132);
    // 5000 less 520 for the engine.
    EXPECT_EQ(LocalPlayer::Instance().Funds(), 4480);
    // The truck on show takes it when the garage opens again; its card says so.
    Click("BackButton");
    Seconds(0.5f);
    EXPECT_EQ(garage()->LCD->EnginePower->Text(), std::to_string(LCDEngine::GetMaxPower(r11)) + "HP");
    EXPECT_EQ(garage()->DisplayController()->GetDrivetrain().MaxTorque(), 2000);

    // The next drive, after a restart.
    Start();
    Frames(10);
    Click("Drive");
    for (int i = 0; i < 300 && !(GameManager::Instance() && dynamic_cast<BVKGameManager*>(GameManager::Instance())->VIM()); ++i)
        Frames(1);
    auto* gm = dynamic_cast<BVKGameManager*>(GameManager::Instance());
    ASSERT_TRUE(gm && gm->VIM());
    const Drivetrain& d = gm->VIM()->GetDrivetrain();
    r11 = Truck(3)->GetEngine(132);  // the new run's catalogue
    EXPECT_EQ(Truck(3)->ActiveEngine(), 132);
    EXPECT_EQ(d.MaxTorque(), 2000);
    EXPECT_FLOAT_EQ(d.FirstFuelTank()->Capacity(), r11->Tank);
    // The drivetrain's ratios begin with entries that are not forward gears, while the engine's
    // record lists forward gears only. If the first forward gear were at index 2, entries 0 and 1
    // would be skipped.
    std::vector<float> forward(d.GearRatios().begin() + d.FirstForwardGear(), d.GearRatios().end());
    EXPECT_EQ(forward, r11->Gears);
}

TEST_F(Garage, APreviewedPaintOnScreen) {
    // OpenGarage starts without pixels, so this test opens the menu and the garage itself.
    Open(true);
    Click("Garage");
    Seconds(MenuCameraPaths::kWelcomeToGarageSeconds + 0.2f);
    auto* paints = OpenList<PaintsSheet>("Paints");
    CentreOn(*paints, 334);  // Forest Green
    Frames(2);
    auto picture = renderer->Capture();
    ASSERT_TRUE(picture);
    // Where the truck stands: a good part of the middle of the screen is green now.
    const Color green = Truck(3)->GetPaint(334)->Mat->GetColor();
    // Samples every fourth pixel of the middle third across, from one fifth to three fifths down.
    // A 1280 by 720 picture gives 107 columns by 72 rows, 7704 samples, of which more than 770
    // must be green.
    int greenish = 0, samples = 0;
    for (int y = picture->height / 5; y < picture->height * 3 / 5; y += 4)
        for (int x = picture->width / 3; x < picture->width * 2 / 3; x += 4) {
            Rgba8 p = picture->At(x, y);
            ++samples;
            // The sums are done in int, so a bright red of 240 gives 260 and does not wrap round.
            // A pixel that passes both tests adds 1.
            greenish += p.g > p.r + 20 && p.g > p.b + 10;
        }
    EXPECT_GT(greenish, samples / 10) << "paint " << green.r << "," << green.g << "," << green.b;
}

}  // namespace
}  // namespace menu_test
