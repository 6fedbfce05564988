// Leaving the Cogmarch scene: its pre-run view's back button returns to the main scene, and so
// does a table load that fails, after saying so.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "MiniGameHubFixture.h"
#include "engine/core/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "minigames/cogmarch/CogmarchGameCtrl.h"
#include "ui/UI_Message.h"

namespace cogmarch_scene_hub_test {

namespace cm = MiniGame::Cogmarch;

class CogmarchGameCtrl : public minigamehubtest::MiniGameHubTest {
protected:
    // Opens Cogmarch from the hub and runs frames until the scene's controller is up.
    cm::CogmarchGameCtrl* OpenCogmarch() {
        EXPECT_TRUE(Load());
        hub->StartMiniGame(2);
        EXPECT_TRUE(SceneLoaded());
        EXPECT_TRUE(testsupport::PumpUntil([] { return cm::CogmarchGameCtrl::Instance() != nullptr; }));
        return cm::CogmarchGameCtrl::Instance();
    }
    void Click(engine::Component* target) {
        engine::Vector2 q[4];
        engine::RectTransformUtility::ScreenCorners(
            target->gameObject()->transformAs<engine::RectTransform>(), nullptr, q);
        engine::Input::QueueMouseMove((q[0] + q[2]) * 0.5f);
        engine::Input::QueueMouseButton(0, true);
        Frames(1);
        engine::Input::QueueMouseButton(0, false);
        Frames(1);
    }
    // Counts "MiniGameNotifyBackOver" from now on.
    void BackSignals() {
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
    ASSERT_TRUE(testsupport::PumpUntil([ctrl] { return ctrl->Loaded(); }));
    Shot("Cogmarch_prerun_hub");
    BackSignals();
    Click(ctrl->btnBack.get());
    ASSERT_TRUE(testsupport::PumpUntil([this] { return *signals == 1; }));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Main");
    EXPECT_EQ(mainBuilds, 1);
    EXPECT_EQ(cm::CogmarchGameCtrl::Instance(), nullptr);
}

// The shipped assets without the Cogmarch gear table.
class CogmarchGameCtrlNoTable : public CogmarchGameCtrl {
protected:
    engine::RuntimeOptions Options() override {
        namespace fs = std::filesystem;
        const fs::path source = fs::path(__FILE__).parent_path() / "../../../assets";
        fs::copy(source, assets.path(), fs::copy_options::recursive);
        fs::remove(assets.path() / "NewConfig/MiniGame/Cogmarch/GearCfg.json");
        engine::RuntimeOptions o;
        o.assetsRoot = assets.str();
        return o;
    }
    testsupport::TempDir assets;
};

TEST_F(CogmarchGameCtrlNoTable, AFailedTableLoadSaysSoAndReturnsToTheMainScene) {
    BackSignals();
    OpenCogmarch();
    ASSERT_TRUE(testsupport::PumpUntil([this] { return *signals == 1; }));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Main");
    EXPECT_EQ(mainBuilds, 1);
    ASSERT_TRUE(testsupport::PumpUntil([] { return Opened<UI_Message>() != nullptr; }));
    EXPECT_EQ(Opened<UI_Message>()->tvMessage->text(), "加载失败");
}

}  // namespace cogmarch_scene_hub_test
