/*
 * Runs the main screen: its header values, its side columns and the bottom bar that switches
 * between the game's pages. A bar handler opens a page, moves the shared bar onto it or back to
 * this screen, closes the page before it and marks the pressed button. Two fields carry that
 * state, lastPressBarbutton_ for the button and lastOpenIdentify_ for the page, and Update
 * compares them with what is really open to repair the screen after a page closes by itself.
 * Header values are refreshed by OnView, by the power listener and by timed checks in Drive.
 */
#include "hub/UI_Main.h"

#include <nlohmann/json.hpp>

#include "boot/LoadSceneManager.h"
#include "cards/UI_Giant.h"
#include "core/CustomExtension.h"
#include "core/EnumExtension.h"
#include "core/EventManager.h"
#include "core/GameUtils.h"
#include "core/LogMgr.h"
#include "core/TimeUtils.h"
#include "core/Utils.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/LocalizationManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MainMissionUtils.h"
#include "economy/MissionMgr.h"
#include "economy/RewardConfig.h"
#include "economy/UI_DoubleOfflineReward.h"
#include "economy/UI_Intensify.h"
#include "economy/UI_MainMission.h"
#include "economy/UI_Medicine.h"
#include "economy/UI_Object.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "engine/core/StateDump.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Sprite.h"
#include "events/passes/BattlePassData.h"
#include "events/passes/BattlePassMgr.h"
#include "events/passes/LinkageManager.h"
#include "hub/ClueManager.h"
#include "hub/DailyManager.h"
#include "hub/EmailManager.h"
#include "hub/UI_Info.h"
#include "military/UI_Military.h"
#include "platform/CounterHelper.h"
#include "platform/CustomLocalKey.h"
#include "platform/SdkMgr.h"
#include "shop/AdFreeManager.h"
#include "shop/PiggyManager.h"
#include "shop/SubsidyManager.h"
#include "shop/UI_Shopping.h"
#include "tutorial/GuideData.h"
#include "tutorial/GuideManager.h"
#include "tutorial/SoftGuideManager.h"
#include "ui/TipsMgr.h"
#include "ui/UIMgr.h"
#include "ui/UI_2DEffect.h"
#include "ui/UI_RewardPanel.h"
#include "ui/UI_RewardShow.h"
#include "warmap/MealHelper.h"
#include "warmap/UI_Meal.h"
#include "warmap/UI_War.h"
#include "warmap/UI_World.h"
#include "warmap/WarData.h"

// Returns null while there is no UI manager, so callers such as the state dump and the reward
// flight test the result.
UI_Main* UI_Main::Find() {
    UIMgr* mgr = UIMgr::HeldInstance();
    if (!mgr) return nullptr;
    // Asked several times a frame: the class's key is worked out once.
    static const std::string kName = UIMgr::GetUIName<UI_Main>();
    return mgr->FindUI<UI_Main>(kName);
}

// Both entries look the screen up at the time of the dump and hold no pointer to it. With no main
// screen they give an empty string and an empty list, so the output keeps its JSON type.
void UI_Main::RegisterStateDump() {
    engine::StateDump::Register("mainPage", [] {
        UI_Main* main = Find();
        return nlohmann::json(main ? main->LastOpenIdentify() : std::string()).dump();
    });
    engine::StateDump::Register("mainButtons", [] {
        UI_Main* main = Find();
        return nlohmann::json(main ? main->ShownSideButtons() : std::vector<std::string>()).dump();
    });
}

