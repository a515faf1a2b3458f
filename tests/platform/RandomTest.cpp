/*
 * Checks that a seed fixes the whole sequence of draws and that each kind of draw stays within its
 * bounds.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/random/Random.h"

using platform::Random;

namespace {

// Interleaves the three kinds of draw 20 times, 60 numbers in all, so that the kinds are also
// compared in combination.
std::vector<double> Draws(Random& r) {
    std::vector<double> out;
    for (int i = 0; i < 20; ++i) {
        out.push_back(r.Value());
        out.push_back(r.Range(-5.0f, 5.0f));
        out.push_back(r.RangeInt(0, 1000));
    }
    return out;
}

}  // namespace

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(7);
    b.Seed(42);
    EXPECT_EQ(Draws(a), Draws(b));
    Random c(43);
    // The draws above moved a along. Without a new seed it would differ from c even if both seeds
    // gave the same sequence.
    a.Seed(42);
    EXPECT_NE(Draws(a), Draws(c));

    Random::Shared().Seed(9);
    auto first = Draws(Random::Shared());
    Random::Shared().Seed(9);
    EXPECT_EQ(Draws(Random::Shared()), first);
}

TEST(Random, DrawsStayInTheirRanges) {
    Random r(1);
    std::set<int> ints;
    for (int i = 0; i < 2000; ++i) {
        float v = r.Value();
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
        float f = r.Range(2.0f, 3.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 3.0f);
        int n = r.RangeInt(-2, 3);
        EXPECT_GE(n, -2);
        EXPECT_LT(n, 3);
        ints.insert(n);
    }
    EXPECT_EQ(ints.size(), 5u);  // every value of the range turns up
    EXPECT_EQ(r.Range(4.0f, 4.0f), 4.0f);
    EXPECT_EQ(r.RangeInt(5, 5), 5);
    // With an empty or reversed range the first argument comes back.
    EXPECT_EQ(r.RangeInt(5, 1), 5);
}
