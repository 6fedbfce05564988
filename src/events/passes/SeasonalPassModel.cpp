/*
 * Runs the score, gold state and reward claims shared by the festival and Halloween passes. The
 * derived pass supplies its id, its reward table and a Record of pointers into its own saved data,
 * so writes through the Record change that data directly, and MarkChanged must follow them.
 * Whether a reward can be taken is worked out from score, table and claimed levels at each call,
 * while the table rows are cached by level. Points bought with diamonds are added by the journal
 * handler once the server has taken the payment.
 */
#include "events/passes/SeasonalPassModel.h"

#include <algorithm>

#include "core/SaveDataMgr.h"
#include "core/SaveJsonData.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/base/Debug.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Transform.h"
#include "events/passes/ActivityManager.h"
#include "events/passes/FestivalManager.h"
#include "events/passes/HalloweenManager.h"
#include "hub/UI_Main.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/GlobalMgr.h"
#include "platform/Counter.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardShow.h"

namespace {

bool Has(const std::vector<int>* list, int level) {
    return list && std::find(list->begin(), list->end(), level) != list->end();
}

// Also used by BuyBattlePassScore to find a purchase that is still open.
constexpr const char* kBuyScoreAction = "seasonalPassScore";

// A change holds only the activity's id, so the handler finds its pass here. A pass not listed
// gets no bought points: the handler returns false for it.
SeasonalPassModel* PassOf(const std::string& activity) {
    if (activity == FestivalManager::kActivityID) return FestivalManager::Instance();
    if (activity == HalloweenManager::kActivityID) return HalloweenManager::Instance();
    return nullptr;
}

// The diamonds were taken: the bought points are the device's part.
[[maybe_unused]] const bool kBuyScoreRegistered = ChangeJournal::RegisterAction(
    kBuyScoreAction, [](const PendingChange& change, const HttpEnvelope&, bool paid) {
        if (!paid) return true;
        SeasonalPassModel* pass = PassOf(change.part.value("activity", ""));
        // Tested before anything is added, so points and the diamond report happen together or not
        // at all.
        if (!pass || !pass->ActivityData()) return false;
        pass->AddBattlePassScore(change.part.value("points", 0));
        Counter::OnDiamondChange(change.part.value("cost", 0), false, change.part.value("reason", ""));
        return true;
    });

}  // namespace

int SeasonalPassModel::Score() const {
    Record record = ActivityData();
    // Without a record the score is 0, and IsGold below is false in the same way.
    return record ? *record.battlePassScore : 0;
}

bool SeasonalPassModel::IsGold() const {
    Record record = ActivityData();
    return record && *record.isGoldBattlePass;
}

void SeasonalPassModel::MarkChanged() {
    // The owner is marked for saving before the redraw; the actual write happens later.
    if (Record record = ActivityData()) record.owner->SetDirty();
    RefreshPassScreen();
}

void SeasonalPassModel::AddBattlePassScore(int points) {
    Record record = ActivityData();
    if (!record) return;
    *record.battlePassScore += points;
    MarkChanged();
}

void SeasonalPassModel::BuyBattlePassScore(int cost, int points, const std::string& reason,
                                           std::function<void(bool)> done) {
    const std::string activity = ActivityID();
    // One purchase per activity may be open at a time. A second press is answered with false at
    // once and sends nothing, so the diamonds aren't charged twice.
    for (const PendingChange& open : ChangeJournal::Instance()->Open())
        if (open.action == kBuyScoreAction && open.part.value("activity", "") == activity) {
            if (done) done(false);
            return;
        }
    nlohmann::ordered_json body;
    body["modifyMap"] =
        engine::json::Write(GlobalMgr::ModifyMap{{UserInfoType::Diamond, cost, UpdateMode::Consume}});
    body["getType"] = reason;
    // The part repeats points, cost and reason because the handler works from it alone. Nothing is
    // added to the score here.
    ChangeJournal::Instance()->Submit(
        ApiService::UpdateUserInfo, std::move(body), kBuyScoreAction,
        {{"activity", activity}, {"points", points}, {"cost", cost}, {"reason", reason}},
        [done = std::move(done)](bool made, const HttpEnvelope&) {
            if (done) done(made);
        });
}

void SeasonalPassModel::AddBattlePassScoreInDailyTreasure(engine::Transform* chest, int index) {
    if (index < 0 || index >= static_cast<int>(scoreArray.size())) return;
    // The check below may have to wait for the activity list, and the chest can be destroyed
    // meanwhile, so it is held by a Ref and looked up again.
    engine::Ref<engine::Transform> chestRef(chest);
    CheckBattlePassOpening([this, chestRef, index](bool open) {
        if (!open) return;
        const int points = scoreArray[static_cast<size_t>(index)];
        GameManager* root = GameManager::Instance();
        UI_Main* main = UI_Main::Find();
        engine::Transform* chestNow = chestRef.get();
        UIMgr* ui = UIMgr::Instance();
        engine::Transform* top = ui && ui->TopUI ? ui->TopUI->transform() : nullptr;
        // The flying icons need all of these objects, but the points don't: they are added below
        // even when nothing can be shown.
        if (root && main && main->Bar_World && chestNow && top)
            root->ShowAwardEffect(chestNow->position(), main->Bar_World->transform()->position(), top,
                                  kScoreIcon, 100, points, nullptr, 0.3f, true, true);
        AddBattlePassScore(points);
    });
}

