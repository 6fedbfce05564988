#include "economy/RewardH.h"

#include <array>

#include "boot/AssetsLoaderMgr.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "data/LocalizationHelper.h"
#include "engine/base/NetFormat.h"
#include "engine/ui/Sprite.h"
#include "net/GlobalMgr.h"
#include "ui/RewardHelper.h"

namespace {

using T = GameRewardType;

struct KindEntry {
    const char* description;  ///< null: the kind's name stands in
    const char* common;       ///< null: no picture; "" : the picture comes from data
    const char* battlePass;
};

// Indexed by the kind's value.
constexpr std::array<KindEntry, 32> kKinds = {{
    {"金币", "Sprites/Global/ui_coin", "Sprites/BattlePass/battlePass_coin"},
    {"钻石", "Sprites/Global/ui_diamond", "Sprites/BattlePass/battlePass_diamond"},
    {"铁块", "Sprites/Global/ui_iron", "Sprites/BattlePass/battlePass_iron"},
    {"伟人卡", "", ""},
    {"伟人点", "Sprites/Card/GiantList/giantlist_giantpoint", "Sprites/BattlePass/battlePass_giantPoint"},
    {"远征币", "Sprites/Expedition/expeditionPoint", "Sprites/BattlePass/battlePass_expeditionPoint"},
    {"竞技场点", "Sprites/Arena/UI_Arena_Heropoint", "Sprites/BattlePass/battlePass_arenaPoint"},
    {"黄金水桶", "Sprites/BattlePass/battlePass_goldBucket", "Sprites/BattlePass/battlePass_goldBucket"},
    {"普通水桶", nullptr, "Sprites/War/war_commonBucket_img"},
    {"广告券", "Sprites/Main/UI_Main_ADTicket", "Sprites/BattlePass/battlePass_adTicket"},
    {"伟人卡", "", ""},
    {nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr},
    {"免广告时间", nullptr, "Sprites/BattlePass/battlePass_skipAdTime"},
    {"神卡自选", "Sprites/BattlePass/godChoice", "Sprites/BattlePass/godChoice"},
    {"伟Tindel卡自选", "Sprites/BattlePass/ssrChoice", "Sprites/BattlePass/ssrChoice"},
    {"伟Tindel升级道具", nullptr, nullptr},
    {"探险券", "Sprites/IMRewardIcon/Ticket_big", "Sprites/IMRewardIcon/Ticket_big"},
    {"低阶觉醒道具自选", "Sprites/UI_ChoiceProp/lowPropChoiceTicket",
     "Sprites/UI_ChoiceProp/lowPropChoiceTicket"},
    {"高阶觉醒道具自选", "Sprites/UI_ChoiceProp/highPropChoiceTicket",
     "Sprites/UI_ChoiceProp/highPropChoiceTicketBg"},
    {"IM转盘券", "Sprites/IMRewardIcon/Key_big", "Sprites/IMRewardIcon/Key_big"},
    {"IM经验点", "Sprites/IMRewardIcon/ExpPoint", "Sprites/IMRewardIcon/ExpPoint"},
    {"头像框", "", ""},
    {"祭天券", "Sprites/Global/icon_skydraw_ec", "Sprites/BattlePass/skyDrawIcon"},
    {"产业加倍率", "Sprites/Global/ui_coin", "Sprites/BattlePass/battlePass_coin"},
    {"活动装饰", "", ""},
    {"祭地券", "Sprites/Global/icon_skydraw_ec", "Sprites/BattlePass/skyDrawIcon"},
    {"考古经验", "", ""},
    {"考古圣物", "Sprites/Alogy/AMission/RelicIcon", "Sprites/Shopping/shop_alogyrelic"},
}};

const KindEntry* Entry(GameRewardType type) {
    const int v = static_cast<int>(type);
    return (v >= 0 && v < static_cast<int>(kKinds.size())) ? &kKinds[v] : nullptr;
}

}  // namespace

std::string RewardH::GetDescription(GameRewardType type) {
    const KindEntry* e = Entry(type);
    return (e && e->description) ? e->description : EnumExtension::GetName(type);
}

std::string RewardH::GetIconPath(GameRewardType type, UISystemType uiType) {
    const KindEntry* e = Entry(type);
    if (!e) return "";
    const char* path = uiType == UISystemType::BattlePass ? e->battlePass : e->common;
    return path ? path : "";
}

std::shared_ptr<engine::Sprite> RewardH::GetIcon(const RewardConfig& config, UISystemType uiType) {
    const KindEntry* e = Entry(config.type);
    const char* path = !e ? nullptr : uiType == UISystemType::BattlePass ? e->battlePass : e->common;
    if (!path) {
        Fennick::LogMgr::LogError("没有此类型奖励：" + EnumExtension::GetName(config.type));
        return nullptr;
    }
    // Card, god card, avatar frame, decoration and miracle pictures come from their tables,
    // which the card and hub features load; until they do these kinds show no sprite.
    if (*path == '\0') return nullptr;
    if (auto sprite = AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::Sprite>(path))
        return sprite;
    // A picture the tree lacks still shows as its labelled placeholder.
    return engine::Sprite::LoadOrPlaceholder(path);
}

std::string RewardH::GetDes(GameRewardType type) {
    if (type == GameRewardType::SkipAdTime) return LocalizationHelper::GetWord("noAD_des");
    return LocalizationHelper::GetWord(GetDescription(type) + "tips");
}

std::string RewardH::GetAmount(const RewardConfig& config, bool usePrefix) {
    const int amount = config.amount;
    const std::string suffix = amount >= 2 ? engine::NetFormat::Format(" x{0}", amount) : "";
    switch (config.type) {
        case T::Coin:
            return usePrefix ? engine::NetFormat::Format("{0}m", amount)
                             : LocalizationHelper::GetWord("x分钟收益", amount);
        case T::Giant:
        case T::God:
            // The card's localized name comes with the card tables; its id stands in.
            return LocalizationHelper::GetWord(config.param) + suffix;
        case T::SkipAdTime:
            return engine::NetFormat::Format("{0:00}{1}", amount / 3600, LocalizationHelper::GetWord("时"));
        case T::GodChoice:
            return LocalizationHelper::GetWord("神卡自选") + suffix;
        case T::SSRChoice:
            return LocalizationHelper::GetWord("伟Tindel卡自选") + suffix;
        case T::CoinAdd:
            return engine::NetFormat::Format("x{0}", amount);
        case T::AlogyExp:
            return engine::NetFormat::Format("exp+{0}", amount);
        case T::AvatarFrame:
            return "";
        default:
            if (amount == 1) return "";
            return usePrefix ? engine::NetFormat::Format("x{0}", amount) : std::to_string(amount);
    }
}

void RewardH::GainMulti(const std::vector<RewardConfig>& list, const std::string& getType,
                        bool gainFromServer) {
    std::vector<RewardConfig> grants;
    for (const RewardConfig& r : list) {
        // Credited by the server with the claim itself: not asked for again.
        if (gainFromServer && (r.type == T::Diamond || r.type == T::GiantPoint)) continue;
        grants.push_back(r);
    }
    RewardHelper::GainReward(grants, nullptr, getType);
    GlobalMgr::Instance()->SyncUserInfo();
}
