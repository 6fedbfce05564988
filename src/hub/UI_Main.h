// The permanent main screen: the header (coins, income, iron, diamonds, epoch progress, portrait),
// the page bar that keeps exactly one page open, the input mask, the targets that reward icons
// fly to and the per-frame driver of the side buttons and badges.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/UI_2DEffect.h"

class UI_War;
struct RewardConfig;

class UI_Main : public UIBase {
public:
    engine::Ref<engine::Text> powerNum;  ///< the balance
    engine::Ref<engine::Text> PowerPer;  ///< coins per second
    engine::Ref<engine::Button> Bar_World;
    engine::Ref<engine::Button> Bar_Develop;
    engine::Ref<engine::Button> Bar_Military;
    engine::Ref<engine::Button> Bar_War;                 ///< the campaign map
    engine::Ref<engine::Button> btnDoubleOfflineReward;  ///< the stored second offline claim
    engine::Ref<engine::Button> giant_btn;               ///< the giant points' target
    engine::Ref<engine::GameObject> IgnoreMask;          ///< full-screen input blocker
    engine::Ref<UI_2DEffect> revolutionEffect;           ///< the revolution frame effect
    engine::Ref<engine::Button> curEpoch_btn;            ///< the door to the main missions
    engine::Ref<engine::Text> tvEpochName;
    engine::Ref<engine::Image> epochProgress;  ///< the epoch's total progress
    engine::Ref<engine::Text> curEpoch_txt;    ///< the current epoch's name
    engine::Ref<engine::Text> nextEpoch_txt;   ///< the next epoch's name; the current one at the last
    engine::Ref<engine::Image> curEpoch_img;
    engine::Ref<engine::Image> nextEpoch_img;
    engine::Ref<engine::Text> totalProgress_txt;   ///< the epoch missions' progress in whole percent
    engine::Ref<engine::Button> btnUpgradeMode;    ///< the industry buy step
    engine::Ref<engine::Button> btnMedicine;       ///< debug: the medicine shop, with the cheat switch
    engine::Ref<UI_2DEffect> drawcardEffect;       ///< the card draw's full-screen effect, child "Mask"
    engine::Ref<engine::GameObject> bottomBar;     ///< the bottom buttons
    engine::Ref<engine::RectTransform> Header;     ///< lowered on tall screens
    engine::Ref<engine::RectTransform> Container;  ///< lowered on tall screens
    engine::Ref<engine::Text> diamond_txt;
    engine::Ref<engine::Text> budget_txt;  ///< iron
    engine::Ref<engine::Button> Bar_Research;
    engine::Ref<engine::Button> Bar_Shop;
    engine::Ref<engine::GameObject> RightContainer;  ///< side columns, shown on the development page only
    engine::Ref<engine::GameObject> LeftContainer;
    engine::Ref<engine::GameObject> openAbility;
    engine::Ref<engine::Button> headicon_btn;
    engine::Ref<engine::Image> headicon_img;
    engine::Ref<engine::Image> headiconFrame_img;
    engine::Ref<engine::Text> tvDoubleBenefit;
    engine::Ref<engine::GameObject> Red_Search;  ///< badge of the research button
    engine::Ref<engine::Button> btnWallet;
    engine::Ref<engine::Button> meal_btn;  ///< the open meal's entrance; its label is the child "Text"
    std::vector<engine::Ref<engine::GameObject>> HideWithOutChinese;  ///< shown only in Chinese
    // ---- the side buttons (UI_MainButtons.cpp) ----
    engine::Ref<engine::Button> btnPowerAdd;    ///< coins plus: the carrot farm
    engine::Ref<engine::Button> btnDiamondAdd;  ///< diamonds plus: the shop's diamond page
    engine::Ref<engine::Button> btnGift;        ///< shown while a gift pack's countdown runs
    engine::Ref<engine::Text> tvGiftDisplayTime;
    engine::Ref<engine::Button> nextEpoch_btn;
    engine::Ref<engine::Button> dailyMission_btn;
    engine::Ref<engine::Button> signin_btn;
    engine::Ref<engine::GameObject> headerEmail;  ///< the new-mail mark
    engine::Ref<engine::Button> turntable_btn;
    engine::Ref<engine::Button> totalRankList_btn;
    engine::Ref<engine::Button> btnPiggy;
    engine::Ref<engine::Text> txtPiggy;
    engine::Ref<engine::Button> btnGodBless;
    engine::Ref<engine::Text> tvGodblessDisplayTime;
    engine::Ref<engine::Button> btnEpochCom;
    engine::Ref<engine::Button> NewNoAdCard_btn;
    engine::Ref<engine::Button> _btnFirstCharge;
    engine::Ref<engine::Button> btnDoubleBenefit;
    engine::Ref<engine::GameObject> doubleBenefitEffect;  ///< the attention frame under btnDoubleBenefit
    engine::Ref<engine::Button> btnADTicket;
    engine::Ref<engine::GameObject> RedPoint_World;  ///< badge of the world button
    // The seasonal decorations, one list per set, and the equinox swallow that flies across.
    std::vector<engine::Ref<engine::GameObject>> SpringObject;
    std::vector<engine::Ref<engine::GameObject>> 春分Object;
    std::vector<engine::Ref<engine::GameObject>> HalloObjects;
    std::vector<engine::Ref<engine::GameObject>> ChristmasObjects;
    engine::Ref<engine::RectTransform> swallow;
    float giftResetTime = 0;          ///< seconds left of the nearest gift pack
    bool doubleBenefitShake = false;  ///< an attention cycle runs
    bool inUnlockItemAnima = false;   ///< an industry's unlock effect runs
    bool openFirst = true;            ///< no guide shown yet by this screen
    float cacheTime = 1;              ///< alternates 1, 0 by frame: the slow part runs at 1
    double lastRefreshTime = 0;       ///< real seconds since start-up of the last red-dot pass

