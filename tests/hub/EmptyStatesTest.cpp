// A new player's lists that hold nothing yet say so: the industry's card fold-out, the giant
// showcase and the decoration tab show their empty-state text, and hide it once they hold rows.
#include <gtest/gtest.h>

#include <string>

#include "data/PlayerData.h"
#include "economy/ObjectItem.h"
#include "economy/ObjectItem_TindelPreview.h"
#include "economy/UI_Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "hub/UI_SelectPortrait.h"
#include "hub/UI_SelectShowGiant.h"
#include "support/MainScreenTest.h"
#include "tutorial/GuideData.h"
#include "tutorial/GuideType.h"
#include "ui/UIMgr.h"

namespace empty_states_test {

class EmptyStates : public uitest::MainScreenTest {
protected:
    void SetUp() override {
        SetUpPastTheGuides();
        UIMgr::Instance()->TryAsyncOpenUI<UI_Object>("", false);
        Frames(3);
    }
    // The shown text of the empty-state child, or "(hidden)".
    static std::string EmptyText(engine::Transform* parent) {
        engine::Transform* empty = parent ? parent->Find("Empty") : nullptr;
        if (!empty) return "(missing)";
        if (!empty->gameObject()->activeInHierarchy()) return "(hidden)";
        return empty->GetComponent<engine::Text>()->text();
    }
};

TEST_F(EmptyStates, ANewPlayersPanelsSayTheyHoldNothingYet) {
    UI_Object* page = UIMgr::Instance()->FindUI<UI_Object>();
    ASSERT_NE(page, nullptr);
    ObjectItem_TindelPreview* fold = page->itemList[0]->tindelPreview.get();
    fold->openBtn->onClick().Invoke();
    Seconds(1);
    ASSERT_TRUE(fold->isShow) << "the ▼ button opened the fold-out";
    EXPECT_EQ(EmptyText(fold->root->transform()), "还没有为该产业加成的伟人");
    Shot("EmptyStates_industry_fold_out");

    auto* show = UIMgr::Instance()->OpenUI<UI_SelectShowGiant>();
    ASSERT_NE(show, nullptr);
    Seconds(1);
    EXPECT_EQ(EmptyText(show->transform()->Find("Panel/List")), "还没有伟人，快去招募吧");
    Shot("EmptyStates_giant_showcase");
    UIMgr::Instance()->DisposeUI("UI_SelectShowGiant");

    auto* picker = UIMgr::Instance()->OpenUI<UI_SelectPortrait>();
    ASSERT_NE(picker, nullptr);
    Seconds(1);
    Click(picker->decorate_toggle->gameObject());
    Seconds(1);
    EXPECT_EQ(EmptyText(picker->decorateView->transform()), "还没有装扮，参加活动可以获得");
    Shot("EmptyStates_decorations");

    // One decoration owned: its row shows and the text goes.
    root->PlayerData->decorateList = {1};
    picker->RefreshDecorateFrame();
    Frames(1);
    EXPECT_EQ(EmptyText(picker->decorateView->transform()), "(hidden)");
    EXPECT_EQ(picker->decorateContent->childCount(), 1);
}

}  // namespace empty_states_test
