// A new player through the whole tutorial as a mouse plays it, against a devserver of its own:
// the main screen opens each guide when its condition comes, and the walk presses what the guide
// points at where it is drawn (the topmost hit of the screen at the copy's centre), taps on the
// explanation steps, drags along the finger on the formation strip, and goes on playing between
// the guides: industries, the campaign map and its battles, and the doors the guides open.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleGameScene.h"
#include "battle/BattleManager.h"
#include "battle/BattleSceneFixture.h"
#include "battle/UI_Battle.h"
#include "battle/UI_BattleFormation_New.h"
#include "battle/UI_WinPanel.h"
#include "boot/LoadSceneManager.h"
#include "economy/ObjectItem.h"
#include "economy/UI_Object.h"
#include "economy/research/ResearchFixture.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "hub/UI_Main.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "shop/PiggyManager.h"
#include "shop/PurchaseData.h"
#include "shop/UI_DoubleBenefit.h"
#include "support/LandArmy.h"
#include "tutorial/GuideData.h"
#include "tutorial/GuideManager.h"
#include "tutorial/UI_Guide3.h"
#include "tutorial/UI_GuideBase.h"
#include "ui/UIDrawLine.h"
#include "ui/UI_PressBtn.h"
#include "warmap/UI_PassLevelPopups.h"
#include "warmap/UI_War.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"

namespace tutorial_walk_test {

class TutorialWalk : public researchtest::ResearchFixture {
protected:
    void SetUp() override {
        ResearchFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        GuideManager::ResetForTests();
        BattleGameScene::RegisterScenes();
        engine::SceneManager::RegisterScene("Main", [] {});
        if (ConfigManager* configs = ConfigManager::Instance()) {
            configs->battleConfig->Init();
            configs->skillConfig->Init();
        }
        engine::Object::DontDestroyOnLoad(root->gameObject());
        root->PlayerData->epoch = 1;
        root->MilitaryData = std::make_shared<MilitaryData>();
        MilitaryManager::Instance()->Init();
        root->PurchaseData = std::make_shared<PurchaseData>();
        // A new player's guide record, as the first load makes it.
        root->GuideData = SaveDataMgr::Instance()->LoadPlayerData<GuideData>();
        ASSERT_EQ(root->GuideData->guideIndex, 0);
        root->StartPower();  // the income of every second, which the guided level-ups spend
        // Test units stand in for the soldiers of both sides.
        engine::GameObject* unit = testsupport::TestUnitTemplate();
        ASSERT_NE(unit, nullptr);
        for (const char* id : {"A1", "A2", "A3", "A4", "B1", "B2"})
            for (SoldierAssetType side : {SoldierAssetType::Player, SoldierAssetType::Enemy})
                engine::Object::DontDestroyOnLoad(battletest::MakeTemplate(unit, id, side)->gameObject());
    }
    void TearDown() override {
        engine::Time::timeScale(1);
        WarManager::exitFromBattle = false;
        GuideManager::ResetForTests();
        PiggyManager::ResetForTests();
        battletest::ResetBattleHolders();
        ResearchFixture::TearDown();
    }

    GuideData& record() { return *root->GuideData; }
    static std::string Scene() { return engine::SceneManager::GetActiveScene().name; }

