// The recycling table: a long list under a clipping, scrolling panel with a fixed set of rows.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiSprite.h"
#include "ui/KVWrapContent.h"
#include "ui/KVWrapTable.h"
#include "UiFixture.h"

namespace uitest {
namespace {

class WrapTableTest : public UiFixture {
protected:
    // A 400 x 500 view with `rows` rows of 100; each row shows "Row " and the index it holds.
    KVWrapTable* Build(int rows, int entries) {
        SceneObject* view = Child("View");
        panel = view->AddComponent<UiPanel>();
        panel->SetClipping(UiPanel::Clipping::Rect);
        panel->SetClipRegion({0, 0}, {400, 500});
        scroll = view->AddComponent<UiScrollView>();
        scroll->SetMomentum(false);
        SceneObject* body = Child("Table", view);
        table = body->AddComponent<KVWrapTable>();
        table->minIndex = 0;
        table->maxIndex = entries - 1;
        table->onInitializeItem = [this](SceneObject& row, int, int real) {
            row.GetComponentInChildren<UiLabel>(true)->SetText("Row " + std::to_string(real));
            ++refills;
        };
        for (int i = 0; i < rows; ++i) {
            SceneObject* row = Child("Item" + std::to_string(i), body);
            // The row's content hangs below its place.
            SceneObject* face = Child("Face", row);
            face->GetTransform().SetLocalPosition({0, -50, 0});
            face->AddComponent<UiSprite>()->SetSize({380, 90});
            face->AddComponent<UiLabel>("", 20);
        }
        Frames(1);
        return table;
    }
    // The view in the table's space, as the player sees it: the rows whose place lies inside.
    bool Shown(const SceneObject& row) const {
        const float y = row.GetTransform().LocalPosition().y;
        const float top = panel->ViewCenter().y + 250, bottom = panel->ViewCenter().y - 250;
        return row.ActiveSelf() && y <= top + 1e-3f && y - 100 >= bottom - 1e-3f;
    }
    // Every row in sight shows the index of its place, and the rows in sight cover the view.
    void ExpectConsistent() {
        int shown = 0;
        for (const auto& ref : table->Rows()) {
            SceneObject& row = *ref;
            if (!row.ActiveSelf()) continue;
            EXPECT_EQ(row.GetComponentInChildren<UiLabel>(true)->Text(),
                      "Row " + std::to_string(table->CalculateRealIndex(row)));
            shown += Shown(row);
        }
        EXPECT_GE(shown, 4);
    }
    SceneObject* RowShowing(int index) const {
        for (const auto& ref : table->Rows())
            if (table->CalculateRealIndex(*ref) == index) return ref.Get();
        return nullptr;
    }

    UiPanel* panel = nullptr;
    UiScrollView* scroll = nullptr;
    KVWrapTable* table = nullptr;
    int refills = 0;
};

TEST_F(WrapTableTest, RowsStartAtTheTopAndScrollToAnyPlace) {
    Build(8, 1000);
    EXPECT_FLOAT_EQ(table->TableTop(), 250);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(table->Rows()[static_cast<size_t>(i)]->GetTransform().LocalPosition().y, 250 - 100 * i);
    EXPECT_EQ(refills, 8);  // each row filled once at the start
    ExpectConsistent();

    // Near the top: back to the top.
    table->ScrollToIndex(3);
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalPosition().y, 0);
    // Further down: the panel moves up by the row's place less half the view.
    table->ScrollToIndex(7);
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalPosition().y, 450);
    EXPECT_FLOAT_EQ(panel->ClipOffset().y, -450);
    EXPECT_FLOAT_EQ(table->Rows()[0]->GetTransform().LocalPosition().y, -450);
    EXPECT_EQ(table->CalculateRealIndex(*table->Rows()[0]), 7);

    for (int index : {0, 7, 250, 501, 995, 999}) {
        SCOPED_TRACE(index);
        table->ScrollToIndex(index);
        SceneObject* row = RowShowing(index);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(Shown(*row));
        EXPECT_EQ(row->GetComponentInChildren<UiLabel>(true)->Text(), "Row " + std::to_string(index));
        ExpectConsistent();
    }
}

TEST_F(WrapTableTest, AThousandRowsScrollWithEightRowObjects) {
    Build(8, 1000);
    const size_t objects = panel->Object()->GetComponentsInChildren<UiLabel>(true).size();
    // Dragged down the list a little at a time, to the end, and back up.
    for (int step = 0; step < 2800; ++step) {
        scroll->MoveRelative({0, 37});
        if (step % 400 == 0) ExpectConsistent();
    }
    EXPECT_EQ(panel->Object()->GetComponentsInChildren<UiLabel>(true).size(), objects);
    // At the end no row goes past the last entry, and the view may spring back.
    int highest = 0;
    for (const auto& row : table->Rows()) highest = std::max(highest, table->CalculateRealIndex(*row));
    EXPECT_EQ(highest, 999);
    EXPECT_TRUE(scroll->RestrictWithinPanel());
    for (int step = 0; step < 2800; ++step) scroll->MoveRelative({0, -37});
    EXPECT_EQ(table->CalculateRealIndex(*RowShowing(0)), 0);
    EXPECT_TRUE(Shown(*RowShowing(0)));
}

TEST_F(WrapTableTest, WithTheDefaultRangeNoRowMoves) {
    Build(8, 1);  // minIndex = maxIndex = 0
    const float first = table->Rows()[0]->GetTransform().LocalPosition().y;
    scroll->MoveRelative({0, 400});
    EXPECT_FLOAT_EQ(table->Rows()[0]->GetTransform().LocalPosition().y, first);
    EXPECT_TRUE(scroll->RestrictWithinPanel());
    // Rows far out of the view are switched off.
    EXPECT_FALSE(table->Rows()[0]->ActiveSelf());
    EXPECT_TRUE(table->Rows()[7]->ActiveSelf());
}

TEST_F(WrapTableTest, IndicesAndItemSizes) {
    Build(3, 10);
    // Halves go to the even neighbour; places below the top count up.
    EXPECT_EQ(table->CalculateRealIndex(250.0f), 0);
    EXPECT_EQ(table->CalculateRealIndex(100.0f), 2);   // 1.5
    EXPECT_EQ(table->CalculateRealIndex(0.0f), 2);     // 2.5
    EXPECT_EQ(table->CalculateRealIndex(-450.0f), 7);
    for (int size : {0, -5}) {
        table->SetItemSize(size);
        EXPECT_EQ(table->ItemSize(), 1);
    }
}

TEST_F(WrapTableTest, WrapContentRedrawsEveryRow) {
    SceneObject* list = Child("List");
    auto* wrap = list->AddComponent<KVWrapContent>();
    for (int i = 0; i < 4; ++i) Child("Row" + std::to_string(i), list);
    std::vector<int> filled;
    wrap->onInitializeItem = [&](SceneObject&, int wrapIndex, int) { filled.push_back(wrapIndex); };
    wrap->RedrawAll();
    EXPECT_EQ(filled, (std::vector<int>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace uitest
