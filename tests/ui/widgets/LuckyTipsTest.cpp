// Lucky tips: the queue that shows tips one second apart on scaled time, and one tip's filling
// and failure paths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardUtils.h"
#include "cards/SuperCardConfig.h"
#include "data/LocalizationHelper.h"
#include "engine/base/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenTestSupport.h"
#include "ui/Item_LuckyTips.h"
#include "ui/TipsMgr.h"
#include "ui/UIMgr.h"

namespace {

// Queues tips through TipsMgr, advances time and looks at which tips are on the canvas at that
// moment. The set-up resets the managers and then installs a small card table with one giant, 25,
// and one god, 8; other ids serve as missing cards. A queued tip waits for its turn on the
// sequence, then appears as a canvas child, and is gone after its one-second slide. The tests
// follow both the tips shown and the seconds counted in luckyTipsTime, which returns to zero when
// the queue has emptied.
class LuckyTipsFixture : public uitest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        UIMgr::ResetForTests();
        TipsMgr::ResetForTests();
        CardUtils::ResetForTests();
        UIMgr::Instance();
        auto tables = std::make_shared<SuperCardConfig>();
        GodCard giant;
        giant.id = "25";
        giant.name = "铁匠";
        giant.avatar = "Card_25";
        tables->GiantCards.push_back(giant);
        // Copied from the giant, so the god keeps the avatar Card_25 and differs in id, name and
        // the god flag.
        GodCard god = giant;
        god.id = "8";
        god.name = "雷神";
        god.isGod = true;
        tables->GodCards.push_back(god);
        CardUtils::Instance()->UseConfigForTests(tables);
    }
    void TearDown() override {
        // Time scale is global and one test leaves it at 0. Restoring it here also works when an
        // assertion ends a test early.
        engine::Time::timeScale(1);
        CardUtils::ResetForTests();
        ScreenTest::TearDown();
    }
    std::vector<Item_LuckyTips*> Shown() {
        std::vector<Item_LuckyTips*> out;
        // Looks at direct children of the canvas and skips tips already marked destroyed, which
        // can still be in the child list.
        for (engine::Transform* t : canvas()->children())
            if (auto* tip = t->gameObject()->GetComponent<Item_LuckyTips>())
                if (!tip->gameObject()->IsDestroyed()) out.push_back(tip);
        return out;
    }
    static CardCache Giant() { return {"25", false}; }
};

}  // namespace

namespace luckytipstest {
// Named like the class under test, so the tests write ::TipsMgr for the real one.
class TipsMgr : public LuckyTipsFixture {};
class Item_LuckyTips : public LuckyTipsFixture {};

TEST_F(TipsMgr, ABurstShowsOneTipASecondAndTheNextBurstStartsAtOnce) {
    int finished = 0;
    for (int i = 0; i < 3; ++i)
        ::TipsMgr::ShowLuckyTips("tip" + std::to_string(i), Giant(), false, [&] { ++finished; });
    EXPECT_EQ(finished, 3) << "called at once, not when shown";
    // Three tips queued at one second apiece.
    EXPECT_FLOAT_EQ(::TipsMgr::Instance()->luckyTipsTime, 3);

    Frames(1);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->CurTipsStr, "tip0");
    Shot("Item_LuckyTips");
    Seconds(0.5);
    EXPECT_EQ(Shown().size(), 1u);
    // 1.05 s have passed since the first frame, just beyond the turn of the second tip at 1 s. The
    // next checks fall near 2.05 s and 3.15 s, the latter after the third slide has ended.
    Seconds(0.55);
    ASSERT_EQ(Shown().size(), 1u) << "the first has gone after its one-second slide";
    EXPECT_EQ(Shown()[0]->CurTipsStr, "tip1");
    Seconds(1);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->CurTipsStr, "tip2");
    Seconds(1.1);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FLOAT_EQ(::TipsMgr::Instance()->luckyTipsTime, 0);
    EXPECT_FALSE(::TipsMgr::Instance()->luckyTipsSeq.isPlaying());

    ::TipsMgr::ShowLuckyTips("again", Giant());
    Frames(1);
    ASSERT_EQ(Shown().size(), 1u) << "an emptied queue starts the next tip at once";
    EXPECT_EQ(Shown()[0]->CurTipsStr, "again");
}