    // The guide screen on view, if any.
    static UI_GuideBase* OpenGuide() {
        for (const auto& [key, screen] : UIMgr::Instance()->UICaches)
            if (key.starts_with("Guide/") && screen && screen->gameObject()->activeInHierarchy())
                if (auto* g = dynamic_cast<UI_GuideBase*>(screen.get())) return g;
        return nullptr;
    }
    // The object the screen's hit test finds first at a point.
    static engine::GameObject* TopHit(engine::Vector2 at) {
        engine::EventSystem* events = engine::EventSystem::current();
        if (!events) return nullptr;
        engine::PointerEventData data(events);
        data.position = at;
        std::vector<engine::RaycastResult> hits;
        events->RaycastAll(data, hits);
        return hits.empty() ? nullptr : hits.front().gameObject.get();
    }
    static bool Under(engine::GameObject* hit, engine::GameObject* go) {
        for (engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
            if (t->gameObject() == go) return true;
        return false;
    }
    // A copy the guide laid on itself whose button a press at its centre reaches: what the
    // finger points at.
    engine::GameObject* GuideTarget(UI_GuideBase* g) {
        engine::Transform* self = g->transform();
        for (int i = self->childCount() - 1; i >= 0; --i) {
            engine::GameObject* child = self->GetChild(i)->gameObject();
            const std::string& name = child->name();
            if (!child->activeInHierarchy() || name == "Hint" || name == "Finger" || name == "Circle")
                continue;
            for (engine::Button* b : child->GetComponentsInChildren<engine::Button>()) {
                if (!b->isActiveAndEnabled() || !b->interactable()) continue;
                if (Under(TopHit(Center(b->gameObject())), b->gameObject())) return b->gameObject();
            }
            // The battle's skill buttons press on their own component.
            for (UI_PressBtn* b : child->GetComponentsInChildren<UI_PressBtn>()) {
                if (!b->isActiveAndEnabled() || !b->interactable) continue;
                if (Under(TopHit(Center(b->gameObject())), b->gameObject())) return b->gameObject();
            }
        }
        return nullptr;
    }
    void MouseDrag(engine::Vector2 from, engine::Vector2 to, int steps = 20) {
        engine::Input::QueueMouseMove(from);
        engine::Input::QueueMouseButton(0, true);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            engine::Input::QueueMouseMove(from + (to - from) * (static_cast<float>(i) / steps));
            Frames(1);
        }
        engine::Input::QueueMouseButton(0, false);
        Frames(1);
    }
    void TapAt(engine::Vector2 at) {
        engine::Input::QueueMouseMove(at);
        engine::Input::QueueMouseButton(0, true);
        Frames(1);
        engine::Input::QueueMouseButton(0, false);
        Frames(1);
    }
    static bool Armed(UI_GuideBase* g) { return g->canSkip || g->canSkip1 || g->canSkip2 || g->canSkip3; }

