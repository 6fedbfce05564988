// The battle HUD over "Scene_grass_plain" with the test unit: skill buttons by type with their
// cool-downs on scaled time, aiming and the last death of the aimed type, health bars, the speed
// button with its saved step, scene hints and the result's real-time delay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/PressRaycast.h"
#include "battle/SkillConfig.h"
#include "battle/UI_Battle.h"
#include "battle/UI_Skill.h"
#include "core/TimerManager.h"
#include "data/LocalizationtText.h"
#include "engine/core/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/ui/EventData.h"
#include "shop/Purchaser.h"

namespace ui_battle_test {

// Tests place their units first and then call Start, because the skill buttons are expected for
// the player types on the field by then. Start may return null, so each test asserts its result
// before using it.
class UI_Battle : public battletest::BattleSceneTest {
protected:
    void TearDown() override {
        // HideButton writes into the configuration's own rows, so the old flags are put back here,
        // ahead of the base teardown; otherwise a hidden button could carry over into a later
        // test.
        for (auto& [row, hide] : hidden) row->HideSkillBtn = hide;
        Purchaser::ResetForTests();
        TimerManager::ResetForTests();
        BattleSceneTest::TearDown();
    }
    // Starts the battle as the formation screen's button does; the HUD once it is open.
    ::UI_Battle* Start() {
        // The battle does not begin within InitBattle itself, so InBattle is polled for at most
        // ten frames. If it never begins, the loop simply ends and the caller's assertion on the
        // HUD reports it.
        mgr->InitBattle(true);
        for (int i = 0; i < 10 && !mgr->InBattle(); ++i) Frames(1);
        Frames(1);  // the HUD's creation step
        return mgr->battleUI.get();
    }
    // Hides the type's skill button for this test.
    void HideButton(SoldierType type) {
        // The lookup returns a const row, and the cast lets the flag be changed in place. The old
        // value is recorded before it is overwritten, since TearDown restores from that record.
        auto* row = const_cast<SoldierSkillConfig*>(configs->skillConfig->GetSkillConfig(type));
        ASSERT_NE(row, nullptr);
        hidden.emplace_back(row, row->HideSkillBtn);
        row->HideSkillBtn = true;
    }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }
    std::vector<std::pair<SoldierSkillConfig*, bool>> hidden;
};

TEST_F(UI_Battle, MoreTypesThanButtonsAndAHiddenButtonsSlot) {
    // Five player types compete for four buttons, so the last one, B3, must get no entry in
    // ui_skills_map.
    for (const char* id : {"A1", "A2", "B1", "B2", "B3"}) Unit(id, BattleCamp::PC);
    Unit("A1", BattleCamp::AI);
    ::UI_Battle* ui = Start();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->skill_buttons.size(), 4u);
    EXPECT_EQ(ui->ui_skills_map.size(), 4u) << "B3 is past the last button";
    EXPECT_FALSE(ui->ui_skills_map.count(SoldierType::B3));
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(Shown(ui->skill_buttons[i].get()));
    const std::shared_ptr<UI_Skill> first = ui->ui_skills_map.at(SoldierType::A1);
    EXPECT_EQ(first->skillButton.get(), ui->skill_buttons[0].get());
    EXPECT_TRUE(first->underCD) << "every button starts in its first cool-down";
    EXPECT_FLOAT_EQ(first->skillCDTime, 3) << "initCD without cards";
    EXPECT_FALSE(first->skillButton->interactable);

    // A type whose skill hides its button keeps that slot empty; the next type takes the next.
    HideButton(SoldierType::A2);
    // The types are passed in reverse, yet A1 gets button 0 and B1 button 2, so slots follow the
    // order of the types and not of the list. A2 uses up slot 1 without an entry in the map, which
    // leaves two entries, and button 3 has no type left.
    ui->SetBattleSkill({SoldierType::B1, SoldierType::A2, SoldierType::A1});
    EXPECT_EQ(ui->ui_skills_map.size(), 2u);
    EXPECT_EQ(ui->ui_skills_map.at(SoldierType::A1)->skillButton.get(), ui->skill_buttons[0].get());
    EXPECT_FALSE(Shown(ui->skill_buttons[1].get())) << "A2's slot";
    EXPECT_EQ(ui->ui_skills_map.at(SoldierType::B1)->skillButton.get(), ui->skill_buttons[2].get());
    EXPECT_FALSE(Shown(ui->skill_buttons[3].get()));
}

