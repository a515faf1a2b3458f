#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererFactory.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiGrid.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiToggle.h"
#include "ui/KVWrapTable.h"

using namespace platform;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// A renderer (offscreen GL, or null where there is none), input without a device and the toolkit.
UiSystem& ProvideServices(Runtime& runtime, bool offscreen) {
    std::unique_ptr<Renderer> renderer;
    if (offscreen) {
        std::string error;
        renderer = RendererFactory::Offscreen(kWidth, kHeight, error);
    }
    if (!renderer) renderer = RendererFactory::Null(kWidth, kHeight);
    runtime.Provide<Renderer>(std::move(renderer));
    runtime.Provide<Input>(std::make_unique<Input>(std::make_unique<NullInputBackend>()));
    return runtime.Provide<UiSystem>(std::make_unique<UiSystem>());
}

// A shop screen: a scrolling list of 60 entries (face, icon and name: 180 widgets) and a panel
// of 60 toggles (face and checkmark: 120 widgets), with a finger dragging over the list.
struct Screen {
    Runtime runtime;
    Input* input = nullptr;
    UiSystem* ui = nullptr;

    explicit Screen(bool offscreen) {
        ui = &ProvideServices(runtime, offscreen);
        input = runtime.Get<Input>();
        runtime.Scenes().Register("Shop", [](Scene& scene) { Build(scene); });
        runtime.Scenes().Load("Shop");
        runtime.StepFrames(3);
    }

    static void Build(Scene& scene) {
        SceneObject* rootObject = scene.CreateObject("UI");
        rootObject->AddComponent<UiRoot>();
        SceneObject* view = rootObject->CreateChild("List");
        view->GetTransform().SetLocalPosition({-300, 0, 0});
        auto* panel = view->AddComponent<UiPanel>();
        panel->SetClipping(UiPanel::Clipping::Rect);
        panel->SetClipRegion({0, 0}, {560, 600});
        view->AddComponent<UiScrollView>()->SetMovement(UiScrollView::Movement::Vertical);
        SceneObject* gridObject = view->CreateChild("Grid");
        gridObject->GetTransform().SetLocalPosition({0, 250, 0});
        auto* grid = gridObject->AddComponent<UiGrid>();
        grid->SetCellSize(560, 90);
        grid->SetMaxPerLine(1);
        for (int i = 0; i < 60; ++i) {
            SceneObject* entry = gridObject->CreateChild("Entry" + std::to_string(i));
            auto* face = entry->AddComponent<UiSprite>();
            face->SetSize({540, 80});
            face->SetColor(Color(0.15f, 0.2f, 0.3f, 1));
            entry->AddComponent<UiButton>();
            SceneObject* icon = entry->CreateChild("Icon");
            icon->GetTransform().SetLocalPosition({-220, 0, 0});
            icon->AddComponent<UiSprite>()->SetSize({64, 64});
            SceneObject* name = entry->CreateChild("Name");
            name->GetTransform().SetLocalPosition({40, 0, 0});
            name->AddComponent<UiLabel>("Heavy hauler " + std::to_string(i) + "  $" + std::to_string(1000 * i), 26);
        }
        SceneObject* options = rootObject->CreateChild("Options");
        options->GetTransform().SetLocalPosition({320, 0, 0});
        options->AddComponent<UiPanel>();
        for (int i = 0; i < 60; ++i) {
            SceneObject* t = options->CreateChild("Toggle" + std::to_string(i));
            t->GetTransform().SetLocalPosition({-200.0f + (i % 6) * 80, 270.0f - (i / 6) * 60, 0});
            t->AddComponent<UiSprite>()->SetSize({60, 44});
            auto* toggle = t->AddComponent<UiToggle>();
            toggle->SetGroup(1 + i / 6);
            auto* mark = t->CreateChild("Check")->AddComponent<UiSprite>();
            mark->SetSize({30, 22});
            mark->SetColor(Color(0, 1, 0, 1));
            toggle->SetCheckmark(mark);
        }
    }
};

