/*
 * Pays main-mission steps, moves the player into the next epoch and unlocks miracles from a list
 * of ids. A claim is checked here and handed to RewardH under a key of epoch, kind and step; the
 * handler registered below marks the step once the claim is paid. Entering an epoch empties the
 * claim record, because its steps carry no epoch. The miracle refreshes do nothing until
 * InitMiracleIdList has filled the list.
 */
#include "economy/MainMissionManager.h"

#include <algorithm>

#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/DataInvariant.h"
#include "data/LocalizationHelper.h"
#include "economy/EquipmentManager.h"
#include "economy/GameManager.h"
#include "economy/MainMissionData.h"
#include "economy/MainMissionUtils.h"
#include "economy/RewardH.h"
#include "economy/UI_Intensify.h"
#include "economy/UI_MainMission.h"
#include "engine/base/NetFormat.h"
#include "events/passes/LinkageManager.h"
#include "hub/ClueManager.h"
#include "hub/UI_Main.h"
#include "net/AccountManager.h"
#include "platform/Counter.h"
#include "platform/CounterHelper.h"
#include "platform/InviteFriendCtrl.h"
#include "social/EpochComManager.h"
#include "tutorial/GuideManager.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"

namespace {

constexpr const char* kEpochNotBuilt = "新的时代还在建设中，敬请期待";

}  // namespace

const std::map<int, MainMissionConfig::MainMission>& MainMissionManager::MainMissionReaches() {
    if (built_) return reaches_;
    // The index is built from the config once, so rows changed later are not seen here. When an
    // epoch repeats, emplace keeps the first row and the later one is reported with its row index.
    built_ = true;
    const std::vector<MainMissionConfig::MainMission>& rows = MainMissionConfig::Get()->mainMissions;
    for (size_t i = 0; i < rows.size(); ++i)
        if (!reaches_.emplace(rows[i].epoch, rows[i]).second)
            DataInvariant::Broken(MainMissionConfig::AssetPath, static_cast<int>(i),
                                  "epoch " + std::to_string(rows[i].epoch) + " repeats");
    return reaches_;
}

const MainMissionConfig::MainMission* MainMissionManager::GetEpochMissions(int epoch) {
    const auto& table = MainMissionReaches();
    auto it = table.find(epoch);
    return it == table.end() ? nullptr : &it->second;
}

namespace {

constexpr const char* kMainMissionClaim = "mainMission";

// This array identifies a claim. ClaimReward and IsClaiming must build it alike, or an open claim
// would not be found again, and the handler below reads its three numbers by position.
nlohmann::ordered_json MainClaimOf(int epoch, MainMissionType type, int step) {
    return nlohmann::ordered_json::array({epoch, static_cast<int>(type), step});
}

// A step's claim, accepted: marked in its epoch's record. A claim that outlived its epoch was
// paid, but the new epoch's steps are its own.
[[maybe_unused]] const bool kMainMissionClaimRegistered =
    RewardH::RegisterClaim(kMainMissionClaim, [](const nlohmann::ordered_json& of, bool paid) {
        // False is returned only while the game root, the player or the record is absent, so the
        // step could not be marked. An unpaid or malformed claim returns true, as there is nothing
        // to mark.
        if (!paid) return true;
        GameManager* root = GameManager::Instance();
        if (!root || !root->PlayerData || !root->MainMissionData) return false;
        // The shape is checked first because get<int> throws on a value such as a string.
        if (!of.is_array() || of.size() != 3 ||
            !std::all_of(of.begin(), of.end(),
                         [](const nlohmann::ordered_json& v) { return v.is_number_integer(); }))
            return true;
        // A claim made in epoch 2 and answered in epoch 3 marks nothing; otherwise the step of the
        // same number in epoch 3 would count as claimed.
        if (MainMissionUtils::CurEpoch() == of[0].get<int>())
            root->MainMissionData->GainReward(static_cast<MainMissionType>(of[1].get<int>()),
                                              of[2].get<int>());
        return true;
    });

}  // namespace

