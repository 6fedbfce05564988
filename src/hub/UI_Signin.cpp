/*
 * Shows the sign-in days as tiles and claims the next one. A press submits the claim through
 * ChangeJournal; the handler registered under the same action name raises the counts and pays the
 * device's part of the reward, and the screen's own callback then only redraws and plays the
 * effects. Paying therefore does not depend on the screen still being open. The day number travels
 * with the claim, so the handler pays for the day that was pressed.
 */
#include "hub/UI_Signin.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "cards/CardManager.h"
#include "cards/UI_CardPreview.h"
#include "core/EffectExtension.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/RewardConfig.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Transform.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/TemplateFields.h"
#include "hub/SigninData.h"
#include "hub/SigninHelper.h"
#include "hub/SigninManager.h"
#include "hub/UI_Main.h"
#include "net/AccountManager.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/GlobalMgr.h"
#include "platform/CounterHelper.h"
#include "ui/RewardHelper.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"

namespace {

// Null while there is no game manager or no sign-in record, so callers test the result or fall
// back to 0.
SigninData* Record() {
    GameManager* root = GameManager::Instance();
    return root && root->SigninData ? root->SigninData.get() : nullptr;
}

// The value is stored as text because the last day's row holds a card instead of an amount. Text
// that is not a number gives 0.
int CoeNumber(const SigninConfig& row) {
    int64_t n = 0;
    return engine::NetFormat::TryParseInt(row.coe, n) ? static_cast<int>(n) : 0;
}

// Ties together the handler's registration, the submitted claim and the search for an open one;
// all three have to use the same name.
constexpr const char* kSigninAction = "signinClaim";

// The day's device part once the server counted it, whether or not the screen is still there:
// the count, and the day's coins, iron or card. The count is raised to the day, not by one, as
// a start's read-back of the server's count may have come first.
[[maybe_unused]] const bool kSigninRegistered = ChangeJournal::RegisterAction(
    kSigninAction, [](const PendingChange& change, const HttpEnvelope&, bool made) {
        // A claim that was not made leaves the counts untouched and pays nothing.
        if (!made) return true;
        SigninData* record = Record();
        GameManager* root = GameManager::Instance();
        // Checked before anything is changed, so the counts are not raised without the reward
        // being handled.
        if (!record || !root) return false;
        const int day = change.part.value("day", 0);
        const SigninConfig* row = SigninManager::Instance()->Row(day);
        // For a claim of day 4, a count of 3 becomes 4 and a count already at 4 stays there, where
        // adding one would give 5.
        record->totalSigninCount = std::max(record->totalSigninCount, day);
        record->todaySigninCount = std::max(record->todaySigninCount, 1);
        // A day without a row has no reward, but the raised counts still have to be saved.
        if (!row) {
            GameManager::Save(true);
            return true;
        }
        if (day == SigninManager::kDays) {
            // An owned card pays out in giant points instead of being lost.
            CardManager::Instance()->GainCard(row->coe, UI_Signin::kCardGrantLabel);
            GameManager::Save(true);
            if (AccountManager* account = AccountManager::Instance())
                account->PushSaveData(true, nullptr, "签到");
            return true;
        }
        // The grant follows the claim number; the row's kind only picks the flight.
        if (day == 1)
            root->AddSecondPower(CoeNumber(*row) * 60.0, "Normal");
        else if (day % 2 == 0 && root->PlayerData)
            root->PlayerData->GainBudget(CoeNumber(*row), "获取铁块_签到");
        // Day 1 multiplies its value by 60, so 30 passes 1800 on, and even days pay iron. Days 3
        // and 5 arrive here without a local grant, because their giant points were already part of
        // the claim sent to the server.
        GameManager::Save(true);
        return true;
    });

}  // namespace

void UI_Signin::RegisterComponents() {
    engine::PrefabLoader::RegisterComponent<UI_Signin>();
    engine::PrefabLoader::RegisterComponent<UI_SigninItem>();
}

// The two tiles are templates, so they stay hidden and only their copies are shown. The close
// listener needs no reference to the screen, as it disposes of it by type name.
void UI_Signin::Awake() {
    if (signinItem1) signinItem1->SetActive(false);
    if (signinItem2) signinItem2->SetActive(false);
    engine::Ref<UI_Signin> self(this);
    if (claim_btn) {
        claim_btn->onClick().RemoveAllListeners();
        claim_btn->onClick().AddListener([self] {
            if (self) self->OnClaimButtonDown();
        });
    }
    if (close_btn) {
        close_btn->onClick().RemoveAllListeners();
        close_btn->onClick().AddListener([] { UIMgr::Instance()->DisposeUI(kTypeName); });
    }
}

void UI_Signin::OnView() {
    UIBase::OnView();
    if (transform()->childCount() > 0) EffectExtension::ZoomEffect_Bounce(transform()->GetChild(0), 0.2f);
    Refresh();
}

void UI_Signin::OnDisView() {
    UIBase::OnDisView();
    CounterHelper::PlayerDet("关闭", "发展", "签到", "", "", "");
}

void UI_Signin::RefreshCountText() {
    SigninData* record = Record();
    if (signinDayCount_txt)
        signinDayCount_txt->text(LocalizationHelper::GetWord("已累积签到天数") + "：" +
                                 std::to_string(record ? record->totalSigninCount : 0));
}

