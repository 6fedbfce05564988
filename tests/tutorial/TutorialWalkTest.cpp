// A new player through the tutorial as a mouse plays it, against a devserver of its own: the main
// screen opens each guide when its condition comes, and the walk presses what the guide points at
// where it is drawn (the topmost hit of the screen at the copy's centre), taps on the explanation
// steps, drags along the finger on the formation strip, and plays on between the guides: the
// industries, the first campaign level with its battles, the giant cards its end brings, the
// revolution, and the campaign on to level 8 (open land walked to lift the clouds), whose
// arrival brings the arena guide.
// Every press goes through the mouse where the control is drawn (lists and the map dragged to it
// first), every battle is fought out by the profile's own army, levelled on the military screen
// with the iron the play brought; a pop-up out of the mouse's reach under a guide's mask fails the
// walk. The pop-ups that came up over a guide are in the run's properties ("popupsOverGuide").
// The coins are the industries' income alone: the player leaves the game alone (away from it,
// the offline reward claimed on the return) for the campaign curve's idle before each level, and
// spends them on the industries, whose level-ups bring the iron. The idle and the time played at
// each level's arrival are in the run's properties ("arrivals").
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleGameScene.h"
#include "battle/BattleManager.h"
#include "battle/BattleSceneFixture.h"
#include "battle/FormationManager.h"
#include "battle/UI_Battle.h"
#include "battle/UI_BattleFormation_New.h"
#include "battle/UI_WinPanel.h"
#include "boot/LoadSceneManager.h"
#include "cards/UI_CardPreview.h"
#include "cards/UI_Giant.h"
#include "economy/ObjectCap.h"
#include "economy/ObjectItem.h"
#include "economy/UI_Object.h"
#include "economy/UI_Offline.h"
#include "economy/UI_RevolutionSuccess.h"
#include "economy/research/ResearchFixture.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HollowOutMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "hub/UI_Main.h"
#include "hub/UI_Name.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "military/UI_Military.h"
#include "military/UI_Military_PanelUnlock.h"
#include "net/NetTime.h"
#include "shop/PiggyManager.h"
#include "shop/PurchaseData.h"
#include "shop/UI_DoubleBenefit.h"
#include "shop/UI_GrowthFund_Pop.h"
#include "shop/UI_PiggyUnlockPanel.h"
#include "social/ArenaData.h"
#include "support/CampaignSetup.h"
#include "support/LandArmy.h"
#include "support/PlayerMouse.h"
#include "tutorial/GuideData.h"
#include "tutorial/GuideManager.h"
#include "tutorial/SoftGuideBase.h"
#include "tutorial/SoftGuideManager.h"
#include "tutorial/UI_Guide3.h"
#include "tutorial/UI_Guide8_1.h"
#include "tutorial/UI_GuideBase.h"
#include "ui/UIDrawLine.h"
#include "ui/UI_PressBtn.h"
#include "warmap/UI_DiamondMinePopups.h"
#include "warmap/UI_FoodDoublePopups.h"
#include "warmap/UI_FoodPopups.h"
#include "warmap/UI_FoodPourPopups.h"
#include "warmap/UI_FoodTimePopups.h"
#include "warmap/UI_IronMinePopups.h"
#include "warmap/UI_LuckyPopups.h"
#include "warmap/UI_MiraclePopups.h"
#include "warmap/UI_PassLevelPopups.h"
#include "warmap/UI_War.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"