void UI_Main::Awake() {
    MissionMgr::Instance()->Init();
    if (GameManager* root = GameManager::Instance()) root->UploadEpoch();
    if (btnDoubleOfflineReward) {
        // Here and in the blocks below the old listeners go first, so that one click runs one
        // handler even if the button already carried some.
        btnDoubleOfflineReward->onClick().RemoveAllListeners();
        btnDoubleOfflineReward->onClick().AddListener([] { UIMgr::TryAsyncOpen<UI_DoubleOfflineReward>(); });
    }
    if (Bar_Research) {
        engine::Ref<UI_Main> self(this);
        Bar_Research->onClick().RemoveAllListeners();
        Bar_Research->onClick().AddListener([self] {
            // The lambda holds a reference and tests it, so a click that comes after the screen is
            // gone does nothing.
            if (self) self->OnResearchButtonDown();
        });
    }
    if (Bar_Shop) {
        engine::Ref<UI_Main> self(this);
        Bar_Shop->onClick().RemoveAllListeners();
        Bar_Shop->onClick().AddListener([self] {
            if (self) self->OnShoppingButtonDown();
        });
    }
    if (Bar_War) {
        engine::Ref<UI_Main> self(this);
        Bar_War->onClick().RemoveAllListeners();
        Bar_War->onClick().AddListener([self] {
            if (self) self->OnWarButtonDown();
        });
    }
    if (Bar_World) {
        engine::Ref<UI_Main> self(this);
        Bar_World->onClick().RemoveAllListeners();
        Bar_World->onClick().AddListener([self] {
            if (self) self->OnWorldButtonDown();
        });
    }
    if (Bar_Military) {
        engine::Ref<UI_Main> self(this);
        Bar_Military->onClick().RemoveAllListeners();
        Bar_Military->onClick().AddListener([self] {
            if (self) self->OnMilitaryButtonDown();
        });
    }
    if (meal_btn) {
        engine::Ref<UI_Main> self(this);
        meal_btn->onClick().RemoveAllListeners();
        meal_btn->onClick().AddListener([self] {
            if (self) self->OnMealButtonDown();
        });
    }
    if (giant_btn) {
        engine::Ref<UI_Main> self(this);
        giant_btn->onClick().RemoveAllListeners();
        giant_btn->onClick().AddListener([self] {
            if (self) self->OnCardButtonDown();
        });
    }
    if (headicon_btn) {
        headicon_btn->onClick().RemoveAllListeners();
        headicon_btn->onClick().AddListener([] {
            GameManager* root = GameManager::Instance();
            // The first click on the portrait after war level 1 is recorded and saved once. Later
            // clicks find the flag set and skip the save, and the info page opens in either case.
            if (root && root->PlayerData && root->WarData && root->WarData->curWarLevel > 1 &&
                !root->PlayerData->finishClickHeadiconBtn) {
                root->PlayerData->finishClickHeadiconBtn = true;
                root->PlayerData->SetDirty();
                GameManager::Save(true);
            }
            UIMgr::TryAsyncOpen<UI_Info>();
            CounterHelper::PlayerDet("个人信息", "发展", "", "", "", "");
        });
    }
    HideMask();
    if (Bar_Develop) {
        Bar_Develop->onClick().RemoveAllListeners();
        engine::Ref<UI_Main> self(this);
        Bar_Develop->onClick().AddListener([self] {
            if (self) self->OnDevelopButtonDown();
        });
    }
    if (btnUpgradeMode) {
        engine::Ref<UI_Main> self(this);
        btnUpgradeMode->onClick().RemoveAllListeners();
        btnUpgradeMode->onClick().AddListener([self] {
            if (self) self->OnUpgradeModeChanged();
        });
    }
    if (btnMedicine) {
        engine::Ref<UI_Main> self(this);
        btnMedicine->onClick().RemoveAllListeners();
        btnMedicine->onClick().AddListener([self] {
            if (self) self->OpenMedicine();
        });
    }
    RefreshUpgradeMode();
    BindClue();
    BindSideButtons();
    // The order matters: onBarButtonDown ends by hiding the side columns, which belong to the
    // development page, so they are shown again right after it.
    onBarButtonDown(Bar_Develop.get());
    ShowSideColumns(true);
    // The game root opens the development page in the container right after this screen, so it
    // is the open page: the first page change then hides it instead of leaving it running below.
    lastOpenIdentify_ = UIMgr::GetUIName<UI_Object>();
    RefreshHideWithOutChinese();
    // A player who has read the pass before reads it again now, so the shop bar's pass badge, the
    // period's packs and its countdown are right before the pass tab is first opened.
    if (std::shared_ptr<BattlePassData> pass = BattlePassMgr::GetBattlePassData();
        pass && pass->BPState == 1) {
        BattlePassMgr::Instance()->ReadInfo_v1([](bool ok) {
            if (ok) BattlePassMgr::Instance()->ReadRewardConfig_v1();
        });
    }
    Fennick::EventManager* events = Fennick::EventManager::Instance();
    // Both registrations are tied to this object and are taken back by RemoveEventsOf in
    // OnDestroy.
    events->RegisterEvent<&UI_Main::OnFirstChargeNotifyDataChange>("FirstChargeNotifyDataChange", this);
    events->RegisterEvent<&UI_Main::OnFreeAdIsNewModeEnabled>("NotifyFreeAdIsNewModeEnabled", this);
    // A flying reward lands on this screen; without it the grant completes at once.
    UI_RewardShow::StartFlight = [](UI_RewardShow& from, const RewardConfig& reward,
                                    std::function<void()> done) {
        UI_Main* main = UI_Main::Find();
        engine::Transform* target = main ? main->GetTargetTrans(reward) : nullptr;
        // False tells the reward panel that no flight started. It is returned before done is moved
        // away, and once the flight starts, done belongs to the effect.
        if (!target) return false;
        // Diamonds and iron have their own effect, and the other reward types fly as power, even
        // where GetTargetTrans sends them to the giant button.
        RewardObject kind = reward.type == GameRewardType::Diamond ? RewardObject::Diamond
                            : reward.type == GameRewardType::Iron  ? RewardObject::Frozen
                                                                   : RewardObject::Power;
        engine::Transform* start = from.confirm_btn ? from.confirm_btn->transform() : from.transform();
        UI_RewardPanel::ShowRewardEffects(kind, start, target, 5, std::move(done), 1, true);
        return true;
    };
}

