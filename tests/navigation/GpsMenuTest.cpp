// The GPS menu in the driving scene, with the mouse and the keyboard: the routes it offers, what
// each button routes to, and time standing still while it is open.
#include <memory>
#include <string>

#include "ZR/ZRCell.h"
#include "ZR/ZRPlayer.h"
#include "data/Job.h"
#include "driving/DrivingFixture.h"
#include "platform/core/FrameTime.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "scene/GameMenuHelper.h"
#include "ZR/ZRAssetData.h"
#include "ZR/ZRDestinationTable.h"
#include "ZR/ZRRouteData.h"
#include "platform/log/Log.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiWidget.h"
#include "traffic/TrafficWaypoint.h"
#include "ui/KVNotification.h"
#include "ui/OverlayManager.h"
#include "ui/SimpleGPSUI.h"

namespace navigation_test {
namespace {

using namespace driving_test;

// Brings the driving scene to the point where the GPS menu can be used, and works it through
// scripted mouse and keyboard input rather than by calling its handlers.
class GpsMenu : public DrivingScene {
protected:
    // The waits build on each other: first the truck, then its cell, then the end of the fade.
    // Each loop has a frame limit, so a scene that never gets ready fails at the check after it
    // instead of hanging the run.
    void SetUp() override {
        DrivingScene::SetUp();
        Start();
        ASSERT_TRUE(WaitForTruck());
        // The tracker has the truck's cell, and the automatic route to a pick-up is set.
        for (int i = 0; i < 60 && !(ZRPlayer::Instance() && ZRPlayer::Instance()->Cell()); ++i) Frames(1);
        ASSERT_TRUE(ZRPlayer::Instance()->Cell());
        // The drive starts black and fades in; the fade takes every tap.
        for (int i = 0; i < 90 && OverlayManager::Instance()->IsPlaying(); ++i) Frames(1);
        ASSERT_FALSE(OverlayManager::Instance()->IsPlaying());
        // The cast gives null if the scene holds another kind of menu there, and the check below
        // then stops the test.
        gps = dynamic_cast<SimpleGPSUI*>(GameMenuHelper::Instance()->SimpleGPS.Get());
        ASSERT_TRUE(gps);
    }
    // Clicks a button with the mouse where the player sees it.
    void Click(platform::UiButton* button) {
        ASSERT_TRUE(button && button->Object()->ActiveInHierarchy());
        // Takes the button's own origin through the UI root to screen pixels, so a button that is
        // misplaced or covered is missed just as a player would miss it.
        const Vec2 at = Root().RootToScreen(Vec2(UiLocalToRoot(*button->Object()) * Vec4(0, 0, 0, 1)));
        script->MouseMove(script->Frame(), at);
        // Press and release fall on successive frames, and both must be scripted before the three
        // frames run.
        script->MouseButtonDown(script->Frame(), MouseButton::Left);
        script->MouseButtonUp(script->Frame() + 1, MouseButton::Left);
        Frames(3);
    }
    void Key(platform::Key key) {
        script->Tap(script->Frame(), key);
        Frames(2);
    }
    // Found by climbing from the menu helper's object, so the clicks use the scale of the UI the
    // buttons are in.
    static UiRoot& Root() { return *GameMenuHelper::Instance()->Object()->GetComponentInParent<UiRoot>(); }
    void OpenWithTheHudButton() {
        Click(GameMenuHelper::Instance()->GPS.Get());
        ASSERT_TRUE(gps->IsOpen());
    }
    // Waits out the fade of a closing menu (it fades in real time).
    void WaitClosed() {
        // Stops as soon as the menu is inactive, and gives up after 30 frames.
        for (int i = 0; i < 30 && gps->Object()->ActiveSelf(); ++i) Frames(1);
        ASSERT_FALSE(gps->Object()->ActiveSelf());
    }
    // A hidden label reads as empty, so comparing with a distance also proves that it is on
    // screen.
    std::string Distance() const {
        platform::UiLabel* label = GameMenuHelper::Instance()->RouteDistance.Get();
        return label->Object()->ActiveInHierarchy() ? label->Text() : "";
    }

