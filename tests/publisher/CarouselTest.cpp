/*
 * Follows the promotion carousel as frames pass, in the pop-up and in the banner of the games
 * list, and checks that page, texts and pictures agree. The strip's local x decides the page: 892
 * is page 0, 0 is page 1 and -892 is page 2, after which it returns to 892. Both views report
 * through the static UISdkInterstitial::_index. The remaining tests cover a list shorter than
 * three games, the review counts and the index read from object names.
 */
#include "PublisherFixture.h"
#include "platform/core/FrameTime.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRawImage.h"
#include "publisher/MoreGames.h"
#include "publisher/PublisherPrefabs.h"
#include "publisher/ScrollViewController.h"
#include "publisher/UISdkInterstitial.h"
#include "publisher/UISdkMoreGame.h"

namespace publisher_test {
namespace {

class Carousel : public PublisherTest {
protected:
    void SetUp() override {
        PublisherTest::SetUp();
        // The overlay brings MoreGames into the scene; a frame runs before its instance is
        // fetched.
        overlay = Instantiate(PublisherPrefabs::Overlay(), *scene);
        Frames(1);
        games = MoreGames::Instance();
    }
    float StripX(SceneObject* strip) const { return strip->GetTransform().LocalPosition().x; }
    // Steps until `seconds` after the start.
    void Until(double start, double seconds) {
        while (FrameTime::Now() - start < seconds) Frames(1);
    }
    SceneObject* overlay = nullptr;
    MoreGames* games = nullptr;
};

TEST_F(Carousel, TheStripsPlaceChoosesThePageAndThePopUpShowsItsGame) {
    games->ShowLocalAd();
    const double start = FrameTime::Now();
    Frames(1);
    UISdkInterstitial* pop = UISdkInterstitial::Instance();
    ASSERT_NE(pop, nullptr);
    const struct {
        double at;
        float x;
        int page;
    } steps[] = {{2.5, 892, 0}, {5.5, 0, 1}, {8.5, -892, 2}, {9.6, 892, 0}};
    // Every time counts from the same start, so waits don't add up: after the check at 5.5, Until
    // runs only three more seconds to reach 8.5.
    for (const auto& s : steps) {
        Until(start, s.at);
        EXPECT_FLOAT_EQ(StripX(pop->content.Get()), s.x) << s.at;
        EXPECT_EQ(UISdkInterstitial::_index, s.page) << s.at;
        EXPECT_EQ(pop->pop_name->Text(), games->GetBannerTitle(s.page)) << s.at;
        EXPECT_EQ(pop->pop_icon->GetTexture(), games->GetBannerIconTexture(s.page)) << s.at;
        EXPECT_EQ(pop->pop_pinglun->Text(), pop->pinglunNum[static_cast<size_t>(s.page)]);
        // The page in the window is that game's picture.
        EXPECT_EQ(pop->pop_image[static_cast<size_t>(s.page)]->GetTexture(), games->GetBannerTexture(s.page));
    }
    // Tapping the picture opens the shown game's page.
    pop->OpenBigURL();
    // The last step left the strip on page 0, so the address must be that of game 0.
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_NE(Opened()[0].find(games->moregame_url[0]), std::string::npos);

    // Time stopped: the cycle stands.
    FrameTime::SetScale(0);
    Frames(400);
    EXPECT_EQ(UISdkInterstitial::_index, 0);
    EXPECT_FLOAT_EQ(StripX(pop->content.Get()), 892);
    FrameTime::SetScale(1);
}

TEST_F(Carousel, ReviewCountsReadAsThousands) {
    EXPECT_EQ(UISdkInterstitial::FormatReviews(3045), "(3,045)");
    // The part after the comma is padded to three digits; without that, 3007 would read "(3,7)".
    EXPECT_EQ(UISdkInterstitial::FormatReviews(3007), "(3,007)");
    for (int i = 0; i < 200; ++i) {
        const std::string r = UISdkInterstitial::GetPinglunNum();
        ASSERT_EQ(r.size(), 7u) << r;
        // Comparing as text is enough here: with equal length and the comma in the same place,
        // text order is number order.
        EXPECT_GE(r, "(1,000)");
        EXPECT_LE(r, "(4,999)");
    }
}

// With two games the third page and the list's other entries are empty, and nothing breaks.
TEST_F(Carousel, AListOfTwoGamesShowsTwo) {
    games->gameInfo = "A\ncom.a\nDesc A\nB\ncom.b\nDesc B";
    // Parses the replaced text again: six lines make two games, so count drops to 2 while the
    // pop-up still has three pages.
    games->SetContents();
    ASSERT_EQ(MoreGames::count, 2);
    auto* list = games->moreGameObj->GetComponent<UISdkMoreGame>();
    list->InitPage();
    int shown = 0;
    // ActiveSelf adds 1 for each visible entry, so the sum is the number shown.
    for (auto& entry : list->allIconObj) shown += entry->ActiveSelf();
    EXPECT_EQ(shown, 2);
    list->ClickIconURL(*list->allIconObj[1].Get());
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_NE(Opened()[0].find("id=com.b"), std::string::npos);

    games->ShowLocalAd();
    const double start = FrameTime::Now();
    // At 8.5 seconds the cycle stands on page 2, the one that has no game now.
    Until(start, 8.5);
    EXPECT_EQ(UISdkInterstitial::_index, 2);
    EXPECT_EQ(UISdkInterstitial::Instance()->pop_name->Text(), "");
    UISdkInterstitial::Instance()->OpenBigURL();
    EXPECT_EQ(Opened().size(), 1u) << "no third game to open";
}

TEST_F(Carousel, ObjectNamesGiveTheirIndexOnlyWhenItIsANumber) {
    // The prefix is the number of characters before the digits. Nothing after it, a letter, a
    // minus sign, trailing text or a number too large for int all give -1, so no wrong game is
    // picked.
    const struct {
        const char* name;
        size_t prefix;
        int index;
    } cases[] = {{"Game3", 4, 3}, {"Banner1", 6, 1}, {"Game", 4, -1}, {"Gamex", 4, -1}, {"Game-2", 4, -1},
                 {"Game2b", 4, -1}, {"Game99999999999", 4, -1}};
    for (const auto& c : cases) EXPECT_EQ(UISdkMoreGame::IndexInName(c.name, c.prefix), c.index) << c.name;
}

TEST_F(Carousel, TheListsBannerGlidesThroughItsPages) {
    PublisherPrefabs::ShowMoreGames();
    // Leaves the list as the one view switched on, so only its banner moves the shared page index.
    games->HideAllObjs();
    games->moreGameObj->SetActive(true);
    auto* scroll = games->moreGameObj->GetComponent<ScrollViewController>();
    const double start = FrameTime::Now();
    const struct {
        double at;
        float x;
        int page;
    } steps[] = {{0.9, 892, 0}, {4.5, 0, 1}, {9.5, -892, 2}, {10.3, 892, 0}};
    for (const auto& s : steps) {
        Until(start, s.at);
        // The glide may stop a fraction short of its target, hence a tolerance of one unit instead
        // of equality.
        EXPECT_NEAR(StripX(scroll->content.Get()), s.x, 1.0f) << s.at;
        EXPECT_EQ(UISdkInterstitial::_index, s.page) << s.at;
    }
}

}  // namespace
}  // namespace publisher_test
