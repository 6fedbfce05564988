// The save-data migrations of a returning player's records, in version order, run before the
// economy is rebuilt from the record.
#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardData.h"
#include "cards/CardEffectManager.h"
#include "cards/CardUtils.h"
#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/EquipmentManager.h"
#include "economy/GameManager.h"
#include "economy/MainMissionManager.h"
#include "economy/MainMissionUtils.h"
#include "economy/MiracleSaveData.h"
#include "economy/MissionData.h"
#include "economy/SaveMigrationStep.h"
#include "engine/base/NetFormat.h"
#include "events/passes/BattlePassData.h"
#include "hub/AvatarFrameConfig.h"
#include "hub/ClueManager.h"
#include "platform/CounterHelper.h"
#include "shop/LinkGiftManager.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "shop/ShopProduct.h"
#include "tutorial/GuideData.h"

namespace {

// Brings an older save up to date by running one small step for each version that needs a change.
// onSaveVersionChnage hands the table from SaveMigrationSteps to RunSaveMigrations, which runs the
// steps above the old version in table order, saves, and returns the version the record has
// reached. The steps change the records held by GameManager in place. They use PlayerData without
// a test, because the runner returns early when it is null; the other records may be null, so each
// step that needs one tests it first.
void Migrate110(GameManager&) {
    MainMissionManager::Instance()->RefreshMiracleData();
}

void Migrate116(GameManager& root) {
    // The flag is only ever switched on here: a count of 9 leaves it as it was.
    if (root.GuideData && root.GuideData->unlockCount >= 10) root.PlayerData->unlockGiantAddition = true;
}

void Migrate118(GameManager& root) {
    root.PlayerData->ChangeTo118();
}

void Migrate119(GameManager& root) {
    PlayerData& player = *root.PlayerData;
    // Starts from a fresh value, because the loop multiplies every bonus in again and would
    // otherwise stack them on those already counted.
    root.intensifyAddition.emplace();
    ConfigManager* tables = ConfigManager::Instance();
    if (!tables) return;
    for (int id = 1; id <= player.maxIntensifyID; ++id) {
        // Ids in lockIntensifyCache are left out: with maxIntensifyID 5 and 2 and 4 in the cache,
        // 1, 3 and 5 are applied.
        if (std::find(player.lockIntensifyCache.begin(), player.lockIntensifyCache.end(), id) !=
            player.lockIntensifyCache.end())
            continue;
        if (std::shared_ptr<Intensify> row = tables->getIntensifyById(id))
            root.intensifyAddMultiply(EnumExtension::GetName(row->intensifyType), row->intensifyObject,
                                      row->GetIntensifyNum());
    }
}

void Migrate1110(GameManager& root) {
    root.PlayerData->powerPerMult_BigNumber = std::to_string(root.PlayerData->powerPerMult);
    // Parsed back from the text just stored, so the live value and the saved one agree.
    root.powerPerMult = BigNumber::Parse(root.PlayerData->powerPerMult_BigNumber);
}

void Migrate1111(GameManager& root) {
    PlayerData& player = *root.PlayerData;
    if (player.maxIntensifyID < 15001) return;
    // With maxIntensifyID 15047 and 5 locked entries, f is 42 and the count becomes 4, since the
    // division drops the remainder.
    const int f = player.maxIntensifyID - static_cast<int>(player.lockIntensifyCache.size()) - 15000;
    if (f < 1) return;
    player.formulaGenerationCount = f / 10;
    player.CacheIntensifiesConfig.clear();
}

void Migrate1112(GameManager& root) {
    if (!root.PlayerData->ttUserId.empty()) root.PlayerData->loginType = "Facebook";
}

void Migrate1113(GameManager&) {
    // The shop may answer after the list has finished: the correction saves itself.
    Purchaser::QueryCardState(ShopCard::权益卡, [](bool held) {
        // Looked up again instead of capturing root, which may be gone when the answer comes. The
        // step itself counts as done once the query call returns.
        GameManager* root = GameManager::Instance();
        if (!root || !root->PlayerData) return;
        std::shared_ptr<Config> config = ConfigManager::GetConfig();
        // With a configured limit of 3, the card held and 1 from the card effects, the limit is 7;
        // a stored count of 9 then becomes 7, with 2 noted as used.
        const int limit = (config ? config->TechnologyCDLimit : 3) + (held ? 3 : 0) +
                          CardEffectManager::Instance()->getRevolutionCDTime();
        PlayerData& player = *root->PlayerData;
        if (player.revolutionCDCount <= limit) return;
        // The excess must be taken before the next line cuts the count down to the limit.
        player.techCardEffectUsedCount = player.revolutionCDCount - limit;
        player.revolutionCDCount = limit;
        GameManager::Save(true);
    });
}

void Migrate1114(GameManager& root) {
    root.PlayerData->unlockDevRank = false;
}

void Migrate1115(GameManager& root) {
    if (!root.CardData) return;
    CardUtils* cards = CardUtils::Instance();
    // Levels are only lowered: a star of 7 on a card with maxLevel 5 becomes 5, and an id with no
    // card is left alone.
    for (auto& [id, star] : root.CardData->giantStar)
        if (const GodCard* card = cards->GetCardByID(id, false)) star = std::min(star, card->maxLevel);
    for (SCard& copy : root.CardData->SuperCards)
        if (const GodCard* card = cards->GetCardByID(copy.CardID, true))
            copy.level = std::min(copy.level, card->maxLevel);
}

void Migrate1116(GameManager& root) {
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    if (root.GuideData && config && root.GuideData->unlockCount >= config->unlockGiantCondition)
        root.PlayerData->UnlockFunc("Piggy");
}

void Migrate1117(GameManager& root) {
    if (root.CardData) root.CardData->ConvertDataToNewSuperCard();
}

void Migrate1118(GameManager& root) {
    PlayerData& player = *root.PlayerData;
    if (player.epoch < 4 || !root.MissionData) return;
    int sum = 0;
    // The current epoch and the one before it are left out: at epoch 5 the counts of epochs 1, 2
    // and 3 are summed.
    for (int epoch = 1; epoch <= player.epoch - 2; ++epoch)
        if (const MainMissionReach* reach =
                MainMissionUtils::GetMainMissionReach(epoch, MainMissionType::RevolutionCount))
            sum += reach->reachCount;
    root.MissionData->revCompensate = sum;
}

void Migrate1119(GameManager& root) {
    PlayerData& player = *root.PlayerData;
    ConfigManager* tables = ConfigManager::Instance();
    const AvatarFrameConfig* frames = tables ? tables->AvatarFrameConfig.get() : nullptr;
    if (frames) {
        // Stored paths are turned into frame ids; a path the table does not know adds nothing.
        for (const std::string& path : player.tindelPortraitFrame)
            if (const AvatarFrame* frame = frames->GetAvatarFrameByPath(path))
                player.UnLockedAvatarFrame.push_back(frame->id);
        if (!player.portraitFramePath.empty())
            if (const AvatarFrame* frame = frames->GetAvatarFrameByPath(player.portraitFramePath))
                player.CurAvatarFrameId = frame->id;
    }
    if (player.purchaseCumulative > 0) Purchaser::UnlockGift(static_cast<ShopProduct>(42));
    CounterHelper::UserSet(CounterHelper::Properties{{"nickName", player.userName}});
}

void Migrate1120(GameManager& root) {
    PlayerData& player = *root.PlayerData;
    ConfigManager* tables = ConfigManager::Instance();
    if (tables)
        for (size_t i = 0; i < player.objectLevel.size() && i < player.industryUnlock.size() && i < 10; ++i) {
            const int top = tables->getObjectMaxConfigLevel(static_cast<int>(i) + 1);
            int& taken = player.industryUnlock[i];
            // Only a milestone above the table moves onto the generated grid; one inside it
            // (an advance still pending there) stays where it is.
            if (player.objectLevel[i] <= top || taken <= top) continue;
            // The integer division rounds down to a whole step above top. With top 1000 and a mark
            // of 1475, the first industry lands on 1450 and the others on 1300, so the mark never
            // rises.
            const int step = i == 0 ? 150 : 300;
            taken = top + (taken - top) / step * step;
        }
    ClueManager::Instance()->CheckGiantUpgradeClue(false);
}

void Migrate1121(GameManager&) {
    LinkGiftManager::Instance()->CheckGiftState();
}

void Migrate1122(GameManager& root) {
    root.PlayerData->isLower1410 = true;
}

void Migrate1125(GameManager& root) {
    if (root.BattlePassData) {
        root.BattlePassData->missionMap.clear();
        root.BattlePassData->enterNewBP = false;
        root.BattlePassData->SetDirty();
    }
    // Handled apart from the battle pass, so a null record there does not hold this one back.
    if (root.PurchaseData) {
        root.PurchaseData->ClearCacheOrderAndPurchaseData();
        root.PurchaseData->SetDirty();
    }
}

void Migrate1127(GameManager& root) {
    PlayerData& player = *root.PlayerData;
    // Merges without duplicates: 3 and 5 joining a list that holds 5 adds only 3. The source list
    // may be cleared only after this loop.
    for (int id : player.equipmentDic)
        if (std::find(player.unlockEquipDic.begin(), player.unlockEquipDic.end(), id) ==
            player.unlockEquipDic.end())
            player.unlockEquipDic.push_back(id);
    player.equipmentDic.clear();
    if (root.MiracleSaveData) root.MiracleSaveData->MiracleEntities.clear();
}

void Migrate1128(GameManager& root) {
    MiracleEntity* miracle = root.MiracleSaveData ? root.MiracleSaveData->GetMiracleEntity(10) : nullptr;
    if (!miracle || miracle->SKills.empty()) return;
    MiracleSKill& first = miracle->SKills.front();
    // Only a first coefficient above 1.0 is replaced; exactly 1.0 stays.
    if (first.coe.empty() || !(first.coe.front() > 1.0)) return;
    // The new skill keeps the old one's effect type and fixed coefficient text; if none is
    // generated, the old skill stays.
    if (std::optional<MiracleSKill> fresh = EquipmentManager::Instance()->GenerateMiracleSkill(
            0, first.GetEffectType(), first.GetFixCoeStr()))
        first = *fresh;
}

}  // namespace