    // One move of the player while a guide is up; false when nothing could be done this time.
    bool FollowTheFinger(UI_GuideBase* g) {
        if (engine::GameObject* target = GuideTarget(g)) {
            Click(target);
            ++presses;
            return true;
        }
        // The formation: the finger slides over the strip; the mouse drags along it.
        auto* formation = UIMgr::Instance()->FindUI<UI_BattleFormation_New>();
        if (formation && formation->gameObject()->activeInHierarchy() && !g->background->enabled() &&
            g->finger && g->finger->gameObject()->activeInHierarchy()) {
            const engine::Vector2 at = Center(g->finger->gameObject());
            fingerOnStrip = fingerOnStrip && engine::RectTransformUtility::RectangleContainsScreenPoint(
                                                 formation->ui_drawline->rect.get(), at, ui.camera);
            MouseDrag(at, at + engine::Vector2{-150, 150});
            return true;
        }
        // The aimed skill: its area is pressed on the battle screen.
        BattleManager* mgr = BattleManager::HeldInstance();
        if (mgr && mgr->battleUI && mgr->battleUI->hollowOutMask &&
            mgr->battleUI->hollowOutMask->activeInHierarchy() && !g->background->enabled()) {
            Click(mgr->battleUI->hollowOutMask.get());
            return true;
        }
        if (Armed(g)) {
            TapAt({8, 8});
            ++taps;
            return true;
        }
        return false;
    }
    // Plays the guide on view to its end; false when it did not end in `seconds` of play.
    bool PlayGuide(double seconds = 90) {
        UI_GuideBase* g = OpenGuide();
        if (!g) return false;
        const std::string name = g->GuideName();
        engine::Ref<UI_GuideBase> held(g);
        for (double t = 0; t < seconds; t += 0.25) {
            if (!held || !held->gameObject()->activeInHierarchy()) {
                ended.push_back(name);
                return true;
            }
            if (!FollowTheFinger(held.get())) Seconds(0.25);
            // Battles end by the player's army; the guide's last step is the battle's exit.
            WinBattleIfRunning();
        }
        engine::GameObject* target = held ? GuideTarget(held.get()) : nullptr;
        ADD_FAILURE() << name << " did not end; pointing at "
                      << (target ? target->name() : std::string("nothing")) << " in " << Scene() << ", coins "
                      << root->curPower.ToString() << ", presses " << presses << ", taps " << taps;
        return false;
    }
    // The battle on, past its guided skills: its enemies fall and the win panel's claim leaves it.
    void WinBattleIfRunning() {
        BattleManager* mgr = BattleManager::HeldInstance();
        if (!mgr || !mgr->InBattle() || !mgr->battleUI || engine::Time::timeScale() == 0) return;
        if (OpenGuide() && OpenGuide()->guideType() == GuideType::Guide3) return;
        std::vector<BaseSoldier*> enemies;
        mgr->aiTotalSoldiers.ForEach([&](BaseSoldier* s) {
            if (!s->isDead()) enemies.push_back(s);
        });
        for (BaseSoldier* enemy : enemies) enemy->soldierProperty->Damage(DamageType::Near, BigNumber(1, 10));
        if (!Until([&] { return mgr->battleUI && mgr->battleUI->winPanel->activeSelf(); })) return;
        Frames(2);
        Click(mgr->battleUI->WinPanel()->claim_btn1->gameObject());
        Until([&] { return Scene() == "Main" && !mgr->underExiting; });
        Until([mgr] { return !mgr->underExiting && !LoadSceneManager::Instance()->curloadTask; });
        Frames(2);
    }
    // Waits for the main screen to open the next guide.
    bool GuideComes(double seconds = 5) {
        for (double t = 0; t < seconds; t += 0.25) {
            if (OpenGuide()) return true;
            Seconds(0.25);
        }
        return OpenGuide() != nullptr;
    }
    // The double income's screen, which its guide leaves open, closed by its own back button.
    void CloseScreensOverMain() {
        // The research screen lies over the main screen's bar; it goes by its own close button.
        if (auto* research = UIMgr::Instance()->FindUI<UI_Intensify>();
            research && research->gameObject()->activeInHierarchy() && research->BtnClose) {
            Click(research->BtnClose->gameObject());
            Seconds(0.5);
        }
        engine::Ref<UI_DoubleBenefit> benefit(UIMgr::Instance()->FindUI<UI_DoubleBenefit>());
        if (!benefit || !benefit->gameObject()->activeInHierarchy() || !benefit->back_btn) return;
        engine::GameObject* back = benefit->back_btn->gameObject();
        engine::GameObject* hit = TopHit(Center(back));
        EXPECT_TRUE(Under(hit, back))
            << "the back button is under " << (hit ? hit->name() : std::string("nothing"));
        Click(back);
        Seconds(0.5);
        EXPECT_TRUE(!benefit || !benefit->gameObject()->activeInHierarchy());
    }
    // Back on the Develop page by the bottom bar, pressed where it is drawn.
    void GoHome() {
        CloseScreensOverMain();
        if (main->LastPressBarbutton() == main->Bar_Develop.get()) return;
        engine::GameObject* develop = main->Bar_Develop->gameObject();
        engine::GameObject* hit = TopHit(Center(develop));
        ASSERT_TRUE(Under(hit, develop))
            << "the bottom bar is under " << (hit ? hit->name() : std::string("nothing")) << " at index "
            << record().guideIndex;
        Click(develop);
        Seconds(0.5);
    }
    // Unlocks industries by the Develop list's own buttons up to `count` unlocked.
    void UnlockUpTo(int count) {
        GoHome();
        UI_Object* list = UIMgr::Instance()->FindUI<UI_Object>();
        ASSERT_NE(list, nullptr);
        // Some play on the industries already open first: each level-up pays an iron block.
        for (int id = 1; id < count; ++id) {
            if (root->PlayerData->getIndustryLevel(id) == 0) continue;
            Coins(BigNumber(1, 40));
            for (int up = 0; up < 50; ++up)
                list->itemList[static_cast<size_t>(id - 1)]->btnUpgrade->onClick().Invoke();
            Frames(2);
        }
        for (int id = 1; id <= count && record().unlockCount < count; ++id) {
            if (root->PlayerData->getIndustryLevel(id) > 0) continue;
            Coins(BigNumber(1, 40));  // the hours of income an unlock takes, at once
            ASSERT_LT(static_cast<size_t>(id - 1), list->itemList.size());
            ObjectItem* row = list->itemList[static_cast<size_t>(id - 1)].get();
            row->btnUpgrade->onClick().Invoke();
            // The unlock animation, after which the row asks for the due guide.
            Seconds(1.5);
        }
        EXPECT_GE(record().unlockCount, count);
    }