// A 10,000-entry list in the recycling table: eight rows of a face and a label under a
// 400 x 500 view, refilled as they wrap.
struct LongList {
    Runtime runtime;
    UiScrollView* scroll = nullptr;
    int refills = 0;

    explicit LongList(bool offscreen) {
        ProvideServices(runtime, offscreen);
        runtime.Scenes().Register("List", [this](Scene& scene) { Build(scene); });
        runtime.Scenes().Load("List");
        runtime.StepFrames(3);
    }

    void Build(Scene& scene) {
        SceneObject* rootObject = scene.CreateObject("UI");
        rootObject->AddComponent<UiRoot>();
        SceneObject* view = rootObject->CreateChild("View");
        auto* panel = view->AddComponent<UiPanel>();
        panel->SetClipping(UiPanel::Clipping::Rect);
        panel->SetClipRegion({0, 0}, {400, 500});
        scroll = view->AddComponent<UiScrollView>();
        scroll->SetMomentum(false);
        SceneObject* body = view->CreateChild("Table");
        auto* table = body->AddComponent<KVWrapTable>();
        table->maxIndex = 9999;
        table->onInitializeItem = [this](SceneObject& row, int, int real) {
            row.GetComponentInChildren<UiLabel>(true)->SetText("Delivery " + std::to_string(real));
            ++refills;
        };
        for (int i = 0; i < 8; ++i) {
            SceneObject* face = body->CreateChild("Row" + std::to_string(i))->CreateChild("Face");
            face->GetTransform().SetLocalPosition({0, -50, 0});
            face->AddComponent<UiSprite>()->SetSize({380, 90});
            face->AddComponent<UiLabel>("", 24);
        }
    }
};

void ScrollFrames(benchmark::State& state, LongList& list) {
    for (auto _ : state) {
        list.scroll->MoveRelative({0, 37});
        list.runtime.Step(1.0f / 30.0f);
    }
    state.counters["refills"] = benchmark::Counter(list.refills, benchmark::Counter::kAvgIterations);
}

void RunFrames(benchmark::State& state, Screen& screen) {
    // The finger goes down on the list and moves up and down over it.
    const Vec2 start(340, 360);
    screen.input->FeedFinger(1, TouchPhase::Began, start);
    screen.runtime.Step(1.0f / 30.0f);
    int frame = 0;
    for (auto _ : state) {
        float y = start.y + 120.0f * static_cast<float>((frame++ % 20) - 10) / 10.0f;
        screen.input->FeedFinger(1, TouchPhase::Moved, {start.x, y});
        screen.runtime.Step(1.0f / 30.0f);
    }
    state.counters["widgets"] = screen.ui->Stats().widgets;
    state.counters["quads"] = screen.ui->Stats().quads;
}

}  // namespace

// Layout, input and the toolkit's drawing of a 300-widget screen; nothing reaches a GPU.
static void BM_UiScreenFrame(benchmark::State& state) {
    Screen screen(false);
    RunFrames(state, screen);
}
BENCHMARK(BM_UiScreenFrame)->Unit(benchmark::kMicrosecond);

// The same with the frame drawn offscreen by OpenGL (EGL, software rendering where no GPU).
static void BM_UiScreenFrameOffscreen(benchmark::State& state) {
    Screen screen(true);
    RunFrames(state, screen);
}
BENCHMARK(BM_UiScreenFrameOffscreen)->Unit(benchmark::kMicrosecond);

// The recycling table scrolling down a 10,000-entry list, one frame each (37 units a frame; a
// row wraps about every third frame), drawn by the toolkit; nothing reaches a GPU.
static void BM_WrapTableScrollFrame(benchmark::State& state) {
    LongList list(false);
    ScrollFrames(state, list);
}
BENCHMARK(BM_WrapTableScrollFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000);

// The same drawn offscreen by OpenGL.
static void BM_WrapTableScrollFrameOffscreen(benchmark::State& state) {
    LongList list(true);
    ScrollFrames(state, list);
}
BENCHMARK(BM_WrapTableScrollFrameOffscreen)->Unit(benchmark::kMicrosecond)->Iterations(2000);