    // The main screen while the screen manager holds it; null otherwise.
    static UI_Main* Find();
    // The state dump's "mainPage": the open page's screen name, empty without a main screen.
    static void RegisterStateDump();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnView() override;
    void OnDisView() override;
    void RefreshUI() override;
    void OnDestroy() override;
    // The per-frame driver; also Escape on a page goes back to the development page.
    void Update() override;

    // Coins and income per second with the fixed "/秒".
    void RefreshPowerPer();
    // Coins, income with the localized second, diamonds, the revolution guide condition, the
    // double-benefit countdown and the research badge; on every change of the balance.
    void OnPowerChange();
    void RefreshPortrait();
    void RefreshPortraitFrame();
    // Lowers the header and the page container by 20 on screens taller than 2.1 : 1.
    void FitIphoneX();
    // Shows the HideWithOutChinese objects in simplified and traditional Chinese only.
    void RefreshHideWithOutChinese();
    // Where a flying reward of that kind lands; null when it has no target on this screen.
    engine::Transform* GetTargetTrans(const RewardConfig& reward) const;
    // Whether the new-frame or new-decoration marks stand in the record.
    static bool CheckPortraitFrameRedPoint();
    // Opens the shop page when the shop is open on this platform; a page > 0 is then shown.
    void OnShoppingButtonDown(int page = 0);
    // Shows the second-claim button while its hour runs.
    void ShowDoubleOfflineRewardButton();
    // Stops the double-benefit button's attention effect after a use; the stops are counted.
    void StopDoubleBenefitEffect();
    int doubleBenefitEffectStops = 0;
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
    // Opens the research page under "MainContainer".
    void OnResearchButtonDown();
    // Whether the coins in hand reach the cost of the first open research.
    static bool CheckIntensifyPage();
    // Whether a revolution is ready: off cooldown and the total power at its threshold.
    static bool CheckRevolutionPage();
    void ShowMask();
    void HideMask();
    void RefreshEpochName();
    // The current and next epoch with their icons and the epoch's total progress, with the red
    // dot while a reward is due or the epoch can end.
    void RefreshTotalProgress();
    // Cycles the industry buy step x1, x10, x100, max, writes it on its button and redraws the
    // development screen.
    void OnUpgradeModeChanged();
    // The step's text on its button.
    void RefreshUpgradeMode();
    // The coins-per-second text's pulse after a purchase.
    void PulsePowerPer();
    // The bar drawn inside an opened page, the previous page closed and the button pressed.
    void LendBarTo(engine::Transform* page, const std::string& uiName, engine::Button* button);
    // Opens the medicine shop; in play nothing calls it (only the debug button).
    void OpenMedicine();
    // Shows the side buttons the player's progress opens, the page locks and the blessing.
    void RefreshButtonState();
    // The meal entrance: shown with its meal's word while that window is open and its meal untaken.
    void RefreshMealButton();
    void OnMealButtonDown();
    // Asks the shop for the gift packs and sets the countdown to the nearest pack's time.
    void RefreshGiftButton();
    // The open bank's level picture on its button.
    void RefreshPiggyButton();
    // The piggy bank's button, which the unlock screen flies to.
    engine::GameObject* PiggyButton() const { return btnPiggy ? btnPiggy->gameObject() : nullptr; }
    void OpenPiggy();
    // Every badge of the screen, in a fixed order.
    void RefreshRedPoint();
    // The badge object of a button, cached by the button's name.
    engine::GameObject* GetRedPoint(engine::Transform* button);
    void OpenDoubleBenefit();
    void OnEpochButtonDown();
    void OnDailyMisisonButtonDown();
    // The first-charge state and the new ad-free mode changed: their buttons follow.
    void OnFirstChargeNotifyDataChange();
    void OnFreeAdIsNewModeEnabled(bool on);
    // Shows the decorations of the seasonal set in force; the equinox set starts the swallow.
    void CheckGameActivity();
    // The names of the side buttons shown, in the template's order.
    std::vector<std::string> ShownSideButtons() const;
    // How often the driver ran its slow part and its red-dot pass (the side-button bodies are
    // empty, so these are what shows the clock).
    int SlowPartRuns() const { return slowPartRuns_; }
    int RedPointRuns() const { return redPointRuns_; }

