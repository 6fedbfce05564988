/*
 * Counts daily-mission progress, works out what can be claimed, pays the liveness chests and leads
 * the player to a mission's screen. Features report through SaveDailyMissionData; GetProgress,
 * IsComplete and IsClaim combine the counters and marks with the mission table, and the text and
 * badge methods build on them. A chest payment has two halves: TreasureCliam opens the claim and
 * handles the screen, while the handler registered under kChestClaim books the result in the
 * record. Chests count from 0 in calls and claim data, but from 1 in treasureStateDict.
 */
#include "hub/DailyMissionManager.h"

#include <nlohmann/json.hpp>

#include "cards/CardManager.h"
#include "cards/EffectType.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "core/TimerManager.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "economy/MissionMgr.h"
#include "economy/RewardH.h"
#include "economy/UI_Intensify.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "events/passes/BattlePassMgr.h"
#include "events/passes/FestivalManager.h"
#include "events/passes/HalloweenManager.h"
#include "hub/DailyMissionConfig_AssetItem.h"
#include "hub/DailyMissionData.h"
#include "hub/UI_DailyMission.h"
#include "hub/UI_Main.h"
#include "net/ModifyUserInfoBody.h"
#include "platform/Counter.h"
#include "platform/CounterHelper.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"
#include "ui/UI_Shake.h"
#include "warmap/UI_World.h"

namespace {

// Also null without PlayerData, so the methods that read through it report no progress and no
// claims until then.
DailyMissionData* MissionRecord() {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->DailyMissionData.get() : nullptr;
}

// This name joins the registration below, the opening in TreasureCliam and the lookup in
// IsTreasureClaiming, so all three must share it.
constexpr const char* kChestClaim = "dailyChest";
constexpr const char* kChestLabel = "钻石获取_每日任务获取";

// The chest's button on the daily-mission screen, when it is open.
engine::Button* ChestButton(int index) {
    UIMgr* mgr = UIMgr::HeldInstance();
    UI_DailyMission* screen = mgr ? mgr->FindUI<UI_DailyMission>() : nullptr;
    if (!screen || index < 0 || index >= static_cast<int>(screen->treasure_btn.size())) return nullptr;
    return screen->treasure_btn[static_cast<size_t>(index)].get();
}

// The chest paid: marked taken with its pass points and reports, in the commit that pays it,
// whether or not the screen is still there.
[[maybe_unused]] const bool kChestRegistered =
    RewardH::RegisterClaim(kChestClaim, [](const nlohmann::ordered_json& of, bool paid) {
        // An unpaid claim books nothing, and the chest keeps its unclaimed mark.
        if (!paid) return true;
        DailyMissionData* data = MissionRecord();
        // Without a record the chest cannot be marked, so the handler stops before any points or
        // reports are given.
        if (!data) return false;
        const int index = of.value("index", 0);
        const int diamonds = of.value("diamonds", 0);
        // Index 0 is key "1" and index 4 is key "5".
        data->treasureStateDict[std::to_string(index + 1)] = true;
        data->SetDirty();
        if (diamonds != 0) Counter::OnDiamondChange(diamonds, true, kChestLabel);
        BattlePassMgr::Instance()->GainPoint(1);
        MissionMgr::Instance()->UpdateProgress(MissionType::领取所有每日任务宝箱, 1);
        engine::Button* chest = ChestButton(index);
        // Null when the screen is closed. The event points are still added below, with no
        // transform to start from.
        engine::Transform* chestTransform = chest ? chest->transform() : nullptr;
        HalloweenManager::Instance()->AddBattlePassScoreInDailyTreasure(chestTransform, index);
        FestivalManager::Instance()->AddBattlePassScoreInDailyTreasure(chestTransform, index);
        // Counted after the mark above, so this chest is included: the third chest of the day
        // reports 3.
        int claimed = 0;
        for (const auto& [key, done] : data->treasureStateDict) claimed += done;
        CounterHelper::Track("dailyTaskReward",
                             {{"item", index}, {"diamonds_number", diamonds}, {"acc_times_day", claimed}});
        return true;
    });

}  // namespace

