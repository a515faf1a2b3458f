/*
 * Checks the static helpers of KVTools in groups: dictionary getters, digest, base64 and
 * encryption, geometry, hierarchy search, collision ignoring, one-shot audio and the device text.
 * Pure helpers are fed fixed inputs and compared with known results. Tests that need scene
 * objects, physics or a renderer build a platform::Runtime first, which lives until the test ends.
 * The log echo and the LocalPlayer singleton outlive a test, so the tests that change them put
 * them back at their end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/KVTools.h"
#include "data/LocalPlayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/device/DeviceInfo.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererFactory.h"
#include "platform/log/Log.h"

using platform::JsonValue;
using platform::Vec3;

namespace {

// One stored value with the answer expected from each getter. In asString, nullopt means a value
// was there but was not a text.
struct GetterRow {
    const char* name;
    JsonValue value;  // stored under "k"; a null JsonValue with missing=true means no key
    bool missing;
    int32_t asInt;
    int64_t asLong;
    float asFloat;
    bool asBool;
    std::optional<std::string> asString;
};

TEST(KVToolsGetters, EveryValueKindThroughEveryGetter) {
    // 2^32 + 1 has 1 in its low 32 bits, so GetDictInt must cut a wide integer down to 1. A text
    // too large for 32 bits is treated differently and reads as 0.
    const int64_t big = (int64_t{1} << 32) + 1;
    const std::optional<std::string> none;
    // The kinds do not convert freely. An int32 7 reads as 0.0f through the float getter although
    // an int64 converts, and 2.5f reads as integer 0, not 2. Nonzero integers and the text "TRUE"
    // are true, but 2.5f, "12" and "yes" are false.
    const GetterRow rows[] = {
        {"int32", JsonValue(int32_t{7}), false, 7, 7, 0.0f, true, none},
        {"int64 wide", JsonValue(big), false, 1, big, static_cast<float>(big), true, none},
        {"int64 zero", JsonValue(int64_t{0}), false, 0, 0, 0.0f, false, none},
        {"float", JsonValue(2.5f), false, 0, 0, 2.5f, false, none},
        {"double 5.0", JsonValue(5.0), false, 0, 0, 5.0f, false, none},
        {"text 12", JsonValue("12"), false, 12, 12, 12.0f, false, std::string("12")},
        {"text beyond 32 bits", JsonValue("99999999999"), false, 0, 99999999999, 99999999999.0f, false,
         std::string("99999999999")},
        {"text 2.5", JsonValue("2.5"), false, 0, 0, 2.5f, false, std::string("2.5")},
        {"text TRUE", JsonValue("TRUE"), false, 0, 0, 0.0f, true, std::string("TRUE")},
        {"text yes", JsonValue("yes"), false, 0, 0, 0.0f, false, std::string("yes")},
        {"bool", JsonValue(true), false, 0, 0, 0.0f, true, none},
        {"null", JsonValue(), false, 0, 0, 0.0f, false, none},
        {"list", JsonValue::MakeList(), false, 0, 0, 0.0f, false, none},
        {"missing key", JsonValue(), true, 0, 0, 0.0f, false, std::string()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        JsonValue dict = JsonValue::MakeDict();
        // A stored null and an absent key must stay distinct: GetDictString gives nullopt for the
        // first and an empty string for the second.
        if (!row.missing) dict.Set("k", row.value);
        EXPECT_EQ(KVTools::GetDictInt("k", dict), row.asInt);
        EXPECT_EQ(KVTools::GetDictLong("k", dict), row.asLong);
        EXPECT_FLOAT_EQ(KVTools::GetDictFloat("k", dict), row.asFloat);
        EXPECT_EQ(KVTools::GetDictBool("k", dict), row.asBool);
        EXPECT_EQ(KVTools::GetDictString("k", dict), row.asString);
    }
}

// A text or a null in place of the dictionary gives the same answers as a dictionary without the
// key, including the empty string rather than nullopt.
TEST(KVToolsGetters, AbsentDictionaryReadsAsFallbacks) {
    JsonValue notADict("text");
    EXPECT_EQ(KVTools::GetDictInt("k", notADict), 0);
    EXPECT_EQ(KVTools::GetDictLong("k", JsonValue()), 0);
    EXPECT_EQ(KVTools::GetDictFloat("k", JsonValue()), 0.0f);
    EXPECT_FALSE(KVTools::GetDictBool("k", JsonValue()));
    EXPECT_EQ(KVTools::GetDictString("k", JsonValue()), std::string());
}

TEST(KVToolsCrypto, KnownAnswers) {
    auto md5 = KVTools::GetMD5("abc");
    ASSERT_EQ(md5.size(), 16u);
    EXPECT_EQ(KVTools::GetBase64(md5), "kAFQmDzST7DWlj99KOF/cg==");
    // This variant writes '~' where base64 has '/', and keeps the '=' padding. Three 0xFF bytes
    // split into four 6-bit groups of 63, the index of '/', hence four '~' on the next line.
    EXPECT_EQ(KVTools::GetBase64dux(md5), "kAFQmDzST7DWlj99KOF~cg==");
    EXPECT_EQ(KVTools::GetBase64dux({0xFF, 0xFF, 0xFF}), "~~~~");
    EXPECT_EQ(KVTools::GetBytes("Zm9v"), (KVTools::Bytes{'f', 'o', 'o'}));
    // One character outside the alphabet fails the whole decode; the three bytes before it are not
    // returned.
    EXPECT_EQ(KVTools::GetBytes("Zm9v!"), std::nullopt);
    // PBKDF2-HMAC-SHA1 (1000 rounds) key and iv, AES-256-CBC with PKCS#7, as another tool computes it.
    KVTools::Bytes salt{'s', 'a', 'l', 't', 's', 'a', 'l', 't'};
    // The 14 characters are padded with two bytes to one 16-byte block, which base64 turns into 24
    // characters. Salt, rounds, key size and padding must all stay as they are for this text to
    // match.
    EXPECT_EQ(KVTools::Encrypt(std::string_view("Haul the load."), "hunter2", salt),
              std::string("aKrFLaSSyav0aR92eWioSw=="));
    EXPECT_EQ(KVTools::Decrypt(std::string_view("aKrFLaSSyav0aR92eWioSw=="), "hunter2", salt),
              std::string("Haul the load."));
}

TEST(KVToolsCrypto, FailedDecryptGivesNoTextAndNeverLogsThePassword) {
    // The capture must exist before the first Decrypt call to count its message. Turning the echo
    // off only keeps expected failures out of the test output; the capture still receives them.
    platform::LogCapture log;
    platform::Log::SetEchoToStderr(false);
    KVTools::Bytes salt{'s', 'a', 'l', 't', 's', 'a', 'l', 't'};
    EXPECT_EQ(KVTools::Decrypt(std::string_view("aKrFLaSSyav0aR92eWioSw=="), "wrong-pass", salt), std::nullopt);
    EXPECT_EQ(KVTools::Decrypt(std::string_view("not base64!"), "wrong-pass", salt), std::nullopt);
    platform::Log::SetEchoToStderr(true);
    EXPECT_EQ(log.Count("Decrypt failed"), 2);
    EXPECT_FALSE(log.Contains("wrong-pass"));
}

TEST(KVToolsGeometry, ProjectileSpeedReachesTheTarget) {
    const Vec3 origin(1, 2, 3), target(31, 7, 43);  // 50 m away, 5 m up
    const float g = 9.81f;
    Vec3 v = KVTools::GetProjectileSpeed(target, origin, 35.0f, g);
    float horizontal = std::hypot(v.x, v.z);
    // Horizontal speed is constant, so t is the time needed to cover the 50 m. At 35 degrees it is
    // about 20.2 m/s, giving t of about 2.47 s; the climb of 35 m less the 30 m lost to gravity
    // leaves the 5 m wanted.
    float t = 50.0f / horizontal;
    EXPECT_NEAR(v.y * t - 0.5f * g * t * t, 5.0f, 0.01f);
    // The launch direction must still be the requested angle: only the speed is solved for.
    EXPECT_NEAR(KVTools::ElevationAngle(origin + v, origin), 35.0f, 0.01f);
}

TEST(KVToolsGeometry, ProjectileFallbacks) {
    struct Row {
        const char* name;
        Vec3 target;
        float angle;
        Vec3 expected;
    };
    // In the ballistic formula, distance * tan(angle) - height is 10 - 20 = -10 in the first row
    // and 0 in the second, so no speed can hit the target. The expected fallback is a speed of 2
    // along the aiming direction, or zero when target and origin coincide.
    const Row rows[] = {
        {"above the aiming line", {10, 20, 0}, 45, Vec3(1, 1, 0) * (2.0f / std::sqrt(2.0f))},
        {"on the aiming line", {10, 0, 0}, 0, {2, 0, 0}},
        {"at the origin", {0, 0, 0}, 30, {0, 0, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Vec3 v = KVTools::GetProjectileSpeed(row.target, {0, 0, 0}, row.angle);
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
        EXPECT_NEAR(v.x, row.expected.x, 1e-4f);
        EXPECT_NEAR(v.y, row.expected.y, 1e-4f);
        EXPECT_NEAR(v.z, row.expected.z, 1e-4f);
    }
}

TEST(KVToolsGeometry, AnglesArcsDistancesRotations) {
    EXPECT_NEAR(KVTools::ElevationAngle({10, -10, 0}, {0, 0, 0}), -45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(KVTools::cDistanceSq(0, 0, 3, 4), 25.0f);
    Vec3 p0(0, 0, 0), p1(4, 0, 0), c(2, 4, 0);
    // The ends come first and the control point last. At 0.5 the weights are 0.25, 0.25 and 0.5,
    // so x = 0.25 * 4 + 0.5 * 2 = 2 and y = 0.5 * 4 = 2.
    Vec3 mid = KVTools::GetQuadradicBezierArc(p0, p1, c, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 2.0f);
    EXPECT_FLOAT_EQ(mid.y, 2.0f);
    EXPECT_EQ(KVTools::GetQuadradicBezierArc(p0, p1, c, 1.0f), p1);
    EXPECT_EQ(KVTools::RotateLeft(0x80000001u, 1), 0x00000003u);
    EXPECT_EQ(KVTools::RotateRight(0x00000001u, 1), 0x80000000u);
    // The count is taken modulo 32, so 33 acts as 1, and a negative count turns the other way.
    EXPECT_EQ(KVTools::RotateLeft(0x12345678u, 33), KVTools::RotateLeft(0x12345678u, 1));
    EXPECT_EQ(KVTools::RotateLeft(0x12345678u, -4), KVTools::RotateRight(0x12345678u, 4));
    int a = 1, b = 2, c2 = 3;
    std::vector<int*> entries{&a, &b, nullptr, &c2};
    // Counting stops at the first null: the answer is 2 although three entries are set.
    EXPECT_EQ(KVTools::GetArrayLength(entries), 2);
}

TEST(KVToolsHierarchy, SearchesDepthFirstAndWalksParents) {
    platform::Runtime runtime;
    auto& scene = runtime.Scenes().Persistent();
    platform::SceneObject* root = scene.CreateObject("root");
    platform::SceneObject* branch = root->CreateChild("branch");
    platform::SceneObject* deep = branch->CreateChild("target");
    platform::SceneObject* direct = root->CreateChild("target");
    platform::SceneObject* other = scene.CreateObject("other");

    // Both objects are called "target". The deep search enters branch before it looks at root's
    // second child, so the grandchild wins; without recursion only direct children are compared.
    EXPECT_EQ(KVTools::FindChildTransform("target", &root->GetTransform(), true), &deep->GetTransform());
    EXPECT_EQ(KVTools::FindChildTransform("target", &root->GetTransform(), false), &direct->GetTransform());
    EXPECT_EQ(KVTools::FindChildTransform("nothing", &root->GetTransform(), true), nullptr);
    EXPECT_EQ(KVTools::GetRootTransform(&deep->GetTransform()), &root->GetTransform());
    // A transform counts as its own parent here.
    EXPECT_TRUE(KVTools::IsParentTransform(&deep->GetTransform(), &deep->GetTransform()));
    EXPECT_TRUE(KVTools::IsParentTransform(&deep->GetTransform(), &root->GetTransform()));
    EXPECT_FALSE(KVTools::IsParentTransform(&deep->GetTransform(), &direct->GetTransform()));

    other->GetTransform().SetPosition({10, 5, 0});
    KVTools::LookAtTarget(root->GetTransform(), other->GetTransform());
    Vec3 f = root->GetTransform().Forward();
    // The target is 5 units higher, yet forward stays level: the object turns towards it without
    // tilting.
    EXPECT_NEAR(f.x, 1.0f, 1e-4f);
    EXPECT_NEAR(f.y, 0.0f, 1e-4f);
}

TEST(KVToolsHierarchy, IgnoreCollisionCoversEnabledCollidersBelow) {
    platform::Runtime runtime;
    platform::PhysicsWorld& world = platform::PhysicsWorld::Require(runtime);
    auto& scene = runtime.Scenes().Persistent();
    auto* other = scene.CreateObject("other")->AddComponent<platform::BoxCollider>();
    platform::SceneObject* truck = scene.CreateObject("truck");
    auto* body = truck->AddComponent<platform::BoxCollider>();
    auto* wheel = truck->CreateChild("wheel")->AddComponent<platform::BoxCollider>();
    auto* off = truck->CreateChild("off")->AddComponent<platform::BoxCollider>();
    off->SetEnabled(false);

    // The last argument decides whether colliders on child objects are included, so the wheel
    // stays unaffected until the next call.
    KVTools::IgnoreCollision(*truck, *other, true, false);
    EXPECT_TRUE(world.IsCollisionIgnored(*body, *other));
    EXPECT_FALSE(world.IsCollisionIgnored(*wheel, *other));
    KVTools::IgnoreCollision(*truck, *other, true, true);
    EXPECT_TRUE(world.IsCollisionIgnored(*wheel, *other));
    // A disabled collider is passed over even when children are included.
    EXPECT_FALSE(world.IsCollisionIgnored(*off, *other));
    KVTools::IgnoreCollision(*truck, *other, false, true);
    EXPECT_FALSE(world.IsCollisionIgnored(*body, *other));
    EXPECT_FALSE(world.IsCollisionIgnored(*wheel, *other));
}

TEST(KVToolsAudio, OneShotPlaysAtTheEffectsVolume) {
    LocalPlayer::ResetInstance();
    platform::Runtime runtime;
    LocalPlayer::Instance().SoundFxVolume = 0.3f;
    auto* source = runtime.Scenes().Persistent().CreateObject("speaker")->AddComponent<platform::AudioSource>();
    KVTools::PlayOneShot(*source, platform::ClipSynth::Tone(440, 0.1f));
    // PlayOneShot sets the volume on the source itself, so the value can be read back after the
    // call.
    EXPECT_FLOAT_EQ(source->Volume(), 0.3f);
    LocalPlayer::ResetInstance();
}

}  // namespace

TEST(KVToolsDevice, DescriptionIsTheModelThenTheGraphicsDevice) {
    platform::Runtime runtime;
    std::string bare = KVTools::GetDeviceDescription();
    EXPECT_EQ(bare, platform::DeviceInfo::ModelName() + ", none");  // no renderer yet
    EXPECT_FALSE(platform::DeviceInfo::ModelName().empty());

    std::string error;
    auto renderer = platform::RendererFactory::Offscreen(64, 64, error);
    ASSERT_TRUE(renderer) << error;
    // Ownership of the renderer moves to the runtime here, and the graphics device name changes
    // from "none" as a result.
    runtime.Provide<platform::Renderer>(std::move(renderer));
    std::string described = KVTools::GetDeviceDescription();
    std::string device = platform::DeviceInfo::GraphicsDeviceName();
    // Without this check the comparison below would also pass if both sides still said "none".
    EXPECT_NE(device, "none");
    EXPECT_EQ(described, platform::DeviceInfo::ModelName() + ", " + device);
}
