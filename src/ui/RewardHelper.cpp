/*
 * Turns reward kinds and their value texts into grants, icons, descriptions and prefab paths.
 * GainReward splits a list in two: diamonds and giant points become ModifyUserInfoBody changes
 * sent through GlobalMgr, while iron, coins and new cards are handed out by GrantLocal, after a
 * success answer when there were changes to send. GetReward is a separate way in for a single
 * reward and takes a number and a param instead of one value text. The class keeps no state of its
 * own.
 */
#include "ui/RewardHelper.h"

#include <algorithm>
#include <charconv>

#include "battle/HeroConfig.h"
#include "battle/SoldierType.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/GodCardManager.h"
#include "cards/SCard_New.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/base/NetFormat.h"
#include "engine/ui/Sprite.h"
#include "events/passes/LinkageManager.h"
#include "net/GlobalMgr.h"

namespace {

// Reads the leading integer without throwing: "12x" gives 12, while an empty text, "x" or " 5"
// leave the starting 0, as does a number too large for int.
int ToInt(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void LogIconError(GameRewardType type, const std::string& coe) {
    Fennick::LogMgr::LogError("得到奖励icon出错：" + EnumExtension::GetName(type) + "-" + coe);
}

// The card's name; empty (the lookup logs) for an unknown id.
std::string GiantName(const std::string& id) {
    const GodCard* card = CardUtils::Instance()->GetCardByID(id, false);
    return card ? card->GetCardName() : "";
}

}  // namespace

void RewardHelper::ResetForTests() {}

// Sorts the rewards first and grants second. With Diamond "10" and Iron "5" the diamonds go to the
// server and the iron waits for its answer; with Iron "5" alone there is nothing to send, so it is
// granted at once and result gets true. On a failed answer result gets false and nothing local is
// granted. result may be empty.
void RewardHelper::GainReward(const RewardMap& rewards, std::function<void(bool)> result,
                              const std::string& getType) {
    std::vector<ModifyUserInfoBody> changes;
    std::vector<std::string> newCards;
    for (const auto& [type, value] : rewards) {
        switch (type) {
            case GameRewardType::GiantPoint:
                changes.emplace_back(UserInfoType::GiantPoint, ToInt(value), UpdateMode::Gain);
                break;
            case GameRewardType::Giant:
                // A card already owned is paid out as giant points and so needs the server; a new
                // one is collected for GrantLocal. Ownership is read before anything of this call
                // is granted.
                if (CardUtils::Instance()->OwnGiant(value))
                    changes.emplace_back(UserInfoType::GiantPoint,
                                         CardUtils::Instance()->GetTransGiantPoint(value), UpdateMode::Gain);
                else
                    newCards.push_back(value);
                break;
            case GameRewardType::Diamond:
                changes.emplace_back(UserInfoType::Diamond, ToInt(value), UpdateMode::Gain);
                break;
            // Iron and Coin land here too: they add no change, and GrantLocal finds them again in
            // rewards. Other kinds without a case are dropped without a log entry.
            default:
                break;
        }
    }
    if (changes.empty()) {
        GrantLocal(rewards, newCards, getType);
        if (result) result(true);
        return;
    }
    // The answer may come after this call has returned, so the lambda holds its own copies of
    // rewards, newCards and getType. Here result runs before GrantLocal, unlike in the branch
    // above, so a callback cannot count on the new iron, coins or cards being there yet.
    GlobalMgr::Instance()->GainReward(
        std::move(changes),
        [rewards, newCards, getType, result = std::move(result)](bool success) {
            if (result) result(success);
            if (success) GrantLocal(rewards, newCards, getType);
        },
        getType);
}

void RewardHelper::GainReward(const std::vector<RewardConfig>& rewards, std::function<void(bool)> result,
                              const std::string& getType) {
    GainReward(ConvertListToDictionary_MergeValues(rewards), std::move(result), getType);
}

// Grants what the server changes do not cover. Without a GameManager iron and coins are skipped,
// while newCards are still gained; iron also needs PlayerData.
void RewardHelper::GrantLocal(const RewardMap& rewards, const std::vector<std::string>& newCards,
                              const std::string& getType) {
    GameManager* root = GameManager::Instance();
    for (const auto& [type, value] : rewards) {
        if (type == GameRewardType::Iron && root && root->PlayerData)
            root->PlayerData->GainBudget(ToInt(value), "获得奖励");
        // Coins are minutes of income.
        if (type == GameRewardType::Coin && root) root->AddSecondPower(ToInt(value) * 60.0, "Normal");
    }
    for (const std::string& id : newCards) CardManager::Instance()->GainCard(id, getType);
}

// Adds up the amounts per kind and keeps the order in which the kinds first appear: Iron 5,
// Diamond 3, Iron 2 become Iron "7", Diamond "3". A sorted or hashed map in place of the searched
// vector would lose that order.
RewardHelper::RewardMap RewardHelper::ConvertListToDictionary_MergeValues(
    const std::vector<RewardConfig>& rewards) {
    std::vector<std::pair<GameRewardType, long long>> sums;
    for (const RewardConfig& r : rewards) {
        auto it = std::find_if(sums.begin(), sums.end(), [&](const auto& e) { return e.first == r.type; });
        if (it == sums.end())
            sums.emplace_back(r.type, r.amount);
        else
            it->second += r.amount;
    }
    RewardMap map;
    for (const auto& [type, sum] : sums) map.emplace_back(type, std::to_string(sum));
    return map;
}

// coe picks the picture for Giant only, where it is the card id. A kind without a case is logged
// and gives nullptr, so callers have to check the result.
std::shared_ptr<engine::Sprite> RewardHelper::GetIcon(GameRewardType rewardType, const std::string& coe) {
    switch (rewardType) {
        case GameRewardType::Coin:
            return engine::Sprite::LoadOrPlaceholder("Sprites/Global/ui_coin");
        case GameRewardType::Diamond:
            return engine::Sprite::LoadOrPlaceholder("Sprites/Global/ui_diamond");
        case GameRewardType::Iron:
            return engine::Sprite::LoadOrPlaceholder("Sprites/Global/ui_iron");
        case GameRewardType::GiantPoint:
            return engine::Sprite::LoadOrPlaceholder("Sprites/Card/GiantList/giantlist_giantpoint");
        case GameRewardType::Giant:
            return CardUtils::WholeSprite(CardUtils::Instance()->GetSprite(coe));
        default:
            LogIconError(rewardType, coe);
            return nullptr;
    }
}

// coe is an amount, in minutes for Coin, and a card id for Giant.
std::string RewardHelper::GetDes(GameRewardType rewardType, const std::string& coe) {
    switch (rewardType) {
        case GameRewardType::Coin:
            return LocalizationHelper::GetWord("x分钟收益", coe);
        case GameRewardType::Giant:
            return GiantName(coe);
        case GameRewardType::Diamond:
        case GameRewardType::Iron:
        case GameRewardType::GiantPoint:
            return coe;
        default:
            LogIconError(rewardType, coe);
            return "";
    }
}

// The gain form of GetDes, with a leading plus for amounts. A multi above 1 is shown in red behind
// the amount for Coin and Diamond and is not multiplied in: "5" with 2 still reads +5, followed by
// the multiplier. Iron, GiantPoint and Giant ignore multi.
std::string RewardHelper::GetDes_(GameRewardType rewardType, const std::string& coe, double multi) {
    switch (rewardType) {
        case GameRewardType::Coin:
            if (multi <= 1) return "+" + coe + LocalizationHelper::GetWord("分钟收益");
            return engine::NetFormat::Format("+{0}<color={1}>(x{2})</color>", coe, "#FF0000", multi) +
                   LocalizationHelper::GetWord("分钟收益");
        case GameRewardType::Diamond:
            if (multi <= 1) return engine::NetFormat::Format("+{0}", coe);
            return engine::NetFormat::Format("+{0}<color={1}>(x{2})</color>", coe, "#FF0000", multi);
        case GameRewardType::Iron:
        case GameRewardType::GiantPoint:
            return "+" + coe;
        case GameRewardType::Giant:
            return GiantName(coe);
        default:
            LogIconError(rewardType, coe);
            return "";
    }
}

// Giant has no prefab here and falls to the default with the unknown kinds: an empty path and no
// log entry.
std::string RewardHelper::GetPrefabPath(GameRewardType rewardType) {
    switch (rewardType) {
        case GameRewardType::Coin:
            return "Prefabs/UI/UI_Coin";
        case GameRewardType::Diamond:
            return "Prefabs/UI/UI_Diamond";
        case GameRewardType::Iron:
            return "Prefabs/UI/UI_Iron";
        case GameRewardType::GiantPoint:
            return "Prefabs/UI/UI_GiantPoint";
        default:
            return "";
    }
}

namespace {

// Skill 1 to 4 of the guest hero for the four skill kinds; 0 for any other kind.
int LinkageSkillOf(GameRewardType type) {
    switch (type) {
        case GameRewardType::LinakgeSkill1:
            return 1;
        case GameRewardType::LinakgeSkill2:
            return 2;
        case GameRewardType::LinakgeSkill3:
            return 3;
        case GameRewardType::LinakgeSkill4:
            return 4;
        default:
            return 0;
    }
}

// The result points into the skill data that CardUtils returned, so the caller does not own it;
// null when there is no data for that skill.
const SoldierSkillConfig* GuestSkill(int skill) {
    const HeroSkillData* data = CardUtils::GetHeroSkill(static_cast<int>(SoldierType::_VizoreRod), skill);
    return data ? &data->skillDetail : nullptr;
}

}  // namespace

// rewardAmount counts for the number kinds, and param is the card id for Giant and God; the skill
// kinds use neither. A missing GameManager drops coins and iron without a log entry.
void RewardHelper::GetReward(GameRewardType rewardType, int rewardAmount, const std::string& param) {
    // The ledger's kinds go through the change journal, committed with the claim that pays them.
    switch (rewardType) {
        case GameRewardType::Coin:
            if (GameManager* root = GameManager::Instance())
                root->AddSecondPower(rewardAmount * 60.0, "Normal");
            return;
        case GameRewardType::Diamond:
            RewardH::Gain(RewardConfig(rewardType, rewardAmount), "联动获得钻石");
            return;
        case GameRewardType::Iron:
            if (GameManager* root = GameManager::Instance(); root && root->getPlayerData())
                root->getPlayerData()->GainBudget(rewardAmount, "联动获得铁块");
            return;
        case GameRewardType::Giant:
            if (!CardUtils::Instance()->GetCardByID(param, false)) {
                Fennick::LogMgr::LogError("配置中没有此伟人：" + param);
                return;
            }
            CardManager::Instance()->GainCard(param, "联动获得伟人");
            return;
        case GameRewardType::GiantPoint:
            RewardH::Gain(RewardConfig(rewardType, rewardAmount), "联动获得伟人点");
            return;
        case GameRewardType::ExpeditionPoint:
            RewardH::Gain(RewardConfig(rewardType, rewardAmount), "联动获得远征点");
            return;
        case GameRewardType::ArenaPoint:
            RewardH::Gain(RewardConfig(rewardType, rewardAmount), "联动获得竞技场点");
            return;
        case GameRewardType::God:
            GodCardManager::Instance()->AddSuperCard(SCard_New(param), "联动获取神Tindel");
            return;
        default:
            break;
    }
    // LinkageSkillOf returns 0 for kinds that are not skills, which makes the condition false and
    // ends the call. The search keeps each skill number from being added twice, so a repeated
    // reward neither adds an entry nor saves again.
    if (const int skill = LinkageSkillOf(rewardType)) {
        LinkageManager* linkage = LinkageManager::Instance();
        std::vector<int>& skills = linkage->GetLinkageData()->skillList;
        if (std::find(skills.begin(), skills.end(), skill) == skills.end()) {
            skills.push_back(skill);
            linkage->SaveLinkageData();
        }
    }
}

// The five kinds GetIcon has a case for are passed on to it; the rest are chosen here. A skill
// shows the SkillIcon of its config, and a missing config or unknown kind gives nullptr without a
// log entry, unlike in GetIcon.
std::shared_ptr<engine::Sprite> RewardHelper::GetImg(GameRewardType rewardType, const std::string& param) {
    switch (rewardType) {
        case GameRewardType::Coin:
        case GameRewardType::Diamond:
        case GameRewardType::Iron:
        case GameRewardType::Giant:
        case GameRewardType::GiantPoint:
            return GetIcon(rewardType, param);
        case GameRewardType::ExpeditionPoint:
            return engine::Sprite::LoadOrPlaceholder("Sprites/Expedition/expeditionPoint");
        case GameRewardType::ArenaPoint:
            return engine::Sprite::LoadOrPlaceholder("Sprites/Arena/UI_Arena_store_point");
        case GameRewardType::God:
            return CardUtils::Instance()->GetPortrait(param, true);
        default:
            break;
    }
    if (const int skill = LinkageSkillOf(rewardType))
        if (const SoldierSkillConfig* config = GuestSkill(skill))
            return engine::Sprite::LoadOrPlaceholder(config->SkillIcon);
    return nullptr;
}

// Amount and param are separate here, so Coin and the counted kinds use rewardAmount, for example
// "x20" for 20, and the card kinds look up param.
std::string RewardHelper::GetDes_New(GameRewardType rewardType, int rewardAmount, const std::string& param) {
    switch (rewardType) {
        case GameRewardType::Coin:
            return LocalizationHelper::GetWord("x分钟收益", std::to_string(rewardAmount));
        case GameRewardType::Diamond:
        case GameRewardType::Iron:
        case GameRewardType::GiantPoint:
        case GameRewardType::ExpeditionPoint:
        case GameRewardType::ArenaPoint:
            return "x" + std::to_string(rewardAmount);
        case GameRewardType::Giant:
        case GameRewardType::God: {
            const GodCard* card =
                CardUtils::Instance()->GetCardByID(param, rewardType == GameRewardType::God);
            if (!card) {
                Fennick::LogMgr::LogError("配置中没有此伟人：" + param);
                return "";
            }
            return card->GetCardName();
        }
        default:
            break;
    }
    if (const int skill = LinkageSkillOf(rewardType))
        if (const SoldierSkillConfig* config = GuestSkill(skill))
            return LocalizationHelper::GetWord(config->SkillName);
    return "";
}