void SeasonalPassModel::CheckBattlePassOpening(std::function<void(bool)> callback) {
    // A pass that has closed still counts as open while a reached reward is unclaimed, so the
    // player can collect it.
    auto decide = [this](const GameActivityEntity& activity) {
        return activity.IsOpen() || HaveCanGainRewards();
    };
    ActivityManager* activities = ActivityManager::Instance();
    // With the activity already loaded the callback runs before this method returns; otherwise it
    // runs after the list has loaded. Callers must cope with both.
    if (auto activity = activities->GetActivityByID(ActivityID())) {
        if (callback) callback(decide(*activity));
        return;
    }
    const std::string id = ActivityID();
    activities->LoadAllActivity([callback, decide, id](const ActivityManager::ActivityList&) {
        auto activity = ActivityManager::Instance()->GetActivityByID(id);
        // An activity still missing after the load counts as closed, whatever rewards are left.
        if (callback) callback(activity && decide(*activity));
    });
}

// Only notes the level as taken. It neither checks the claim nor pays the reward, so the caller
// does both.
void SeasonalPassModel::GainReward(int level, bool gold) {
    Record record = ActivityData();
    if (!record) return;
    (gold ? record.gainGoldRewardLevel : record.gainNormalRewardLevel)->push_back(level);
    MarkChanged();
}

void SeasonalPassModel::GainAllReward() {
    Record record = ActivityData();
    Table table = Rewards();
    if (!record || !table.level) return;
    std::vector<RewardConfig> list;
    for (int level : *table.level) {
        // A true result also means the level has a table row, which is why the pointer below is
        // used without a test.
        if (CanRewardGet(level, false)) {
            list.push_back(GetBPInfoByLevel(level)->normalReward);
            // Noted at once, so CanRewardGet already refuses this level if the table names it
            // again.
            record.gainNormalRewardLevel->push_back(level);
        }
        if (CanRewardGet(level, true)) {
            list.push_back(GetBPInfoByLevel(level)->goldReward);
            record.gainGoldRewardLevel->push_back(level);
        }
    }
    // With nothing to collect there is no save, no grant and no reward screen.
    if (list.empty()) return;
    // The flags go in the grant's commit.
    MarkChanged();
    RewardH::GainMulti(list, GainReason(), false);
    SaveDataMgr::Instance()->WriteDirtyNow();
    // The screen opens later, so the callback keeps its own copy of the list.
    UIMgr::TryAsyncOpen<UI_RewardShow>("", [list](UI_RewardShow* show) {
        if (show) show->Set(list, UISystemType::BattlePass, nullptr);
    });
}

const HalloweenBPInfo* SeasonalPassModel::GetBPInfoByLevel(int level) {
    // Each level is built from the table once; later changes to the table don't reach a level
    // already cached.
    if (auto found = BPInfoDict.find(level); found != BPInfoDict.end()) return &found->second;
    Table table = Rewards();
    const size_t rows = table.level ? table.level->size() : 0;
    if (level < 1 || static_cast<size_t>(level) > rows) {
        engine::Debug::LogError("等级超出范围");
        return nullptr;
    }
    // Rows stand in level order, so the level's row is at level - 1.
    const size_t i = static_cast<size_t>(level - 1);
    // A missing column or one too short gives an empty value, so an uneven table is never read
    // past its end.
    auto at = [i](const auto* column) {
        using Value = typename std::decay_t<decltype(*column)>::value_type;
        return column && i < column->size() ? (*column)[i] : Value{};
    };
    HalloweenBPInfo info;
    info.score = at(table.exp);
    // If the name gives no reward, normalReward keeps its default; the gold column is handled the
    // same way.
    if (auto free = RewardConfig::FromName(at(table.type_free), at(table.num_free), at(table.param_free)))
        info.normalReward = *free;
    if (auto gold = RewardConfig::FromName(at(table.type_gold), at(table.num_gold), at(table.param_gold)))
        info.goldReward = *gold;
    return &BPInfoDict.emplace(level, std::move(info)).first->second;
}

bool SeasonalPassModel::IsRewardGot(int level, bool gold) const {
    Record record = ActivityData();
    if (!record) return false;
    return Has(gold ? record.gainGoldRewardLevel : record.gainNormalRewardLevel, level);
}

bool SeasonalPassModel::CanRewardGet(int level, bool gold) {
    const HalloweenBPInfo* info = GetBPInfoByLevel(level);
    // The row's score is compared with the whole score, so the table holds running totals, not
    // steps per level. With a row at 300, a score of 299 gets nothing, 300 opens the normal
    // reward, and the gold one also needs the gold pass.
    if (!info || Score() < info->score || IsRewardGot(level, gold)) return false;
    return !gold || IsGold();
}

bool SeasonalPassModel::HaveCanGainRewards() {
    Table table = Rewards();
    if (!table.level) return false;
    for (int level : *table.level)
        if (CanRewardGet(level, false) || CanRewardGet(level, true)) return true;
    return false;
}

int SeasonalPassModel::GetBPMaxLevel() const {
    Table table = Rewards();
    // Takes the last entry as the highest, which relies on the rows being in level order; 0 means
    // there is no table.
    return table.level && !table.level->empty() ? table.level->back() : 0;
}

// Gold rewards of levels already reached become claimable at once, since CanRewardGet reads this
// flag at each call.
void SeasonalPassModel::OnBattlePassBought() {
    Record record = ActivityData();
    if (!record) return;
    *record.isGoldBattlePass = true;
    MarkChanged();
}
