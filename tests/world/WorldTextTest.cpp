// World texts drawn by the text manager, one a frame, and the effect triggers' rules.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "ZR/ZREffectManager.h"
#include "ZR/ZREffectTrigger.h"
#include "ZR/ZRText.h"
#include "ZR/ZRTextManager.h"
#include "ZR/templates/ZRAssetPrefabs.h"
#include "ZR/templates/ZRAssetTemplates.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererFactory.h"
#include "platform/render/Texture.h"
#include "scene/WorldTextsAndEffects.h"
#include "support/EmptyScene.h"

namespace world_test {
namespace {

using namespace platform;

// Builds a board's custom data in the order the tests read it back: text at 0, font size at 1, an
// RGBA colour list at 2, scale at 3. One grey fills red, green and blue while alpha stays 1, so
// Board("x", 1, 0.1) is a nearly black, opaque board.
JsonValue Board(const std::string& text, double scale = 1, double grey = 1) {
    JsonValue list = JsonValue::MakeList();
    list.Add(text);
    // Differs from the default size of 24, so a test can tell data that was read from data that
    // was refused.
    list.Add(int32_t{48});
    JsonValue colour = JsonValue::MakeList();
    for (double c : {grey, grey, grey, 1.0}) colour.Add(c);
    list.Add(colour);
    list.Add(scale);
    return list;
}

// Each test calls Start itself, because the renderer differs between tests; until then scene and
// manager are null.
class WorldTexts : public ::testing::Test {
protected:
    // Returns void because ASSERT_NE can only be used in a function that does. Pixels are needed
    // only where a test reads a texture back; the others count drawings and compare pointers, for
    // which the null renderer is enough.
    void Start(bool pixels) {
        if (pixels) {
            std::string error;
            auto r = RendererFactory::Offscreen(64, 64, error);
            ASSERT_NE(r, nullptr) << error;
            runtime.Provide<Renderer>(std::move(r));
        } else {
            runtime.Provide<Renderer>(RendererFactory::Null(64, 64));
        }
        scene = &StartEmptyScene(runtime, "Texts");
        WorldTextsAndEffects::UseForTemplates();
        Camera* main = scene->CreateObject("camera")->AddComponent<Camera>();
        WorldTextsAndEffects::Build(*scene, *main);
        // Fetched after Build, which is given the scene and camera; the first test checks that a
        // manager is there.
        manager = ZRTextManager::Instance();
    }
    // The factories are reached through static calls, so they would not go away with this test's
    // runtime.
    void TearDown() override { ZRAssetPrefabs::ClearFactories(); }
    // Goes through the template's prefab as a placed asset would, then hands over the custom data.
    // The result is null if the prefab carries no ZRText.
    ZRText* MakeText(const JsonValue& custom) {
        SceneObject* o = Instantiate(ZRAssetPrefabs::Make(*ZRAssetTemplates::Find(ZRAssetTemplates::kWorldText)), *scene);
        auto* text = o->GetComponent<ZRText>();
        if (text) text->DeSerializeCustom(custom);
        return text;
    }
    void Frame() { runtime.Step(1.0f / 30.0f); }