TEST_F(TipsMgr, RunsOnScaledTime) {
    engine::Time::timeScale(0);
    ::TipsMgr::ShowLuckyTips("a", Giant());
    ::TipsMgr::ShowLuckyTips("b", Giant());
    // With a scale of 0 these three seconds add nothing to scaled time, so the second tip, due at
    // 1 s, does not come up.
    Seconds(3);
    ASSERT_EQ(Shown().size(), 1u) << "the first is due at once, the second never while paused";
    EXPECT_EQ(Shown()[0]->CurTipsStr, "a");
    EXPECT_FLOAT_EQ(Shown()[0]->transform()->localPosition().y, 0) << "its slide is paused too";
}

TEST_F(TipsMgr, DropsTipsWithoutACardAndClearsQueuedOnes) {
    bool called = false;
    ::TipsMgr::ShowLuckyTips("none", CardCache{}, true, [&] { called = true; });
    // An empty card drops the tip before it is queued, and its callback is not run either, unlike
    // for an accepted tip.
    EXPECT_FALSE(called);
    EXPECT_TRUE(::TipsMgr::Queued().empty());
    EXPECT_EQ(::TipsMgr::Instance()->luckyTipsSeq.Count(), 0);

    ::TipsMgr::ShowLuckyTips("x", CardCache{"25", false});
    ::TipsMgr::ShowLuckyTips("y", Giant());
    ASSERT_EQ(::TipsMgr::Queued().size(), 2u);
    EXPECT_EQ(::TipsMgr::Queued()[0].cardId, "25");
    ::TipsMgr::ClearTips();
    // Long enough to pass both due times, 0 s and 1 s, had the tips still been queued.
    Seconds(2);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(Item_LuckyTips, FillsThePortraitTextAndMask) {
    struct Case {
        CardCache card;
        bool mask;
        const char* name;
    };
    for (const Case& c : {Case{{"25", false}, true, "铁匠"}, Case{{"8", true}, false, "雷神"}}) {
        ::TipsMgr::ShowLuckyTips("额外获取5铁块", c.card, c.mask);
        Frames(1);
        ASSERT_EQ(Shown().size(), 1u) << c.card.id;
        ::Item_LuckyTips* tip = Shown()[0];
        EXPECT_TRUE(tip->InShow);
        // The mask flag decides whether the mask image takes pointer hits.
        EXPECT_EQ(tip->mask_img->raycastTarget(), c.mask);
        // The word carries the colour as {0} and the card's name as {1}.
        EXPECT_EQ(tip->tips_txt->text(),
                  LocalizationHelper::GetWord("在x的协助下", "#CE4204", c.name) + ",额外获取5铁块");
        EXPECT_EQ(canvas()->children().back(), tip->transform()) << "in front";
        engine::Ref<::Item_LuckyTips> held(tip);
        // Also empties the queue, so the next case's tip is due at once and is the single one
        // shown.
        Seconds(1.1);
        EXPECT_FALSE(held) << "gone after its slide";
    }
}

TEST_F(Item_LuckyTips, AMissingCardEndsTheTipAndTheQueueMovesOn) {
    struct Case {
        CardCache card;
        const char* error;
    };
    for (const Case& c :
         {Case{{"99", true}, "未找到 99 神Tindel配置"}, Case{{"98", false}, "展示幸运弹窗出错: 98"}}) {
        // Cleared for each case, so a message from the previous one cannot satisfy the check.
        engine::Debug::ClearCapture();
        ::TipsMgr::ShowLuckyTips("bad", c.card);
        ::TipsMgr::ShowLuckyTips("good", Giant());
        // Enough for the bad tip to come up, fail and be removed, but far short of the second
        // tip's turn.
        Frames(2);
        EXPECT_TRUE(engine::Debug::CaptureContains(c.error, engine::LogType::Error)) << c.error;
        ASSERT_EQ(Shown().size(), 0u) << "the failed tip is gone and the next waits its second";
        // The failed tip keeps its one-second slot: the good one comes up when that slot ends, not
        // as soon as the failure happens.
        Seconds(1);
        ASSERT_EQ(Shown().size(), 1u) << c.error;
        EXPECT_EQ(Shown()[0]->CurTipsStr, "good");
        Seconds(1.1);
        EXPECT_FLOAT_EQ(::TipsMgr::Instance()->luckyTipsTime, 0);
    }
    ::TipsMgr::ShowLuckyTips("alone", CardCache{"97", true});
    // With nothing queued behind it, a failure resets the time within two frames, without waiting
    // out the second.
    Frames(2);
    EXPECT_FLOAT_EQ(::TipsMgr::Instance()->luckyTipsTime, 0) << "a failed last tip still empties the queue";
    EXPECT_FALSE(::TipsMgr::Instance()->luckyTipsSeq.isPlaying());
}

}  // namespace luckytipstest