const std::vector<SaveMigrationStep>& SaveMigrationSteps() {
    // Must stay in ascending version order, because the runner reports progress as the last step
    // done. Versions without a step need no entry.
    static const std::vector<SaveMigrationStep> steps = {
        {"1.1.0", Migrate110},   {"1.1.6", Migrate116},   {"1.1.8", Migrate118},   {"1.1.9", Migrate119},
        {"1.1.10", Migrate1110}, {"1.1.11", Migrate1111}, {"1.1.12", Migrate1112}, {"1.1.13", Migrate1113},
        {"1.1.14", Migrate1114}, {"1.1.15", Migrate1115}, {"1.1.16", Migrate1116}, {"1.1.17", Migrate1117},
        {"1.1.18", Migrate1118}, {"1.1.19", Migrate1119}, {"1.1.20", Migrate1120}, {"1.1.21", Migrate1121},
        {"1.1.22", Migrate1122}, {"1.1.25", Migrate1125}, {"1.1.27", Migrate1127}, {"1.1.28", Migrate1128},
    };
    return steps;
}

std::string GameManager::onSaveVersionChnage(const std::string& oldVersion, const std::string& newVersion) {
    return RunSaveMigrations(oldVersion, newVersion, SaveMigrationSteps());
}

std::string GameManager::RunSaveMigrations(const std::string& oldVersion, const std::string& newVersion,
                                           const std::vector<SaveMigrationStep>& steps) {
    Fennick::LogMgr::LogNormal(
        engine::NetFormat::Format("存档版本改变,旧版本({0}) => 新版本({1}) ", oldVersion, newVersion));
    // The steps dereference PlayerData, so without it nothing runs or is saved and the old version
    // is returned.
    if (!PlayerData) return oldVersion;
    std::string reached = newVersion;
    std::string lastDone = oldVersion;
    for (const SaveMigrationStep& step : steps) {
        // Compared with the version the save came in with, not with lastDone, so the choice of
        // steps is fixed for the whole run.
        if (!SaveDataMgr::VersionLessThan(oldVersion, step.version)) continue;
        Fennick::LogMgr::LogNormal("存档迁移 " + step.version);
        // A step's fault must not keep the save or the start from running; the steps after it
        // wait for the next start, when it runs again.
        std::string fault;
        try {
            step.run(*this);
            lastDone = step.version;
            // Skips the failure handling below, which is reached only after a catch.
            continue;
        } catch (const std::exception& e) {
            fault = std::string(": ") + e.what();
        } catch (...) {
        }
        Fennick::LogMgr::LogError("存档迁移失败 " + step.version + fault);
        // Coming from 1.1.15 with a fault in 1.1.18, the result is 1.1.17; if the very first step
        // fails, it is the old version.
        reached = lastDone;
        break;
    }
    // Runs after a fault too, so the finished steps are kept. Changes the failed step made before
    // throwing also remain in the records, and its next run will meet them.
    Save(true);
    return reached;
}