    Runtime runtime;
    Scene* scene = nullptr;
    ZRTextManager* manager = nullptr;
};

TEST_F(WorldTexts, TenTextsPlacedInOneFrameAreDrawnOneAFrameEachIntoItsOwnTexture) {
    Start(false);
    ASSERT_NE(manager, nullptr);
    std::vector<ZRText*> texts;
    for (int i = 0; i < 10; ++i) texts.push_back(MakeText(Board("Town " + std::to_string(i))));
    ASSERT_NE(texts[0], nullptr);
    // Two frames more than there are texts: after frame 3 the count is 3, after frames 11 and 12
    // it is still 10, so a drawn text is not drawn again unasked.
    for (int frame = 1; frame <= 12; ++frame) {
        Frame();
        EXPECT_EQ(manager->Rendered(), std::min(frame, 10)) << "after frame " << frame;
    }
    std::set<const Material*> materials;
    std::set<const Texture*> textures;
    for (ZRText* t : texts) {
        ASSERT_TRUE(t->Mat());
        EXPECT_EQ(t->Board->SharedMaterial(0), t->Mat());
        materials.insert(t->Mat().get());
        textures.insert(t->Mat()->GetTexture().get());
        EXPECT_EQ(t->Mat()->GetTexture()->Width(), ZRTextManager::kWidth);
    }
    // Sets drop duplicates, so a size of 10 means that no two texts share a material or a texture.
    EXPECT_EQ(materials.size(), 10u);
    EXPECT_EQ(textures.size(), 10u);
    // The base material has to stay without a texture: the drawing belongs on the text's own
    // material.
    EXPECT_EQ(texts[0]->BaseMaterial->GetTexture(), nullptr);

    // Drawn again, a text keeps its texture.
    const Texture* first = texts[0]->Mat()->GetTexture().get();
    texts[0]->DeSerializeCustom(Board("Elsewhere"));
    Frame();
    EXPECT_EQ(manager->Rendered(), 11);
    EXPECT_EQ(texts[0]->Mat()->GetTexture().get(), first);
}

TEST_F(WorldTexts, TheTextIsDrawnInContrastOnTheBoardsColour) {
    Start(true);
    ZRText* light = MakeText(Board("Kellerbach"));
    ZRText* dark = MakeText(Board("Westhafen", 1, 0.1));
    // One frame for each of the two texts, as only one is drawn a frame.
    Frame();
    Frame();
    for (ZRText* t : {light, dark}) {
        const Texture& tex = *t->Mat()->GetTexture();
        // A pixel near the corner, outside the window searched below, stands for the board's plain
        // colour.
        Rgba8 corner = tex.GetPixel(2, 2);
        // Counts pixels whose red is more than 100 away from the board's, in either direction, so
        // dark letters on light and light letters on dark both pass. The window holds 176 x 32 =
        // 5632 pixels, of which over 300 must differ.
        int differing = 0;
        for (int y = 16; y < 48; ++y)
            for (int x = 40; x < 216; ++x) differing += std::abs(tex.GetPixel(x, y).r - corner.r) > 100;
        EXPECT_GT(differing, 300) << t->Text;
    }
    EXPECT_GT(light->Mat()->GetTexture()->GetPixel(2, 2).r, 240);
    EXPECT_LT(dark->Mat()->GetTexture()->GetPixel(2, 2).r, 40);
}

TEST_F(WorldTexts, AScaleOfTwoIsTwiceTheTemplatesSizeWhateverItWasBefore) {
    Start(false);
    ZRText* text = MakeText(Board("Marlow", 3));
    EXPECT_EQ(text->GetTransform().LocalScale(), Vec3(3));
    // Going from 3 to 2 must give 2; a scale multiplied onto the current one would give 6.
    text->DeSerializeCustom(Board("Marlow", 2));
    EXPECT_EQ(text->GetTransform().LocalScale(), Vec3(2));
    // Round trip of the map data.
    JsonValue back = text->SerializeCustom();
    EXPECT_EQ(back.At(0).AsString(), "Marlow");
    EXPECT_EQ(back.At(1).AsInt(), 48);
    EXPECT_FLOAT_EQ(back.At(3).AsFloat(), 2);
    // Data that is not a board's reads as the defaults.
    text->DeSerializeCustom(JsonValue(int32_t{7}));
    EXPECT_EQ(text->Text, "");
    EXPECT_EQ(text->FontSize, 24);
    EXPECT_EQ(text->GetTransform().LocalScale(), Vec3(1));
}

// A board that goes before its turn at the end of the frame loses its turn, and so does every
// text of a manager switched off while one waits: the next texts still go.
TEST_F(WorldTexts, ABoardGoneOrAManagerSwitchedOffBeforeTheDrawingFreesTheManager) {
    Start(false);
    ZRText* gone = MakeText(Board("Gone"));
    ZRText* next = MakeText(Board("Next"));
    // Acts in the late frame, when the manager has taken a text but not yet drawn it; IsBusy marks
    // that gap.
    struct Hider : Component {
        Ref<SceneObject> target;
        void OnLateFrame() override {
            if (target && ZRTextManager::Instance()->IsBusy()) target->SetActive(false);
        }
    };
    scene->CreateObject("hider")->AddComponent<Hider>()->target = gone->Object();
    Frame();
    EXPECT_FALSE(manager->IsBusy());
    // The lost turn is not counted, nor is it passed on within the same frame: the second text is
    // drawn in the next one.
    EXPECT_EQ(manager->Rendered(), 0);
    // The board takes on the text's own material only once it has been drawn.
    EXPECT_NE(gone->Board->SharedMaterial(0), gone->Mat());
    Frame();
    EXPECT_EQ(manager->Rendered(), 1);
    EXPECT_EQ(next->Board->SharedMaterial(0), next->Mat());

    ZRText* late = MakeText(Board("Late"));
    struct Switcher : Component {
        void OnLateFrame() override {
            if (ZRTextManager::Instance()->IsBusy()) ZRTextManager::Instance()->SetEnabled(false);
        }
    };
    auto* switcher = scene->CreateObject("switcher")->AddComponent<Switcher>();
    Frame();
    EXPECT_FALSE(manager->IsBusy());
    EXPECT_EQ(manager->Rendered(), 1);
    // Has to come before the manager is enabled again, or the switcher would turn it off at the
    // next waiting text.
    switcher->SetEnabled(false);
    manager->SetEnabled(true);
    // The earlier request was dropped with the switch-off, so the text must ask anew.
    late->DeSerializeCustom(Board("Late"));
    Frame();
    EXPECT_EQ(manager->Rendered(), 2);
}

TEST_F(WorldTexts, EffectTriggersSwitchOnlyTheirEffectAndOnlyForTheTaggedCollider) {
    Start(false);
    ZREffectManager* effects = ZREffectManager::Instance();
    ASSERT_NE(effects, nullptr);
    SceneObject* rain = effects->Effects.at(WorldTextsAndEffects::kRain).Get();
    ASSERT_FALSE(rain->ActiveSelf());
    SceneObject* o = Instantiate(ZRAssetPrefabs::Make(*ZRAssetTemplates::Find(ZRAssetTemplates::kEffectTrigger)), *scene);
    auto* trigger = o->GetComponent<ZREffectTrigger>();
    ASSERT_NE(trigger, nullptr);
    SceneObject* tagged = scene->CreateObject("cab");
    tagged->SetTag(ZREffectTrigger::kTriggerTag);
    auto* cab = tagged->AddComponent<BoxCollider>(Vec3(1));
    // Same box as the cab's but without the tag, so the tag alone decides.
    auto* other = scene->CreateObject("car")->AddComponent<BoxCollider>(Vec3(1));

    // The trigger's custom data: 1 or 0 for on or off, then the effect's number.
    auto data = [](int32_t on, int32_t number) {
        JsonValue l = JsonValue::MakeList();
        l.Add(on);
        l.Add(number);
        return l;
    };
    trigger->DeSerializeCustom(data(1, 0));
    // Called directly, so no physics step or overlap is needed.
    trigger->OnTriggerBegin(*other);
    EXPECT_FALSE(rain->ActiveSelf());
    trigger->OnTriggerBegin(*cab);
    EXPECT_TRUE(rain->ActiveSelf());
    trigger->DeSerializeCustom(data(1, 5));  // no such effect
    trigger->OnTriggerBegin(*cab);
    EXPECT_TRUE(rain->ActiveSelf());
    trigger->DeSerializeCustom(data(0, 0));
    EXPECT_EQ(trigger->SerializeCustom().At(0).AsInt(), 0);
    trigger->OnTriggerBegin(*cab);
    EXPECT_FALSE(rain->ActiveSelf());
    // The rain is off by now and the call asks for on, so a negative number that reached it would
    // show.
    effects->ActivateEffect(-1, true);
    EXPECT_FALSE(rain->ActiveSelf());
}

}  // namespace
}  // namespace world_test
