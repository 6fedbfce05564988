// The IM talk: three lines typed one after another on real time, then the screen closes itself.
#include "tutorial/UI_Guide_IM.h"

#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "core/TimerManager.h"
#include "data/LocalizationHelper.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace ui_guide_im_test {

class UI_Guide_IM : public tutorialtest::TutorialTest {};

TEST_F(UI_Guide_IM, ThreeLinesThenItClosesItselfWithoutInput) {
    auto* talk = UIMgr::Instance()->OpenUI<::UI_Guide_IM>(::UI_Guide_IM::kPrefabKey, true);
    ASSERT_NE(talk, nullptr);
    ASSERT_NE(talk->tindelTalk, nullptr);
    // Game time stands still: the talk runs on real time.
    engine::Time::timeScale(0);
    Seconds(1.1);
    EXPECT_EQ(talk->tindelTalk->text(), LocalizationHelper::GetWord("GuideIM-1"));
    Shot("UI_Guide_IM");
    Seconds(1);
    EXPECT_EQ(talk->talkIndex, 1);
    Seconds(1);
    EXPECT_EQ(talk->tindelTalk->text(), LocalizationHelper::GetWord("GuideIM-2"));
    Seconds(1);
    EXPECT_EQ(talk->talkIndex, 2);
    EXPECT_NE(UIMgr::Instance()->FindUI<::UI_Guide_IM>(::UI_Guide_IM::kGuideName), nullptr);
    Seconds(2.2);
    EXPECT_FALSE(UIMgr::Instance()->ContainUI(::UI_Guide_IM::kPrefabKey)) << "closed after about 6 s";
    engine::Time::timeScale(1);
    Frames(1);
    int live = 0;
    for (engine::GameObject* go : engine::detail::AllGameObjects())
        if (!go->IsDestroyed() && go->activeInHierarchy() && go->GetComponent<::UI_Guide_IM>()) ++live;
    EXPECT_EQ(live, 0) << "destroyed";
}

}  // namespace ui_guide_im_test
