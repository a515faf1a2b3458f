/*
 * Steps a runtime by hand in 0.1-second frames and checks when callbacks and coroutines run. The
 * tests hang their timers and routines on one Host component, so stopping game time, deactivating
 * its object or destroying it shows what becomes of them. Timers report through captured locals;
 * routines write to a log, a counter or a flag as they resume, and the tests compare these after a
 * given stretch of time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "support/EmptyScene.h"

using namespace platform;

namespace {

class Host : public Component {};

class TimersTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartEmptyScene(runtime);
        object = runtime.Scenes().Active()->CreateObject("o");
        host = object->AddComponent<Host>();
    }
    void Run(float seconds) { runtime.StepSeconds(seconds, 0.1f); }

    Runtime runtime;
    SceneObject* object = nullptr;
    Host* host = nullptr;
};

}  // namespace

TEST_F(TimersTest, GameTimersWaitWhileTimeIsStoppedRealTimersDoNot) {
    struct Case {
        float scale;
        bool gameFired, realFired;
    };
    for (Case c : {Case{1, true, true}, Case{0, false, true}}) {
        SCOPED_TRACE(c.scale);
        runtime.Time().scale = c.scale;
        bool game = false, real = false;
        host->After(1.0f, [&] { game = true; });
        host->AfterRealTime(1.0f, [&] { real = true; });
        Run(1.5f);
        EXPECT_EQ(game, c.gameFired);
        EXPECT_EQ(real, c.realFired);
        runtime.Time().scale = 1;
        // At scale 0 the game timer is still pending here; letting it run out now makes it fire
        // while the local its callback refers to is alive.
        Run(1.5f);  // drain
    }
}

TEST_F(TimersTest, CancelRearmAndOwnerDestroyed) {
    int fired = 0;
    // Adds 100 rather than 1, so a cancelled timer that still ran would show up below as 103
    // instead of 3.
    TimerHandle cancelled = host->After(0.5f, [&] { fired += 100; });
    cancelled.Cancel();
    EXPECT_FALSE(cancelled.IsPending());

    // A named std::function lets the callback arm itself again. It fires at about 0.2, 0.4 and 0.6
    // seconds; the third time ++fired gives 3 and no further timer is set.
    std::function<void()> again = [&] {
        if (++fired < 3) host->After(0.2f, again);
    };
    host->After(0.2f, again);
    Run(2.0f);
    EXPECT_EQ(fired, 3);

    bool orphan = false;
    host->After(0.5f, [&] { orphan = true; });
    object->Destroy();
    Run(1.0f);
    EXPECT_FALSE(orphan);
}

namespace {
// The log is a reference kept across the waits, so the caller's vector must outlive the routine.
Routine Counter(std::vector<std::string>& log) {
    log.push_back("begin");
    co_await NextFrame{};
    log.push_back("next frame");
    co_await WaitSeconds{1.0f};
    log.push_back("game second");
    co_await WaitRealSeconds{1.0f};
    log.push_back("real second");
    co_await EndOfFrame{};
    log.push_back("end of frame");
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child");
    co_await WaitSeconds{0.5f};
    log.push_back("child done");
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent");
    co_await Child(log);
    log.push_back("parent resumed");
}
}  // namespace

TEST_F(TimersTest, RoutineWaitsInOrder) {
    std::vector<std::string> log;
    host->StartRoutine(Counter(log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));  // runs at once to the first wait
    runtime.Step(0.1f);
    EXPECT_EQ(log.back(), "next frame");
    runtime.Time().scale = 0;
    Run(2.0f);
    EXPECT_EQ(log.back(), "next frame");  // game time stopped
    runtime.Time().scale = 1;
    // The wait began at "next frame" and gained nothing in the two stopped seconds, so it still
    // needs its full second; the extra 0.05 leaves room for rounding.
    Run(1.05f);
    EXPECT_EQ(log.back(), "game second");
    Run(1.1f);
    EXPECT_EQ(log.back(), "end of frame");
    EXPECT_EQ(log.size(), 5u);
    EXPECT_EQ(runtime.Routines().Count(), 0u);
}

TEST_F(TimersTest, RoutineAwaitsChildAndCondition) {
    std::vector<std::string> log;
    host->StartRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent", "child"}));
    Run(0.6f);
    EXPECT_EQ(log, (std::vector<std::string>{"parent", "child", "child done", "parent resumed"}));

    bool go = false, passed = false;
    // Kept as a named local because a coroutine lambda reads its captures through the closure
    // object, which must still exist at each resume.
    auto waiter = [&]() -> Routine {
        co_await WaitUntil{[&] { return go; }};
        passed = true;
    };
    host->StartRoutine(waiter());
    Run(0.5f);
    EXPECT_FALSE(passed);
    go = true;
    runtime.Step(0.1f);
    EXPECT_TRUE(passed);
}

TEST_F(TimersTest, RoutinesStopWhenObjectDeactivatedOrDestroyed) {
    int ticks = 0;
    auto ticker = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    host->StartRoutine(ticker());
    Run(0.5f);
    int before = ticks;
    EXPECT_GT(before, 1);
    // No frame runs between the two calls, so it is the deactivation itself that ends the routine,
    // and reactivating does not bring it back.
    object->SetActive(false);
    object->SetActive(true);
    Run(0.5f);
    EXPECT_EQ(ticks, before);  // deactivation stopped it for good

    host->StartRoutine(ticker());
    object->Destroy();
    runtime.Step(0.1f);
    EXPECT_EQ(runtime.Routines().Count(), 0u);
}

TEST_F(TimersTest, ZeroWaitLoopYieldsOncePerFrame) {
    int ticks = 0;
    auto spinner = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await WaitSeconds{0};
        }
    };
    host->StartRoutine(spinner());
    runtime.StepFrames(3, 0.1f);
    // One tick when the routine starts, then one in each of the three frames. A zero wait that
    // resumed at once would never leave the loop.
    EXPECT_EQ(ticks, 4);
}
