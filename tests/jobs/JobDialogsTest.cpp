// The destination picker and the reward dialog in the driving scene: what they show, the keys
// and buttons, the pay, and how they look at 1280x720.
#include <gtest/gtest.h>

#include <cmath>

#include "JobDriveFixture.h"
#include "data/JobDestination.h"
#include "platform/render/Image.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiToggle.h"
#include "ui/ProgressScroller.h"
#include "ui/WidgetHelper.h"
#include "support/ChildProcess.h"
#include "platform/ui/UiSprite.h"
#include "platform/core/Scene.h"

namespace jobs_test {
namespace {

// Gives each offer its cell count as both distance and reward, so one number sets both figures in
// a row: 4 cells show as 24km and $12. The fifth argument, 0, makes it a heavy-truck job.
std::shared_ptr<Job> MakeJob(int32_t weight, const std::vector<std::tuple<int32_t, int32_t, std::string>>& offers) {
    auto job = std::make_shared<Job>(7, 5, "Frozen Fish", weight, 0, 2, 64);
    for (const auto& [idx, cells, name] : offers) job->AddDestination(std::make_shared<JobDestination>(idx, cells, cells, name));
    return job;
}

// Flattens each row to "name | distance | pay | sprite name". The widget numbers are positions in
// the row's WidgetHelper, so reordering those widgets breaks this helper. PickerAndRewardOnScreen
// cuts at the first " | " to get the name back.
std::vector<std::string> RowTexts(JobDestinationUI& picker) {
    std::vector<std::string> texts;
    for (SceneObject* row : picker.Rows()) {
        auto* w = row->GetComponent<WidgetHelper>();
        texts.push_back(w->Widget<UiLabel>(1)->Text() + " | " + w->Widget<UiLabel>(2)->Text() + " | " +
                        w->Widget<UiLabel>(3)->Text() + " | " + w->Widget<UiSprite>(0)->SpriteName());
    }
    return texts;
}

class JobDialogs : public JobDrive {
protected:
    JobDestinationUI* Picker() const { return Hud()->JobDest.Get(); }
    RewardUI* Reward() const { return Hud()->Reward.Get(); }
    // Schedules the tap at the script's current frame, then runs two frames so the dialog has
    // handled it before the caller checks anything.
    void Key(platform::Key key) {
        script->Tap(script->Frame(), key);
        Frames(2);
    }
};

TEST_F(JobDialogs, ThePickerShowsOneRowPerOfferAndTakesTheSelectedOne) {
    Start(3);
    driver->Stopping = true;
    JobDestinationUI* picker = Picker();
    // Slot 20 is never shown; the pay is the reward × 3, the distance cells × 6.
    picker->Initialize(MakeJob(12000, {{3, 4, "Marlow: Easy Materials"}, {20, 5, "Hidden: Nobody"}, {7, 12, "Nowhere"}}),
                       nullptr, nullptr);
    Frames(3);
    EXPECT_EQ(picker->Description->Text(), "'Frozen Fish' to:");
    EXPECT_EQ(picker->Weight->Text(), "12000kg");
    EXPECT_EQ(RowTexts(*picker), (std::vector<std::string>{"Marlow: Easy Materials | 24km | $12 | easy_materials_logo",
                                                           "Nowhere | 72km | $36 | Empty"}));
    EXPECT_EQ(picker->GetJobDestination()->Idx(), 3) << "the first row is selected";
    EXPECT_TRUE(picker->TakeButton->IsInteractable());
    EXPECT_TRUE(ModalDialog::KeyboardTaken());

    // Down selects the next row, Up goes back, and no further than the first.
    Key(platform::Key::Down);
    EXPECT_EQ(picker->GetJobDestination()->Idx(), 7);
    Key(platform::Key::Up);
    Key(platform::Key::Up);
    EXPECT_EQ(picker->GetJobDestination()->Idx(), 3);
    // Escape cancels: nothing is taken.
    Key(platform::Key::Escape);
    // The dialog needs some time to close, so its object is checked half a second after the key.
    Seconds(0.5f);
    EXPECT_FALSE(picker->Object()->ActiveSelf());
    EXPECT_EQ(store->GetInt("Count", 0), 0);
    EXPECT_EQ(Manager()->CurrentJob(), nullptr);
    EXPECT_TRUE(Truck()->CameraScript()->Enabled()) << "the camera answers again";
}

TEST_F(JobDialogs, WeightColoursAndAnEmptyListThatCannotBeTaken) {
    Start(3);
    JobDestinationUI* picker = Picker();
    struct Case {
        int32_t kg;
        Color colour;
    };
    // The cases sit on both sides of each limit: heavy starts at 10000 kg, medium runs from 5000
    // to 9999, and anything lighter is white.
    for (Case c : {Case{10000, picker->HeavyColor}, Case{9999, picker->MediumColor}, Case{5000, picker->MediumColor},
                   Case{4999, Color::White()}}) {
        picker->Initialize(MakeJob(c.kg, {}), nullptr, nullptr);
        Frames(2);
        EXPECT_EQ(picker->Weight->GetColor(), c.colour) << c.kg;
        EXPECT_TRUE(picker->Rows().empty());
        EXPECT_FALSE(picker->TakeButton->IsInteractable()) << "nothing to take";
        Key(platform::Key::Return);  // Take is focused, but there is nothing to take
        EXPECT_TRUE(picker->IsOpen());
        // The same picker is initialized again on the next pass, so it is closed and given time to
        // finish first.
        picker->OnCancelJob();
        Seconds(0.5f);
    }
    EXPECT_EQ(store->GetInt("Count", 0), 0);
}

TEST_F(JobDialogs, OffersAreBuiltFromTheRoutesAndLeaveThePlayersRouteAlone) {
    Start(3);
    driver->Stopping = true;
    // The route appears some frames into the drive. Its key is read on the next line, so the test
    // must stop here if there is none.
    ASSERT_TRUE(StepUntil([] { return ZRManager::Instance()->RouteTarget() != nullptr; }, 10));
    const std::string before = ZRManager::Instance()->RouteTarget()->key;
    // The job starts with no offers; OnJobDest fills this same shared object, which is why the
    // offers can be read from it below.
    auto job = MakeJob(5000, {});
    Manager()->OnJobDest(job, nullptr, nullptr);
    ASSERT_EQ(ZRManager::Instance()->RouteTarget()->key, before);
    ASSERT_FALSE(job->Destinations().empty());
    EXPECT_LE(job->Destinations().size(), 15u);
    // Starting from 0 with a strict comparison also requires the nearest offer to be at least one
    // cell away, and rejects two offers of equal distance.
    int32_t last = 0;
    for (const auto& offer : job->Destinations()) {
        EXPECT_GT(offer->Simpledistance(), last) << "one per length, nearest first";
        last = offer->Simpledistance();
        EXPECT_EQ(offer->Name(), ZRDestinationTable::Instance().Name(offer->Idx()));
    }
    // Cancelling leaves no stray route either.
    Picker()->OnCancelJob();
    Seconds(0.5f);
    EXPECT_EQ(ZRManager::Instance()->RouteTarget()->key, before);
}

TEST_F(JobDialogs, RewardPayTable) {
    Start(3);
    struct Case {
        const char* what;
        int32_t vehicle;
        bool traffic;
        int32_t km, litres, pay;
    };
    // The first two rows differ only in traffic: 6 + 6 = 12 without it, 6 + 2 × 6 = 18 with it.
    // The third has no litres, so its pay comes from the base alone.
    const Case cases[] = {
        {"heavy truck, no traffic: base 6, fuel bonus 6", 3, false, 7, 3, 12},
        {"with traffic the fuel pays twice over", 3, true, 7, 3, 18},
        {"a light truck earns four fifths of the base", 2, false, 11, 0, 8},
    };
    for (const Case& c : cases) {
        // The pay depends on the vehicle and the traffic flag held by LocalPlayer, so both are set
        // before Show. The truck spawned by Start stays the same throughout.
        LocalPlayer::Instance().VehicleID = c.vehicle;
        LocalPlayer::Instance().Traffic = c.traffic;
        // The store lives on across the cases, so the count is compared with its value just before
        // Show. It must have gone up already while the dialog is open, before OK is pressed.
        const int32_t jobs = store->GetInt("Jobs", 0);
        // Stays empty until the callback runs, which lets the test tell "never called" from a pay
        // of 0. The later any_cast needs exactly an int32_t and throws on another type.
        std::any handed;
        // The bonus of 70 goes to its own label and is not part of Pay(): the first case still
        // expects 12.
        Reward()->Show(70, true, 0, c.km, c.litres, [&](const std::any& a) { handed = a; }, nullptr);
        EXPECT_EQ(Reward()->Pay(), c.pay) << c.what;
        EXPECT_EQ(store->GetInt("Jobs", 0), jobs + 1) << c.what;
        EXPECT_EQ(Reward()->AdLbl->Text(), "+$70");
        Seconds(3);
        EXPECT_EQ(Reward()->Reward->Current(), c.pay) << c.what << ": counted up to the pay, once";
        EXPECT_EQ(Reward()->Fuel->Current(), c.litres) << c.what << ": a zero count shows at once";
        Key(platform::Key::Return);
        ASSERT_TRUE(handed.has_value()) << c.what;
        EXPECT_EQ(std::any_cast<int32_t>(handed), c.pay) << c.what;
        Seconds(0.5f);
        EXPECT_FALSE(Reward()->Object()->ActiveSelf());
    }
    // With false as the second argument the same 70 is not offered, and the label shows the fixed
    // text instead.
    Reward()->Show(70, false, 0, 1, 1, nullptr, nullptr);
    EXPECT_EQ(Reward()->AdLbl->Text(), RewardUI::kNoBonusText);
}

TEST_F(JobDialogs, ClosingTheRewardMidCountStopsItsTimers) {
    Start(3);
    // Large figures keep the counters busy beyond the 0.3 seconds below. The assertion that the
    // reward is still playing matters: had the count ended by itself, the checks after closing
    // would prove nothing.
    Reward()->Show(70, true, 0, 400, 90, nullptr, nullptr);
    Seconds(0.3f);
    ASSERT_TRUE(Reward()->Reward->Playing());
    Reward()->OnOk();
    Seconds(0.5f);
    EXPECT_FALSE(Reward()->Reward->Playing());
    EXPECT_FALSE(Reward()->Mileage->Playing());
}

TEST(ProgressScrollerTest, StepsAndSigns) {
    struct Case {
        int32_t from, to;
        bool sign;
        std::vector<std::string> shown;
    };
    // The starting value itself is never shown: 0 to 7 begins at "1". The sign follows the value
    // and not the direction, so 100 down to 90 still reads "+99", negative numbers keep their
    // minus, and zero becomes "+0".
    const Case cases[] = {
        {0, 7, false, {"1", "2", "3", "4", "5", "6", "7"}},
        {100, 90, true, {"+99", "+98", "+97", "+96", "+95", "+94", "+93", "+92", "+91", "+90"}},
        {-5, 0, true, {"-4", "-3", "-2", "-1", "+0"}},
    };
    Runtime runtime;
    runtime.Scenes().Register("S", [](Scene&) {});
    runtime.Scenes().Load("S");
    runtime.Step(0.02f);
    for (const Case& c : cases) {
        SceneObject* o = runtime.Scenes().Active()->CreateObject("counter");
        // The counter is never handed this label; it writes to the one on its own object, which is
        // added first here.
        auto* label = o->AddComponent<UiLabel>("", 20);
        auto* counter = o->AddComponent<ProgressScroller>();
        counter->ValueBegin = c.from;
        counter->ValueEnd = c.to;
        counter->ShowSign = c.sign;
        int done = 0;
        std::vector<std::string> shown;
        counter->PlayProgress([&] { ++done; });
        // Gives up after 300 steps of 0.05, or 15 seconds, so a counter that never finishes fails
        // the test instead of hanging it.
        for (int i = 0; i < 300 && done == 0; ++i) {
            runtime.Step(0.05f);
            // Records a text only when it changes, so a number held over several steps counts
            // once, while a skipped number leaves a gap in the list.
            if (!label->Text().empty() && (shown.empty() || shown.back() != label->Text())) shown.push_back(label->Text());
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(done, 1);
    }
    // 0 to 100 with the defaults: 20 steps of 5, one every quarter second.
    SceneObject* o = runtime.Scenes().Active()->CreateObject("counter");
    auto* label = o->AddComponent<UiLabel>("", 20);
    auto* counter = o->AddComponent<ProgressScroller>();
    counter->ValueEnd = 100;
    counter->PlayProgress(nullptr);
    // Just past the first quarter second, so exactly one step has been made.
    runtime.StepSeconds(0.26f, 0.01f);
    EXPECT_EQ(label->Text(), "5");
    // Starts at 1 because the "5" is already showing. The remaining 19 changes take under 5
    // seconds, within the loop's limit of 600 × 0.01 = 6.
    int steps = 1;
    for (int i = 0; i < 600 && counter->Playing(); ++i) {
        std::string before = label->Text();
        runtime.Step(0.01f);
        if (label->Text() != before) ++steps;
    }
    EXPECT_EQ(label->Text(), "100");
    EXPECT_EQ(steps, 20);
}

// Standard deviation of r + g + b over the rectangle, with x1 and y1 excluded, taken as the root
// of the mean square less the squared mean. One flat colour gives 0; half black and half white
// gives sqrt(292612.5 - 146306.25) = 382.5. The rectangle must hold at least one pixel, or the
// division yields NaN.
double Spread(const Image& img, int x0, int y0, int x1, int y1) {
    double sum = 0, sq = 0, n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Rgba8 p = img.At(x, y);
            double v = p.r + p.g + p.b;
            sum += v;
            sq += v * v;
            ++n;
        }
    return std::sqrt(sq / n - (sum / n) * (sum / n));
}

TEST_F(JobDialogs, PickerAndRewardOnScreen) {
    // The last argument asks for real pixels, which Capture needs; the other tests run without
    // them.
    Start(3, ":memory:", true);
    driver->Stopping = true;
    ASSERT_TRUE(StepUntil([] { return ZRManager::Instance()->RouteTarget() != nullptr; }, 10));
    auto job = MakeJob(5000, {});
    Manager()->OnJobDest(job, nullptr, nullptr);
    Seconds(1);
    ASSERT_FALSE(Picker()->Rows().empty());
    std::vector<std::string> rows = RowTexts(*Picker());
    // Row i must stand for offer i, since the names are compared by position.
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].substr(0, rows[i].find(" | ")), job->Destinations()[i]->Name()) << "row " << i;
    std::optional<Image> picture = renderer->Capture();
    ASSERT_TRUE(picture);
    picture->WritePng((MakeSharedTempFolder("jobs-shots") / "picker.png").string());
    // An 800 by 620 area centred on the 1280x720 screen, so the scene at the edges cannot make up
    // for a blank dialog.
    EXPECT_GT(Spread(*picture, 240, 50, 1040, 670), 20) << "the picker is not a flat picture";

    // The picker is closed first so that the second picture shows the reward dialog without it.
    Picker()->OnCancelJob();
    Seconds(0.5f);
    Reward()->Show(70, true, 0, 54, 12, nullptr, nullptr);
    // The labels are compared with the final figures, so the counters must have run out by then.
    Seconds(3);
    picture = renderer->Capture();
    ASSERT_TRUE(picture);
    picture->WritePng((MakeSharedTempFolder("jobs-shots") / "reward.png").string());
    EXPECT_EQ(Reward()->Reward->ActiveValue->Text(), std::to_string(Reward()->Pay()));
    EXPECT_EQ(Reward()->Mileage->ActiveValue->Text(), "54");
    EXPECT_GT(Spread(*picture, 340, 140, 940, 580), 20);
}

}  // namespace
}  // namespace jobs_test
