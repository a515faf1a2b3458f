/*
 * Checks Stats and Profile, which are views over a shared JsonValue dictionary: writes through the
 * view change the dictionary, and changes to the dictionary show through the view. Whole-number
 * statistics are stored multiplied by the StatsFactor setting and divided again when read. That
 * setting is shared by the whole process, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <limits>

#include "data/Profile.h"
#include "data/SaveSettings.h"
#include "data/Stats.h"
#include "platform/log/Log.h"

using platform::JsonType;
using platform::JsonValue;

namespace {

class ProfileStats : public ::testing::Test {
protected:
    ProfileStats() { SaveSettings::Reset(); }
    ~ProfileStats() override { SaveSettings::Reset(); }
    // Read at each call, so expected values follow the setting in force.
    int32_t F() const { return SaveSettings::Current().StatsFactor; }
};

TEST_F(ProfileStats, WholeNumbersAreStoredScaledAndReadBack) {
    struct Row {
        const char* key;
        void (Stats::*set)(int32_t);
        int32_t (Stats::*get)() const;
    };
    const Row rows[] = {{"distance", &Stats::SetDistance, &Stats::Distance},
                        {"jobs", &Stats::SetJobs, &Stats::Jobs},
                        {"time", &Stats::SetPlayTime, &Stats::PlayTime},
                        {"vid", &Stats::SetVehicleId, &Stats::VehicleId}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        Stats s(JsonValue::MakeDict());
        (s.*row.set)(123);
        EXPECT_EQ(s.Dict().Get(row.key).AsInt(), 123 * F());
        EXPECT_EQ((s.*row.get)(), 123);
        // A stored value that is not a multiple of F truncates toward zero.
        JsonValue view = s.Dict();
        // Writing through this second handle reaches the record in s. With F above 2, (-3 * F - 2)
        // / F gives -3, where rounding down would give -4.
        view.Set(row.key, int64_t{-3} * F() - 2);
        EXPECT_EQ((s.*row.get)(), -3);
    }
    Stats s(JsonValue::MakeDict());
    s.SetFuel(2.5f);
    EXPECT_FLOAT_EQ(s.Fuel(), 2.5f);
}

TEST_F(ProfileStats, ScalingClampsInsteadOfWrapping) {
    Stats s(JsonValue::MakeDict());
    s.SetDistance(std::numeric_limits<int32_t>::max());
    // The product does not fit in 32 bits and stops at the maximum. Reading divides that by the
    // factor, so the sign survives but the original number does not.
    EXPECT_EQ(s.Dict().Get("distance").AsInt(), std::numeric_limits<int32_t>::max());
    EXPECT_GT(s.Distance(), 0);
    s.SetDistance(std::numeric_limits<int32_t>::min());
    EXPECT_LT(s.Distance(), 0);
}

TEST_F(ProfileStats, StatDictUnscalesWholeNumbersOnly) {
    JsonValue d = JsonValue::MakeDict();
    d.Set("distance", int64_t{5} * F());
    d.Set("fuel", 2.5);
    d.Set("vid", static_cast<int32_t>(3 * F()));
    // The result is a separate dictionary, with integers divided by the factor whether they were
    // set as 32 or 64 bits wide, and the fractional fuel passed through.
    JsonValue out = Stats(d).StatDict();
    EXPECT_EQ(out.Get("distance").Type(), JsonType::Int);
    EXPECT_EQ(out.Get("distance").AsInt(), 5);
    EXPECT_EQ(out.Get("vid").AsInt(), 3);
    EXPECT_DOUBLE_EQ(out.Get("fuel").AsDouble(), 2.5);
    EXPECT_EQ(d.Get("distance").AsLong(), 5 * F());  // the record itself is untouched
}

TEST_F(ProfileStats, FactorAndDigestTextAreSettings) {
    platform::Log::SetEchoToStderr(false);
    SaveSettings& s = SaveSettings::Current();
    // A factor of 0 could not be divided by, and the three-character digest text is refused too;
    // each setting keeps its default.
    s.Apply(platform::JsonParse(R"({"statsFactor": 0, "digestText": "abc"})").value);
    EXPECT_EQ(s.StatsFactor, SaveSettings::kDefaultStatsFactor);
    EXPECT_EQ(s.DigestText, SaveSettings::kDefaultDigestText);
    s.Apply(platform::JsonParse(R"({"statsFactor": 3, "digestText": "Zz"})").value);
    platform::Log::SetEchoToStderr(true);
    EXPECT_EQ(s.DigestText, "Zz");
    Stats st(JsonValue::MakeDict());
    st.SetJobs(4);
    // 4 jobs times the new factor of 3.
    EXPECT_EQ(st.Dict().Get("jobs").AsInt(), 12);
}

TEST_F(ProfileStats, ProfileFieldsReadLeniently) {
    JsonValue dict = JsonValue::MakeDict();
    // The profile shares dict, so the test can change members behind its back and read them
    // through p.
    Profile p(dict);
    EXPECT_EQ(p.ID(), 0);  // missing "id" is 0, not the new profile's -1
    EXPECT_EQ(p.Name(), std::nullopt);
    dict.Set("savekey", int64_t{5});
    EXPECT_EQ(p.SaveKey(), std::nullopt);
    p.SetUniqueId("u-1");
    p.SetSaved(true);
    p.SetStatSerial(9);
    EXPECT_EQ(p.UniqueId(), std::string("u-1"));
    EXPECT_TRUE(p.Saved());
    EXPECT_EQ(p.StatSerial(), 9);
    dict.Set("saved", int64_t{0});
    EXPECT_FALSE(p.Saved());
}

TEST_F(ProfileStats, StatsListIsCreatedOnDemandAndRemovedByIdentity) {
    Profile p(JsonValue::MakeDict());
    EXPECT_EQ(p.GetNextStats(), std::nullopt);
    // The call above returned nothing but left an empty list in the profile.
    EXPECT_TRUE(p.Dict().Get("stats").IsList());

    Stats first = p.AddStats();
    Stats second = p.AddStats();
    first.SetDistance(10);
    second.SetDistance(10);  // equal contents
    ASSERT_TRUE(p.GetNextStats().has_value());
    // The next record is the one added last.
    EXPECT_TRUE(p.GetNextStats()->Dict().IsSame(second.Dict()));
    // Both records hold the same distance, so a comparison by content could remove the wrong one;
    // the check below expects first to remain.
    p.RemoveStats(second);
    ASSERT_EQ(p.Stats().Size(), 1u);
    EXPECT_TRUE(p.Stats().At(0).IsSame(first.Dict()));
}

}  // namespace
