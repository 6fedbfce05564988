/*
 * Runs the field's HUD. Start binds the buttons, hides the offline panel, finds the badges and
 * launches two coroutines, one for badges and one for play time. Update redraws the buy area every
 * frame and passes the frame time to a slower check of the event's remaining time, which offers to
 * end the visit. Player data is fetched anew through Record, while the event entity is kept once
 * found. OfferStore is a static helper that other screens use for shortages.
 */
#include "events/goblins/UI_Goblins_Game.h"

#include <cmath>
#include <cstdio>
#include <exception>

#include "core/CustomExtension.h"
#include "core/LogMgr.h"
#include "core/TimeUtils.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "engine/core/Time.h"
#include "events/goblins/GoblinsExtManager.h"
#include "events/goblins/GoblinsManager.h"
#include "events/goblins/GoblinsSaveData.h"
#include "events/passes/ActivityManager.h"
#include "events/passes/GameActivityEntity.h"
#include "events/passes/UI_ActivityNotification.h"
#include "events/passes/UI_ActivityTips.h"
#include "ui/UIMgr.h"
#include "ui/UI_Message.h"

namespace {

// Clamps and rounds the three channels and ignores alpha: the default green 0.2, 0.8, 0.2 becomes
// 51, 204, 51 and so 33CC33. The clamp keeps a channel at two digits, so six digits and the
// terminator fit the buffer.
std::string RgbHex(engine::Color c) {
    auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b));
    return text;
}

// Null without a GameManager, so callers test the result before using it.
std::shared_ptr<GoblinsSaveData> Record() {
    GameManager* root = GameManager::Instance();
    return root ? root->GetGoblinsSaveData() : nullptr;
}

void OpenByName(const std::string& name) {
    UIMgr::TryAsyncOpen<UIBase>(name);
}

// Clears earlier listeners first, so the button is left with this one action, even if it was bound
// before.
void Bind(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(action));
}

}  // namespace

void UI_Goblins_Game::Start() {
    UIBase::Start();
    Bind(back_btn.get(), [] {
        GoblinsManager::Instance()->ExitGLevel();
        GoblinsExtManager::Instance()->SendPlayTimeCounter();
    });
    engine::Ref<engine::Button> buy = buy_btn;
    Bind(buy_btn.get(), [buy] {
        // The purchase is passed to the scale effect as its callback instead of being made
        // directly by the click.
        CustomExtension::ShowScaleEffect(buy.get(), [] { GoblinsManager::Instance()->BuyArmy(); });
    });
    // HideOffline also resumes the field, so this call does more than hide the panel.
    if (offline_ui) offline_ui->HideOffline();
    Bind(btnStore.get(), [] { OpenByName(kStorePanel); });
    Bind(btnGiant.get(), [] { OpenByName(kTindelPanel); });
    Bind(btnTurntable.get(), [] { OpenByName(kTurntablePanel); });
    Bind(btnRank.get(), [] { OpenByName(kRankPanel); });
    Bind(btnHelp.get(), [] { UI_ActivityTips::Show(LocalizationHelper::GetWord(kRulesText)); });
    RefreshAll();
    // Must come before RedPointTask starts: its refresh skips badges that have not been found.
    GetRedPoint();
    GoblinsExtManager::Instance()->SendPlayTimeCounter();
    UI_ActivityNotification::CloseNotification();
    StartCoroutine(RedPointTask());
    StartCoroutine(PlayTimeTask());
}

void UI_Goblins_Game::SetPlayerRank(int rank) {
    if (tvRank) tvRank->text(std::to_string(rank));
}

void UI_Goblins_Game::RefreshAll() {
    // A failure while reading or formatting is logged and goes no further, so a caller such as the
    // level-up click can finish.
    try {
        std::shared_ptr<GoblinsSaveData> record = Record();
        if (potionText && record)
            potionText->text(Utils::GetNumberString(BigNumber(record->expPointCount), 1));
        if (scoreText)
            scoreText->text(
                Utils::GetNumberString(BigNumber(GoblinsExtManager::Instance()->GetGoblinsScore()), 1));
    } catch (const std::exception& e) {
        Fennick::LogMgr::LogError(std::string("UI_Goblins_Game: refresh failed: ") + e.what());
    }
}

// Looks up a child named kRedPointName under each button and overwrites the three badge fields; a
// missing button or child leaves null, which RefreshRedPoints skips.
void UI_Goblins_Game::GetRedPoint() {
    auto badge = [this](const engine::Ref<engine::Button>& button) -> engine::GameObject* {
        if (!button) return nullptr;
        engine::Transform* child = button->transform()->Find(kRedPointName);
        return child ? child->gameObject() : nullptr;
    };
    shopRedPoint = badge(btnStore);
    tindelRedPoint = badge(btnGiant);
    turntableRedPoint = badge(btnTurntable);
}

void UI_Goblins_Game::Update() {
    UIBase::Update();
    RefreshBuy();
    CheckLeaveTime(engine::Time::deltaTime());
}