const DailyMissionConfig_AssetItem* DailyMissionManager::Config() const {
    ConfigManager* tables = ConfigManager::Instance();
    return tables ? tables->dailyMissionConfig.get() : nullptr;
}

const EachDailyMission* DailyMissionManager::Mission(DailyMissonType type) const {
    const DailyMissionConfig_AssetItem* table = Config();
    if (table) {
        auto it = table->dailyMissionDict.find(static_cast<int>(type));
        if (it != table->dailyMissionDict.end()) return it->second;
    }
    // Reached both when the table is not loaded and when it does not list the type.
    Fennick::LogMgr::LogWaring("每日任务表里没有此类型：", EnumExtension::GetName(type));
    return nullptr;
}

void DailyMissionManager::SaveDailyMissionData(DailyMissonType type, int addCount) {
    GameManager* root = GameManager::Instance();
    if (!root || !root->DailyMissionData) return;
    // Counter gives null for a kind without a counter, and the amount is then dropped.
    if (int* counter = root->DailyMissionData->Counter(type)) *counter += addCount;
    root->DailyMissionData->SetDirty();
}

int DailyMissionManager::GetProgress(DailyMissonType type) const {
    DailyMissionData* data = MissionRecord();
    const int* counter = data ? data->Counter(type) : nullptr;
    return counter ? *counter : 0;
}

bool DailyMissionManager::IsComplete(DailyMissonType type) const {
    const EachDailyMission* mission = Mission(type);
    // With a target of 5, progress 4 is not complete, while 5 and 7 are.
    return mission && GetProgress(type) >= mission->reachCount;
}

bool DailyMissionManager::IsClaim(DailyMissonType type) const {
    DailyMissionData* data = MissionRecord();
    if (!data) return false;
    const std::string name = EnumExtension::GetName(type);
    auto it = data->missionStateDict.find(name);
    if (it != data->missionStateDict.end()) return it->second;
    // A missing entry counts as unclaimed. It is logged just while the mission screen is open,
    // since the badge check asks this too without that screen.
    UIMgr* mgr = UIMgr::HeldInstance();
    if (mgr && mgr->FindUI<UI_DailyMission>()) Fennick::LogMgr::LogWaring("没有此类型的任务：", name);
    return false;
}

std::string DailyMissionManager::GetProgressStr(DailyMissonType type) const {
    const EachDailyMission* mission = Mission(type);
    if (!mission) return "";
    const std::string text =
        LocalizationHelper::GetWord(EnumExtension::ToDescription(type), mission->reachCount);
    // Claimed is tested first, because a claimed mission usually still meets its target and would
    // otherwise get the colour of a complete one. The progress is printed uncapped, so 7 of 5 can
    // appear.
    const char* colour = IsClaim(type) ? "#323232" : IsComplete(type) ? "#0A9600" : "#B84241";
    return engine::NetFormat::Format("{0} (<color={1}>{2}</color>/{3})", text, colour, GetProgress(type),
                                     mission->reachCount);
}

int DailyMissionManager::GetAdditionDiamond() {
    CardManager* cards = CardManager::HeldInstance();
    if (!cards) return 0;
    int sum = 0;
    // Each value is cut to a whole number before it is added, so 2.5 and 2.5 would give 4.
    for (const AdditionData& e : cards->GetAdditionList(EffectType::每日任务完成时额外获取x颗钻石))
        sum += static_cast<int>(e.coe1());
    return sum;
}

int DailyMissionManager::GetDiamonNumByIndex(int index, int& extra) const {
    // Cleared before the range check, so the caller gets a defined value on the early return too.
    extra = 0;
    const DailyMissionConfig_AssetItem* table = Config();
    if (!table || index < 0 || index >= static_cast<int>(table->award.size())) return 0;
    // The last chest, index 4, carries the card bonus. It is already part of the returned sum: an
    // award of 50 with a bonus of 10 returns 60 and sets extra to 10, so a caller must not add it
    // again.
    if (index == DailyMissionData::kChestCount - 1) extra = GetAdditionDiamond();
    return table->award[static_cast<size_t>(index)] + extra;
}

