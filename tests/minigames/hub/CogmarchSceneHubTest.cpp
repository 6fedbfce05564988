// Leaving the Cogmarch scene: its pre-run view's back button returns to the main scene, and so
// does a table load that fails, after saying so.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "MiniGameHubFixture.h"
#include "engine/base/Random.h"
#include "engine/core/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "hub/UI_Main.h"
#include "minigames/cogmarch/CogmarchGameCtrl.h"
#include "minigames/cogmarch/battle/ItemBase.h"
#include "minigames/cogmarch/battle/ItemHp.h"
#include "minigames/cogmarch/battle/ItemTroop.h"
#include "minigames/cogmarch/board/CogmarchGrid.h"
#include "minigames/cogmarch/board/CogmarchGridMgr.h"
#include "minigames/cogmarch/board/CogmarchLevelDataManager.h"
#include "minigames/cogmarch/player/PlayerMgr.h"
#include "minigames/cogmarch/ui/CogmarchRunPanels.h"
#include "minigames/cogmarch/ui/UI_CogmarchShop.h"
#include "minigames/hub/UI_MiniGame.h"
#include "platform/OpenAbility.h"
#include "ui/UI_Message.h"

namespace cogmarch_scene_hub_test {

namespace cm = MiniGame::Cogmarch;

// Enters the Cogmarch scene through the hub and checks the ways out of it: the back button, a
// failed load and a complete won run. The helpers turn UI elements and world positions into screen
// points and queue mouse input there, so clicks pass through the same hit testing as a player's.
// Leaving is asynchronous, so the tests count the hub's return event and pump frames until it
// arrives. That counter has to be registered before the action that triggers the return.
class CogmarchGameCtrl : public minigamehubtest::MiniGameHubTest {
protected:
    // Opens Cogmarch from the hub and runs frames until the scene's controller is up.
    cm::CogmarchGameCtrl* OpenCogmarch() {
        // Expectations, not assertions, because this helper returns a value and fatal assertions
        // need a void function. After a failure it goes on and may return null, which the caller
        // has to check.
        EXPECT_TRUE(Load());
        hub->StartMiniGame(2);
        EXPECT_TRUE(SceneLoaded());
        EXPECT_TRUE(testsupport::PumpUntil([] { return cm::CogmarchGameCtrl::Instance() != nullptr; }));
        return cm::CogmarchGameCtrl::Instance();
    }
    // The screen point of a UI element's centre, through its canvas's camera.
    static engine::Vector2 OnScreen(engine::Component* target) {
        // An overlay canvas, or no canvas at all, passes a null camera; other canvases pass the
        // camera of their root canvas, since a nested canvas does not decide the projection.
        auto* canvas = target->GetComponentInParent<engine::Canvas>();
        engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
        engine::Camera* camera = root && root->renderMode() != engine::RenderMode::ScreenSpaceOverlay
                                     ? root->worldCamera()
                                     : nullptr;
        engine::Vector2 q[4];
        engine::RectTransformUtility::ScreenCorners(
            target->gameObject()->transformAs<engine::RectTransform>(), camera, q);
        // Corners 0 and 2 lie opposite each other, so their mean is the centre: (100, 50) and
        // (300, 150) give (200, 100).
        return (q[0] + q[2]) * 0.5f;
    }
    // Press and release fall in separate frames, so the element sees both the down and the up.
    void Click(engine::Component* target) {
        engine::Input::QueueMouseMove(OnScreen(target));
        engine::Input::QueueMouseButton(0, true);
        Frames(1);
        engine::Input::QueueMouseButton(0, false);
        Frames(1);
    }
    // Counts "MiniGameNotifyBackOver" from now on.
    void BackSignals() {
        // The handler holds its own share of the counter, so it stays valid even if the event
        // fires after the fixture has let go of it. A new call starts a new count at 0; until the
        // first call the member is null and must not be read.
        auto count = std::make_shared<int>(0);
        Fennick::EventManager::Instance()->RegisterEvent(::MiniGameManager::kBackOverEvent,
                                                         [count] { ++*count; });
        signals = count;
    }
    std::shared_ptr<int> signals;
};

TEST_F(CogmarchGameCtrl, TheBackButtonOfThePreRunViewReturnsToTheMainScene) {
    cm::CogmarchGameCtrl* ctrl = OpenCogmarch();
    ASSERT_NE(ctrl, nullptr);
    // The controller exists before its tables are loaded, so its presence alone does not mean that
    // the view is ready.
    ASSERT_TRUE(testsupport::PumpUntil([ctrl] { return ctrl->Loaded(); }));
    Shot("Cogmarch_prerun_hub");
    BackSignals();
    Click(ctrl->btnBack.get());
    // The return finishes some frames after the click; the scene and the controller are checked
    // only after its signal.
    ASSERT_TRUE(testsupport::PumpUntil([this] { return *signals == 1; }));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Main");
    EXPECT_EQ(mainBuilds, 1);
    EXPECT_EQ(cm::CogmarchGameCtrl::Instance(), nullptr);
}

// The shipped assets without the Cogmarch gear table.
class CogmarchGameCtrlNoTable : public CogmarchGameCtrl {
protected:
    // Works on a temporary copy of the assets, so removing the table leaves the source tree as it
    // was.
    engine::RuntimeOptions Options() override {
        namespace fs = std::filesystem;
        // Three levels up from this source file's folder is the folder that holds the assets.
        const fs::path source = fs::path(__FILE__).parent_path() / "../../../assets";
        fs::copy(source, assets.path(), fs::copy_options::recursive);
        fs::remove(assets.path() / "NewConfig/MiniGame/Cogmarch/GearCfg.json");
        engine::RuntimeOptions o;
        o.assetsRoot = assets.str();
        return o;
    }
    // Owned by the fixture because the runtime's asset root points into it, so it has to last as
    // long as the runtime reads files.
    testsupport::TempDir assets;
};

TEST_F(CogmarchGameCtrlNoTable, AFailedTableLoadSaysSoAndReturnsToTheMainScene) {
    // Registered before the scene opens: the load fails without further input, so a later
    // registration could miss the signal.
    BackSignals();
    OpenCogmarch();
    ASSERT_TRUE(testsupport::PumpUntil([this] { return *signals == 1; }));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Main");
    EXPECT_EQ(mainBuilds, 1);
    // The message is awaited separately, as it need not be open in the same frame as the return
    // signal.
    ASSERT_TRUE(testsupport::PumpUntil([] { return Opened<UI_Message>() != nullptr; }));
    EXPECT_EQ(Opened<UI_Message>()->tvMessage->text(), "加载失败");
}

// A whole run played with the mouse from the main screen's way into the mini-games: the menu, the
// pre-run view, the shop's offer dragged onto the board, every wave's play button, the battle up
// to the enemy base's fall, the result's receive, the next level's view and the way back.
class CogmarchRun : public CogmarchGameCtrl {
protected:
    void MouseTo(engine::Vector2 screen) {
        engine::Input::QueueMouseMove(screen);
        Frames(1);
    }
    // Board cells are in world space while the mouse is queued in screen space, so the point goes
    // through the main camera first.
    void MouseToWorld(engine::Vector3 world) {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        MouseTo({s.x, s.y});
    }
    void Button(bool down) {
        engine::Input::QueueMouseButton(0, down);
        Frames(1);
    }
    // A fatal failure here leaves only this helper; the calling test carries on with its next
    // step. The pointer also gets a frame over the target before the press.
    void ClickUi(engine::Component* target) {
        ASSERT_TRUE(target && target->gameObject()->activeInHierarchy()) << "nothing to click";
        MouseTo(OnScreen(target));
        Button(true);
        Button(false);
    }
    // Presses on a shop slot's offer and lets it go over a board cell.
    void DragOffer(cm::CogmarchGameCtrl* ctrl, int slot, int cell) {
        // Slots count from 1, and the offer is the first child of the slot's gear node. The slot
        // must hold an offer, which Shop() checks before it calls this.
        MouseTo(OnScreen(ctrl->gearShop->GetGearFromItem(slot)->GetChild(0)));
        Button(true);
        const engine::Vector3 at = ctrl->cogmarchGrid->ndGrids->GetChild(cell)->position();
        // Approaches from one unit away on both axes, so the drag has moved over the board before
        // it reaches the cell.
        MouseToWorld(at + engine::Vector3{-1, -1, 0});
        MouseToWorld(at);
        Button(false);
    }
    // What a player does at each shop: every offer still shown goes onto the next empty cell
    // (those it cannot pay for stay in the shop).
    void Shop(cm::CogmarchGameCtrl* ctrl) {
        for (int slot = 1; slot <= cm::UI_CogmarchShop::kSlotCount; ++slot) {
            engine::Transform* item = ctrl->gearShop->GetGearFromItem(slot);
            // Skips slots without an offer and those whose offer is hidden, for example after it
            // was bought.
            if (!item || item->childCount() == 0 || !item->GetChild(0)->gameObject()->activeInHierarchy())
                continue;
            // A fixed order keeps the run repeatable. If cell 9 is taken the offer goes to 15, and
            // with all the listed cells taken it stays in the shop.
            for (int cell : {9, 15, 13, 20, 7, 3, 21, 19, 2, 10})
                if (!cm::CogmarchGridMgr::Instance()->GearAt(cell)) {
                    DragOffer(ctrl, slot, cell);
                    break;
                }
        }
    }
    // True only with at least two entries on each side, a bullet in flight and one visible hp bar
    // on either side; empty entries are passed over.
    static bool MidWave(cm::CogmarchGameCtrl* ctrl) {
        const cm::CogmarchGameData& d = *ctrl->GameData;
        if (d.ourSideList.size() < 2 || d.enemyList.size() < 2 || ctrl->bulltList.empty()) return false;
        for (auto* list : {&d.ourSideList, &d.enemyList})
            for (const auto& t : *list)
                if (t && t->hpctrl && t->hpctrl->gameObject()->activeInHierarchy()) return true;
        return false;
    }
};

TEST_F(CogmarchRun, AWholeRunWithTheMouseWinsLevelOneAndGoesBackToMain) {
    // Fixes the seed, so the random draws start from the same state on each run.
    engine::Random::InitState(7);
    ASSERT_TRUE(Load());
    ::UI_Main* main = UIMgr::Instance()->OpenUI<::UI_Main>();
    ASSERT_NE(main, nullptr);
    Frames(2);
    ClickUi(main->openAbility->GetComponent<::OpenAbility>()->btnMiniGame.get());
    ASSERT_TRUE(testsupport::PumpUntil([] { return Opened<::UI_MiniGame>() != nullptr; }));
    Frames(1);
    // Children count from 0, so this is the second row. Its name is the id the other tests pass to
    // StartMiniGame, and it is checked before the click so that no other game is opened.
    engine::Transform* row = UIMgr::Find<::UI_MiniGame>()->_sv->content()->GetChild(1);
    ASSERT_EQ(row->gameObject()->name(), "2");
    ClickUi(row->Find("BtnStart")->gameObject()->GetComponent<engine::Button>());
    ASSERT_TRUE(SceneLoaded());
    // The controller may not exist yet in the first frames, so the null check has to come before
    // Loaded().
    ASSERT_TRUE(testsupport::PumpUntil([] {
        auto* c = cm::CogmarchGameCtrl::Instance();
        return c && c->Loaded();
    }));
    cm::CogmarchGameCtrl* ctrl = cm::CogmarchGameCtrl::Instance();
    cm::GameUserData::UserData& user = cm::PlayerMgr::Instance()->UserData();
    ASSERT_EQ(user.level, 1);

    ClickUi(ctrl->btnStart.get());
    cm::UI_CogmarchShop* shop = ctrl->gearShop.get();
    ASSERT_TRUE(shop->gameObject()->activeInHierarchy());
    auto* meat =
        ctrl->UITop->transform()->Find("FoodNum/TeFoodNum")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(meat->text(), std::to_string(cm::CogmarchLevelDataManager::Instance()->muscle))
        << "the top bar's meat";
    // Counted before shopping, since the level places gears of its own; only a rise shows that a
    // purchase landed.
    const int gears = ctrl->cogmarchGrid->ndGears->childCount();
    Shop(ctrl);
    EXPECT_GT(ctrl->cogmarchGrid->ndGears->childCount(), gears) << "an offer bought onto the board";

    bool shot = false;
    int plays = 0, revives = 0;
    cm::ItemBase* enemyBase = ctrl->ndEnemyBase.get();
    // 60 * 600 = 36000 frames, ten minutes at 60 frames a second. The limit turns a battle that
    // never ends into a failed assertion after the loop.
    for (int frame = 0; frame < 60 * 600 && !enemyBase->IsDie(); ++frame) {
        if (shop->gameObject()->activeInHierarchy()) {
            // The first shop was already served before the loop, so buying here starts with the
            // second one. Play is clicked each time, as the battle waits for it.
            if (plays > 0) Shop(ctrl);
            ClickUi(shop->btnPlay.get());
            ++plays;
        }
        // The battle cannot go on while the revive is offered, so it is accepted at once and
        // counted.
        if (auto* revive = Opened<cm::UI_CogmarchRevive>()) {
            ClickUi(revive->btnRelive.get());
            ++revives;
        }
        Frames(1);
        // Taken at the first frame that shows a full battle, and only once, so later frames do not
        // overwrite it.
        if (!shot && MidWave(ctrl)) {
            Shot("Cogmarch_battle");
            shot = true;
        }
    }
    // The loop ends through the base's fall or the frame limit, and this tells the two apart.
    ASSERT_TRUE(enemyBase->IsDie()) << "level 1 won within ten minutes of play";
    EXPECT_TRUE(shot) << "a frame with troops in both lanes, bullets and a bar";
    EXPECT_GE(plays, 2) << "the first shop's and the second wave's";
    EXPECT_LE(revives, 1);

    cm::UI_CogmarchGameResult* result = nullptr;
    // The result need not open in the frame in which the base falls, so it is awaited.
    ASSERT_TRUE(testsupport::PumpUntil([&] {
        result = Opened<cm::UI_CogmarchGameResult>();
        return result != nullptr;
    }));
    EXPECT_TRUE(result->isWin);
    Frames(2);
    Shot("UI_CogmarchGameResult");
    EXPECT_GT(result->goldNum, 0);
    ClickUi(result->btnReceive.get());
    // Exactly one level is gained over the whole run, from the 1 asserted at the start.
    EXPECT_EQ(user.level, 2);
    // The pre-run view comes back after the receive, and its buttons can be clicked only once it
    // is active.
    ASSERT_TRUE(testsupport::PumpUntil([ctrl] { return ctrl->UIMain->activeInHierarchy(); }));
    EXPECT_TRUE(ctrl->btnLeft->gameObject()->activeInHierarchy()) << "level 2 has a way back to level 1";

    // Registered only now, so the count covers this one return and nothing from the run before it.
    BackSignals();
    ClickUi(ctrl->btnBack.get());
    ASSERT_TRUE(testsupport::PumpUntil([this] { return *signals == 1; }));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Main");
    EXPECT_EQ(cm::CogmarchGameCtrl::Instance(), nullptr);
}

}  // namespace cogmarch_scene_hub_test