    SimpleGPSUI* gps = nullptr;
};

// The guard keeps an empty name from matching a slot that has no name.
bool IsCentreName(const std::string& name) {
    for (int i = 0; i < ZRDestinationTable::kSlotCount; ++i)
        if (!name.empty() && ZRDestinationTable::Instance().Name(i) == name) return true;
    return false;
}

TEST_F(GpsMenu, WithoutAJobItOffersTheNearestPickUpsAndTimeStandsStill) {
    ZRManager* zr = ZRManager::Instance();
    // The routes to expect are searched from the truck's present cell and waypoint before the menu
    // opens; the buttons must then offer them in the same order.
    auto nearest = zr->FindDestinationRoute(ZRPlayer::Instance()->Cell(), ZRPlayer::Instance()->Waypoint(),
                                            ZRDestinationType::ZRDestination3, 2);
    ASSERT_FALSE(nearest.empty()) << "the map has a cargo centre near the spawn";
    OpenWithTheHudButton();
    EXPECT_EQ(FrameTime::Scale(), 0);
    // Read after the menu has opened, so no time at all may pass in the 15 frames that follow.
    const double gameTime = runtime->Time().time;
    const Vec3 truckAt = Truck()->GetTransform().Position();
    Frames(15);
    EXPECT_EQ(runtime->Time().time, gameTime) << "time stands still while the menu is open";
    EXPECT_EQ(Truck()->GetTransform().Position(), truckAt);

    EXPECT_FALSE(gps->HasJobBtn->ActiveSelf());
    EXPECT_TRUE(gps->NoJobBtn->ActiveSelf());
    for (size_t i = 0; i < gps->PUs.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string text = gps->PUs[i].label->Text();
        // With fewer routes than buttons, the spare ones stay but are empty and cannot be pressed.
        if (i >= nearest.size()) {
            EXPECT_FALSE(gps->PUs[i].button->IsInteractable());
            EXPECT_EQ(text, "");
            continue;
        }
        EXPECT_TRUE(gps->PUs[i].button->IsInteractable());
        EXPECT_GE(gps->PUs[i].label->PrintedSize().y, 20) << "readable";
        // Each unit of route length counts as 6 km: a length of 4 reads ", 24km".
        const std::string km = ", " + std::to_string(nearest[i]->Length() * 6) + "km";
        // The text must be longer than its ending. That leaves at least one letter for the name
        // and keeps the subtraction below from wrapping round.
        ASSERT_GT(text.size(), km.size());
        EXPECT_EQ(text.substr(text.size() - km.size()), km);
        EXPECT_TRUE(IsCentreName(text.substr(0, text.size() - km.size()))) << text;
    }

    // The last pick-up offered becomes the route.
    const size_t pick = nearest.size() - 1;
    Click(gps->PUs[pick].button.Get());
    WaitClosed();
    EXPECT_EQ(FrameTime::Scale(), 1);
    Frames(2);
    EXPECT_GT(runtime->Time().time, gameTime) << "time runs again";
    ASSERT_TRUE(zr->RouteTarget());
    EXPECT_EQ(zr->RouteTarget()->key, nearest[pick]->key);
    EXPECT_EQ(Distance(), std::to_string(nearest[pick]->Length() * 6) + "km");
}

TEST_F(GpsMenu, TheKeyboardChoosesAndEscapeCloses) {
    ZRManager* zr = ZRManager::Instance();
    // A copy of the current target, to compare with after the menu has closed.
    const auto before = zr->RouteTarget();
    OpenWithTheHudButton();
    Key(platform::Key::Escape);
    WaitClosed();
    EXPECT_EQ(zr->RouteTarget(), before) << "closing changes no route";
    EXPECT_EQ(FrameTime::Scale(), 1);

    // Down to the fuel-station button (after the pick-ups), then Enter.
    OpenWithTheHudButton();
    // The last two entries are the fuel station and close. With four entries two presses lead from
    // the first to the third, the fuel station. Adding 2 to i avoids a subtraction that would wrap
    // on a shorter list.
    for (size_t i = 0; i + 2 < gps->KeyButtons.size(); ++i) Key(platform::Key::Down);
    platform::LogCapture log;
    Key(platform::Key::Return);
    WaitClosed();
    const auto& target = zr->RouteTarget();
    // Whether a fuel station can be reached depends on the map, so either a route with a path or
    // the toast will do.
    const bool routed = target && target->type == ZRDestinationType::ZRDestination4 && !target->path.empty();
    EXPECT_TRUE(routed || Manager()->Notification->ContainsMessage("Unable to find path to fuel station!"))
        << "a route to a fuel station, or the toast that there is none";
    if (routed) {
        EXPECT_EQ(Distance(), std::to_string(target->Length() * 6) + "km");
    }
}

TEST_F(GpsMenu, WithAJobItRoutesToTheDestinationCompany) {
    // A destination of the job: a cargo centre of the map other than the truck's own cell.
    const ZRCell* here = ZRPlayer::Instance()->Cell();
    int slot = -1;
    // The truck's own cell is skipped because, as the end of this test shows, a destination there
    // plans no route. The search stops at the first slot that fits.
    for (int i = 0; i < ZRDestinationTable::kSlotCount && slot < 0; ++i)
        if (ZRDestinationTable::Instance().HasCell(i) &&
            (ZRDestinationTable::Instance().CellX(i) != here->X() || ZRDestinationTable::Instance().CellY(i) != here->Y()))
            slot = i;
    ASSERT_GE(slot, 0);
    // Cell keys join the two coordinates with an underscore: cell 12, 7 is "12_7".
    const std::string key =
        std::to_string(ZRDestinationTable::Instance().CellX(slot)) + "_" + std::to_string(ZRDestinationTable::Instance().CellY(slot));
    auto job = std::make_shared<Job>(7, 5, "Divtek", 1500, 0, 2, 64);
    job->SetDestination(key);
    job->SetDestinationCompany("Epic Logistics");
    job->SetDestinationCompanyIcon("epic_logistics_logo");
    // Set before the menu opens, which then shows its job button in place of the pick-ups.
    Manager()->SetCurrentJob(job);

    OpenWithTheHudButton();
    EXPECT_TRUE(gps->HasJobBtn->ActiveSelf());
    EXPECT_FALSE(gps->NoJobBtn->ActiveSelf());
    EXPECT_EQ(gps->JobButton.label->Text(), "Epic Logistics");
    EXPECT_EQ(gps->KeyButtons.size(), 3u) << "job, fuel station, close";
    Click(gps->JobButton.button.Get());
    WaitClosed();
    ZRManager* zr = ZRManager::Instance();
    ASSERT_TRUE(zr->RouteTarget());
    EXPECT_EQ(zr->RouteTarget()->key, key);
    EXPECT_EQ(Distance(), std::to_string(zr->RouteTarget()->Length() * 6) + "km");

    // A job restored from the save has no company of its own: the last one shown stands in.
    // Its destination key is damaged: it routes nowhere, and nothing breaks.
    auto restored = std::make_shared<Job>(7, 5, "OLED TV's", 3000, 0, 2, 64);
    // A dash where the underscore belongs, so the key cannot be read as a cell.
    restored->SetDestination("12-7");
    Manager()->SetCurrentJob(restored);
    OpenWithTheHudButton();
    EXPECT_EQ(gps->JobButton.label->Text(), "Epic Logistics");
    const auto routeBefore = zr->RouteTarget();
    // The capture has to start before the key press that causes the message.
    platform::LogCapture log;
    // No arrow key is needed: the job button has the focus when the menu opens.
    Key(platform::Key::Return);
    WaitClosed();
    EXPECT_TRUE(log.Contains("is not a cell key"));
    EXPECT_EQ(zr->RouteTarget(), routeBefore);

    // A destination in the truck's own cell plans nothing and leaves the distance as it was.
    const std::string distance = Distance();
    const auto route = zr->Route();
    // Called directly, without the menu, with the key of the cell the truck is in.
    Manager()->NavigateToJobDestination(here->GetKey());
    EXPECT_EQ(zr->Route(), route);
    EXPECT_EQ(Distance(), distance);
}

// Needs no scene: the filter is called with asset data built by hand.
TEST(LightTruckFilter, OnlyCargoCentresMarkedForLightTrucks) {
    using platform::JsonValue;
    // Wraps the items as the CargoCenter list in an asset's custom data, where the filter looks
    // for them.
    auto centre = [](std::vector<JsonValue> items) {
        JsonValue list = JsonValue::MakeList();
        for (JsonValue& v : items) list.Add(v);
        JsonValue custom = JsonValue::MakeDict();
        custom.Set("CargoCenter", list);
        ZRAssetData asset;
        asset.custom = custom;
        return asset;
    };
    const JsonValue name("Kellerbach: Epic Logistics");
    // The third item is the mark, as a number or as text. The short list has it too but lacks a
    // fourth item, and is refused for its length.
    struct Case {
        const char* what;
        ZRAssetData asset;
        bool light;
    } cases[] = {
        {"marked", centre({JsonValue(5), name, JsonValue(1), JsonValue(0)}), true},
        {"marked as text", centre({JsonValue(5), name, JsonValue("1"), JsonValue(0)}), true},
        {"an ordinary centre", centre({JsonValue(5), name, JsonValue(0), JsonValue(0)}), false},
        {"too short a list", centre({JsonValue(5), name, JsonValue(1)}), false},
        {"no custom data", ZRAssetData{}, false},
    };
    for (const Case& c : cases) {
        // std::any gives back only the exact type put in, so the pointer must be to a const asset,
        // as the filter expects.
        const ZRAssetData* asset = &c.asset;
        EXPECT_EQ(BVKGameManager::FilterLightCargoCenters(std::any(asset)), c.light) << c.what;
    }
    // A null asset and a value of another type are both turned down with false, not with an
    // exception.
    EXPECT_FALSE(BVKGameManager::FilterLightCargoCenters(std::any(static_cast<const ZRAssetData*>(nullptr))));
    EXPECT_FALSE(BVKGameManager::FilterLightCargoCenters(std::any(3)));
}

}  // namespace
}  // namespace navigation_test