bool DailyMissionManager::IsTreasureClaiming(int index) {
    // The claim's amount depends on the button pressed, so the chest is matched by its index.
    return RewardH::ClaimOpenWhere(kChestClaim, [index](const nlohmann::ordered_json& of) {
        // The type is tested first because value() throws on JSON that is not an object. The
        // default of -1 keeps an entry without an index from matching a chest.
        return of.is_object() && of.value("index", -1) == index;
    });
}

void DailyMissionManager::TreasureCliam(int index, int diamonds, engine::Button* chest,
                                        TreasureResult callback) {
    // Recorded ahead of the refusal below, so refused taps are counted too.
    CounterHelper::PlayerDet(engine::NetFormat::Format("宝箱{0}领取", index), "发展", "任务", "", "", "");
    GameManager* root = GameManager::Instance();
    // A second tap before the server answered, or a chest whose claim a restart left open, pays
    // nothing: the open claim is paid when its answer comes.
    if (!root || root->InCliam || IsTreasureClaiming(index)) {
        if (callback) callback(1, "当前正在领取");
        return;
    }
    // Stays disabled while the claim is open. The failure branch enables it again; success leaves
    // it disabled, as the chest is then taken.
    if (chest) chest->enabled(false);
    engine::Ref<engine::Button> chestRef(chest);
    // The index and the amount travel in the claim data because the registered handler receives
    // that data, not the captures of this callback. A handler found by name can also finish a
    // claim that an earlier run left open.
    RewardH::ChangeClaim(
        {{UserInfoType::ClaimDMReward, 1, UpdateMode::Gain},
         {UserInfoType::Diamond, diamonds, UpdateMode::Gain}},
        kChestLabel, kChestClaim, {{"index", index}, {"diamonds", diamonds}},
        [chestRef, callback](bool made) {
            if (!made) {
                if (chestRef) chestRef->enabled(true);
                if (callback) callback(2, "领取失败");
                return;
            }
            SoundMgr::PlaySound("Coin", 1, false);
            // From here on only the picture changes, as the booking belongs to the handler. If the
            // button is gone the drawing is skipped, and the caller still gets code 0.
            GameManager* root = GameManager::Instance();
            if (engine::Button* button = chestRef.get(); button && root) {
                if (auto* shake = button->GetComponent<UI_Shake>()) shake->enabled(false);
                if (engine::Transform* red = button->transform()->Find("RedPoint_img"))
                    red->gameObject()->SetActive(false);
                const DailyMissionConfig_AssetItem* table = DailyMissionManager::Instance()->Config();
                if (auto* image = button->GetComponent<engine::Image>(); image && table)
                    image->sprite(engine::Resources::Load<engine::Sprite>(table->claim_sprite));
                UIMgr* mgr = UIMgr::Instance();
                UI_Main* main = UI_Main::Find();
                engine::Transform* top = mgr->TopUI ? mgr->TopUI->transform() : nullptr;
                engine::Transform* diamondIcon =
                    main && main->diamond_txt ? main->diamond_txt->transform()->parent() : nullptr;
                // The diamonds fly to the first child of the text's parent if it has one,
                // otherwise to the parent itself.
                if (diamondIcon && diamondIcon->childCount() > 0) diamondIcon = diamondIcon->GetChild(0);
                const engine::Vector3 from = button->transform()->position();
                if (top && diamondIcon)
                    root->ShowAwardEffect(from, diamondIcon->position(), top, "Prefabs/UI/UI_Diamond", -1, 10,
                                          nullptr, 0.3f, true, true);
                if (top && main && main->Bar_Shop)
                    root->ShowAwardEffect(from, main->Bar_Shop->transform()->position(), top,
                                          "Prefabs/UI/Point_img", -1, 1, nullptr, 0.3f, true, true);
            }
            if (callback) callback(0, "");
        });
}