void UI_Main::OnEnable() {
    UIBase::OnEnable();
    Fennick::SdkMgr* sdk = Fennick::SdkMgr::Instance();
    if (sdk->RemoteCfg().devTest) sdk->canSendSubscribe = true;
}

void UI_Main::Start() {
    UIBase::Start();
    Fennick::SdkMgr* sdk = Fennick::SdkMgr::Instance();
    engine::PlayerPrefs::SetString(Fennick::CustomLocalKey::LocalKey_BuildVersion, sdk->RemoteCfg().version);
    FitIphoneX();
    RefreshUpgradeMode();
    // While Guide6 is current, the guide is shown here only if openFirst is still set. Other
    // guides are shown regardless, and either way openFirst is then cleared.
    if (GuideManager::CurrentGuide() != GuideType::Guide6 || openFirst) {
        GuideManager::Instance()->ShowGuide();
        openFirst = false;
    }
    GameManager* root = GameManager::Instance();
    if (root && root->PlayerData && !root->PlayerData->ttUserId.empty())
        ClueManager::Instance()->ReachCondition(ClueType::BindAccount, false);
    SoftGuideManager::Instance()->CheckGuide();
    if (root && root->GuideData && root->GuideData->unlockCount > 1) {
        const std::string notice = sdk->getAnnouncementText();
        // The stored text is written only for a notice that is not empty and differs from it, so
        // an unchanged or empty announcement leaves the preference as it is.
        if (!notice.empty() && notice != engine::PlayerPrefs::GetString("Local_AnnouncementText", ""))
            engine::PlayerPrefs::SetString("Local_AnnouncementText", notice);
    }
    SubsidyManager::Instance()->RefreshSubsidy(true);
}

void UI_Main::OnView() {
    UIBase::OnView();
    HideMask();
    DailyManager::Instance();
    GameManager* root = GameManager::Instance();
    RefreshPowerPer();
    if (diamond_txt && root && root->PlayerData) diamond_txt->text(std::to_string(root->PlayerData->diamond));
    // An id of 0 means that no listener is registered. The test keeps a repeated OnView from
    // adding a second one, which would run every power update twice and leave the first id lost
    // and impossible to remove.
    if (root && !powerListener_) {
        engine::Ref<UI_Main> self(this);
        powerListener_ = root->OnPowerChangeCb.AddListener([self](const std::string&) {
            if (self) self->OnPowerChange();
        });
    }
    ShowDoubleOfflineRewardButton();
    RefreshEpochName();
    RefreshTotalProgress();
    ClueManager::Instance()->InitClueState();
    ClueManager::Instance()->ShowClue();
    RefreshPortrait();
    RefreshPortraitFrame();
    LinkageManager::Instance()->Init();
    if (budget_txt && root && root->PlayerData) budget_txt->text(std::to_string(root->PlayerData->budget));
    // Fetched now, answered by nobody, so that the badge checks later find the data.
    AdFreeManager::Instance()->GetNoAdCardStatus([](bool) {});
    EmailManager::Instance()->GetEmailInfo([](bool, const std::shared_ptr<std::vector<NoticeInfo>>&) {},
                                           false);
    PiggyManager::Instance()->GetActivityDetail();
    RefreshGiftButton();
    CheckGameActivity();
    // The medicine shop is no part of play yet: its door is a debug control.
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    if (btnMedicine) btnMedicine->gameObject()->SetActive(config && config->openCheatButton);
}

void UI_Main::OnDisView() {
    UIBase::OnDisView();
    // While the screen is out of view, power changes no longer reach it. OnView writes the current
    // values again before it registers a new listener, so nothing stale stays in the header.
    if (GameManager* root = GameManager::Instance(); root && powerListener_)
        root->OnPowerChangeCb.RemoveListener(powerListener_);
    powerListener_ = 0;
}

void UI_Main::RefreshUI() {
    UIBase::RefreshUI();
    RefreshEpochName();
    RefreshTotalProgress();
    ClueManager::Instance()->ShowClue();
    RefreshUpgradeMode();
    if (btnWallet) btnWallet->gameObject()->SetActive(false);
    RefreshPortrait();
    RefreshPortraitFrame();
    RefreshHideWithOutChinese();
}

void UI_Main::OnDestroy() {
    // Covers a screen destroyed while its listener is still registered. After OnDisView the id is
    // already 0 and this does nothing.
    if (GameManager* root = GameManager::Instance(); root && powerListener_)
        root->OnPowerChangeCb.RemoveListener(powerListener_);
    powerListener_ = 0;
    // The hook is static and would outlive the screen, so it is cleared here with the other
    // registrations.
    UI_RewardShow::StartFlight = nullptr;
    Fennick::EventManager::Instance()->RemoveEventsOf(this);
}

void UI_Main::RefreshPowerPer() {
    GameManager* root = GameManager::Instance();
    if (!root) return;
    if (powerNum) powerNum->text(Utils::GetNumberString(root->curPower, 1));
    if (PowerPer) PowerPer->text(Utils::GetNumberString(root->powerPerSec, 1) + "/秒");
}

