/*
 * Checks how jobs and their offers are read from JSON lists and looked up afterwards. List items
 * are taken by position, and an item that is absent or of the wrong type falls back to its default
 * without spoiling the others. Offers keep the order in which they were added and can be found by
 * position or by destination index, with null for no match. The tests need no runtime or scene.
 */
#include <gtest/gtest.h>

#include "data/Job.h"
#include "data/JobDestination.h"
#include "platform/json/Json.h"

namespace {

platform::JsonValue Parse(const char* text) { return platform::JsonParse(text).value; }

TEST(JobRecords, ListFormsReadWhatTheyHoldAndDefaultsForTheRest) {
    struct Case {
        const char* list;
        int32_t id, cargo;
        const char* name;
        int32_t weight;
        bool light;
        int32_t trailer, kind;
    };
    // In the mistyped row the string "9", the number 44, 1000.5, true and null all give defaults,
    // while 12 and 4 are kept. 4294967297 is 2^32 + 1, so its low 32 bits are 1. An object is not
    // a list, so its "id" is ignored.
    const Case cases[] = {
        {R"([331448, 43, "OLED TV's", 3000, 0, 2, 64])", 331448, 43, "OLED TV's", 3000, false, 2, 64},
        {R"([7, 5, "Divtek", 1500, 2, 8, 64])", 7, 5, "Divtek", 1500, true, 8, 64},
        {"[]", 0, 0, "", 0, false, 0, 0},
        // Short: what is there is read.
        {R"([9, 12, "Ice Cream"])", 9, 12, "Ice Cream", 0, false, 0, 0},
        // Mistyped items read as their defaults, the others are kept.
        {R"(["9", 12, 44, 1000.5, true, 4, null])", 0, 12, "", 0, false, 4, 0},
        // 64-bit numbers keep their low 32 bits, as the reader's numbers do everywhere.
        {R"([4294967297, 1, "x", 1, 1, 1, 1])", 1, 1, "x", 1, true, 1, 1},
        {R"({"id": 1})", 0, 0, "", 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        Job job(Parse(c.list));
        EXPECT_EQ(job.ID(), c.id) << c.list;
        EXPECT_EQ(job.CargoID(), c.cargo) << c.list;
        EXPECT_EQ(job.Name(), c.name) << c.list;
        EXPECT_EQ(job.Weight(), c.weight) << c.list;
        EXPECT_EQ(job.LightTruck(), c.light) << c.list;
        EXPECT_EQ(job.TrailerType(), c.trailer) << c.list;
        EXPECT_EQ(job.CargoType(), c.kind) << c.list;
    }

    JobDestination offer(Parse(R"([12, 7, 7, "Passau: Epic Logistics"])"));
    EXPECT_EQ(offer.Idx(), 12);
    EXPECT_EQ(offer.Simpledistance(), 7);
    EXPECT_EQ(offer.Reward(), 7);
    EXPECT_EQ(offer.Name(), "Passau: Epic Logistics");
    // "far" stands where the distance belongs and reads as 0; the name is absent and stays empty.
    JobDestination shortOffer(Parse(R"([3, "far"])"));
    EXPECT_EQ(shortOffer.Idx(), 3);
    EXPECT_EQ(shortOffer.Simpledistance(), 0);
    EXPECT_EQ(shortOffer.Name(), "");
}

// The flag is compared with zero, not with 1 or by sign: both 2 and -1 count as set.
TEST(JobRecords, AnyNonZeroFlagMakesALightTruckJob) {
    EXPECT_TRUE(Job(1, 5, "Divtek", 1500, 2, 2, 64).LightTruck());
    EXPECT_TRUE(Job(1, 5, "Divtek", 1500, -1, 2, 64).LightTruck());
    EXPECT_FALSE(Job(1, 5, "Divtek", 1500, 0, 2, 64).LightTruck());
}

TEST(JobRecords, OffersByPositionAndByDestinationIndex) {
    Job job(1, 5, "Divtek", 1500, 0, 2, 64);
    auto first = std::make_shared<JobDestination>(4, 7, 7, "A: first");
    auto second = std::make_shared<JobDestination>(4, 9, 9, "A: second");
    auto other = std::make_shared<JobDestination>(8, 3, 3, "B: other");
    job.AddDestination(first);
    job.AddDestination(second);
    job.AddDestination(other);
    // Two offers share index 4, and the search returns the earlier one; the second can still be
    // reached by its position, 1.
    EXPECT_EQ(job.GetDestinationID(4), first.get()) << "the first of two offers with one index";
    EXPECT_EQ(job.GetDestinationID(8), other.get());
    EXPECT_EQ(job.GetDestinationID(5), nullptr);
    EXPECT_EQ(job.GetDestination(1), second.get());
    // Three offers fill positions 0 to 2, so 3 is the first one past the end. Both it and a
    // negative position give null.
    EXPECT_EQ(job.GetDestination(3), nullptr);
    EXPECT_EQ(job.GetDestination(-1), nullptr);
    EXPECT_EQ(job.GetDestination().size(), 3u);
    // Clearing must empty the index lookup as well as the list.
    job.ClearDestinations();
    EXPECT_TRUE(job.Destinations().empty());
    EXPECT_EQ(job.GetDestinationID(4), nullptr);
}

}  // namespace
