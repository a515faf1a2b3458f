/*
 * Checks mixing, playback time and clip encoding without sound hardware, by putting a null device
 * behind the mixer. Sources play clips of one constant level, so the first mixed sample equals the
 * sum of the gains times the levels and can be worked out by hand. MixOne asks the mixer for
 * output directly, while stepping the runtime is what lets playing time pass. The clip tests at
 * the end need no runtime and look at the samples themselves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace {
using namespace platform;

// A clip that holds one level, so mixed output shows the gain directly.
std::shared_ptr<AudioClip> Level(float value, float seconds) {
    // The frame count is cut to a whole number: 0.5 s gives 22050 samples.
    return std::make_shared<AudioClip>("level", 44100, 1,
                                       std::vector<float>(static_cast<size_t>(seconds * 44100), value));
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The runtime takes ownership of the mixer; the fixture keeps a borrowed pointer that is
        // valid as long as the runtime lives.
        audio = &runtime.Provide<Audio>(std::make_unique<Audio>(std::make_unique<NullAudioDevice>()));
        runtime.Scenes().Register("Test", [](Scene&) {});
        runtime.Scenes().Load("Test");
        runtime.StepFrames(1);
    }
    AudioSource* Source(std::shared_ptr<AudioClip> clip, const Vec3& at = Vec3(0)) {
        SceneObject* o = runtime.Scenes().Active()->CreateObject("Source");
        o->GetTransform().SetPosition(at);
        return o->AddComponent<AudioSource>(std::move(clip));
    }
    float MixOne() {
        // Room for 64 frames of two interleaved channels. Any sample would do for a flat clip, so
        // the first is returned.
        float out[2 * 64];
        audio->Mix(out, 64);
        return out[0];
    }
    Runtime runtime;
    Audio* audio = nullptr;
};

TEST_F(AudioTest, OutputIsTheClipTimesSourceAndGlobalVolumeAndSilentWhilePaused) {
    AudioSource* s = Source(Level(0.8f, 2));
    s->SetVolume(0.5f);
    audio->SetVolume(0.5f);
    s->Play();
    EXPECT_FALSE(audio->HasDevice());
    // 0.8 from the clip x 0.5 from the source x 0.5 overall = 0.2.
    EXPECT_NEAR(MixOne(), 0.2f, 1e-5);

    float before = s->Time();
    audio->SetPaused(true);
    EXPECT_EQ(MixOne(), 0);
    runtime.StepSeconds(0.5f);
    EXPECT_EQ(s->Time(), before);  // held where it was
    EXPECT_TRUE(s->IsPlaying());
    audio->SetPaused(false);
    EXPECT_NEAR(MixOne(), 0.2f, 1e-5);

    // A paused source stops counting as playing, whereas a muted one goes on playing in silence.
    s->Pause();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(MixOne(), 0);
    s->UnPause();
    s->SetMute(true);
    EXPECT_EQ(MixOne(), 0);
    EXPECT_TRUE(s->IsPlaying());
}

TEST_F(AudioTest, NullDeviceAdvancesSourcesInRealTimeSoClipsEnd) {
    AudioSource* once = Source(Level(0.1f, 0.5f));
    AudioSource* looped = Source(Level(0.1f, 0.5f));
    AudioSource* fast = Source(Level(0.1f, 1.0f));
    looped->SetLoop(true);
    fast->SetPitch(2);
    once->Play();
    looped->Play();
    fast->Play();
    runtime.StepSeconds(0.4f);
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_NEAR(once->Time(), 0.4f, 0.02f);
    EXPECT_TRUE(fast->IsPlaying());
    // At 0.6 s the looped clip of 0.5 s has wrapped round once and stands at 0.1.
    runtime.StepSeconds(0.2f);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_FALSE(fast->IsPlaying());  // twice the speed: 1 s of clip in 0.5 s
    EXPECT_TRUE(looped->IsPlaying());
    EXPECT_NEAR(looped->Time(), 0.1f, 0.02f);
    EXPECT_EQ(audio->PlayingCount(), 1);
}

TEST_F(AudioTest, SpatialSourcesFadeWithDistanceFromTheListener) {
    SceneObject* ear = runtime.Scenes().Active()->CreateObject("Ear");
    ear->AddComponent<AudioListener>();
    AudioSource* s = Source(Level(1, 1), {0, 0, 10});
    s->SetLoop(true);
    s->SetSpatialBlend(1);
    s->SetDistances(1, 50);
    s->Play();
    // The source is 10 away with a near distance of 1, which gives a gain of 1 / 10.
    EXPECT_NEAR(MixOne(), 0.1f, 1e-5);
    s->SetSpatialBlend(0.5f);
    // Half flat and half spatial: 0.5 x 1 + 0.5 x 0.1 = 0.55.
    EXPECT_NEAR(MixOne(), 0.55f, 1e-5);
    s->SetSpatialBlend(1);
    s->Object()->GetTransform().SetPosition({0, 0, 60});
    // Beyond the far distance of 50 the gain is exactly 0 and not a faint 1 / 60.
    EXPECT_EQ(MixOne(), 0);
}

TEST_F(AudioTest, OneShotsPlayOverTheClipAndDeactivationStopsEverything) {
    AudioSource* s = Source(Level(0.25f, 1));
    s->SetLoop(true);
    s->Play();
    s->PlayOneShot(Level(0.5f, 0.1f), 0.5f);
    // The loop's 0.25 plus the one-shot's 0.5 x 0.5 make 0.5. The one-shot lasts 0.1 s, so after
    // 0.2 s the loop is heard alone.
    EXPECT_NEAR(MixOne(), 0.5f, 1e-5);
    runtime.StepSeconds(0.2f);
    EXPECT_NEAR(MixOne(), 0.25f, 1e-5);
    s->Object()->SetActive(false);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(audio->PlayingCount(), 0);
}

TEST(AudioClipTest, WavRoundTripKeepsTheSamplesAndBadFilesReadAsNothing) {
    auto clip = ClipSynth::Chime();
    auto back = AudioClip::DecodeWav(clip->EncodeWav());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->SampleRate(), clip->SampleRate());
    ASSERT_EQ(back->FrameCount(), clip->FrameCount());
    // Every 997th sample is enough of a spread; the tolerance is about two steps of a 16-bit
    // sample.
    for (int i = 0; i < clip->FrameCount(); i += 997) EXPECT_NEAR(back->Samples()[i], clip->Samples()[i], 1.0 / 16000);

    auto bytes = clip->EncodeWav();
    // A plain WAV header takes 44 bytes, so 30 bytes end inside it.
    bytes.resize(30);
    EXPECT_EQ(AudioClip::DecodeWav(bytes), nullptr);
    EXPECT_EQ(AudioClip::DecodeWav({'R', 'I', 'F', 'F'}), nullptr);
    EXPECT_EQ(AudioClip::LoadWav("/nonexistent.wav"), nullptr);
}

TEST(AudioClipTest, LoopingSoundsJoinWithoutAClick) {
    for (auto clip : {ClipSynth::EngineHum(), ClipSynth::Horn()}) {
        const auto& s = clip->Samples();
        // Keeps front and back valid and gives the step search enough samples to mean something.
        ASSERT_GT(s.size(), 100u);
        float largestStep = 0;
        for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        // The jump from the last sample back to the first is no bigger than any step inside.
        EXPECT_LE(std::abs(s.front() - s.back()), largestStep * 1.01f) << clip->Name();
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::abs(v));
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(peak, 0.2f);
    }
}

TEST_F(AudioTest, EachGroupsVolumeScalesOnlyItsOwnSources) {
    AudioSource* effect = Source(Level(0.4f, 2));
    effect->Play();
    audio->SetGroupVolume(AudioGroup::Music, 0.25f);
    EXPECT_NEAR(MixOne(), 0.4f, 1e-5);  // effects by default
    effect->SetGroup(AudioGroup::Music);
    EXPECT_NEAR(MixOne(), 0.1f, 1e-5);
    audio->SetGroupVolume(AudioGroup::Music, 3);  // clamped
    EXPECT_EQ(audio->GroupVolume(AudioGroup::Music), 1);
    audio->SetGroupVolume(AudioGroup::Effects, 0);
    // The source now belongs to Music, whose volume was clamped to 1, so silencing Effects leaves
    // its 0.4 as it was.
    EXPECT_NEAR(MixOne(), 0.4f, 1e-5);
}

}  // namespace