namespace tutorial_walk_test {

// Watches every frame for a guide's pointers (finger, ring, hint) on view while their guide is
// not the one running: what the player would see left over once a guide ended.
class LeftPointers : public engine::MonoBehaviour {
public:
    std::vector<std::string> seen;  ///< "<guide> <pointer>", once each
    void LateUpdate() override {
        // A pointer whose guide ended in this frame goes with the frame's end of destroys; one
        // still there the frame after is left over.
        std::set<std::string> now;
        Look(now);
        for (const std::string& what : now)
            if (last_.count(what) && std::find(seen.begin(), seen.end(), what) == seen.end())
                seen.push_back(what);
        last_ = std::move(now);
    }
    ENGINE_COMPONENT(LeftPointers, engine::MonoBehaviour)

private:
    std::set<std::string> last_;
    void Look(std::set<std::string>& now) {
        UIMgr* ui = UIMgr::HeldInstance();
        if (!ui) return;
        // A soft hint's finger is on view only while its hint runs.
        SoftGuideManager* soft = SoftGuideManager::HeldInstance();
        engine::GameObject* current = soft && soft->CurrentGuide ? soft->CurrentGuide->finger.get() : nullptr;
        if (ui->UIRoot)
            for (engine::Transform* t : ui->UIRoot->GetComponentsInChildren<engine::Transform>(false))
                if (t->gameObject()->name().starts_with("SoftGuideFinger") && t->gameObject() != current) {
                    std::string path;
                    for (engine::Transform* p = t; p; p = p->parent())
                        path = p->gameObject()->name() + "/" + path;
                    now.insert("soft " + path);
                }
        for (const auto& [key, screen] : ui->UICaches) {
            auto* g = dynamic_cast<UI_GuideBase*>(screen.get());
            if (!g || !g->gameObject()->activeInHierarchy()) continue;
            if (GuideManager::IsInGuide() && GuideManager::CurrentGuide() == g->guideType()) continue;
            for (engine::RectTransform* p : {g->finger.get(), g->circle.get(), g->hint.get()}) {
                if (!p || !p->gameObject()->activeInHierarchy()) continue;
                now.insert(g->GuideName() + " " + p->gameObject()->name());
            }
        }
    }
};

class TutorialWalk : public researchtest::ResearchFixture {
protected:
    void SetUp() override {
        ResearchFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        GuideManager::ResetForTests();
        engine::SceneManager::RegisterScene("Main", [] {});
        testsupport::PrepareCampaign(*root);
        // A new player's guide record, as the first load makes it.
        root->GuideData = SaveDataMgr::Instance()->LoadPlayerData<GuideData>();
        ASSERT_EQ(root->GuideData->guideIndex, 0);
        root->StartPower();  // the income of every second, which the guided level-ups spend
        // The start's clock sync, and its offline check (nothing for a new record), after which
        // every income tick stamps the time: a return to the game offers the time away's income.
        NetTime::Instance()->Init();
        ASSERT_TRUE(Until([] { return NetTime::isFirsSynctOver(); }, 60));  // generous for a loaded machine
        ASSERT_FALSE(root->ShowOfflinePanel(""));
        startedAt = engine::Time::realtimeSinceStartup();
        engine::GameObject* watcher = engine::GameObject::Create("LeftPointers");
        engine::Object::DontDestroyOnLoad(watcher);
        leftPointers = watcher->AddComponent<LeftPointers>();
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
                if (testsupport::Under(testsupport::TopHit(Center(b->gameObject())), b->gameObject()))
                    return b->gameObject();
            }
            // The battle's skill buttons press on their own component.
            for (UI_PressBtn* b : child->GetComponentsInChildren<UI_PressBtn>()) {
                if (!b->isActiveAndEnabled() || !b->interactable) continue;
                if (testsupport::Under(testsupport::TopHit(Center(b->gameObject())), b->gameObject()))
                    return b->gameObject();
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
        UIMgr* screens = UIMgr::Instance();
        auto shown = [](UIBase* screen) { return screen && screen->gameObject()->activeInHierarchy(); };
        // Pop-ups that opened over the guide (the growth fund's, the map's, a reward's, a new
        // giant's preview, the piggy bank's news) are closed by their own close buttons, pressed
        // where they are drawn. One that a guide's mask hides is a locked player: the walk fails.
        for (const auto& [key, screen] : screens->UICaches) {
            if (!shown(screen.get()) || key.starts_with("Guide/") || key == "UI_Giant") continue;
            if (!key.ends_with("Pop") && !key.ends_with("Popups") && key != "UI_CardPreview" &&
                key != "UI_RewardPanel" && key != "UI_PiggyUnlockPanel")
                continue;
            for (engine::Button* b : screen->GetComponentsInChildren<engine::Button>()) {
                std::string name = b->gameObject()->name();
                std::transform(name.begin(), name.end(), name.begin(), ::tolower);
                if (name.find("close") == std::string::npos || !b->isActiveAndEnabled() || !b->interactable())
                    continue;
                popupsOverGuide.push_back(key);
                if (!testsupport::Under(testsupport::TopHit(Center(b->gameObject())), b->gameObject())) {
                    engine::GameObject* hit = testsupport::TopHit(Center(b->gameObject()));
                    unreachablePopups.push_back(key);
                    ADD_FAILURE() << key << "'s close lies under "
                                  << (hit ? hit->name() : std::string("nothing")) << " while "
                                  << g->GuideName() << " is up: the player is locked";
                    return false;
                }
                Click(b->gameObject());
                Seconds(0.3);
                return true;
            }
        }
        // The nickname box is never shown: the arena registers the stored nickname.
        if (auto* dialog = screens->FindUI<UI_Name>(); shown(dialog)) nameBoxShown = true;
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
        // The card to turn over, pressed on the draw screen through the hole of the guide's mask.
        if (auto* giant = dynamic_cast<UI_Guide8_1*>(g);
            giant && giant->hollowout && giant->hollowout->gameObject()->activeInHierarchy() &&
            giant->hollowout->target() && !g->background->enabled()) {
            Click(giant->hollowout->target()->gameObject());
            Seconds(1);  // the card turns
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
            if (!unreachablePopups.empty()) return false;
            // Battles end by the player's army; the guide's last step is the battle's exit.
            WinBattleIfRunning();
        }
        Shot("TutorialWalk_stuck_" + name);
        engine::GameObject* target = held ? GuideTarget(held.get()) : nullptr;
        ADD_FAILURE() << name << " did not end; pointing at "
                      << (target ? target->name() : std::string("nothing")) << " in " << Scene() << ", coins "
                      << root->curPower.ToString() << ", presses " << presses << ", taps " << taps;
        return false;
    }
    // The battle on, past its guided skills, fought out by the two armies at the speed the
    // player can set; the win panel's claim leaves it. A lost battle fails the walk.
    void WinBattleIfRunning() {
        BattleManager* mgr = BattleManager::HeldInstance();
        if (!mgr || !mgr->InBattle() || !mgr->battleUI || engine::Time::timeScale() == 0) return;
        if (OpenGuide() && OpenGuide()->guideType() == GuideType::Guide3) return;
        UI_Battle* screen = mgr->battleUI.get();
        if (screen->SpeedUp && UI_Battle::GetCanSpeedUp() && screen->SpeedIndex == 0 &&
            testsupport::Reachable(screen->SpeedUp->gameObject()))
            Click(screen->SpeedUp->gameObject());
        auto over = [&] {
            return !mgr->battleUI || mgr->battleUI->winPanel->activeSelf() ||
                   mgr->battleUI->losePanel->activeSelf();
        };
        for (double t = 0; t < 240 && !over(); t += 0.5) Seconds(0.5);
        ++battles;
        if (!mgr->battleUI || !mgr->battleUI->winPanel->activeSelf()) {
            ADD_FAILURE() << "battle " << battles << " at level " << root->WarData->curWarLevel
                          << (mgr->battleUI && mgr->battleUI->losePanel->activeSelf() ? " lost" : " went on")
                          << "; enemies left " << mgr->aiTotalSoldiers.size() << ", own left "
                          << mgr->pcTotalSoldiers.size();
            lostBattle = true;
            return;
        }
        Frames(2);
        ClaimTheWin(mgr);
        Until([&] { return Scene() == "Main" && !mgr->underExiting; });
        Until([mgr] { return !mgr->underExiting && !LoadSceneManager::Instance()->curloadTask; });
        Frames(2);
    }
    // The win panel's claim, pressed once the panel has come up far enough for the mouse to reach it.
    void ClaimTheWin(BattleManager* mgr) {
        engine::GameObject* claim = mgr->battleUI->WinPanel()->claim_btn1->gameObject();
        for (double t = 0; t < 3 && !testsupport::Under(testsupport::TopHit(Center(claim)), claim); t += 0.1)
            Seconds(0.1);
        Click(claim);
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
        if (auto* giant = UIMgr::Instance()->FindUI<UI_Giant>();
            giant && giant->gameObject()->activeInHierarchy() && giant->close_btn) {
            Click(giant->close_btn->gameObject());
            Seconds(0.5);
        }
        // The revolution's result, shown once its strip has run, is taken by its own button.
        if (auto* result = UIMgr::Instance()->FindUI<UI_RevolutionSuccess>();
            result && result->gameObject()->activeInHierarchy() && result->okBtn) {
            for (double t = 0; t < 20 && !(result->content && result->content->activeSelf()); t += 0.25)
                Seconds(0.25);
            engine::GameObject* ok = result->okBtn->gameObject();
            EXPECT_TRUE(testsupport::Under(testsupport::TopHit(Center(ok)), ok))
                << "the revolution's result is covered";
            Click(ok);
            Seconds(0.5);
        }
        // The piggy bank's news, which comes up on the main screen once it unlocks.
        if (auto* piggy = UIMgr::Instance()->FindUI<UI_PiggyUnlockPanel>();
            piggy && piggy->gameObject()->activeInHierarchy() && piggy->closeBtn) {
            engine::GameObject* close = piggy->closeBtn->gameObject();
            EXPECT_TRUE(testsupport::Under(testsupport::TopHit(Center(close)), close))
                << "the piggy bank's close is covered";
            Click(close);
            Seconds(0.5);
        }
        engine::Ref<UI_DoubleBenefit> benefit(UIMgr::Instance()->FindUI<UI_DoubleBenefit>());
        if (!benefit || !benefit->gameObject()->activeInHierarchy() || !benefit->back_btn) return;
        engine::GameObject* back = benefit->back_btn->gameObject();
        engine::GameObject* hit = testsupport::TopHit(Center(back));
        EXPECT_TRUE(testsupport::Under(hit, back))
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
        engine::GameObject* hit = testsupport::TopHit(Center(develop));
        ASSERT_TRUE(testsupport::Under(hit, develop))
            << "the bottom bar is under " << (hit ? hit->name() : std::string("nothing")) << " at index "
            << record().guideIndex << " screens " << ActiveScreens() << " bar shown "
            << develop->activeInHierarchy() << " scene " << Scene() << " at " << Center(develop).x << ","
            << Center(develop).y;
        Click(develop);
        Seconds(0.5);
    }
    // The campaign map by the bottom bar.
    void OpenWar() {
        GoHome();
        CloseScreensOverMain();  // what the Develop page brought up
        engine::GameObject* war = main->Bar_War->gameObject();
        ASSERT_TRUE(testsupport::Under(testsupport::TopHit(Center(war)), war));
        ASSERT_TRUE(main->Bar_War->interactable()) << "the war tab is switched off on " << ActiveScreens();
        Click(war);
        ASSERT_TRUE(Until([] { return WarManager::Instance()->finishInit; }));
        Seconds(0.6);  // the clouds around the marker fade out
    }
    // The map's pop-ups, answered by their own buttons; true when one was.
    bool AnswerPopups() {
        UIMgr* ui = UIMgr::Instance();
        auto press = [this](engine::Button* b) {
            if (!b || !b->isActiveAndEnabled() || !b->interactable()) return false;
            Click(b->gameObject());
            Seconds(0.5);
            return true;
        };
        auto shown = [](UIBase* screen) { return screen && screen->gameObject()->activeInHierarchy(); };
        // A pop-up whose buttons take no press yet (its claim waits for the server's answer, its
        // closing effect runs) is waited for, as a player waits before tapping the map again.
        auto wait = [this] {
            Seconds(0.25);
            return true;
        };
        if (auto* p = ui->FindUI<UI_PassLevelPopups>(); shown(p) && p->confirm_btn) {
            // Opened while the map was rebuilt after the battle, it can lie under the map.
            engine::GameObject* confirm = p->confirm_btn->gameObject();
            if (testsupport::Under(testsupport::TopHit(Center(confirm)), confirm))
                return press(p->confirm_btn.get());
            passPopupHidden = true;
            return false;
        }
        if (auto* p = ui->FindUI<UI_FoodTimePopups>(); shown(p))
            return press(p->claim_btn.get()) || press(p->close_btn.get()) || wait();
        if (auto* p = ui->FindUI<UI_FoodDoublePopups>(); shown(p))
            return press(p->confirm_btn.get()) || press(p->close_btn.get()) || wait();
        if (auto* p = ui->FindUI<UI_FoodPopups>(); shown(p))
            return press(p->confirm_btn.get()) || press(p->close_btn.get()) || wait();
        if (auto* p = ui->FindUI<UI_IronMinePopups>(); shown(p)) return press(p->claim_btn.get()) || wait();
        if (auto* p = ui->FindUI<UI_DiamondMinePopups>(); shown(p))
            return press(p->claim_btn.get()) ||
                   press(p->doubleClaim_btn.get()) ||  // the first levels' only claim
                   wait();
        if (auto* p = ui->FindUI<UI_MiraclePopups>(); shown(p))
            return press(p->confirm_btn.get()) || press(p->close_btn.get()) || wait();
        if (auto* p = ui->FindUI<UI_LuckyPopups>(); shown(p)) return press(p->close_btn.get()) || wait();
        // An unripe carrot's watering offer, which a new player has no bucket for, is closed.
        if (auto* p = ui->FindUI<UI_FoodPourPopups>(); shown(p)) return press(p->close_btn.get()) || wait();
        return false;
    }
    // A campaign battle from its formation: the first soldier type drawn on the strip with the
    // mouse, the battle begun and won.
    void Fight() {
        auto* formation = UIMgr::Instance()->FindUI<UI_BattleFormation_New>();
        ASSERT_NE(formation, nullptr);
        Seconds(0.5);
        engine::Vector2 q[4];
        engine::RectTransformUtility::ScreenCorners(formation->ui_drawline->rect.get(), ui.camera, q);
        // Each kind the player has, chosen by its item and drawn over rows of its own.
        const auto& items = formation->GetSoldierItemList();
        int row = 0;
        for (size_t kind = 0; kind < items.size() && kind < 2; ++kind) {
            if (!items[kind] || !items[kind]->soldierItem_btn) continue;
            engine::GameObject* icon = items[kind]->soldierItem_btn->gameObject();
            if (!testsupport::Reachable(icon)) continue;
            Click(icon);
            Frames(2);
            for (int rows = 0; rows < 3 && row < 6; ++rows, ++row) {
                const float y = q[0].y + (q[2].y - q[0].y) * (0.2f + 0.12f * static_cast<float>(row));
                MouseDrag({q[0].x + (q[2].x - q[0].x) * 0.05f, y}, {q[0].x + (q[2].x - q[0].x) * 0.95f, y},
                          24);
            }
        }
        EXPECT_GT(FormationManager::Instance()->CurPopulation, 0) << "a drag on the strip places soldiers";
        Click(formation->beginBattle_btn->gameObject());
        BattleManager* mgr = BattleManager::Instance();
        ASSERT_TRUE(Until([mgr] { return mgr->InBattle() && mgr->battleUI; }));
        Seconds(1);
        WinBattleIfRunning();
    }
    // Plays the campaign level on view to its end: each object tile whose cloud has lifted is
    // tapped, its pop-up answered and its battle won, until the level's pop-up leads on.
    void PlayLevel() {
        const int level = root->WarData->curWarLevel;
        // The idle before the level, its coins on the industries and their iron on the army.
        IdleUntilArrival(level, true);
        SpendCoins();
        SpendIron();
        MilitaryManager* military = MilitaryManager::Instance();
        armies += "level " + std::to_string(level) + ": A1 " + std::to_string(military->GetLevel(1, false)) +
                  ", A2 " + std::to_string(military->GetLevel(2, false)) + ", iron left " +
                  std::to_string(root->PlayerData->budget) + "; ";
        OpenWar();
        WarManager* map = WarManager::Instance();
        int idle = 0;
        for (int round = 0; round < 200 && root->WarData->curWarLevel == level; ++round) {
            if (AnswerPopups()) continue;
            // A battle still on (its start held the clock a moment) is fought to its end.
            if (BattleManager* mgr = BattleManager::HeldInstance();
                mgr && mgr->InBattle() && Scene() != "Main") {
                WinBattleIfRunning();
                Seconds(0.25);
                continue;
            }
            // A won battle whose claim has not led out yet is claimed again, as a player would.
            if (BattleManager* mgr = BattleManager::HeldInstance();
                mgr && Scene() != "Main" && mgr->battleUI && mgr->battleUI->winPanel->activeSelf()) {
                if (mgr->battleUI->WinPanel()->claim_btn1->interactable()) ClaimTheWin(mgr);
                Seconds(0.5);
                continue;
            }
            if (UIMgr::Instance()->FindUI<UI_BattleFormation_New>() && Scene() != "Main") {
                Fight();
                if (HasFailure()) return;
                Until([] { return WarManager::Instance()->finishInit; });
                Seconds(0.6);
                continue;
            }
            // An object whose cloud has lifted first; otherwise open land, whose occupation lifts
            // the clouds around it, as a player explores.
            int row = 0, column = 0, landRow = 0, landColumn = 0;
            for (int r = 1; r <= map->GetTotalRow() && !row; ++r)
                for (int c = 1; c <= map->GetTotalCloumn() && !row; ++c) {
                    engine::GameObject* area = map->GetArea(r, c);
                    if (!area || !map->UnlockMask(r, c) || map->IsTerrain(area) ||
                        root->WarData->areaOccupyDict[std::to_string(r) + "-" + std::to_string(c)])
                        continue;
                    const ObjectType kind = map->GetObjectType(r, c);
                    if (kind != ObjectType::Null && kind != ObjectType::Food)
                        row = r, column = c;
                    else if (!landRow)
                        landRow = r, landColumn = c;
                }
            if (!row) row = landRow, column = landColumn;
            if (!row || !map->CanSelect) {
                Seconds(0.5);
                // Every object taken and no level pop-up after the village's reward flight: the
                // map's own end check, which that flight's landing should have run, runs now.
                if (!row && map->CanSelect && ++idle > 4 &&
                    map->GetRemainEnemyCount() + map->GetRemainVillageCount() + map->GetRemainResCount() +
                            map->GetRemainMiracleCount() ==
                        0) {
                    passCheckMissed = true;
                    map->IsPassLevel();
                    Frames(2);
                }
                continue;
            }
            idle = 0;
            engine::GameObject* tile = map->GetArea(row, column);
            ASSERT_NE(tile, nullptr);
            if (!TapTile(tile)) return;
            // The walk's steps, then a moment for what its end opens (open land opens nothing).
            const bool land = map->GetObjectType(row, column) == ObjectType::Null;
            Seconds(map->warConfig().move_time);
            for (double t = 0; t < map->warConfig().move_time * 8 && !map->CanSelect; t += 0.05)
                Seconds(0.05);
            Seconds(land ? 0.05 : 0.3);
            Until([] { return !LoadSceneManager::Instance()->curloadTask; });
        }
        std::string left;
        for (int r = 1; r <= map->GetTotalRow(); ++r)
            for (int c = 1; c <= map->GetTotalCloumn(); ++c)
                if (map->GetObjectType(r, c) != ObjectType::Null)
                    left +=
                        " " + std::to_string(r) + "-" + std::to_string(c) + ":" +
                        std::to_string(static_cast<int>(map->GetObjectType(r, c))) +
                        (map->UnlockMask(r, c) ? "u" : "f") +
                        (root->WarData->areaOccupyDict[std::to_string(r) + "-" + std::to_string(c)] ? "o"
                                                                                                    : "-");
        EXPECT_EQ(root->WarData->curWarLevel, level + 1)
            << "level " << level << " played to its end; at " << root->WarData->curArea << " in " << Scene()
            << " select " << map->CanSelect << left << " remain " << map->GetRemainEnemyCount() << "/"
            << map->GetRemainVillageCount() << "/" << map->GetRemainResCount() << "/"
            << map->GetRemainMiracleCount() << " top "
            << (UIMgr::Instance()->TopUI ? UIMgr::Instance()->TopUI->Identity : std::string("-"))
            << " screens " << ActiveScreens() << " pressed "
            << (main->LastPressBarbutton() ? main->LastPressBarbutton()->gameObject()->name()
                                           : std::string("-"))
            << " warBtn " << main->Bar_War->interactable() << " battle "
            << (BattleManager::HeldInstance() ? BattleManager::HeldInstance()->InBattle() : -1) << " ts "
            << engine::Time::timeScale() << " mode "
            << (BattleManager::HeldInstance() ? static_cast<int>(BattleManager::HeldInstance()->CurBattleMode)
                                              : -1)
            << " win "
            << (BattleManager::HeldInstance() && BattleManager::HeldInstance()->battleUI
                    ? BattleManager::HeldInstance()->battleUI->winPanel->activeSelf() * 10 +
                          BattleManager::HeldInstance()->battleUI->WinPanel()->claim_btn1->interactable()
                    : -1)
            << " missed " << passCheckMissed << " pass "
            << UIMgr::Instance()->UICaches.count("UI_PassLevelPopups") << " idle " << idle;
    }
    // The iron spent on the army as a player spends it: the military tab, then the upgrade of
    // the cheaper of the two Stone Age kinds, pressed where it is drawn, while the iron lasts.
    void SpendIron() {
        GoHome();
        engine::GameObject* tab = main->Bar_Military->gameObject();
        if (!testsupport::Reachable(tab) || !main->Bar_Military->interactable()) return;
        Click(tab);
        Seconds(0.5);
        auto* screen = UIMgr::Instance()->FindUI<UI_Military>();
        if (!screen || !screen->panelUnlock || !screen->gameObject()->activeInHierarchy()) return;
        UI_Military_PanelUnlock* panel = screen->panelUnlock.get();
        MilitaryManager* military = MilitaryManager::Instance();
        for (int press = 0; press < 200; ++press) {
            int type = 0;
            for (int kind : {1, 2}) {
                if (military->GetLevel(kind, false) >= military->GetLimitMaxLevel(kind, false)) continue;
                if (military->GetPaidBudget(kind, false) > root->PlayerData->budget) continue;
                if (!type || military->GetLevel(kind, false) < military->GetLevel(type, false)) type = kind;
            }
            if (!type) break;
            if (panel->curSelectSoldierType != type) {
                if (static_cast<size_t>(type - 1) >= screen->selectType_btn.size()) break;
                engine::GameObject* select =
                    screen->selectType_btn[static_cast<size_t>(type - 1)]->gameObject();
                if (!testsupport::Reachable(select)) break;
                Click(select);
                Seconds(0.3);
                if (panel->curSelectSoldierType != type) break;
            }
            const int before = military->GetLevel(type, false);
            if (!testsupport::Reachable(panel->upgrade_btn->gameObject())) break;
            Click(panel->upgrade_btn->gameObject());
            Until([&] { return military->GetLevel(type, false) != before; }, 5);
            Frames(2);
            if (military->GetLevel(type, false) == before) break;
        }
        GoHome();
    }
    // Drags what lies at `grab` (the map, a list) until `go` can be pressed, as a player scrolls.
    void DragIntoView(engine::GameObject* go, engine::Vector2 grab) {
        for (int drag = 0; drag < 8 && !testsupport::Reachable(go); ++drag) {
            engine::Vector2 way = grab - Center(go);
            const float length = std::sqrt(way.x * way.x + way.y * way.y);
            if (length < 1) break;
            if (length > 400) way = way * (400 / length);
            MouseDrag(grab - way * 0.5f, grab + way * 0.5f);
            Seconds(0.5);
        }
    }
    // A press on an industry row's button where it is drawn, the list scrolled to it first.
    bool PressIndustry(UI_Object* list, int id) {
        ObjectItem* row = list->itemList[static_cast<size_t>(id - 1)].get();
        engine::GameObject* button = row->btnUpgrade->gameObject();
        engine::Transform* scroll = list->transform()->Find("Scroll");
        if (scroll) DragIntoView(button, Center(scroll->gameObject()));
        if (!testsupport::Reachable(button)) return false;
        Click(button);
        return true;
    }
    // A tap on a map tile where it is drawn; a tile off the view is dragged into it first, as a
    // player drags the map.
    bool TapTile(engine::GameObject* tile) {
        engine::GameObject* area = tile->transform()->Find("ClickArea")->gameObject();
        DragIntoView(area, {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f});
        engine::GameObject* hit = testsupport::TopHit(Center(area));
        std::string screen = "no screen";
        for (engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
            if (t->gameObject()->GetComponent<UIBase>()) {
                screen = t->gameObject()->name();
                break;
            }
        EXPECT_TRUE(testsupport::Reachable(area))
            << "tile " << tile->name() << " lies under " << (hit ? hit->name() : std::string("nothing"))
            << " of " << screen;
        if (!testsupport::Reachable(area)) return false;
        Click(area);
        return true;
    }
    // ---- the idle: the time the player leaves the game alone ----
    // The idle since the first start at the arrival at campaign level n, as the campaign curve
    // in assets/README.md states it: 5 n^1.5 minutes. The seconds played come on top.
    static double ArrivalIdle(int level) { return std::round(5 * std::pow(level, 1.5)) * 60; }
    double Played() const { return engine::Time::realtimeSinceStartup() - startedAt - watched; }

    // The player leaves the game alone for `seconds`. A wait long enough for the offline reward
    // is spent away: the window in the background while the clock moves on, then the reward that
    // the return offers, claimed by its button where it is drawn. A shorter one is watched on the
    // main screen, the income paid every second of play.
    bool Idle(double seconds) {
        if (seconds <= 0) return true;
        idled += seconds;
        if (seconds < ConfigManager::GetConfig()->offlineMinTime) {
            watched += seconds;
            engine::Runtime::Current().RunSeconds(seconds, 0.25);
            return true;
        }
        engine::Application::SetPaused(true);
        clock = clock.AddSeconds(seconds);
        NetTime::SetNowForTests(clock);
        away += seconds;
        engine::Application::SetPaused(false);
        auto shown = [](UIBase* screen) { return screen && screen->gameObject()->activeInHierarchy(); };
        engine::Ref<UI_Offline> offer;
        for (double t = 0; t < 5 && !shown(offer.get()); t += 0.25) {
            Seconds(0.25);
            offer = engine::Ref<UI_Offline>(UIMgr::Instance()->FindUI<UI_Offline>());
        }
        if (!shown(offer.get()) || !offer->BtnPowerGet) {
            ADD_FAILURE() << "no offline reward after " << seconds << " s away; screens " << ActiveScreens();
            return false;
        }
        engine::GameObject* claim = offer->BtnPowerGet->gameObject();
        for (double t = 0; t < 3 && !testsupport::Reachable(claim); t += 0.1) Seconds(0.1);
        if (!testsupport::Reachable(claim)) {
            engine::GameObject* hit = testsupport::TopHit(Center(claim));
            ADD_FAILURE() << "the offline reward's claim lies under "
                          << (hit ? hit->name() : std::string("nothing"));
            return false;
        }
        const BigNumber before = root->curPower;
        Click(claim);
        for (double t = 0; t < 10 && shown(offer.get()); t += 0.25) Seconds(0.25);
        EXPECT_FALSE(shown(offer.get())) << "the offline reward stays up after its claim";
        EXPECT_GT(root->curPower, before) << "the claim paid the time away";
        Shot("TutorialWalk_offline");
        return !shown(offer.get());
    }
    // The idle until `price` can be paid from the income.
    bool EarnFor(const BigNumber& price) {
        for (int wait = 0; wait < 8 && root->curPower < price; ++wait) {
            if (root->powerPerSec <= BigNumber::Zero()) break;
            if (!Idle(std::ceil(((price - root->curPower) / root->powerPerSec).ToDouble()) + 1)) return false;
        }
        EXPECT_GE(root->curPower, price) << "the income did not pay " << price.ToString();
        return root->curPower >= price;
    }
    // The idle until the arrival at campaign level `level`, in stretches of at most ten minutes
    // with the coins spent on the industries in between once the player levels them. A guide
    // that the coins bring (the revolution's) is played before the rest of the idle.
    void IdleUntilArrival(int level, bool spend) {
        for (int stretch = 0; stretch < 40 && !OpenGuide(); ++stretch) {
            const double left = ArrivalIdle(level) - idled;
            if (left <= 0) break;
            const double now = left - std::min(left, 600.0) < 300 ? left : 600;
            if (!Idle(now)) return;
            if (spend && !OpenGuide()) SpendCoins();
        }
        if (idled >= ArrivalIdle(level)) arrivals.try_emplace(level, Arrival{idled, away, Played()});
    }
    static constexpr int kGuidedIndustries = 8;  ///< the unlocks that bring a guide
    static std::string Minutes(double seconds) {
        const auto s = static_cast<long>(std::lround(seconds));
        return std::to_string(s / 60) + ":" + (s % 60 < 10 ? "0" : "") + std::to_string(s % 60);
    }
    // The industries' buy step pressed to its largest, where it is drawn, once the level-up
    // amount's guide has shown it.
    void BuyTheMost() {
        if (!main->btnUpgradeMode) return;
        engine::GameObject* mode = main->btnUpgradeMode->gameObject();
        for (int press = 0; press < 4 && root->PlayerData->UpgradeMode != UpgradeMode::Max; ++press) {
            if (!testsupport::Reachable(mode)) return;
            Click(mode);
            Frames(2);
        }
    }
    // The coins spent on the open industries as a player spends them: an advance first (it is
    // free), then the level-up that brings the most income for its price, while it is worth
    // more than `floor` a coin, pressed where it is drawn, until nothing can be paid. Each level
    // bought after an industry's first brings an iron block.
    void SpendCoins(double floor = 0) {
        GoHome();
        UI_Object* list = UIMgr::Instance()->FindUI<UI_Object>();
        ASSERT_NE(list, nullptr);
        std::set<int> stuck;  // rows whose press bought nothing (a level cap)
        for (int press = 0; press < 400; ++press) {
            ObjectItem* pick = nullptr;
            double best = floor;
            for (const engine::Ref<ObjectItem>& row : list->itemList) {
                // The industries past the guided ones are unlocked as they pay.
                if (!row || !row->cap || !row->btnUpgrade || !row->btnUpgrade->interactable() ||
                    stuck.count(row->Id()) ||
                    (root->PlayerData->getIndustryLevel(row->Id()) == 0 && row->Id() <= kGuidedIndustries))
                    continue;
                const bool advance = row->TipText && row->TipText->gameObject()->activeSelf();
                const double worth =
                    advance ? HUGE_VAL : row->cap->productBase / row->cap->getUpgradePower_New(1).ToDouble();
                if (worth > best) best = worth, pick = row.get();
            }
            if (!pick) break;
            const int id = pick->Id();
            const int level = root->PlayerData->getIndustryLevel(id),
                      taken = root->PlayerData->getIndustryUnlock(id);
            if (OpenGuide() || !PressIndustry(list, id)) break;
            Frames(2);
            if (level == 0) Seconds(1.5);  // the unlock animation
            if (root->PlayerData->getIndustryLevel(id) == level &&
                root->PlayerData->getIndustryUnlock(id) == taken)
                stuck.insert(id);
            else
                ++levelPresses;
        }
    }
    // Unlocks industries by the Develop list's own buttons up to `count` unlocked, each with the
    // income of the idle it waits for. Before the military guide the player only saves for the
    // unlocks, so that guide meets the iron of the first guide's level-ups alone; afterwards the
    // level-ups worth more than the unlock come first.
    void UnlockUpTo(int count, bool playFirst = true, int arrival = 0) {
        GoHome();
        UI_Object* list = UIMgr::Instance()->FindUI<UI_Object>();
        ASSERT_NE(list, nullptr);
        for (int id = 1; id <= count && record().unlockCount < count; ++id) {
            if (root->PlayerData->getIndustryLevel(id) > 0) continue;
            ASSERT_LT(static_cast<size_t>(id - 1), list->itemList.size());
            const ObjectCap* cap = list->itemList[static_cast<size_t>(id - 1)]->cap;
            ASSERT_NE(cap, nullptr);
            const BigNumber price = cap->getUpgradePower_New(1);
            if (playFirst) SpendCoins(cap->productBase / price.ToDouble());
            ASSERT_TRUE(EarnFor(price)) << "industry " << id << "'s unlock";
            if (arrival && record().unlockCount + 1 == count) IdleUntilArrival(arrival, false);
            GoHome();
            EXPECT_TRUE(PressIndustry(list, id)) << "industry " << id << "'s unlock cannot be pressed";
            // The unlock animation, after which the row asks for the due guide.
            Seconds(1.5);
        }
        EXPECT_GE(record().unlockCount, count);
    }

    static std::string ActiveScreens() {
        std::string out;
        for (const auto& [key, screen] : UIMgr::Instance()->UICaches)
            if (screen && screen->gameObject()->activeInHierarchy()) out += key + " ";
        return out;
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

    engine::Ref<LeftPointers> leftPointers;
    double startedAt = 0;                         ///< the runtime's clock at the first start
    double idled = 0;                             ///< seconds the game was left alone
    double away = 0;                              ///< of them, away from the game
    double watched = 0;                           ///< of them, on the main screen
    engine::DateTime clock = researchtest::kNow;  ///< the server clock, moved on by the time away
    struct Arrival {
        double idled, away, played;  ///< at the arrival, since the first start
    };
    std::map<int, Arrival> arrivals;  ///< by campaign level
    std::string armies;               ///< the army's levels each level is played with
    int levelPresses = 0;             ///< industry purchases pressed with the idle's coins
    std::vector<std::string> ended;   ///< the guides that ended, in order
    int openSteps = 0;                ///< marches over open land between the objects
    int presses = 0, taps = 0;
    int battles = 0;                             ///< battles fought to their end
    bool lostBattle = false;                     ///< a battle the army did not win
    bool nameBoxShown = false;                   ///< the nickname box came up during a guide
    bool fingerOnStrip = true;                   ///< every formation finger lay on the drawing strip
    bool passCheckMissed = false;                ///< a level's end was not noticed by the map itself
    std::vector<std::string> popupsOverGuide;    ///< pop-ups that opened over a running guide
    std::vector<std::string> unreachablePopups;  ///< pop-ups under a guide's mask, closed for the player
    bool passPopupHidden = false;  ///< a level's pop-up lay under the map, out of the mouse's reach
};

TEST_F(TutorialWalk, ANewPlayerPlaysEveryGuideToItsEndThroughTheCampaignToTheArena) {
    // The first guide is up as soon as the main screen stands.
    ASSERT_TRUE(GuideComes());
    EXPECT_EQ(OpenGuide()->guideType(), GuideType::Guide1);
    ASSERT_TRUE(PlayGuide());
    EXPECT_EQ(record().guideIndex, 1);

    // Research with the third industry, the war with the fourth.
    UnlockUpTo(3, false);
    ASSERT_TRUE(GuideComes());
    EXPECT_EQ(OpenGuide()->guideType(), GuideType::Guide2);
    ASSERT_TRUE(PlayGuide());
    // The war's guide leads into the first level: the idle before it comes first.
    UnlockUpTo(4, false, 1);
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
    EXPECT_LE(root->PlayerData->budget, 4) << "the iron of the first guide's level-ups alone";
    ASSERT_TRUE(PlayGuide());

    // The level-up amount, the daily missions, the epoch missions and the double income come
    // with the fifth to the eighth industry.
    const GuideType withIndustry[] = {GuideType::Guide5, GuideType::Guide6, GuideType::Guide7,
                                      GuideType::Guide8};
    for (int count = 5; count <= 8; ++count) {
        SCOPED_TRACE(count);
        UnlockUpTo(count);
        ASSERT_TRUE(GuideComes()) << "index " << record().guideIndex << " unlocked " << record().unlockCount
                                  << GaveUpLines();
        EXPECT_EQ(OpenGuide()->guideType(), withIndustry[count - 5]);
        ASSERT_TRUE(PlayGuide());
        CloseScreensOverMain();
        if (count == 5) BuyTheMost();
    }
    EXPECT_EQ(root->PlayerData->UpgradeMode, UpgradeMode::Max)
        << "the buy step's button pressed to its largest";

    // The rest of the first campaign level; its end brings the giant cards.
    PlayLevel();
    ASSERT_EQ(root->WarData->curWarLevel, 2);
    EXPECT_TRUE(main->gameObject()->activeInHierarchy())
        << "the main screen is back under the map after the battle";
    EXPECT_TRUE(main->giant_btn->enabled()) << "the giant page opens with its guide";
    ASSERT_TRUE(GuideComes()) << GaveUpLines();
    EXPECT_EQ(OpenGuide()->guideType(), GuideType::Guide8_1);
    ASSERT_TRUE(PlayGuide());

    // The revolution guide, on the main screen once the coins earned reach the revolution's
    // threshold: the idle before the second level brings them.
    GoHome();
    IdleUntilArrival(2, true);
    for (int wait = 0; wait < 4 && !OpenGuide(); ++wait) {
        GoHome();
        const BigNumber due = root->PlayerData->getNextRevolutionPower();
        if (root->totalPower >= due || root->powerPerSec <= BigNumber::Zero()) break;
        ASSERT_TRUE(Idle(std::ceil(((due - root->totalPower) / root->powerPerSec).ToDouble()) + 1));
    }
    Frames(2);
    ASSERT_TRUE(GuideComes()) << "index " << record().guideIndex << GaveUpLines();
    EXPECT_EQ(OpenGuide()->guideType(), GuideType::Guide9);
    ASSERT_TRUE(PlayGuide());
    CloseScreensOverMain();

    // The campaign on: level 2 to level 7, whose end brings the arena guide.
    for (int level = 2; level <= 7; ++level) {
        SCOPED_TRACE(level);
        PlayLevel();
        ASSERT_EQ(root->WarData->curWarLevel, level + 1);
    }
    EXPECT_GE(root->WarData->curWarLevel, 3) << "the player reaches level 3 and beyond";

    // Level 7 won: the arena guide, with the nickname typed into its box.
    ASSERT_TRUE(GuideComes()) << "index " << record().guideIndex << GaveUpLines();
    EXPECT_EQ(OpenGuide()->guideType(), GuideType::Guide10);
    ASSERT_TRUE(PlayGuide());
    EXPECT_TRUE(record().isArenaGuideShown);
    EXPECT_FALSE(nameBoxShown) << "the arena takes the stored nickname";
    EXPECT_FALSE(root->ArenaData->arenaUserId.empty()) << "the guide's arena visit registered the player";

    // What the walk had to do for the player, for the record of the run.
    std::string over, reached;
    for (const std::string& key : popupsOverGuide) over += key + " ";
    for (const std::string& key : unreachablePopups) reached += key + " ";
    RecordProperty("popupsOverGuide", over);
    // The idle and the seconds played since the first start at each level's arrival.
    std::string times;
    for (const auto& [level, at] : arrivals) {
        times += "level " + std::to_string(level) + ": idle " + Minutes(at.idled) + " (" + Minutes(at.away) +
                 " away), played " + Minutes(at.played) + "; ";
        EXPECT_NEAR(at.idled, ArrivalIdle(level), 1)
            << "level " << level << " reached after the curve's idle";
    }
    RecordProperty("arrivals", times);
    EXPECT_EQ(arrivals.size(), 7u) << "the curve's idle before each of levels 1 to 7: " << times;
    RecordProperty("levelPresses", levelPresses);
    RecordProperty("armies", armies);
    EXPECT_TRUE(unreachablePopups.empty()) << "pop-ups under a guide's mask: " << reached;
    EXPECT_FALSE(lostBattle);
    RecordProperty("battles", battles);
    EXPECT_GE(battles, 8) << "the campaign's battles were fought out by the armies";
    RecordProperty("levelPopupUnderMap", passPopupHidden ? "yes" : "no");
    EXPECT_FALSE(passPopupHidden) << "a level's pop-up lay under the map, out of the mouse's reach";

    EXPECT_EQ(ended, (std::vector<std::string>{"Guide1", "Guide2", "Guide3", "Guide4", "Guide5", "Guide6",
                                               "Guide7", "Guide8", "Guide8_1", "Guide9", "Guide10"}));
    EXPECT_EQ(GaveUpLines().find("cannot be pressed"), std::string::npos)
        << "every guide ran its steps to its end" << GaveUpLines();
    EXPECT_FALSE(GuideManager::IsInGuide());
    EXPECT_EQ(OpenGuide(), nullptr) << "no mask is up";
    ASSERT_TRUE(leftPointers);
    std::string left;
    for (const std::string& what : leftPointers->seen) left += "\n" + what;
    EXPECT_TRUE(leftPointers->seen.empty()) << "pointers on view after their guide ended:" << left;
}

}  // namespace tutorial_walk_test