// Runs on each power change while the screen is in view. Besides the header numbers it updates the
// states that depend on power or are cheap to check along with it: the revolution guide, the
// double benefit countdown and the research red point.
void UI_Main::OnPowerChange() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData) return;
    if (powerNum) powerNum->text(Utils::GetNumberString(root->curPower, 1));
    if (PowerPer)
        PowerPer->text(Utils::GetNumberString(root->powerPerSec, 1) + "/" +
                       LocalizationHelper::GetWord("秒"));
    if (diamond_txt) diamond_txt->text(std::to_string(root->PlayerData->diamond));
    UIMgr* mgr = UIMgr::HeldInstance();
    // The guide condition is reported only while this screen is on top, so the guide does not
    // start under another page or a pop-up.
    if (mgr && mgr->TopUI.get() == this && root->totalPower >= root->PlayerData->getNextRevolutionPower())
        GuideManager::Instance()->ReachCondition(GuideCondition::ReachRevolutionCondition);
    if (tvDoubleBenefit) {
        const float left = root->GetDoubleBenefitRestTime();
        // The countdown hides itself at zero. Its text is written only while time is left.
        tvDoubleBenefit->gameObject()->SetActive(left > 0);
        if (left > 0) tvDoubleBenefit->text(TimeUtils::GetTimeStrWithHour(left));
    }
    // The red point needs an affordable research or a ready revolution, and also more than two
    // unlocks. With an unlockCount of 2 it stays off however much power there is.
    if (Red_Search)
        Red_Search->SetActive((CheckIntensifyPage() || CheckRevolutionPage()) && root->GuideData &&
                              root->GuideData->unlockCount > 2);
    if (btnWallet) btnWallet->gameObject()->SetActive(false);
}

void UI_Main::RefreshPortrait() {
    GameManager* root = GameManager::Instance();
    if (!headicon_img || !root || !root->PlayerData) return;
    headicon_img->sprite(engine::Resources::Load<engine::Sprite>(root->PlayerData->portraitPath));
}

void UI_Main::RefreshPortraitFrame() {
    GameManager* root = GameManager::Instance();
    if (!headiconFrame_img || !root || !root->PlayerData) return;
    std::string path = root->PlayerData->GetCurAvatarFrame();
    // An empty path means that no frame is worn, so the image is hidden instead of keeping the
    // last sprite.
    headiconFrame_img->gameObject()->SetActive(!path.empty());
    if (path.empty()) return;
    static const std::string kPrefix = "Sprites/AvatarFrame/";
    // Accepts both a bare name and a full path. The search looks at position 0 only: "gold"
    // becomes "Sprites/AvatarFrame/gold", while a path that already starts with the prefix is left
    // alone.
    if (path.rfind(kPrefix, 0) != 0) path = kPrefix + path;
    headiconFrame_img->sprite(engine::Resources::Load<engine::Sprite>(path));
}

// Moves the header and the page container down by 20 on very tall screens. A canvas of 1080 by
// 2340 has a ratio of about 2.17 and is shifted, one of 1080 by 1920 has about 1.78 and is not.
// The shift is relative to the current position, so each further call would add another 20; Start
// makes the call, not a refresh.
void UI_Main::FitIphoneX() {
    UIMgr* mgr = UIMgr::Instance();
    if (mgr->canvasWidth <= 0 || mgr->canvasHeight / mgr->canvasWidth <= 2.1f) return;
    for (engine::RectTransform* rect : {Header.get(), Container.get()}) {
        if (!rect) continue;
        engine::Vector2 pos = rect->anchoredPosition();
        rect->anchoredPosition({pos.x, pos.y - 20});
    }
}

// Objects in the list are shown for simplified and Hong Kong Chinese and hidden for other
// languages. RefreshUI calls this again, so that a change of language is followed.
void UI_Main::RefreshHideWithOutChinese() {
    const Language language = LocalizationManager::Instance()->getCurLanguage();
    const bool chinese = language == Language::ZH_CN || language == Language::ZH_HK;
    for (const engine::Ref<engine::GameObject>& go : HideWithOutChinese)
        if (go) go->SetActive(chinese);
}

bool UI_Main::CheckPortraitFrameRedPoint() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData) return false;
    return !root->PlayerData->newAvatarFrames.empty() || !root->PlayerData->newDecorate.empty();
}