TEST_F(UI_Battle, HealthBarsShowBelowTheirShareAndFollowTheButton) {
    BaseSoldier* near = Unit("A1", BattleCamp::PC, 1000);
    BaseSoldier* hurt = Unit("A2", BattleCamp::PC, 1000);
    BaseSoldier* always = Unit("A1", BattleCamp::AI, 1000);
    // This unit stays at full health, so its bar can only be visible because of the flag.
    always->showHealthbar = true;
    root->PlayerData->showHpBar = true;
    ::UI_Battle* ui = Start();
    ASSERT_NE(ui, nullptr);
    // With 1000 health the two values give shares of 0.995 and 0.996, one on each side of the
    // limit below which a bar is shown.
    near->soldierProperty->SetCurHealth(BigNumber(995));
    hurt->soldierProperty->SetCurHealth(BigNumber(996));
    Frames(1);
    UI_HealthBar* at995 = ui->HealthBarOf(near);
    UI_HealthBar* at996 = ui->HealthBarOf(hurt);
    UI_HealthBar* pinned = ui->HealthBarOf(always);
    ASSERT_TRUE(at995 && at996 && pinned);
    EXPECT_TRUE(Shown(at995->rectTransform.get())) << "0.995 shows";
    EXPECT_FALSE(Shown(at996->rectTransform.get())) << "0.996 does not";
    EXPECT_TRUE(Shown(pinned->rectTransform.get())) << "showHealthbar shows at full health";
    EXPECT_FLOAT_EQ(at995->fillImage->fillAmount(), 0.995f);
    EXPECT_FLOAT_EQ(at995->rectTransform->localScale().x, 0.5f) << "a common soldier's bar is half size";

    // At half health this bar would now qualify, so its staying hidden after the press shows that
    // the button's setting overrules the share.
    hurt->soldierProperty->SetCurHealth(BigNumber(500));
    ui->OnShowHpBarButton();
    EXPECT_FALSE(root->PlayerData->showHpBar);
    Frames(1);
    EXPECT_FALSE(Shown(at995->rectTransform.get()));
    EXPECT_FALSE(Shown(at996->rectTransform.get()));
    EXPECT_TRUE(Shown(pinned->rectTransform.get())) << "only showHealthbar bars stay";

    // A dead soldier's bar goes back to the pool and is reused.
    Kill(near);
    Frames(1);
    EXPECT_EQ(ui->HealthBarOf(near), nullptr);
    BaseSoldier* late = Unit("A1", BattleCamp::PC);
    ui->RegisterHealthBar(late);
    // The same bar object comes back for the new soldier, which proves reuse and not just a new
    // bar of equal state.
    EXPECT_EQ(ui->HealthBarOf(late), at995);
}

TEST_F(UI_Battle, TheSpeedStepWithTheCardAndWithout) {
    Unit("A1", BattleCamp::PC);
    Unit("A1", BattleCamp::AI);
    // The card state is set before Start so that the speed button already finds it when the HUD
    // opens.
    Purchaser::lastSmallCardState = true;
    ::UI_Battle* ui = Start();
    ASSERT_NE(ui, nullptr);
    engine::Text* label = ui->SpeedUp->GetComponentInChildren<engine::Text>();
    EXPECT_EQ(label->text(), "x1");
    EXPECT_TRUE(Shown(ui->SpeedUpEffect.get())) << "the pulse invites a press";
    ui->SpeedUp->onClick().Invoke();
    EXPECT_FLOAT_EQ(mgr->BattleTimeScale(), 2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2);
    EXPECT_EQ(label->text(), "x2");
    EXPECT_FALSE(Shown(ui->SpeedUpEffect.get()));
    // The saved value is a step and not the factor: step 0 is x1 and step 1 is x2. The second
    // press goes back to step 0.
    EXPECT_EQ(root->PlayerData->BattleTimeScale, 1);
    ui->SpeedUp->onClick().Invoke();
    EXPECT_EQ(label->text(), "x1");
    EXPECT_TRUE(Shown(ui->SpeedUpEffect.get()));
    EXPECT_EQ(root->PlayerData->BattleTimeScale, 0);
}