void MainMissionManager::ClaimReward(MainMissionType type, int step, std::function<void(bool)> done) {
    GameManager* root = GameManager::Instance();
    const int epoch = MainMissionUtils::CurEpoch();
    const MainMissionReach* reach = MainMissionUtils::GetMainMissionReach(epoch, type);
    auto open = [&]() -> const MainMissionReward* {
        // The step enters the claimed list only after payment, so until then IsClaiming is what
        // stops a second tap from sending the same claim again. The null checks come first because
        // the lines below use both pointers.
        if (!reach || !root || !root->MainMissionData || IsClaiming(type, step)) return nullptr;
        const std::vector<int>& claimed = root->MainMissionData->GetRewardList(type);
        if (std::find(claimed.begin(), claimed.end(), step) != claimed.end()) return nullptr;
        auto it = std::find_if(reach->MissionRewards.begin(), reach->MissionRewards.end(),
                               [step](const MainMissionReward& r) { return r.step == step; });
        return it == reach->MissionRewards.end() ? nullptr : &*it;
    };
    const MainMissionReward* reward = open();
    if (!reward) {
        // A refused claim answers at once with false. An accepted one passes the callback on to
        // GainClaim, and nothing is marked here.
        if (done) done(false);
        return;
    }
    RewardH::GainClaim({reward->reward}, "时代进化", kMainMissionClaim, MainClaimOf(epoch, type, step),
                       std::move(done));
}

bool MainMissionManager::IsClaiming(MainMissionType type, int step) const {
    return RewardH::ClaimOpen(kMainMissionClaim, MainClaimOf(MainMissionUtils::CurEpoch(), type, step));
}

void MainMissionManager::EnterNewEpoch() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData) return;
    PlayerData& player = *root->PlayerData;
    // openEpochLevel is the last epoch that can be entered: with 5, a player in epoch 4 passes (5
    // < 5 is false) and one in epoch 5 is stopped (5 < 6). The return comes before any state has
    // changed.
    if (ConfigManager::GetConfig()->openEpochLevel < player.epoch + 1) {
        TipManager::ShowNotification(LocalizationHelper::GetWord(kEpochNotBuilt), 2);
        return;
    }
    if (MainMissionData* record = root->MainMissionData.get()) {
        record->hasSendCounter = false;
        record->hasSendCounterType.clear();
        // Claimed steps are stored as bare numbers. A step 5 left over from the old epoch would
        // block the reward at step 5 of the new one, and a kind left in hasSendCounterType would
        // not be reported again.
        record->inReward.clear();
        record->revReward.clear();
        record->mirReward.clear();
        record->SetDirty();
    }
    root->epochLimit = 0;
    player.EnterNewEpoch();
    // Read after the player has moved on, so the tests below are about the epoch just entered; the
    // level-up report takes epoch - 1 as the one left behind.
    const int epoch = player.epoch;
    if (UI_Main* main = UI_Main::Find()) {
        main->RefreshEpochName();
        main->RefreshTotalProgress();
    }
    if (epoch == 2) GuideManager::Instance()->ReachCondition(GuideCondition::ReachEpoch2);
    if (epoch == 2) ClueManager::Instance()->ReachCondition(ClueType::EnterToEpoch2, true);
    if (epoch == 3) ClueManager::Instance()->ReachCondition(ClueType::EnterToEpoch3, true);
    if (epoch == 4) {
        ClueManager::Instance()->ReachCondition(ClueType::EnterToEpoch4, true);
        LinkageManager::Instance()->OpenPlayerVedOzIdorActivity();
    }
    root->UploadEpoch();
    // Saved after both the record and the player have changed, so the new epoch is not stored
    // beside the old claims. The account push follows the local save.
    GameManager::Save(true);
    if (AccountManager* account = AccountManager::Instance())
        account->PushSaveData(true, nullptr, "升级时代");
    Counter::OnLevelUp(LevelUp::age, epoch, epoch, epoch - 1, 1);
    Counter::onEvent("mainTask", Counter::Properties{{"age", epoch}, {"type_1", "升级时代"}, {"schedle", 1}});
    CounterHelper::DNTrack("UpdateLevel", engine::NetFormat::Format("{0}_{1}", epoch, epoch));
    EpochComManager::Instance()->ReportScore(ECType::NextLevel, 1);
    if (epoch == 2) EpochComManager::Instance()->Register();
    if (epoch > 1) Fennick::InviteFriendCtrl::Instance()->CheckReceiveShare();
}