// Picks the widget a reward flies to. Null is a valid answer when that widget is not set, and
// StartFlight then returns false so that the grant goes on without a flight.
engine::Transform* UI_Main::GetTargetTrans(const RewardConfig& reward) const {
    switch (reward.type) {
        case GameRewardType::Coin: {
            // The header is covered while the campaign map is in front of the development page.
            UIMgr* mgr = UIMgr::Instance();
            UI_War* war = mgr->FindUI<UI_War>();
            const bool warInFront =
                war && war->gameObject()->activeInHierarchy() && mgr->ComparerIndex<UI_War, UI_Object>() == 0;
            if (warInFront) return Bar_Develop ? Bar_Develop->transform() : nullptr;
            return powerNum ? powerNum->transform() : nullptr;
        }
        case GameRewardType::Diamond:
            return diamond_txt ? diamond_txt->transform() : nullptr;
        case GameRewardType::Iron:
            return budget_txt ? budget_txt->transform() : nullptr;
        default:
            return giant_btn ? giant_btn->transform() : nullptr;
    }
}

void UI_Main::ShowDoubleOfflineRewardButton() {
    GameManager* root = GameManager::Instance();
    if (!btnDoubleOfflineReward) return;
    // The begin time is a string, and "0" stands for no pending reward. Both tests must hold, so
    // the button also goes away once the time to claim has run out.
    const bool pending = root && root->PlayerData && root->PlayerData->offlineDoubleRewardBeginTime != "0" &&
                         root->GetDoubleOfflineRewardRestTime() > 0;
    btnDoubleOfflineReward->gameObject()->SetActive(pending);
}

void UI_Main::Update() {
    // Comes before the early returns below, which skip only the upkeep of the open page and must
    // not stop the timers and red points.
    Drive();
    UIMgr* mgr = UIMgr::HeldInstance();
    if (!mgr || lastOpenIdentify_.empty() || lastOpenIdentify_ == UIMgr::GetUIName<UI_Object>()) return;
    if (lastPressBarbutton_.get() == Bar_Develop.get()) return;  // the development page is on its way
    // While a scene loads (the return from a battle) the page is hidden until the load reopens it.
    if (LoadSceneManager* loads = LoadSceneManager::HeldInstance(); loads && loads->curloadTask) return;
    // A page closed by its own close button leaves the main screen on the development page.
    UIBase* page = mgr->FindUI<UIBase>(lastOpenIdentify_);
    // This does not repeat on each frame while the development page loads: OnDevelopButtonDown
    // presses Bar_Develop at once, so the test of the pressed button above returns from the next
    // frame on.
    if (!page || !page->gameObject()->activeSelf()) return OnDevelopButtonDown();
    // A page shown again without its button (the return from a battle) gets the bar back on top;
    // the research page keeps it on the main screen.
    const bool research = lastOpenIdentify_ == UIMgr::GetUIName<UI_Intensify>();
    // The parent is compared first, so the bar is lent again only when it hangs somewhere else and
    // not on every frame.
    if (!research && bottomBar && bottomBar->transform()->parent() != page->transform())
        ResetBottomBar(page->transform());
    // Escape on the page itself goes back too; a pop-up above it keeps the key.
    const UIBase* top = mgr->TopUI.get();
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && top && top->Identity == lastOpenIdentify_)
        OnDevelopButtonDown();
}

void UI_Main::Drive() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData) return;
    const float dt = engine::Time::deltaTime();
    TickGiftButton(dt);
    UIMgr* mgr = UIMgr::HeldInstance();
    // The guide is asked for on each frame in which this screen is on top, but held back during an
    // unlock animation.
    if (mgr && mgr->TopUI.get() == this && !inUnlockItemAnima) GuideManager::Instance()->ShowGuide();
    TickPiggyButton(dt);
    const double now = engine::Time::realtimeSinceStartup();
    // Uses real time, so a changed time scale does not slow the red points down. The time of this
    // run is stored, not the time it was due, so after a long stall there is one refresh and no
    // series of late ones.
    if (now - lastRefreshTime > 1.0) {
        lastRefreshTime = now;
        ++redPointRuns_;
        RefreshRedPoint();
    }
    // Every other frame, counted by frames and not by time.
    if (cacheTime < 1) {
        // cacheTime alternates between 0 and 1: a frame that finds 0 sets 1 and leaves, the next
        // finds 1, resets it and runs the slow part. Work needed on every frame has to stand above
        // this return.
        cacheTime += 1;
        return;
    }
    cacheTime = 0;
    ++slowPartRuns_;
    RefreshButtonState();
    SlowExtras();
}

// Collects the buttons that act as tabs, leaving out those not set. A new tab must be added here,
// or it gets neither the lock nor the "Selected" marker.
std::vector<engine::Button*> UI_Main::BottomBtn() const {
    std::vector<engine::Button*> out;
    for (engine::Button* button : {Bar_Develop.get(), Bar_Research.get(), Bar_War.get(), Bar_Military.get(),
                                   Bar_World.get(), Bar_Shop.get(), giant_btn.get()})
        if (button) out.push_back(button);
    return out;
}

void UI_Main::UpdateBottomBtn(bool on) {
    // The pressed button is skipped because onBarButtonDown has disabled it on purpose: unlocking
    // the bar must not make the current page's tab clickable again.
    for (engine::Button* button : BottomBtn())
        if (button != lastPressBarbutton_.get()) button->interactable(on);
}