    // The guides that ended because a target could not be pressed, as the log says.
    static std::string GaveUpLines() {
        std::string out;
        for (const auto& line : engine::Debug::Captured())
            if (line.message.find("cannot be pressed") != std::string::npos) out += "\n" + line.message;
        out += " iron " + std::to_string(GameManager::Instance()->PlayerData->budget) + "/" +
               std::to_string(MilitaryManager::Instance()->GetPaidBudget(1, false));
        return out;
    }

    std::vector<std::string> ended;  ///< the guides that ended, in order
    int presses = 0, taps = 0;
    bool fingerOnStrip = true;  ///< every formation finger lay on the drawing strip
};

TEST_F(TutorialWalk, ANewPlayerPlaysEveryGuideToItsEndAndPastTheFirstLevels) {
    // The first guide is up as soon as the main screen stands.
    ASSERT_TRUE(GuideComes());
    EXPECT_EQ(OpenGuide()->guideType(), GuideType::Guide1);
    ASSERT_TRUE(PlayGuide());
    EXPECT_EQ(record().guideIndex, 1);

    // Research with the third industry, the war with the fourth.
    UnlockUpTo(3);
    ASSERT_TRUE(GuideComes());
    EXPECT_EQ(OpenGuide()->guideType(), GuideType::Guide2);
    ASSERT_TRUE(PlayGuide());
    UnlockUpTo(4);
    ASSERT_TRUE(GuideComes());
    EXPECT_EQ(OpenGuide()->guideType(), GuideType::Guide3);
    ASSERT_TRUE(PlayGuide(180));
    // The guide ends with the aimed skill; the battle goes on to the win.
    WinBattleIfRunning();
    EXPECT_TRUE(fingerOnStrip) << "the formation guide's finger points into the strip";
    EXPECT_EQ(Scene(), "Main");

    // The military after the first battle.
    ASSERT_TRUE(GuideComes()) << "index " << record().guideIndex << GaveUpLines();
    EXPECT_EQ(OpenGuide()->guideType(), GuideType::Guide4);
    ASSERT_TRUE(PlayGuide());

    // The level-up amount, the daily missions, the epoch missions and the double income come
    // with the fifth to the eighth industry.
    const GuideType withIndustry[] = {GuideType::Guide5, GuideType::Guide6, GuideType::Guide7,
                                      GuideType::Guide8};
    for (int count = 5; count <= 8; ++count) {
        SCOPED_TRACE(count);
        UnlockUpTo(count);
        ASSERT_TRUE(GuideComes()) << "index " << record().guideIndex << " unlocked " << record().unlockCount
                                  << " daily " << main->dailyMission_btn->gameObject()->activeSelf()
                                  << " main " << main->isActiveAndEnabled() << " top "
                                  << (UIMgr::Instance()->TopUI ? UIMgr::Instance()->TopUI->Identity
                                                               : std::string("-"))
                                  << GaveUpLines();
        EXPECT_EQ(OpenGuide()->guideType(), withIndustry[count - 5]);
        ASSERT_TRUE(PlayGuide());
        CloseScreensOverMain();
    }

    EXPECT_EQ(ended, (std::vector<std::string>{"Guide1", "Guide2", "Guide3", "Guide4", "Guide5", "Guide6",
                                               "Guide7", "Guide8"}));
    EXPECT_EQ(GaveUpLines().find("cannot be pressed"), std::string::npos)
        << "every guide ran its steps to its end" << GaveUpLines();
    EXPECT_FALSE(GuideManager::IsInGuide());
    EXPECT_EQ(OpenGuide(), nullptr) << "no mask is up";
}

}  // namespace tutorial_walk_test