void MainMissionManager::GotoUI(MainMissionType type) {
    // The mission window closes first, even when no main window is found to go on to.
    UIMgr::Instance()->CloseUI(UI_MainMission::kTypeName);
    UI_Main* main = UI_Main::Find();
    if (!main) return;
    switch (type) {
        case MainMissionType::Tech:
            main->OnResearchButtonDown();
            break;
        case MainMissionType::RevolutionCount:
            main->OnResearchButtonDown();
            // The revolution button belongs to the research window, so that window is opened first
            // and then looked up. If it is not found, the player is left with what the research
            // button did.
            if (UI_Intensify* research = UIMgr::Instance()->FindUI<UI_Intensify>())
                research->OnRevolutionButtonDown();
            break;
        case MainMissionType::UnlockMiricle:
            main->OnWarButtonDown();
            break;
        default:
            break;
    }
}

// Ids are appended in text order, and their place matters: both refreshes take the entry at n - 1
// for war level n. Empty pieces are skipped so that double blanks do not shift the places.
void MainMissionManager::InitMiracleIdList(const std::string& text) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t blank = text.find(' ', start);
        std::string piece = text.substr(start, (blank == std::string::npos ? text.size() : blank) - start);
        // A carriage return next to an id, as in "12\r", is removed before the id is stored; a
        // piece made of nothing else is dropped.
        std::erase(piece, '\r');
        if (!piece.empty()) miracleId.push_back(piece);
        if (blank == std::string::npos) break;
        start = blank + 1;
    }
}

void MainMissionManager::RefreshMiracle() {
    GameManager* root = GameManager::Instance();
    const int level = root && root->WarData ? root->WarData->curWarLevel : 0;
    // The entry for level n is unlocked once the current war level is beyond n: at level 4 the
    // entries 1 to 3 are gone through. Without war data the level is 0 and the loop does not run.
    for (int n = 1; n <= static_cast<int>(miracleId.size()) && n < level; ++n) {
        int64_t id = 0;
        if (!engine::NetFormat::TryParseInt(miracleId[static_cast<size_t>(n - 1)], id)) continue;
        // Miracles already gained are skipped, so a repeated refresh unlocks just those still
        // lacking.
        if (!MainMissionUtils::IsMiracleGained(static_cast<int>(id)))
            EquipmentManager::Instance()->UnlockEquipment(static_cast<int>(id));
    }
}

void MainMissionManager::RefreshMiracleData() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData) return;
    // The limit here is the configured openWarLevel, not the player's progress: with 10 open
    // levels and 8 ids, all 8 entries are gone through. The smaller of the two keeps the index
    // inside the list.
    const int last = std::min(ConfigManager::GetConfig()->openWarLevel, static_cast<int>(miracleId.size()));
    for (int n = 1; n <= last; ++n) {
        const std::string& entry = miracleId[static_cast<size_t>(n - 1)];
        int64_t id = 0;
        if (entry.empty() || !engine::NetFormat::TryParseInt(entry, id)) continue;
        // The id goes straight into the player's unlock list, without the UnlockEquipment call
        // that RefreshMiracle makes. The check keeps a miracle already gained from being added
        // again.
        if (!MainMissionUtils::IsMiracleGained(static_cast<int>(id)))
            root->PlayerData->unlockEquipDic.push_back(static_cast<int>(id));
    }
    // One save after the loop covers all the added ids; it also runs when none was added.
    GameManager::Save(true);
}