void UI_Main::ShowSideColumns(bool on) {
    for (engine::GameObject* go : {RightContainer.get(), LeftContainer.get(), openAbility.get()})
        if (go) go->SetActive(on);
}

// Makes one button the pressed one and releases the one before. A null button is allowed: then no
// tab is pressed or marked and the whole bar is clickable. The side columns are left hidden, so a
// caller that wants them shows them afterwards.
void UI_Main::onBarButtonDown(engine::Button* button) {
    if (lastPressBarbutton_) lastPressBarbutton_->interactable(true);
    // Pressing the same button again keeps the tips on screen; only a change clears them.
    if (button != lastPressBarbutton_.get()) TipsMgr::ClearTips();
    if (button) {
        CustomExtension::ShowScaleEffect(button->transform());
        button->interactable(false);
    }
    // Must be set before UpdateBottomBtn, which leaves this button out. With the old value still
    // here, the new button would be enabled again and the old one skipped.
    lastPressBarbutton_ = button;
    // A draw locks the bar for its page only: any change of page (the draw page closed mid-draw,
    // as the giant guide leaves it) gives the bar back.
    UpdateBottomBtn(true);
    // The page on view is told by its tab's marker, not only by the pressed tint.
    for (engine::Button* tab : BottomBtn())
        if (engine::Transform* mark = tab->transform()->Find("Selected"))
            mark->gameObject()->SetActive(tab == button);
    ShowSideColumns(false);
}

// Puts away the page before this one and records the new one. The five pages in the list are only
// closed, others, such as the shop, are disposed of. If uiName is already the recorded page,
// nothing is closed, so pressing a page's own button does not shut it.
void UI_Main::HideOtherPage(const std::string& uiName) {
    if (!lastOpenIdentify_.empty() && lastOpenIdentify_ != uiName) {
        static const char* kKept[] = {"UI_War", "UI_World", "UI_Military", "UI_Intensify", "UI_Object"};
        bool kept = false;
        for (const char* name : kKept) kept |= lastOpenIdentify_ == name;
        if (kept)
            UIMgr::Instance()->CloseUI(lastOpenIdentify_);
        else
            UIMgr::Instance()->DisposeUI(lastOpenIdentify_);
    }
    // Recorded only here after Awake, and Update judges the screen by it, so each page change has
    // to come through this method once its page is open.
    lastOpenIdentify_ = uiName;
}

// Hands the bar to a page, or back to this screen when parent is the screen's own transform. There
// is one bar for all pages, so it has to move with each change.
void UI_Main::ResetBottomBar(engine::Transform* parent) {
    if (bottomBar && parent) UIMgr::Instance()->LendPart(bottomBar->transform(), transform(), parent);
}

// The button is pressed at once but the page arrives later. Until the callback runs,
// lastOpenIdentify_ still names the old page, which stays open, so there is no empty screen in
// between.
void UI_Main::OnDevelopButtonDown() {
    onBarButtonDown(Bar_Develop.get());
    ShowSideColumns(true);
    engine::Ref<UI_Main> self(this);
    UIMgr::Instance()->TryAsyncOpenUI<UI_Object>("", false, [self](UI_Object*) {
        if (!self) return;
        // The bar comes home before the old page is put away, since it may still be a child of
        // that page and would disappear with it.
        self->ResetBottomBar(self->transform());
        self->HideOtherPage(UIMgr::GetUIName<UI_Object>());
        GuideManager::Instance()->ShowGuide();
    });
    CounterHelper::PlayerDet("发展按钮", "发展", "", "", "", "");
}

void UI_Main::OnResearchButtonDown() {
    onBarButtonDown(Bar_Research.get());
    engine::Ref<UI_Main> self(this);
    // At the canvas root for now: inside the container the header covers the screen's own buttons.
    UIMgr::Instance()->TryAsyncOpenUI<UI_Intensify>("", true, [self](UI_Intensify* ui) {
        if (!self || !ui) return;
        // Unlike the war page, this one does not get the bar: it stays on the main screen, and
        // Update makes the same exception.
        self->ResetBottomBar(self->transform());
        self->HideOtherPage(UIMgr::GetUIName<UI_Intensify>());
    });
    CounterHelper::PlayerDet("科研按钮", "科研", "", "", "", "");
}

// Opens the page in the same call, with no wait, unlike the other bar handlers. The callback runs
// last, after the bar has moved, and also when the page could not be opened, so it must accept
// null.
void UI_Main::OnWarButtonDown(std::function<void(UI_War*)> cb) {
    onBarButtonDown(Bar_War.get());
    UI_War* war = UIMgr::Instance()->OpenUI<UI_War>();
    if (war) {
        ResetBottomBar(war->transform());
        HideOtherPage(UIMgr::GetUIName<UI_War>());
        CounterHelper::PlayerDet("战争按钮", "战争", "", "", "", "");
    }
    if (cb) cb(war);
}