void UI_Goblins_Game::RefreshBuy() {
    GoblinsManager* manager = GoblinsManager::HeldInstance();
    // Update may run before the field has its config, and the buy figures are left alone until
    // then.
    if (!manager || !manager->config) return;
    if (totalProductText) totalProductText->text(Utils::GetNumberString(manager->totalBenifits, 1));
    if (but_fill) but_fill->fillAmount(manager->curBuyLvUpProgoress());
    if (buy_lv_text)
        buy_lv_text->text(LocalizationHelper::GetWord("等级") + ": " +
                          std::to_string(manager->curBuyLevel()));
    const int count = manager->curArmyCount;
    // At 20 of 20 there is no room: the cost gives way to the full message, the button is disabled
    // and the count turns red. armyLimit starts at 0, so the HUD reads as full until a limit is
    // set.
    const bool room = count < armyLimit;
    if (but_cost_text)
        but_cost_text->text(room ? Utils::GetNumberString(manager->curBuyCost(), 1)
                                 : LocalizationHelper::GetWord("人口已满"));
    if (buy_btn) buy_btn->interactable(room && manager->CanBuyArmy());
    if (but_limit_text)
        but_limit_text->text("<color=#" + RgbHex(room ? green_color : red_color) + ">" +
                             std::to_string(count) + "</color>/" + std::to_string(armyLimit));
}

// The end message shows at any check that finds the time run out, also past 0: the countdown
// steps by a little over a second and could jump a window above 0.
void UI_Goblins_Game::CheckLeaveTime(float frameTime) {
    // cacheTime starts at 1, so the first frame checks at once. It restarts from the frame's own
    // time: with 0.4 s frames it goes 0.4, 0.8, 1.2, and the following frame checks, 1.2 s after
    // the last one.
    if (cacheTime < 1) {
        cacheTime += frameTime;
        return;
    }
    cacheTime = frameTime;
    // Looked up again at each check until the activity is found, then kept.
    if (!_activityEntity)
        if (ActivityManager* activities = ActivityManager::HeldInstance())
            _activityEntity = activities->GetActivityByID(GoblinsManager::kActivityId);
    if (!_activityEntity) return;
    const float left = _activityEntity->expireTime;
    if (leaveTimeText)
        leaveTimeText->text(
            LocalizationHelper::GetWord("活动结束时间提示", TimeUtils::GetTimeStr(std::max(0.0f, left))));
    if (left > 1) return;
    // An open message box of any kind holds this one back. The check repeats while time is up, so
    // declining brings the message again at a later check.
    if (UI_Message* box = UIMgr::Instance()->FindUI<UI_Message>();
        box && box->gameObject()->activeInHierarchy())
        return;
    UI_Message::Show(LocalizationHelper::GetWord("本次活动已结束"), [](bool confirmed) {
        if (confirmed) EndVisit();
    });
}

// Disposes of the event's listed screens that are open before leaving the level, so they don't
// stay up over whatever comes next. Static, so the message's callback needs no HUD pointer.
void UI_Goblins_Game::EndVisit() {
    UIMgr* ui = UIMgr::Instance();
    for (const std::string& name :
         {std::string(kStorePanel), std::string(kTindelPanel), std::string(kTurntablePanel),
          std::string(kRankPanel), UIMgr::GetUIName<UI_ActivityTips>()})
        if (ui->ContainUI(name)) ui->DisposeUI(name);
    GoblinsManager::Instance()->ExitGLevel();
    GoblinsExtManager::Instance()->SendPlayTimeCounter();
}

void UI_Goblins_Game::RefreshRedPoints() {
    std::shared_ptr<GoblinsSaveData> record = Record();
    if (!record) return;
    if (shopRedPoint)
        shopRedPoint->SetActive(record->treasureKey >= 1 || GoblinsExtManager::Instance()->CheckBPReward());
    if (tindelRedPoint) tindelRedPoint->SetActive(GoblinsExtManager::Instance()->CheckAnyTindelCanLevelUp());
    if (turntableRedPoint) turntableRedPoint->SetActive(record->turntableCount > 0);
}

// Refreshes before waiting, so the badges are right from the start and not a period later.
engine::Routine UI_Goblins_Game::RedPointTask() {
    while (true) {
        RefreshRedPoints();
        co_yield engine::WaitForSeconds(kBadgePeriod);
    }
}

// Waits before counting, so playTime grows by one per completed period of 60 seconds; leaving
// after 59 adds nothing. The record is fetched after each wait because it may be absent.
engine::Routine UI_Goblins_Game::PlayTimeTask() {
    while (true) {
        co_yield engine::WaitForSeconds(kPlayTimePeriod);
        if (std::shared_ptr<GoblinsSaveData> record = Record()) {
            ++record->playTime;
            record->SetDirty();
        }
    }
}

void UI_Goblins_Game::OfferStore(UIBase* from, const char* word) {
    // The answer comes later, so the calling screen is held by a Ref and tested; the store opens
    // even if that screen is gone.
    engine::Ref<UIBase> screen(from);
    UI_Message::Show(
        LocalizationHelper::GetWord(word),
        [screen](bool confirmed) {
            if (!confirmed) return;
            UIMgr::TryAsyncOpen<UIBase>(kStorePanel);
            if (screen) screen->Close(true);
        },
        false, LocalizationHelper::GetWord("去商店"), true);
}