TEST_F(UI_Battle, ASavedStepWithoutTheCardStartsAtX1AndStaysSaved) {
    Unit("A1", BattleCamp::PC);
    Unit("A1", BattleCamp::AI);
    // Step 1 asks for x2, but Purchaser's card state is not set here. The battle must run at x1
    // while the saved step stays 1, so the player's choice is not lost.
    root->PlayerData->BattleTimeScale = 1;
    ::UI_Battle* ui = Start();
    ASSERT_NE(ui, nullptr);
    EXPECT_FLOAT_EQ(mgr->BattleTimeScale(), 1);
    EXPECT_EQ(ui->SpeedUp->GetComponentInChildren<engine::Text>()->text(), "x1");
    EXPECT_TRUE(Shown(ui->SpeedUpEffect.get()));
    EXPECT_EQ(root->PlayerData->BattleTimeScale, 1);
    const float before = ui->SpeedUpEffect->transform()->localScale().x;
    // With the battle paused, a pulse on scaled time would stand still; growth over these 30
    // frames shows that it does not depend on the battle's clock.
    mgr->PauseBattle();
    Frames(30);  // the pulse runs on unscaled time
    EXPECT_GT(ui->SpeedUpEffect->transform()->localScale().x, before);
}

TEST_F(UI_Battle, SceneHintsByTagAndSceneName) {
    Unit("A1", BattleCamp::PC);
    Unit("A1", BattleCamp::AI);
    ::UI_Battle* ui = Start();
    ASSERT_NE(ui, nullptr);
    auto* tree = engine::GameObject::Create("Tree")->AddComponent<engine::BoxCollider>();
    tree->gameObject()->tag("FadeObs");
    engine::RaycastHit hit;
    hit.collider = tree;
    // The text is looked up anew at each call, and the true argument includes inactive children,
    // so the key can be read whether or not the hint is visible.
    auto key = [&] { return ui->SceneHint->GetComponentInChildren<LocalizationtText>(true)->key; };
    ui->HandlePressRaycast({300, 600}, hit);
    EXPECT_TRUE(Shown(ui->SceneHint.get()));
    EXPECT_EQ(key(), "树木有50%的几率阻挡远程子弹");
    ui->HideSceneHint();

    // The tag stays FadeObs while the scene changes, so the different key that follows comes from
    // the scene and not from the tag alone.
    engine::SceneManager::LoadScene("Scene_ocean_plain");
    Frames(1);
    tree = engine::GameObject::Create("Tornado")->AddComponent<engine::BoxCollider>();
    tree->gameObject()->tag("FadeObs");
    hit.collider = tree;
    ui->HandlePressRaycast({300, 600}, hit);
    EXPECT_EQ(key(), "龙卷风会影响各种武器的效果");
    tree->gameObject()->tag("river");
    ui->HandlePressRaycast({300, 600}, hit);
    EXPECT_EQ(key(), "海洋湍流会减慢舰艇的速度");
    tree->gameObject()->tag("Soldier");
    // The river hint is still up from the call before. It is hidden first, so that a visible hint
    // afterwards could only come from the Soldier tag.
    ui->HideSceneHint();
    ui->HandlePressRaycast({300, 600}, hit);
    EXPECT_FALSE(Shown(ui->SceneHint.get())) << "other tags say nothing";
}