namespace {

// The pages that mark their button only once they are open, so that while one loads the
// previous page stays open and pressed.
template <class Page>
void OpenPageThenMark(UI_Main* main, engine::Ref<engine::Button> UI_Main::*button, const char* detail,
                      const char* page, std::function<void()> then = nullptr) {
    engine::Ref<UI_Main> self(main);
    // The two texts are captured as bare pointers and read only when the page is open, so callers
    // must pass strings that live that long, such as literals.
    UIMgr::TryAsyncOpen<Page>("", [self, button, detail, page, then](Page* ui) {
        if (!self || !ui) return;
        // The button is given as a member pointer and read from the screen only now, so no button
        // pointer is kept while the page loads.
        self->LendBarTo(ui->transform(), UIMgr::GetUIName<Page>(), ((*self).*button).get());
        CounterHelper::PlayerDet(detail, page, "", "", "", "");
        // Runs after the page is recorded and the bar has moved, so it can rely on a finished page
        // change.
        if (then) then();
    });
}

}  // namespace

// The bar leaves the old page first, because closing or disposing of that page would take the bar
// along. The button is pressed last, when the new page is already recorded.
void UI_Main::LendBarTo(engine::Transform* page, const std::string& uiName, engine::Button* button) {
    ResetBottomBar(page);
    HideOtherPage(uiName);
    onBarButtonDown(button);
}

void UI_Main::OnWorldButtonDown() {
    OpenPageThenMark<UI_World>(this, &UI_Main::Bar_World, "世界按钮", "世界");
}

void UI_Main::OnMilitaryButtonDown() {
    OpenPageThenMark<UI_Military>(this, &UI_Main::Bar_Military, "军事按钮", "军事");
}

void UI_Main::OnCardButtonDown() {
    OpenPageThenMark<UI_Giant>(this, &UI_Main::giant_btn, "伟Tindel按钮", "伟Tindel");
}

void UI_Main::OnShoppingButtonDown(int page) {
    if (!Fennick::GameUtils::Instance()->CheckOpenShopping(true)) return;
    // The button is marked only once the shop is open, so this effect answers the click straight
    // away.
    if (Bar_Shop) CustomExtension::ShowScaleEffect(Bar_Shop->transform());
    // A page above 0 selects that shop page after opening. With 0 or less the function stays
    // empty, and the shop opens on whatever page it chooses.
    OpenPageThenMark<UI_Shopping>(this, &UI_Main::Bar_Shop, "商城按钮", "商城",
                                  page > 0
                                      ? std::function<void()>([page] { UI_Shopping::ShowTargetPage(page); })
                                      : std::function<void()>());
}

// Tells whether the next research can be paid for with the current power. Only one candidate is
// tested: the front of the lock cache, or the id after the highest one when the cache is empty.
// With a cache of 5 and 9 that is 5; with an empty cache and a highest id of 7 it is 8. If the
// table has no such row, the answer is false.
bool UI_Main::CheckIntensifyPage() {
    GameManager* root = GameManager::Instance();
    ConfigManager* tables = ConfigManager::Instance();
    if (!root || !root->PlayerData || !tables) return false;
    const PlayerData& player = *root->PlayerData;
    const int first =
        player.lockIntensifyCache.empty() ? player.maxIntensifyID + 1 : player.lockIntensifyCache.front();
    std::shared_ptr<Intensify> row = tables->getIntensifyById(first);
    return row && root->curPower >= row->getIntensifyCost();
}

bool UI_Main::CheckRevolutionPage() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData) return false;
    // Less than half a second counts as a finished wait: 0.4 passes, 0.6 does not. The goal is
    // compared with totalPower, not with curPower, which CheckIntensifyPage uses.
    return root->PlayerData->getTechnologyResetTime() < 0.5f &&
           root->totalPower >= root->PlayerData->getNextRevolutionPower();
}

void UI_Main::ShowMask() {
    if (!IgnoreMask) return;
    IgnoreMask->SetActive(true);
    // As the last sibling the mask lies over everything else under the same parent, including
    // objects added since it was last shown.
    IgnoreMask->transform()->SetAsLastSibling();
}

void UI_Main::HideMask() {
    // Awake and OnView call this too, so a mask left on when the screen went away does not block
    // it on return.
    if (IgnoreMask) IgnoreMask->SetActive(false);
}