    // ---- the clue panel (UI_MainClue.cpp) ----
    engine::Ref<engine::GameObject> clueFrame;   ///< the panel
    engine::Ref<engine::Text> clue_txt;          ///< the current goal
    engine::Ref<engine::Button> clueRewardBtn;   ///< the claim
    engine::Ref<engine::Button> clueRewardBtn2;  ///< a second claim area, live only with the claim
    engine::Ref<engine::Text> clueRewardBtn_tex;
    bool canShowClue = true;  ///< false once an epoch button was pressed in this run
    // Fills the panel for the clue manager's current goal; claimable: the claim button shows.
    void SetClue(bool canGetReward);
    void ShowClue();
    void HideClue(float duration);
    // Pays ten minutes of income, flies coins to the balance and moves on to the next goal.
    void OnClueRewardBtnDown();
    void OnClueButtonDown();
    // Finds the panel's parts by path and wires its buttons; from Awake.
    void BindClue();

    ENGINE_COMPONENT_FIELDS(UI_Main, UIBase, powerNum, PowerPer, Bar_World, Bar_Develop, Bar_Military,
                            Bar_War, btnDoubleOfflineReward, giant_btn, IgnoreMask, revolutionEffect,
                            curEpoch_btn, tvEpochName, epochProgress, curEpoch_txt, nextEpoch_txt,
                            curEpoch_img, nextEpoch_img, totalProgress_txt, btnUpgradeMode, btnMedicine,
                            drawcardEffect, bottomBar, Header, Container, diamond_txt, budget_txt,
                            Bar_Research, Bar_Shop, RightContainer, LeftContainer, openAbility, headicon_btn,
                            headicon_img, headiconFrame_img, tvDoubleBenefit, Red_Search, btnWallet, meal_btn,
                            HideWithOutChinese, btnPowerAdd, btnDiamondAdd, btnGift, tvGiftDisplayTime,
                            nextEpoch_btn, dailyMission_btn, signin_btn, headerEmail, turntable_btn,
                            totalRankList_btn, btnPiggy, txtPiggy, btnGodBless, tvGodblessDisplayTime,
                            btnEpochCom, NewNoAdCard_btn, _btnFirstCharge, btnDoubleBenefit,
                            doubleBenefitEffect, btnADTicket, RedPoint_World, SpringObject, 春分Object,
                            HalloObjects, ChristmasObjects, swallow)

private:
    // The new page button: the previous one becomes interactable again, the new one not.
    void onBarButtonDown(engine::Button* button);
    // Closes the previous page (hidden and kept, or destroyed) and remembers the new one.
    void HideOtherPage(const std::string& uiName);
    // Draws the bar inside the open page so that it stays above full-screen pages.
    void ResetBottomBar(engine::Transform* parent);
    void ShowSideColumns(bool on);
    // The page bar's buttons, giant button included.
    std::vector<engine::Button*> BottomBtn() const;
    // The per-frame driver's work, once the game root and its record exist.
    void Drive();
    // Wires the side buttons' clicks; from Awake.
    void BindSideButtons();
    // The five page locks with their hint objects and toasts.
    void RefreshPageLocks();
    // The per-frame gift countdown and piggy button.
    void TickGiftButton(float dt);
    void TickPiggyButton(float dt);
    // The slow part's work after the button-state refresh.
    void SlowExtras();
    void RefreshBlessingText();
    void StartDoubleBenefitCycle();
    void FlySwallow();

    std::map<std::string, engine::Ref<engine::GameObject>> _cacheRedPoint;
    int giftGeneration_ = 0;  ///< the gift-pack request whose answer counts

    int powerListener_ = 0;
    int slowPartRuns_ = 0;
    int redPointRuns_ = 0;
    engine::Ref<engine::Button> lastPressBarbutton_;
    std::string lastOpenIdentify_;
};
