/*
 * Turns the mission table into configs by id, adds player actions to counters on the mission
 * record and reads progress back. UpdateProgress and GetProgress share one mapping from type to
 * counter, so a counted type is written and read in the same field. The other known types are
 * worked out from the player, card and arena records at the moment of asking. The records are
 * reached through the game manager, and a missing one reads as 0.
 */
#include "economy/MissionMgr.h"

#include "cards/CardData.h"
#include "core/LogMgr.h"
#include "data/CSVUtils.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "economy/MissionData.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"
#include "social/ArenaData.h"

namespace {

using MT = MissionType;

// The counter a counted type adds to; null for the types read from other records.
int MissionData::*MissionCounter(MissionType type) {
    // Gives a pointer to the member, not to a value, so the caller applies it to whichever record
    // it holds. A new counted type needs a case here, or its updates change nothing and its
    // progress is logged as unknown.
    switch (type) {
        case MT::今日收获x次胡萝卜:
            return &MissionData::dailyHarvestCarrotCounter;
        case MT::今日参与x次竞技场战斗:
            return &MissionData::dailyArenaBattleCounter;
        case MT::今日远征胜利x次:
            return &MissionData::dailyExpeditionWinCounter;
        case MT::今日变革x次:
            return &MissionData::dailyRevolutionCounter;
        case MT::今日祭地x次:
            return &MissionData::dailySingleDrawCounter;
        case MT::累计变革x次:
            return &MissionData::revolutionCounter;
        case MT::累计收获x次胡萝卜:
            return &MissionData::harvestCarrotCounter;
        case MT::累计祭地x次:
            return &MissionData::singleDrawCounter;
        case MT::累计祭天x次:
            return &MissionData::multDrawCounter;
        case MT::累计普通远征胜利x次:
            return &MissionData::expeditionWinCounter_common;
        case MT::累计困难远征胜利x次:
            return &MissionData::expeditionWinCounter_difficult;
        case MT::累计参与x次神兽白虎:
            return &MissionData::playBossCounter_baihu;
        case MT::累计参与x次神兽玄武:
            return &MissionData::playBossCounter_xuanwu;
        case MT::今日通关时代困难远征:
            return &MissionData::dailyDiffExpeditionWin;
        case MT::今日祭祀次数:
            return &MissionData::findCardCount;
        case MT::今日项目升级:
            return &MissionData::industryLevelUpCount;
        case MT::领取所有每日任务宝箱:
            return &MissionData::finishAllDailyMissionCount;
        case MT::观看广告:
            return &MissionData::watchADCount;
        case MT::跳过广告:
            return &MissionData::skipADCount;
        default:
            return nullptr;
    }
}

int MissionSlotsHeld(const CardData& cards) {
    int n = 0;
    for (const auto& [slot, card] : cards.slotDict)
        if (!card.empty()) ++n;
    return n;
}

}  // namespace

void MissionMgr::ParseMissionConfig(std::map<std::string, MissionConfig>& into) {
    for (const std::vector<std::string>& row : CSVUtils::ParseCSV(TablePath, 2)) {
        if (row.size() < 4) {
            Fennick::LogMgr::LogError(std::string("MissionMgr: a row of ") + TablePath +
                                      " has fewer than four columns");
            continue;
        }
        int64_t number = 0;
        // The number becomes the type without a check against the enumerators. A row with an
        // unlisted number is kept, and GetProgress later logs it and answers 0.
        if (!engine::NetFormat::TryParseInt(row[0], number)) {
            Fennick::LogMgr::LogError("MissionMgr: the id is no number: " + row[0]);
            continue;
        }
        // Parsing into a map that is already filled leaves the known ids as they are.
        if (into.contains(row[0])) continue;
        into.emplace(row[0], MissionConfig{row[0], static_cast<MissionType>(number), row[1], row[2], row[3]});
    }
}

void MissionMgr::UpdateProgress(MissionType type, int count) {
    GameManager* root = GameManager::Instance();
    if (root && root->MissionData) {
        if (int ::MissionData::*counter = MissionCounter(type)) root->MissionData.get()->*counter += count;
    }
    // Runs even when the type has no counter or the mission record is missing.
    GameManager::Save(true);
}

int MissionMgr::GetProgress(MissionType type) const {
    GameManager* root = GameManager::Instance();
    const ::MissionData* d = root ? root->MissionData.get() : nullptr;
    const ::PlayerData* player = root ? root->PlayerData.get() : nullptr;
    const ::CardData* cards = root ? root->CardData.get() : nullptr;
    switch (type) {
        case MT::激活x个奇迹:
            return player ? static_cast<int>(player->equipmentDic.size()) : 0;
        // Handled here and not by the shared counter because the compensation is added on reading:
        // 7 counted and 2 compensated give 9, while UpdateProgress raises only the 7.
        case MT::累计变革x次:
            return d ? d->revolutionCounter + d->revCompensate : 0;
        // The starting epoch is no advance, so a player in epoch 4 reads 3.
        case MT::进化x次时代:
            return player ? player->epoch - 1 : 0;
        case MT::拥有x个伟人:
            return cards ? static_cast<int>(cards->giants().size()) : 0;
        case MT::拥有x个ssr伟人:
            return cards ? cards->GetTargetRarityGiantCount(5) : 0;
        case MT::拥有x个sssr伟人:
            return cards ? cards->GetTargetRarityGiantCount(6) : 0;
        case MT::拥有x个4星伟人:
            return cards ? cards->GetTargetStarGiantCount(4) : 0;
        case MT::拥有x个5星伟人:
            return cards ? cards->GetTargetStarGiantCount(5) : 0;
        case MT::拥有x个6星伟人:
            return cards ? cards->GetTargetStarGiantCount(6) : 0;
        case MT::装备x个大臣:
            return cards ? MissionSlotsHeld(*cards) : 0;
        case MT::竞技场结算达到x名:
            return root && root->ArenaData ? root->ArenaData->bestRank : 0;
        default:
            break;
    }
    // Reached by types without a case above. A counted type with no mission record gives 0
    // silently; the error below is for types that have no counter either.
    if (int ::MissionData::*counter = MissionCounter(type)) return d ? d->*counter : 0;
    Fennick::LogMgr::LogError("类型不存在：" + EnumExtension::GetName(type));
    return 0;
}

std::optional<MissionConfig> MissionMgr::GetConfig(const std::string& id) const {
    auto it = missionMap.find(id);
    if (it == missionMap.end()) {
        Fennick::LogMgr::LogError("没有此任务配置：" + id);
        return std::nullopt;
    }
    // Hands out a copy, so changes to it do not reach the table.
    return it->second;
}

std::string MissionConfig::GetDes() const {
    if (type != MissionType::今日通关时代困难远征) return LocalizationHelper::GetWord(des);
    std::string epochName;
    GameManager* root = GameManager::Instance();
    // Asking for the name can choose today's target epoch if none is set yet, so reading this
    // description may change the mission record. While there is no target the text is filled with
    // an empty name.
    if (root && root->MissionData) epochName = root->MissionData->getDiffExpeditionTargetEpochName();
    return LocalizationHelper::GetWord(des, epochName);
}

std::string MissionConfig::GetName() const {
    return LocalizationHelper::GetWord(name);
}

std::shared_ptr<engine::Sprite> MissionConfig::GetIcon() const {
    auto sprite = engine::Resources::Load<engine::Sprite>(iconPath);
    if (!sprite) Fennick::LogMgr::LogError("任务：" + id + "图标路径错误：" + iconPath);
    return sprite;
}

int MissionConfig::GetProgress() const {
    return MissionMgr::Instance()->GetProgress(type);
}
