/*
 * Checks the way from the text listing the studio's games to the address that opens when one is
 * tapped. The parser turns lines into parallel lists of titles, ids and descriptions; the Links
 * tests then tap games in the overlay and read what the recording opener received and what the
 * store remembered. The last tests cover the encoding of address values and the addresses that are
 * refused. Settings changed here are static, and the fixture resets them around each test.
 */
#include "PublisherFixture.h"
#include "platform/log/Log.h"
#include "platform/web/WebAddress.h"
#include "publisher/MoreGames.h"
#include "publisher/MoreGamesList.h"
#include "publisher/PublisherPrefabs.h"
#include "publisher/StorePages.h"

namespace publisher_test {
namespace {

TEST(MoreGamesListTest, LinesGoInThreesByTheirPlaceAndTheListsStayAligned) {
    using V = std::vector<std::string>;
    // Three lines make one game, and the three lists keep equal length so that one index fits all.
    // A bad id is blanked and counted as an error, but its game stays; a missing title drops the
    // whole game. In "C\ncom.c\n" the final line break supplies an empty third line, so C is kept,
    // whereas "A\ncom.a" has only two lines and yields nothing.
    const struct {
        const char* text;
        V titles, ids, descriptions;
        int errors;
    } cases[] = {
        {"A\ncom.a\nDesc A\nB\ncom.b\nDesc B", V{"A", "B"}, V{"com.a", "com.b"}, V{"Desc A", "Desc B"}, 0},
        // An empty id line still counts for the place: B keeps its own id.
        {"A\n\nDesc A\nB\ncom.b\nDesc B\n", V{"A", "B"}, V{"", "com.b"}, V{"Desc A", "Desc B"}, 1},
        // Not a store id: no "com.", or not a package name at all.
        {"A\norg.a\nDesc A\nB\ncom.b x&y=1\nDesc B\nC\ncom.c\n", V{"A", "B", "C"}, V{"", "", "com.c"}, V{"Desc A", "Desc B", ""}, 2},
        // A game without a title is left out whole.
        {"\ncom.a\nDesc A\nB\ncom.b\nDesc B", V{"B"}, V{"com.b"}, V{"Desc B"}, 1},
        {"A\r\ncom.a\r\nDesc A\r\n", V{"A"}, V{"com.a"}, V{"Desc A"}, 0},
        {"A\ncom.a", V{}, V{}, V{}, 2},
        {"", V{}, V{}, V{}, 0},
    };
    for (const auto& c : cases) {
        platform::LogCapture log;
        MoreGamesList list = MoreGamesList::Parse(c.text);
        EXPECT_EQ(list.titles, c.titles) << c.text;
        EXPECT_EQ(list.packageIds, c.ids) << c.text;
        EXPECT_EQ(list.descriptions, c.descriptions) << c.text;
        EXPECT_EQ(list.errors, c.errors) << c.text;
    }
    // A new capture sees only the parse below, so the count of 2 matches the two errors of this
    // text in the table.
    platform::LogCapture log;
    MoreGamesList::Parse("A\ncom.a");
    EXPECT_EQ(log.Count("contents has error."), 2);
}

// The studio's games as the game ships them, in the publisher's overlay.
class Links : public PublisherTest {
protected:
    void SetUp() override {
        PublisherTest::SetUp();
        Instantiate(PublisherPrefabs::Overlay(), *scene);
        Frames(1);
        games = MoreGames::Instance();
        ASSERT_NE(games, nullptr);
        // The tests index games 0 to 2 directly. A failed ASSERT in SetUp also keeps the test body
        // from running.
        ASSERT_GE(MoreGames::count, 3);
    }
    MoreGames* games = nullptr;
};

TEST_F(Links, AGameOpensItsStorePageAndTheFirstThreeTapsAreRemembered) {
    games->ClickUrl(1);
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0], "https://store.mirefold.example/store/apps/details?id=" + games->moregame_url[1]);
    // The stored value is the index plus one: game 1 writes 2, and game 0 writes 1 rather than 0.
    EXPECT_EQ(store->GetInt("url_1"), 2);
    games->ShowLocalAd();
    EXPECT_TRUE(games->popAdObj->ActiveSelf()) << "not every link tapped yet";
    games->ClosePopAd();
    games->ClickUrl(0);
    // The special link counts as a tap like the plain one, which completes the first three.
    games->ClickSpecialUrl(2);
    EXPECT_EQ(store->GetInt("url_0"), 1);
    EXPECT_EQ(store->GetInt("url_2"), 3);
    EXPECT_TRUE(games->AllClickUrl());
    games->ShowLocalAd();
    EXPECT_FALSE(games->popAdObj->ActiveSelf()) << "every promoted game was seen";
    PublisherPrefabs::ShowMoreGames();
    EXPECT_TRUE(games->moreGameObj->ActiveSelf()) << "the list instead";
    games->ClickUrl(3);
    // The fourth game does open its page, but only the first three leave a key.
    EXPECT_FALSE(store->HasKey("url_3"));
    // Outside the list: nothing opens, nothing is written, nothing breaks.
    for (int idx : {-1, MoreGames::count, 1000}) games->ClickUrl(idx);
    // Games 1, 0, 2 and 3 opened one page each; the three indexes outside the list added none.
    EXPECT_EQ(Opened().size(), 4u);
}

