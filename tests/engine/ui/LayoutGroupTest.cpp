// Layout groups and size fitters: rows and grids placed from their children's sizes, redone when
// children come and go, and left alone when nothing changed.
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

namespace layout_group_test {

namespace {

using namespace engine;

class LayoutGroup : public uitest::UiTest {
protected:
    RectTransform* Rt(GameObject* go) { return go->transformAs<RectTransform>(); }
    // The child starts at 10 x 10, unlike the preferred sizes the tests pass, so a layout that
    // didn't run can't go unnoticed.
    GameObject* Child(GameObject* parent, const std::string& name, float prefW, float prefH) {
        GameObject* go = Box(name, parent->transform(), {0, 0}, {10, 10});
        auto* e = go->AddComponent<LayoutElement>();
        e->preferredWidth(prefW);
        e->preferredHeight(prefH);
        return go;
    }
    // Upper-left corner of a child in its parent's space, y down from the parent's top edge.
    Vector2 TopLeft(GameObject* go) {
        // localPosition is the child's pivot, and rect() is measured from the pivot with y up. The
        // parent must be a RectTransform. For a parent 100 high with a centred pivot the top is at
        // 50; a child whose top is at 45 gives y = 5.
        RectTransform* r = Rt(go);
        auto* p = dynamic_cast<RectTransform*>(r->parent());
        Rect pr = p->rect();
        Rect cr = r->rect();
        return {r->localPosition().x + cr.x - pr.x,
                (pr.y + pr.height) - (r->localPosition().y + cr.y + cr.height)};
    }
};

TEST_F(LayoutGroup, AVerticalGroupStacksChildrenAndAFitterGrowsWithThem) {
    GameObject* list = Box("List", canvas(), {0, 0}, {300, 100});
    auto* v = list->AddComponent<VerticalLayoutGroup>();
    // The tens are the left and right padding, the fives the top and bottom: 300 - 10 - 10 leaves
    // the children 280 wide.
    v->padding({10, 10, 5, 5});
    v->spacing(4);
    // Keeps the rows at their preferred heights instead of stretching them over spare space.
    v->childForceExpandHeight(false);
    // The fitter sets the list's height from its content, so the initial 100 becomes 5 + 40 + 4 +
    // 60 + 5 = 114.
    list->AddComponent<ContentSizeFitter>()->verticalFit(ContentSizeFitter::FitMode::PreferredSize);
    GameObject* a = Child(list, "A", 50, 40);
    GameObject* b = Child(list, "B", 50, 60);
    Frames(1);
    EXPECT_NEAR(TopLeft(a).y, 5, 1e-3f);
    EXPECT_NEAR(TopLeft(b).y, 5 + 40 + 4, 1e-3f);
    EXPECT_NEAR(Rt(a)->rect().width, 280, 1e-3f);  // width controlled and expanded inside the padding
    EXPECT_NEAR(Rt(list)->rect().height, 5 + 40 + 4 + 60 + 5, 1e-3f);

    // A new row, a hidden row, a removed row: the list is laid out again.
    GameObject* c = Child(list, "C", 50, 20);
    Frames(1);
    EXPECT_NEAR(Rt(list)->rect().height, 5 + 40 + 4 + 60 + 4 + 20 + 5, 1e-3f);
    // An inactive child takes neither its height nor its spacing, so C moves up to directly below
    // A.
    b->SetActive(false);
    Frames(1);
    EXPECT_NEAR(TopLeft(c).y, 5 + 40 + 4, 1e-3f);
    Object::Destroy(a);
    // Two frames leave room for both the destruction and the layout that follows. C is then the
    // only visible row and starts at the top padding.
    Frames(2);
    EXPECT_NEAR(TopLeft(c).y, 5, 1e-3f);
}

TEST_F(LayoutGroup, AHorizontalGroupSharesSpareSpaceByFlexibleSize) {
    GameObject* row = Box("Row", canvas(), {0, 0}, {300, 50});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    // Without forced expansion only a flexible width takes spare space. The preferred widths use
    // 100 of 300, and B, the only flexible child, gets the other 200 on top of its 50.
    h->childForceExpandWidth(false);
    GameObject* a = Child(row, "A", 50, 50);
    GameObject* b = Child(row, "B", 50, 50);
    b->GetComponent<LayoutElement>()->flexibleWidth(1);
    Frames(1);
    EXPECT_NEAR(Rt(a)->rect().width, 50, 1e-3f);
    EXPECT_NEAR(Rt(b)->rect().width, 250, 1e-3f);
    EXPECT_NEAR(TopLeft(b).x, 50, 1e-3f);

    // Without control of sizes, children keep theirs and are aligned in their cells.
    h->childControlWidth(false);
    h->childControlHeight(false);
    h->childAlignment(TextAnchor::MiddleRight);
    // The group had set these sizes itself, to 50 and 250 wide, so they are given new values once
    // it no longer controls them.
    Rt(a)->sizeDelta({40, 20});
    Rt(b)->sizeDelta({60, 30});
    // Lays the row out at once, without a frame. B ends at the right edge, 300 - 60 = 240, and is
    // centred vertically: (50 - 30) / 2 = 10.
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rt(row));
    EXPECT_NEAR(TopLeft(b).x, 300 - 60, 1e-3f);
    EXPECT_NEAR(TopLeft(b).y, 10, 1e-3f);
}

TEST_F(LayoutGroup, AGridFillsRowsFromItsCorner) {
    GameObject* grid = Box("Grid", canvas(), {0, 0}, {320, 400});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize({100, 50});
    // Three cells and two gaps take 3 x 100 + 2 x 10 = 320, exactly the width. The third cell
    // starts at 2 x 110 = 220, and the next row at 50 + 5 = 55.
    g->spacing({10, 5});
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(Box("Cell" + std::to_string(i), grid->transform(), {0, 0}, {1, 1}));
    Frames(1);
    // 320 wide: three cells a row.
    EXPECT_EQ(TopLeft(cells[2]), (Vector2{220, 0}));
    EXPECT_EQ(TopLeft(cells[3]), (Vector2{0, 55}));
    EXPECT_NEAR(Rt(cells[4])->rect().width, 100, 1e-3f);
    // The order now runs from right to left, but the block of two columns, 210 wide, stays at the
    // left of the grid. So the first cell is at 110, not 220, and the fifth is in the third row,
    // at 2 x 55 = 110.
    g->startCorner(GridLayoutGroup::Corner::UpperRight);
    g->constraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->constraintCount(2);
    // The setters mark the grid for a new layout by themselves; a plain frame is enough.
    Frames(1);
    EXPECT_EQ(TopLeft(cells[0]), (Vector2{110, 0}));
    EXPECT_EQ(TopLeft(cells[1]), (Vector2{0, 0}));
    EXPECT_EQ(TopLeft(cells[4]), (Vector2{110, 110}));
}

TEST_F(LayoutGroup, AMovedChildStaysWhereItIsUntilSomethingChanges) {
    GameObject* list = Box("List", canvas(), {0, 0}, {300, 300});
    list->AddComponent<VerticalLayoutGroup>()->childForceExpandHeight(false);
    GameObject* a = Child(list, "A", 50, 40);
    Frames(1);
    Vector2 placed = Rt(a)->anchoredPosition();
    // Moving a child must not mark the group dirty, or the layout would undo a running animation
    // in the next frame.
    Rt(a)->anchoredPosition(placed + Vector2{-300, 0});  // a tween sliding the row out
    Frames(3);
    EXPECT_EQ(Rt(a)->anchoredPosition(), (placed + Vector2{-300, 0}));
    // Switching the group off and on lays it out again.
    list->GetComponent<VerticalLayoutGroup>()->enabled(false);
    // Off and on within one frame is enough to ask for a layout, which puts the row back in its
    // place.
    list->GetComponent<VerticalLayoutGroup>()->enabled(true);
    Frames(1);
    EXPECT_EQ(Rt(a)->anchoredPosition(), placed);
}

TEST_F(LayoutGroup, AFitterSizesALabelToItsText) {
    GameObject* go = GameObject::CreateWith<RectTransform>("Label", canvas());
    auto* t = go->AddComponent<Text>();
    t->fontSize(20);
    // Four characters at this size measure 40 wide, ten apiece, so the six set later need 60.
    t->text("abcd");
    auto* f = go->AddComponent<ContentSizeFitter>();
    f->horizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    f->verticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Frames(1);
    EXPECT_NEAR(Rt(go)->rect().width, 40, 1e-3f);
    EXPECT_NEAR(Rt(go)->rect().height, 29, 1e-3f);
    // Changing the text alone must reach the fitter; nothing here asks for a rebuild.
    t->text("abcdef");
    Frames(1);
    EXPECT_NEAR(Rt(go)->rect().width, 60, 1e-3f);
}

}  // namespace

}  // namespace layout_group_test