bool DailyMissionManager::HaveUnClaimAward() const {
    DailyMissionData* data = MissionRecord();
    const DailyMissionConfig_AssetItem* table = Config();
    if (!data || !table) return false;
    for (const auto& [type, mission] : table->dailyMissionDict) {
        const auto kind = static_cast<DailyMissonType>(type);
        if (IsComplete(kind) && !IsClaim(kind)) return true;
    }
    // Starts at 1 because entry 0 of liveness is the bar's start. The second bound covers a short
    // table: four entries leave chests 1 to 3 to check.
    for (int k = 1; k <= DailyMissionData::kChestCount && k < static_cast<int>(table->liveness.size()); ++k) {
        // With thresholds 0, 20, 50 and 40 points, chest 1 is reached and chest 2 is skipped.
        if (data->liveness < table->liveness[static_cast<size_t>(k)]) continue;
        auto it = data->treasureStateDict.find(std::to_string(k));
        // A missing key counts as unclaimed, so a reached chest is reported even before
        // InitTreasureStateDict has added its entry.
        if (it == data->treasureStateDict.end() || !it->second) return true;
    }
    return false;
}

// Maps a kind to its screen in groups close to those of DMHelper::IsUnlockGotoBtn, but does not
// test the unlock itself. A kind outside 1 to 19 closes the mission screen and opens nothing.
void DailyMissionManager::GotoUI(DailyMissonType type) {
    UIMgr* mgr = UIMgr::Instance();
    mgr->CloseUI(UIMgr::GetUIName<UI_DailyMission>(), false);
    UI_Main* main = UI_Main::Find();
    if (!main) return;
    const int kind = static_cast<int>(type);
    if (kind == 1) {
        main->OnResearchButtonDown();
    } else if ((kind >= 2 && kind <= 12) || kind == 14) {
        main->OnDevelopButtonDown();
    } else if (kind == 13) {
        main->OnResearchButtonDown();
        // The tab waits for the research screen, which may still be loading.
        mgr->TryAsyncGetUI<UI_Intensify>("", nullptr, [](UI_Intensify* research) {
            if (research) research->OnRevolutionButtonDown();
        });
    } else if (kind == 15 || kind == 16) {
        main->OnWarButtonDown();
    } else if (kind == 17) {
        main->OnWorldButtonDown();
        // The arena is entered from the world screen, so its button is pressed in the callback,
        // once that screen can be handed over.
        mgr->TryAsyncGetUI<UI_World>("", nullptr, [](UI_World* world) {
            if (world) world->OnArenaButtonDown();
        });
    } else if (kind == 18) {
        main->OnCardButtonDown();
    } else if (kind == 19) {
        main->OnWorldButtonDown();
        // The world screen gets half a second to open before its button is looked for. The
        // manager, screen and button are fetched again inside, since each may be absent by then.
        TimerManager::Instance()->ApplyTimer(0.5f, [] {
            UIMgr* mgr = UIMgr::HeldInstance();
            UI_World* world = mgr ? mgr->FindUI<UI_World>() : nullptr;
            engine::Button* button = world ? world->btnMiracle.get() : nullptr;
            if (!button) {
                Fennick::LogMgr::LogNormal("世界页面没有奇迹入口");
                return;
            }
            // Runs the listeners a real tap would run, so the entry's own logic stays in one
            // place.
            button->onClick().Invoke();
        });
    }
}

void DailyMissionManager::ResetDaliyMissionData() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->DailyMissionData) return;
    DailyMissionData& data = *root->DailyMissionData;
    data.liveness = 0;
    // Counter has a field for each kind from 1 to 19, which is why the result is used without a
    // null test. This bound and the table in Counter have to change together.
    for (int kind = 1; kind <= 19; ++kind) *data.Counter(static_cast<DailyMissonType>(kind)) = 0;
    // The values change and the keys stay, so the entries added by the Init methods survive the
    // new day.
    for (auto& [key, claimed] : data.missionStateDict) claimed = false;
    for (auto& [key, claimed] : data.treasureStateDict) claimed = false;
    data.SetDirty();
    // Saved here at once, ahead of the common save at the end of RefreshOn5.
    GameManager::Save(true);
}
