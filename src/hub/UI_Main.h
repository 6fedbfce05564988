// The main screen, as far as the game root, the offline screens, the feed-launch outcomes, the
// battle exits and the research screen use it so far: the balance and the income per second,
// refreshed on every change of the balance; the world, development and military bars and the
// giant button that reward icons fly to; the button that offers a stored second offline claim;
// the doors to the campaign map, the card screen and the research screen with the research and
// revolution checks behind its red points; the input mask and the revolution frame effect; the
// refresh of its buttons. The main-screen work builds the rest of it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/UI_2DEffect.h"

class UI_War;

class UI_Main : public UIBase {
public:
    engine::Ref<engine::Text> powerNum;  ///< the balance
    engine::Ref<engine::Text> PowerPer;  ///< coins per second
    engine::Ref<engine::Button> Bar_World;
    engine::Ref<engine::Button> Bar_Develop;
    engine::Ref<engine::Button> Bar_Military;
    engine::Ref<engine::Button> Bar_War;                 ///< the campaign map
    engine::Ref<engine::Button> btnDoubleOfflineReward;  ///< the stored second offline claim
    engine::Ref<engine::Button> btnResearch;             ///< the door to the research screen
    engine::Ref<engine::Button> giant_btn;               ///< the giant points' target
    engine::Ref<engine::GameObject> mask;                ///< the input mask
    engine::Ref<UI_2DEffect> revolutionEffect;           ///< the revolution frame effect
    engine::Ref<engine::Button> btnEpoch;                ///< the door to the main missions
    engine::Ref<engine::Button> btnMiracle;              ///< the door to the miracle screen
    engine::Ref<engine::Text> tvEpochName;
    engine::Ref<engine::Image> epochProgress;    ///< the epoch's total progress
    engine::Ref<engine::Button> btnUpgradeMode;  ///< the industry buy step
    engine::Ref<engine::Button> btnMedicine;     ///< debug: the medicine shop, with the cheat switch
    engine::Ref<UI_2DEffect> drawcardEffect;     ///< the card draw's full-screen effect, child "Mask"
    engine::Ref<engine::GameObject> bottomBar;   ///< the bottom buttons
    bool inUnlockItemAnima = false;              ///< an industry's unlock effect runs

    // The main screen while the screen manager holds it; null otherwise.
    static UI_Main* Find();

    void Awake() override;
    void OnView() override;
    void OnDestroy() override;
    // Escape on a page that the bar opened over the main screen goes back to the development page.
    void Update() override;

    // Writes the balance and the income per second.
    void RefreshPower();
    // Shows the second-claim button while its hour runs.
    void ShowDoubleOfflineRewardButton();
    // Opens the campaign map screen and hands it to cb (none when it did not open).
    void OnWarButtonDown(std::function<void(UI_War*)> cb = nullptr);
    // Opens the world page.
    void OnWorldButtonDown();
    // Opens the military screen.
    void OnMilitaryButtonDown();
    // Opens the giant hub.
    void OnCardButtonDown();
    // Makes every page button but the pressed one interactable or not (locked while a card draw
    // runs); the bar itself stays on screen.
    void UpdateBottomBtn(bool on);
    // Opens the development page under "MainContainer" with the bar back on the main screen.
    void OnDevelopButtonDown();
    // The page button that is pressed.
    engine::Button* LastPressBarbutton() const { return lastPressBarbutton_.get(); }
    // The screen name of the page that is open; empty before the first page button.
    const std::string& LastOpenIdentify() const { return lastOpenIdentify_; }
    // Opens the research screen.
    void OnResearchButtonDown();
    // Whether the coins in hand reach the cost of the first open research.
    static bool CheckIntensifyPage();
    // Whether a revolution is ready: off cooldown and the total power at its threshold.
    static bool CheckRevolutionPage();
    void ShowMask();
    void HideMask();
    void RefreshEpochName();
    // The epoch's total progress, with the red dot while a reward is due or the epoch can end.
    void RefreshTotalProgress();
    // Cycles the industry buy step x1, x10, x100, max, writes it on its button and redraws the
    // development screen.
    void OnUpgradeModeChanged();
    // The step's text on its button.
    void RefreshUpgradeMode();
    // The coins-per-second text's pulse after a purchase.
    void PulsePowerPer();
    // Opens the medicine shop; in play nothing calls it (only the debug button).
    void OpenMedicine();
    // Shows the side buttons the player's progress opens; the main-screen work fills it.
    void RefreshButtonState() {}

    ENGINE_COMPONENT_FIELDS(UI_Main, UIBase, powerNum, PowerPer, Bar_World, Bar_Develop, Bar_Military,
                            Bar_War, btnDoubleOfflineReward, btnResearch, giant_btn, mask, revolutionEffect,
                            btnEpoch, tvEpochName, epochProgress, btnUpgradeMode, btnMedicine, btnMiracle,
                            drawcardEffect, bottomBar)

private:
    // The new page button: the previous one becomes interactable again, the new one not.
    void onBarButtonDown(engine::Button* button);
    // Closes the previous page (hidden and kept, or destroyed) and remembers the new one.
    void HideOtherPage(const std::string& uiName);
    // Draws the bar inside the open page so that it stays above full-screen pages.
    void ResetBottomBar(engine::Transform* parent);

    int powerListener_ = 0;
    engine::Ref<engine::Button> lastPressBarbutton_;
    std::string lastOpenIdentify_;
};
