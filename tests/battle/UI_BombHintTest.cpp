/*
 * Checks the hint that shows a bomb's remaining time and health as two fill images. SetInfo binds
 * a bomb and a duration but leaves the hint hidden; Begin shows it and starts the countdown, and
 * the frames after that update both fills. The hint hides when the time is up, when the bomb dies
 * or when the battle stops, so the fixture provides a living bomb and a running battle.
 */
#include "ui/UI_BombHint.h"

#include <gtest/gtest.h>

#include "battle/BattleManager.h"
#include "battle/SoldierProperty.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "support/BattleTestUnit.h"
#include "support/EngineFixture.h"

namespace ui_bomb_hint_test {

class UI_BombHint : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* tpl = testsupport::TestUnitTemplate();
        ASSERT_NE(tpl, nullptr);
        bomb = engine::Instantiate(tpl)->GetComponent<testsupport::TestUnit>();
        bomb->Reset();
        bomb->soldierCamp = BattleCamp::AI;
        // With 100 health, damage of 25 leaves a fill of exactly 0.75.
        bomb->SetSoldierHp(100);
        bomb->soldierProperty->ResetHealth();
        BattleManager::Instance()->InBattle(true);
        auto* go = engine::GameObject::Create("Hint");
        go->AddComponent<engine::RectTransform>();
        hint = go->AddComponent<::UI_BombHint>();
        hint->cdFill = engine::GameObject::Create("Cd")->AddComponent<engine::Image>();
        hint->hpFill = engine::GameObject::Create("Hp")->AddComponent<engine::Image>();
    }

    testsupport::TestUnit* bomb = nullptr;
    ::UI_BombHint* hint = nullptr;
};

TEST_F(UI_BombHint, CountsDownFromBeginAndHidesAtTheEnd) {
    hint->SetInfo(bomb, 2);
    EXPECT_FALSE(hint->gameObject()->activeSelf());
    hint->Begin();
    bomb->onGetDamage(BigNumber(25), DamageType::Near);
    // 30 frames of 1/30 s use up 1 s of the 2 s, hence a fill of about 0.5; the tolerance covers a
    // frame's step. The 31 frames further down bring the total to about 2.03 s, just past the end.
    Frames(30, 1.0 / 30);  // 1 s
    EXPECT_TRUE(hint->gameObject()->activeSelf());
    EXPECT_NEAR(hint->cdFill->fillAmount(), 0.5f, 0.05f);
    EXPECT_NEAR(hint->hpFill->fillAmount(), 0.75f, 1e-4f);
    Frames(31, 1.0 / 30);
    EXPECT_FALSE(hint->gameObject()->activeSelf());
    EXPECT_FALSE(hint->show);
}

TEST_F(UI_BombHint, HidesWhenItsBombDiesOrTheBattleEnds) {
    hint->SetInfo(bomb, 10);
    hint->Begin();
    Frames(3, 1.0 / 30);
    // Far more damage than the 100 health, and only 0.1 s of the 10 s has passed, so the hint
    // cannot be hiding because of its timer.
    bomb->onGetDamage(BigNumber(1000), DamageType::Near);
    Frames(1, 1.0 / 30);
    EXPECT_FALSE(hint->gameObject()->activeSelf());
    EXPECT_FALSE(hint->show);

    hint->SetInfo(bomb, 10);  // a living bomb again, then the battle stops
    bomb->Reset();
    bomb->SetSoldierHp(100);
    bomb->soldierProperty->ResetHealth();
    hint->Begin();
    BattleManager::Instance()->InBattle(false);
    Frames(1, 1.0 / 30);
    EXPECT_FALSE(hint->gameObject()->activeSelf());
}

}  // namespace ui_bomb_hint_test