namespace {

// The localized name of epoch n (counted from 1); empty outside the epoch table.
std::string EpochName(int epoch) {
    ConfigManager* tables = ConfigManager::Instance();
    // Epochs count from 1 and the table from 0: epoch 3 reads index 2. Epoch 0 and an epoch past
    // the end give an empty name instead of a read outside the table.
    if (!tables || epoch < 1 || epoch > static_cast<int>(tables->epochConfig.size())) return "";
    return LocalizationHelper::GetWord(tables->epochConfig[static_cast<size_t>(epoch - 1)].name);
}

// The epoch that the next-epoch widgets show: the one after `epoch`, or `epoch` itself at the
// last epoch, which has no entry after it.
int ShownNextEpoch(int epoch) {
    ConfigManager* tables = ConfigManager::Instance();
    // With five epochs in the table, 4 gives 5 and 5 gives 5.
    return tables && epoch < static_cast<int>(tables->epochConfig.size()) ? epoch + 1 : epoch;
}

void ShowEpoch(int epoch, engine::Text* name, engine::Image* icon) {
    if (name) name->text(EpochName(epoch));
    // The sprite files count from 0, so epoch 1 loads "Sprites/Main/epoch/0".
    if (icon)
        icon->sprite(engine::Sprite::LoadOrPlaceholder("Sprites/Main/epoch/" + std::to_string(epoch - 1)));
}

}  // namespace

void UI_Main::RefreshEpochName() {
    const int epoch = MainMissionUtils::CurEpoch();
    // With an epoch below 1 the label keeps its last text, as EpochName would only give an empty
    // one.
    if (tvEpochName && epoch >= 1) tvEpochName->text(EpochName(epoch));
}

void UI_Main::RefreshTotalProgress() {
    if (const int epoch = MainMissionUtils::CurEpoch(); epoch >= 1) {
        ShowEpoch(epoch, curEpoch_txt.get(), curEpoch_img.get());
        ShowEpoch(ShownNextEpoch(epoch), nextEpoch_txt.get(), nextEpoch_img.get());
    }
    const float progress = MainMissionUtils::GetTotalProgress();
    // The percentage is cut off, not rounded: 0.756 shows 75% and 0.999 shows 99%, so 100% appears
    // only when the progress is full. The bar gets the exact fraction.
    if (totalProgress_txt) totalProgress_txt->text(std::to_string(static_cast<int>(progress * 100)) + "%");
    if (epochProgress) epochProgress->fillAmount(progress);
    if (!curEpoch_btn) return;
    // The point is lit by a reward waiting to be taken, and also when all the missions are
    // complete.
    if (engine::Transform* red = curEpoch_btn->transform()->Find("RedPoint_img"))
        red->gameObject()->SetActive(MainMissionUtils::HasMMReward() || MainMissionUtils::IsAllComplete());
}

void UI_Main::OnUpgradeModeChanged() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData) return;
    ::PlayerData& player = *root->PlayerData;
    // Steps through the values 0 to 3 and wraps: 3 becomes (3 + 1) % 4 = 0. The 4 has to match the
    // number of modes in the enum, whose values must run from 0 without gaps.
    player.UpgradeMode = static_cast<UpgradeMode>((static_cast<int>(player.UpgradeMode) + 1) % 4);
    player.SetDirty();
    RefreshUpgradeMode();
    // The development page depends on the mode as well, so it is refreshed if it exists; it is not
    // opened for this.
    if (auto* development = UIMgr::Instance()->FindUI<UI_Object>()) development->RefreshUI();
}

void UI_Main::RefreshUpgradeMode() {
    GameManager* root = GameManager::Instance();
    if (!btnUpgradeMode || !root || !root->PlayerData) return;
    if (auto* label = btnUpgradeMode->GetComponentInChildren<engine::Text>())
        label->text(LocalizationHelper::GetWord(EnumExtension::ToDescription(root->PlayerData->UpgradeMode)));
}

void UI_Main::PulsePowerPer() {
    if (!PowerPer) return;
    engine::Transform* t = PowerPer->transform();
    // A pulse still running is stopped and the scale set back to 1 first. The yoyo returns to the
    // scale it started from, so a pulse begun at 1.1 would leave the text at 1.1.
    engine::DOKill(t);
    t->localScale({1, 1, 1});
    // Two loops make one pulse: 0.1 seconds up to 1.2 and 0.1 seconds back to 1.
    engine::DOScale(t, 1.2f, 0.1f)->SetLoops(2, engine::LoopType::Yoyo);
}

void UI_Main::OpenMedicine() {
    UIMgr::TryAsyncOpen<UI_Medicine>();
}

void UI_Main::RefreshMealButton() {
    if (!meal_btn) return;
    std::string label;
    // The label comes back as a key along with the answer and is translated below, which is done
    // only when the button is shown.
    const bool shown = MealHelper::ShowEntrance(&label);
    meal_btn->gameObject()->SetActive(shown);
    if (!shown) return;
    if (engine::Transform* t = meal_btn->transform()->Find("Text"))
        if (auto* text = t->gameObject()->GetComponent<engine::Text>())
            text->text(LocalizationHelper::GetWord(label));
}

void UI_Main::OnMealButtonDown() {
    // The meal is worked out again at the click, as it may have ended since the button was last
    // refreshed. The value is then kept for the callback, so the page shows the meal that was
    // clicked even if the time changes while it loads.
    const MealType type = MealHelper::GetMealType();
    if (type == MealType::Null) return;
    UIMgr::TryAsyncOpen<UI_Meal>("", [type](UI_Meal* meal) {
        if (meal) meal->Refresh(type);
    });
}