TEST_F(UI_Battle, AimingFollowsTheFirstFingerAndTheLastDeathRetiresTheButton) {
    BaseSoldier* archer = Unit("C21", BattleCamp::PC);  // its skill is aimed first
    Unit("C11", BattleCamp::PC);
    Unit("A1", BattleCamp::AI);
    ::UI_Battle* ui = Start();
    ASSERT_NE(ui, nullptr);
    const std::shared_ptr<UI_Skill> skill = ui->ui_skills_map.at(SoldierType::C21);
    // The first cool-down lasts 3 s, so 3.1 s is just enough to make the button usable.
    Seconds(3.1);
    ASSERT_FALSE(skill->underCD);
    ASSERT_TRUE(skill->skillButton->interactable);
    engine::PointerEventData tap(nullptr);
    skill->skillButton->OnPointerClick(tap);
    ASSERT_TRUE(ui->isShowSkillHint);
    BattleGameScene* scene = mgr->GameSceneRoot();
    EXPECT_TRUE(scene->skillUsed->gameObject()->activeSelf());

    const engine::Vector2 first{375, 500}, second{100, 900};
    // Both fingers go down in the same frame at points far apart, so a marker that followed the
    // second one would miss the expected position.
    engine::Input::QueueTouch(0, engine::TouchPhase::Began, first);
    engine::Input::QueueTouch(1, engine::TouchPhase::Began, second);
    Frames(1);
    // The expected point comes from the same camera and ground cast at the first finger's
    // position. The marker sits there plus the scene's own offset, raised by 0.1.
    auto expected = PressRaycast::CastGround(mgr->BattleMainCamera(), {first.x, first.y, 0});
    ASSERT_TRUE(expected.has_value());
    EXPECT_TRUE(engine::Approximately(scene->skillUsed->position(),
                                      expected->point + scene->skillUsedOffset + engine::Vector3(0, 0.1f, 0)))
        << "the marker follows the first touch";

    // The archer is the only C21 unit, so its death ends the aiming. The checks run without a
    // frame in between, which means that the clean-up has to happen during the kill itself.
    Kill(archer);
    EXPECT_FALSE(ui->isShowSkillHint);
    EXPECT_FALSE(Shown(ui->useSkillMask.get()));
    EXPECT_FALSE(scene->skillUsed->gameObject()->activeSelf());
    EXPECT_TRUE(skill->disposed());
    EXPECT_FALSE(skill->skillButton->interactable);
    engine::Input::QueueTouch(0, engine::TouchPhase::Ended, first);
    engine::Input::QueueTouch(1, engine::TouchPhase::Ended, second);
    Frames(1);
    // A long wait gives any cool-down still counting the time to end; a disposed skill must not
    // switch its button on again.
    Seconds(20);
    EXPECT_FALSE(skill->skillButton->interactable) << "retired for the battle";
}

TEST_F(UI_Battle, AtSpeedTwoCoolDownsHalveWhileTheResultDelayStays) {
    Unit("A1", BattleCamp::PC);
    Unit("A1", BattleCamp::AI);
    ::UI_Battle* ui = Start();
    ASSERT_NE(ui, nullptr);
    mgr->BattleTimeScale(2);
    const std::shared_ptr<UI_Skill> skill = ui->ui_skills_map.at(SoldierType::A1);
    // At double speed 1.45 s of real time count as 2.9 s, just short of the 3 s cool-down. The
    // next 0.1 s brings it to 3.1 s.
    Seconds(1.45);
    EXPECT_TRUE(skill->underCD);
    Seconds(0.1);
    EXPECT_FALSE(skill->underCD) << "3 s of cool-down in 1.5 s of real time";

    ui->ShowResult(true);
    // The cool-down is over by now, so it is ShowResult that locks the button, and it does so at
    // once, before the panel appears.
    EXPECT_FALSE(skill->skillButton->interactable);
    // The result is due between 1.9 and 2.1 s of real time. If the delay ran on scaled time, a 2 s
    // wait would be over after 1 s and the list would not be empty here.
    Seconds(1.9);
    EXPECT_TRUE(ui->resultsShown.empty());
    Seconds(0.2);
    ASSERT_EQ(ui->resultsShown.size(), 1u);
    EXPECT_EQ(ui->resultsShown[0], std::make_pair(BattleMode::PVE, true));
    EXPECT_TRUE(ui->battleResult);
    EXPECT_TRUE(Shown(ui->winPanel.get()));
}

TEST_F(UI_Battle, PictureWithBarsAndACoolingButton) {
    BaseSoldier* a = Unit("A1", BattleCamp::PC, 1000);
    Unit("A2", BattleCamp::PC, 1000);
    BaseSoldier* e = Unit("A1", BattleCamp::AI, 1000);
    root->PlayerData->showHpBar = true;
    ::UI_Battle* ui = Start();
    ASSERT_NE(ui, nullptr);
    a->soldierProperty->SetCurHealth(BigNumber(600));
    e->soldierProperty->SetCurHealth(BigNumber(300));
    // One second into the 3 s cool-down the button is caught partly filled, and the bars stand at
    // 0.6 and 0.3.
    Seconds(1);
    EXPECT_TRUE(ui->ui_skills_map.at(SoldierType::A1)->underCD);
    Shot("UI_Battle_bars_cooling");
}

}  // namespace ui_battle_test