TEST_F(Links, AddressesAreTheStoreBasePathAndAnEncodedValue) {
    auto* sdk = StartSdk();
    sdk->OpenMoreGame();
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0], "https://store.mirefold.example/store/apps/developer?id=Mirefold+Games");
    // Empties the record, so the next size and first entry belong to the next call alone.
    web->Clear();
    PublisherSettings::Current().DeveloperName = "Mire & Fold?/#";
    sdk->OpenMoreGame();
    ASSERT_EQ(Opened().size(), 1u);
    // A space becomes +, and &, ?, / and # become percent codes. Left as they are, & would begin a
    // new parameter and # would cut the value off.
    EXPECT_EQ(Opened()[0], "https://store.mirefold.example/store/apps/developer?id=Mire+%26+Fold%3F%2F%23");

    // The rating page is this game's own, when the platform knows the game.
    web->Clear();
    sdk->RateApp();
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0], "https://store.mirefold.example/store/apps/details?id=com.mirefold.haulage");
    PublisherSettings::Current().AppStoreId.clear();
    sdk->RateApp();
    // Without an id no page is opened: the one entry is still that of the earlier call.
    EXPECT_EQ(Opened().size(), 1u);
}

TEST_F(Links, OnlyPlainHttpsAddressesAreOpened) {
    // The bases fail by scheme, by a path or query after the host, or by a space in the host. Each
    // is tried twice: through the settings, which keep their default, and directly in
    // WebAddress::Build.
    for (const char* base : {"http://store.example", "https://store.example/path", "https://a b", "javascript:alert(1)",
                             "https://store.example?q=1", "file:///etc/passwd"}) {
        platform::LogCapture log;
        PublisherSettings::Current().Apply(platform::JsonParse(std::string("{\"storeBase\": \"") + base + "\"}").value);
        EXPECT_EQ(PublisherSettings::Current().StoreBase, "https://store.mirefold.example") << base;
        EXPECT_FALSE(platform::WebAddress::Build(base, "/store", {}).has_value()) << base;
    }
    EXPECT_FALSE(StorePages::DetailsAddress("com.x;rm -rf ~").has_value());
    for (const char* address : {"https://a b", "file:///etc/passwd", "https://x\n", "mailto:a@b"})
        EXPECT_FALSE(web->Open(address)) << address;
    // Open was called on the recorder itself, so refused addresses are not even recorded.
    EXPECT_TRUE(Opened().empty());
}

}  // namespace
}  // namespace publisher_test