// Redraws from the record: old tiles are destroyed, and one tile per configured day is made again.
void UI_Signin::Refresh() {
    SigninData* record = Record();
    // This copy of the count decides which day the next press claims.
    totalSigninCount = record ? record->totalSigninCount : 0;
    for (auto& tile : tempList)
        if (tile) engine::Object::Destroy(tile->gameObject());
    tempList.clear();
    RefreshCountText();
    // OnClaimed finds a tile at index day - 1, so the rows have to come in day order from 1, with
    // no tile skipped before the one it looks for.
    for (const auto& [day, row] : SigninManager::Instance()->config) {
        // The last day uses the second template under a parent of its own and is placed at that
        // parent's origin; the other days share the first template and its list.
        const bool large = day == SigninManager::kDays;
        engine::GameObject* from = large ? signinItem2.get() : signinItem1.get();
        engine::Transform* parent = large ? signinItem2_trans.get() : signinItem1_content.get();
        if (!from || !parent) continue;
        engine::GameObject* go = engine::Instantiate(from, parent, false);
        go->SetActive(true);
        if (large) go->transform()->localPosition(engine::Vector3{0, 0, 0});
        auto* tile = go->GetComponent<UI_SigninItem>();
        if (!tile) continue;
        tile->Refresh(day);
        tempList.emplace_back(tile);
    }
    if (claim_btn) claim_btn->interactable(SigninHelper::CanSignin());
}

// Sends the claim for the next day, or repeats one that is still open. The button is disabled
// first so that a second press cannot send another claim while this one is under way.
void UI_Signin::OnClaimButtonDown() {
    if (claim_btn) claim_btn->interactable(false);
    engine::Ref<UI_Signin> self(this);
    auto done = [self](bool made, const HttpEnvelope& e) {
        // The answer can arrive after the screen is gone; then there is nothing to redraw, and the
        // reward has been left to the registered handler.
        if (!self) return;
        if (!made) {
            // A claim that was not made gives the button back so the player can try again.
            if (self->claim_btn) self->claim_btn->interactable(true);
            return;
        }
        self->OnClaimed(e);
    };
    // An unsettled claim is looked for before a new one is built, because a second claim beside it
    // could count the same sign-in twice.
    for (const PendingChange& open : ChangeJournal::Instance()->Open())
        if (open.action == kSigninAction) {
            // The first press's answer was lost: that claim goes again under its own id.
            ChangeJournal::Instance()->Retry(open.id, done);
            return;
        }
    // With two days counted, this press claims day 3.
    const int day = totalSigninCount + 1;
    const SigninConfig* row = SigninManager::Instance()->Row(day);
    GlobalMgr::ModifyMap entries{{UserInfoType::Signin, 1, UpdateMode::Gain}};
    // Giant points go into the same request as the sign-in count, so the server books both
    // together. On day 3 with a value of 50, the request carries one sign-in and 50 points.
    if (row && (day == 3 || day == 5))
        entries.emplace_back(UserInfoType::GiantPoint, CoeNumber(*row), UpdateMode::Gain);
    if (row && day >= 1 && day <= SigninManager::kDays) {
        nlohmann::ordered_json body;
        body["modifyMap"] = engine::json::Write(entries);
        body["getType"] = "签到";
        // The day is stored as the claim's own part, which is where the registered handler reads
        // it to choose the reward.
        ChangeJournal::Instance()->Submit(ApiService::UpdateUserInfo, std::move(body), kSigninAction,
                                          {{"day", day}}, std::move(done));
    }
    CounterHelper::PlayerDet("获取", "发展", "签到", "", "", "");
}

// Runs after a successful claim and touches only the display. The day is read back from the
// record, so the handler must have raised the count by then.
void UI_Signin::OnClaimed(const HttpEnvelope&) {
    SigninData* record = Record();
    GameManager* root = GameManager::Instance();
    const int day = record ? record->totalSigninCount : 0;
    const SigninConfig* row = SigninManager::Instance()->Row(day);
    if (!record || !root || !row) return;
    // Paid already, with the claim's answer: this only redraws.
    UI_SigninItem* tile = day - 1 < static_cast<int>(tempList.size()) ? tempList[day - 1].get() : nullptr;
    // Only the claimed day's tile is redrawn: day 3 is the tile at index 2. A list too short for
    // that day gives no tile, and the rest still runs.
    if (tile) tile->Refresh(day);
    RefreshCountText();
    // The last day's reward is a card, so its preview opens in place of the flying icons and the
    // coin sound.
    if (day == SigninManager::kDays) {
        UI_CardPreview::Open(row->coe, false);
        return;
    }
    // The flight needs a start tile, a target on the main screen and a prefab for the reward type.
    // If one is missing it is left out, while the sound still plays.
    UI_Main* main = UI_Main::Find();
    RewardConfig kind;
    kind.type = row->rewardType;
    engine::Transform* target = main ? main->GetTargetTrans(kind) : nullptr;
    const std::string fly = RewardHelper::GetPrefabPath(row->rewardType);
    if (tile && target && !fly.empty())
        root->ShowAwardEffect(tile->transform()->position(), target->position(), transform(), fly, -1, 10,
                              nullptr, 0.5f, true, false);
    SoundMgr::PlaySound("Coin", 1, false);
}
