/*
 * Describes rewards for display and pays them out. Kinds split in two: those ServerKept knows are
 * changed by a ledger request through ChangeJournal, the others are paid on the client by
 * GainLocal. Gain, GainMulti and pending reward lists meet in Grant, which makes that split;
 * claims go through GainClaim or ChangeClaim, so that their mark is set along with the payment.
 * Pending grants live under one PlayerPrefsExtend key until Landed or PayUnlanded pays them.
 * Payers and claim marks are found by name, so they must be registered before an entry that names
 * them comes up.
 */
#include "economy/RewardH.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "boot/AssetsLoaderMgr.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/GiantPropManager.h"
#include "cards/GodCardManager.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "core/MonoExt.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/EquipmentManager.h"
#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "events/im/IMActivityManager.h"
#include "hub/AvatarFrameConfig.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/GlobalMgr.h"
#include "net/RequestId.h"
#include "platform/Counter.h"
#include "shop/UI_ChoiceCard.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"

namespace {

using T = GameRewardType;

// One row of kKinds. Rows are found by position alone, so a kind without data still needs its row:
// the all-null rows 11 to 15 keep the ad-free time at index 16 and everything after it in place.
struct KindEntry {
    const char* description;  ///< null: the kind's name stands in
    const char* common;       ///< null: no picture; "" : the picture comes from data
    // Null and empty text mean the same as in common; read when the caller asks for
    // UISystemType::BattlePass.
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

// Row lookup with a bounds check: a value below 0 or from 32 up gives null, which the callers turn
// into the enum name, an empty path or an error line.
const KindEntry* Entry(GameRewardType type) {
    const int v = static_cast<int>(type);
    return (v >= 0 && v < static_cast<int>(kKinds.size())) ? &kKinds[v] : nullptr;
}

}  // namespace

// A row without a description, or a value outside the table, falls back to the enum member's name.
// GetDes builds its word key from this result, so changing a description in the table also changes
// which tip text is looked up.
std::string RewardH::GetDescription(GameRewardType type) {
    const KindEntry* e = Entry(type);
    return (e && e->description) ? e->description : EnumExtension::GetName(type);
}

// Reads the table only, so a kind whose picture comes from data gives the same empty text as a
// kind without a picture. GetIcon is the call that resolves a card, prop, frame or miracle by its
// param.
std::string RewardH::GetIconPath(GameRewardType type, UISystemType uiType) {
    const KindEntry* e = Entry(type);
    if (!e) return "";
    const char* path = uiType == UISystemType::BattlePass ? e->battlePass : e->common;
    return path ? path : "";
}

// Kinds whose picture depends on param are settled inside the switch and return there, with null
// where the prop, frame or miracle is not found. The rest leave the switch and use their table
// row.
std::shared_ptr<engine::Sprite> RewardH::GetIcon(const RewardConfig& config, UISystemType uiType) {
    switch (config.type) {
        case T::Giant:
            return CardUtils::WholeSprite(CardUtils::Instance()->GetSprite(config.param));
        case T::God:
            if (uiType == UISystemType::BattlePass) {
                const GodCard* card = CardUtils::Instance()->GetCardByID(config.param, true);
                return card ? CardUtils::WholeSprite(card->GetAvatar()) : nullptr;
            }
            return CardUtils::Instance()->GetPortrait(config.param, true);
        case T::GiantProp: {
            const GiantPropItem* prop = GiantPropManager::Instance()->GetPropInfo(config.param);
            return prop ? prop->GetIconSprite() : nullptr;
        }
        case T::AvatarFrame: {
            const std::string path = AvatarFramePath(config.param);
            return path.empty() ? nullptr : AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(path);
        }
        case T::AlogyExp: {
            // The experience shows the picture of the miracle it goes to.
            int64_t id = 0;
            // The lookup runs only after a successful parse, so a param that is no number gives no
            // miracle instead of asking for id 0.
            const MiracleInfo* miracle = engine::NetFormat::TryParseInt(config.param, id)
                                             ? EquipmentManager::Instance()->GetMiracle(static_cast<int>(id))
                                             : nullptr;
            return miracle ? engine::Sprite::LoadOrPlaceholder(miracle->icon) : nullptr;
        }
        default:
            break;
    }
    const KindEntry* e = Entry(config.type);
    // A missing row and a null picture are reported alike. The outcome can depend on uiType: row 8
    // has a picture for the battle pass and null for other screens.
    const char* path = !e ? nullptr : uiType == UISystemType::BattlePass ? e->battlePass : e->common;
    if (!path) {
        Fennick::LogMgr::LogError("没有此类型奖励：" + EnumExtension::GetName(config.type));
        return nullptr;
    }
    // Decoration pictures come from the decoration table, which the hub's decoration feature
    // loads; until it does they show no sprite.
    if (*path == '\0') return nullptr;
    // A picture the tree lacks still shows as its labelled placeholder.
    return AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(path);
}

// Empty when the frame table is not loaded, param is no number or no frame has that id. GetIcon
// turns the empty path into a null sprite.
std::string RewardH::AvatarFramePath(const std::string& param) {
    ConfigManager* configs = ConfigManager::Instance();
    int64_t id = 0;
    if (!configs || !configs->AvatarFrameConfig || !engine::NetFormat::TryParseInt(param, id)) return "";
    const AvatarFrame* frame = configs->AvatarFrameConfig->GetAvatarFrameById(static_cast<int>(id));
    return frame ? frame->FullPath() : "";
}

// The word key is the description with "tips" behind it, 钻石tips for the row 钻石. SkipAdTime has a
// key of its own.
std::string RewardH::GetDes(GameRewardType type) {
    if (type == GameRewardType::SkipAdTime) return LocalizationHelper::GetWord("noAD_des");
    return LocalizationHelper::GetWord(GetDescription(type) + "tips");
}

// usePrefix picks the short form: 30 minutes of coins read 30m with it and the localized phrase
// without it, and a plain count of 5 reads x5 or 5. Cards, choices, ad-free time, CoinAdd and
// AlogyExp have one form whatever usePrefix says.
std::string RewardH::GetAmount(const RewardConfig& config, bool usePrefix) {
    const int amount = config.amount;
    // From 2 up the count follows the name, as in " x3"; a single card or choice shows its name
    // alone.
    const std::string suffix = amount >= 2 ? engine::NetFormat::Format(" x{0}", amount) : "";
    switch (config.type) {
        case T::Coin:
            return usePrefix ? engine::NetFormat::Format("{0}m", amount)
                             : LocalizationHelper::GetWord("x分钟收益", amount);
        case T::Giant:
        case T::God: {
            // A card the tables do not hold yet shows its id.
            CardUtils* cards = CardUtils::Instance();
            const auto& table = config.type == T::God ? cards->GetGodCards() : cards->GetGiantCards();
            auto card = table.find(config.param);
            return (card != table.end() ? card->second.GetCardName() : config.param) + suffix;
        }
        case T::SkipAdTime:
            // Integer division turns the seconds into whole hours, padded to two digits: 7200
            // gives 02 and the word for hours.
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
            // A single plain item needs no number. Other amounts are printed, 0 included.
            if (amount == 1) return "";
            return usePrefix ? engine::NetFormat::Format("x{0}", amount) : std::to_string(amount);
    }
}

namespace {

// The reward keys of server data: the kind and whether the key's parameter is kept.
struct RewardKey {
    // Compared exactly, case included, so it has to match the incoming key letter for letter. Two
    // keys may share a kind, as frozen and Iron do.
    const char* key;
    GameRewardType type;
    // When false the incoming param is dropped, so the reward's own param is empty.
    bool keepsParam;
};
constexpr RewardKey kRewardKeys[] = {
    {"coins", T::Coin, false},
    {"diamonds", T::Diamond, false},
    {"frozen", T::Iron, false},
    {"Iron", T::Iron, false},
    {"giant", T::Giant, true},
    {"giantPoints", T::GiantPoint, false},
    {"expeditionPoint", T::ExpeditionPoint, false},
    {"arenaPoint", T::ArenaPoint, false},
    {"goldBucket", T::GoldBucket, false},
    {"adTicket", T::AdTicket, false},
    {"God", T::God, true},
    {"SkipAdTime", T::SkipAdTime, true},
    {"GodChoice", T::GodChoice, true},
    {"SSRChoice", T::SSRChoice, true},
    {"GiantProp", T::GiantProp, true},
    {"PropTicket", T::PropTicket, false},
    {"LowPropChocieTicket", T::LowPropChoiceTicket, false},
    {"HighPropChoiceTicket", T::HighPropChoiceTicket, false},
    {"IMTurntableKey", T::IMTurntableKey, true},
    {"IMExpPoint", T::IMExpPoint, true},
    {"AvatarFrame", T::AvatarFrame, true},
    {"SkyDrawTicket", T::SkyDrawTicket, true},
    {"CoinAdd", T::CoinAdd, true},
    {"GroundDrawTicket", T::GroundDrawTicket, true},
};

// The id of a param that must be a decimal integer; none, with an error line, otherwise.
std::optional<int> RewardId(const RewardConfig& config) {
    const std::string& text = config.param;
    // The text is checked before parsing: digits, with a minus in front if more follows. -5
    // passes, while an empty text, a lone minus and +5 do not.
    bool digits = !text.empty();
    for (size_t i = 0; i < text.size() && digits; ++i)
        digits = (text[i] >= '0' && text[i] <= '9') || (i == 0 && text[i] == '-' && text.size() > 1);
    int64_t value = 0;
    // The range is tested in 64 bits before the cast: 3000000000 is above INT32_MAX, so it is
    // refused instead of turning into a different id.
    if (digits && engine::NetFormat::TryParseInt(text, value) && value >= INT32_MIN && value <= INT32_MAX)
        return static_cast<int>(value);
    Fennick::LogMgr::LogError("RewardH.Gain: ", EnumExtension::GetName(config.type),
                              " needs a decimal id, not '", text, "'; nothing is granted");
    return std::nullopt;
}

// Kinds that GetCombineRewardList must leave as single entries. All but CoinAdd carry an id in
// param, which adding up by kind alone would lose. A CoinAdd amount is a factor, so x2 and x3 must
// not become x5.
bool NeverMerged(GameRewardType type) {
    switch (type) {
        case T::Giant:
        case T::God:
        case T::GiantProp:
        case T::AvatarFrame:
        case T::CoinAdd:
        case T::Decorate:
            return true;
        default:
            return false;
    }
}

// The screen opens asynchronously, so this returns before any pick. If no screen comes, onPick is
// not called; HoldChoice therefore stores its entry before calling this.
void OpenChoice(GameRewardType kind, UI_ChoiceCard::PickCallback onPick) {
    UIMgr::TryAsyncOpen<UI_ChoiceCard>("", [kind, onPick = std::move(onPick)](UI_ChoiceCard* screen) {
        if (screen) screen->ChoiceSet(kind, onPick, false);
    });
}

}  // namespace

// Appends at most one reward and leaves what result already holds. The count is taken as it
// stands, 0 and negative values included; an unknown key adds nothing and logs an error.
void RewardH::GetRewardConfigByParams(const std::string& key, int count, const std::string& param,
                                      std::vector<RewardConfig>& result) {
    for (const RewardKey& k : kRewardKeys)
        if (key == k.key) {
            result.emplace_back(k.type, count, k.keepsParam ? param : std::string());
            return;
        }
    Fennick::LogMgr::LogError("GetRewardConfigByStr:", key, count, param);
}

namespace {

// A server-kept kind: its ledger entry and the analytics report once the ledger accepted it.
struct ServerKind {
    // The ledger field that Grant and GainClaim raise by the reward's amount.
    UserInfoType entry;
    void (*report)(int value, bool add, const std::string& method);  ///< null: none is sent
    // Set for the ad ticket: gaining 5 raises the ledger by 5 but reports 1.
    bool reportsOne = false;  ///< the report says one, whatever the amount
};

// The one place that decides who pays a kind. A kind added here goes to the ledger and is skipped
// by GainLocal at the same time, so it is not paid twice. Its report for spending is chosen
// separately, in ReportSpend.
std::optional<ServerKind> ServerKept(GameRewardType type) {
    switch (type) {
        case T::Diamond:
            return ServerKind{UserInfoType::Diamond, &Counter::OnDiamondChange};
        case T::GiantPoint:
            return ServerKind{UserInfoType::GiantPoint, &Counter::OnHeroPointChange};
        case T::ExpeditionPoint:
            return ServerKind{UserInfoType::ExpeditionPoint, &Counter::OnExpeditionCoinChange};
        case T::ArenaPoint:
            return ServerKind{UserInfoType::ArenaPoint, &Counter::OnPointChange};
        case T::GoldBucket:
            return ServerKind{UserInfoType::SuperBucket, nullptr};
        case T::CommonBucket:
            return ServerKind{UserInfoType::CommonBucket, nullptr};
        case T::AdTicket:
            return ServerKind{UserInfoType::AdTicket, &Counter::OnADTicketChange, true};
        case T::PropTicket:
            return ServerKind{UserInfoType::PropTicketCount, &Counter::OnPropTicketChange};
        case T::LowPropChoiceTicket:
            return ServerKind{UserInfoType::LowPropTicketCount, &Counter::OnLowPropChoiceTicketChange};
        case T::HighPropChoiceTicket:
            return ServerKind{UserInfoType::HighPropTicketCount, &Counter::OnHighPropChoiceTicketChange};
        case T::SkyDrawTicket:
            return ServerKind{UserInfoType::SkyDrawTicketCount, &Counter::OnSkyDrawTicketChange};
        case T::GroundDrawTicket:
            return ServerKind{UserInfoType::GroundDrawTicketCount, &Counter::OnGroundDrawTicketChange};
        case T::AlogyRelic:
            return ServerKind{UserInfoType::AlogyRelic, &Counter::OnAlogyRelicChange};
        default:
            return std::nullopt;
    }
}

// Grants waiting for their flight (or their pick), under one key of the store. An entry is
// written with the records the caller changed (what the grant consumed) and goes in the commit
// that pays it.
constexpr const char* kLandingKey = "PendingGrants";
// These names are stored in the pending entries, and Landed finds the payer by them. Renaming one
// would leave entries stored under the old name without a payer.
constexpr const char* kRewardsLanding = "rewards";
constexpr const char* kChoiceLanding = "choice";

// A local static is built at first use. Registrations run while static objects are being
// initialised, in an order that C++ does not fix between source files, so a plain global map might
// not exist yet.
std::map<std::string, RewardH::LandingPay>& LandingPays() {
    static std::map<std::string, RewardH::LandingPay> pays;
    return pays;
}

// Written into each pending entry and compared again before payment, so a grant stored for one
// player is not paid to another on the same device. Empty while no player data is loaded.
std::string LandingAccount() {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData->playerId : std::string();
}

// Each call parses the store anew and returns a copy, so a change counts only once StoreLandings
// has written it back. The false turns parse exceptions off: bad text gives a value that is no
// array and ends at the error line.
nlohmann::ordered_json StoredLandings() {
    const std::string text = PlayerPrefsExtend::GetString(kLandingKey);
    if (text.empty()) return nlohmann::ordered_json::array();
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text, nullptr, false);
    if (doc.is_array()) return doc;
    Fennick::LogMgr::LogError("RewardH: the pending grants do not read: ", text);
    return nlohmann::ordered_json::array();
}

void StoreLandings(const nlohmann::ordered_json& all) {
    if (all.empty())
        PlayerPrefsExtend::DeleteKey(kLandingKey);
    else
        PlayerPrefsExtend::SetString(kLandingKey, all.dump());
}

// Removes the entry and runs pay, in one commit; false (nothing paid) when it is not held, or
// when pay finds its records missing (the entry stays).
bool TakeLanding(const std::string& id, const std::function<bool(const nlohmann::ordered_json& part)>& pay) {
    nlohmann::ordered_json all = StoredLandings();
    auto it = std::find_if(all.begin(), all.end(), [&](const nlohmann::ordered_json& e) {
        return e.is_object() && e.value("id", "") == id;
    });
    // An id already taken, or an entry of another account, stops here. Landing the same grant
    // twice therefore pays it once.
    if (it == all.end() || it->value("account", "") != LandingAccount()) return false;
    // Copied before the erase, because both the part for pay and a possible return to the store
    // still need it.
    const nlohmann::ordered_json entry = *it;
    all.erase(it);
    // The shorter list is stored before pay runs, since pay may add entries of its own, as a
    // choice does through HoldChoice. Storing this copy afterwards would wipe them out.
    StoreLandings(all);
    const bool paid = pay(entry.contains("part") ? entry["part"] : nlohmann::ordered_json());
    if (!paid) {
        // It waits, unchanged, for the next start.
        nlohmann::ordered_json again = StoredLandings();
        again.push_back(entry);
        StoreLandings(again);
        Fennick::LogMgr::LogWaring("RewardH: the pending grant ", id, " waits for its records");
        return false;
    }
    // Reached only after a successful pay, so the removal and the records that pay changed are
    // written together.
    SaveDataMgr::Instance()->WriteDirtyNow();
    return true;
}

// Declared ahead because the calls form a circle: Grant reaches HoldChoice through GainLocal, and
// the pick in HoldChoice calls Grant.
void Grant(std::vector<RewardConfig> list, const std::string& getType, bool gainFromServer);

// A card still to be chosen: held until the pick pays the chosen card, so that a kill or a
// closed screen before the pick offers it again at the next start.
void HoldChoice(const RewardConfig& config, const std::string& getType, bool gainFromServer) {
    // getType and gainFromServer are kept with the reward, so a choice offered again later is
    // granted on the same terms.
    const std::string id = RewardH::GainOnLanding(
        kChoiceLanding,
        {{"reward", engine::json::Write(config)}, {"getType", getType}, {"gainFromServer", gainFromServer}});
    // The pick pays only if TakeLanding still finds the entry under the current account. A second
    // pick with the same id grants nothing.
    OpenChoice(config.type, [id, getType, gainFromServer](const RewardConfig& picked) {
        (void)TakeLanding(id, [&](const nlohmann::ordered_json&) {
            Grant({picked}, getType, gainFromServer);
            return true;
        });
    });
}

// The kinds kept on the client's records; server-kept kinds are left to the ledger request.
void GainLocal(const RewardConfig& config, const std::string& getType, bool gainFromServer) {
    GameManager* root = GameManager::Instance();
    PlayerData* player = root ? root->PlayerData.get() : nullptr;
    const int amount = config.amount;
    // Lets callers pass mixed lists: the claim handler and GainDevicePart hand over server-kept
    // kinds too, and those must not be paid here.
    if (ServerKept(config.type)) return;
    switch (config.type) {
        case T::Coin:
            // The amount counts minutes, so it is turned into seconds first: 30 becomes 1800.
            if (root) root->AddSecondPower(static_cast<double>(amount) * 60, "Normal");
            GameManager::Save(true);
            break;
        case T::Iron:
            if (player) player->GainBudget(amount, getType);
            break;
        case T::Giant:
            // One call for each copy of the card; an amount of 0 gives none.
            for (int i = 0; i < amount; ++i) CardManager::Instance()->GainCard(config.param, getType);
            break;
        case T::God:
            for (int i = 0; i < amount; ++i)
                GodCardManager::Instance()->AddSuperCard(SCard_New(config.param), getType);
            break;
        case T::GodChoice:
        case T::SSRChoice:
            // Nothing is paid yet. The chosen card comes back through Grant once the player has
            // picked.
            HoldChoice(config, getType, gainFromServer);
            break;
        case T::IMTurntableKey:
            // Credited with the event's own claim when the server granted.
            if (!gainFromServer) IMActivityManager::Instance()->AddKey(amount);
            break;
        case T::IMExpPoint:
            if (!gainFromServer) {
                IMActivityManager* im = IMActivityManager::Instance();
                // The event's rate times the minutes, widened to 64 bits before multiplying so
                // that the product does not overflow an int. At 20 points a minute, an amount of
                // 30 gives 600.
                im->AddExpPoint(static_cast<int64_t>(im->ExpPointPerMin()) * amount);
            }
            break;
        case T::AvatarFrame:
            // RewardId runs before the player test, so a bad id is logged even when no player is
            // loaded.
            if (std::optional<int> id = RewardId(config); id && player) player->GainAvatarFrame(*id);
            break;
        case T::CoinAdd:
            if (player) player->GainRewardCoinAdd(BigNumber(static_cast<double>(amount)));
            break;
        case T::Decorate:
            if (std::optional<int> id = RewardId(config); id && player) player->GainDecorate(*id);
            break;
        case T::AlogyExp:
            if (std::optional<int> id = RewardId(config))
                EquipmentManager::Instance()->GainMiracleExp(*id, amount, getType);
            break;
        default:
            Fennick::LogMgr::LogError("没有此类型奖励：" + EnumExtension::GetName(config.type));
            break;
    }
}

// Stored with the change, and the journal finds the handler by it. Entries already waiting rely on
// the name staying the same.
constexpr const char* kLedgerGrantAction = "ledgerGrant";

// A grant with server-kept kinds, answered: accepted, its reports and its local kinds (listed
// under "local"), in the commit that removes the entry; refused for good, nothing at all and the
// player is told. An entry of an earlier build, whose local kinds were paid at its press, lists
// none.
[[maybe_unused]] const bool kLedgerGrantRegistered = ChangeJournal::RegisterAction(
    kLedgerGrantAction, [](const PendingChange& change, const HttpEnvelope&, bool accepted) {
        // Returning true settles the entry, for a refusal as well, so it does not come up again.
        if (!accepted) {
            TipManager::ShowNotification(LocalizationHelper::GetWord("领取失败"), 2.5f);
            return true;
        }
        // list is the whole grant and serves the reports; local is what is paid here. Working
        // local out from list instead would pay the client's kinds of those earlier entries a
        // second time.
        std::vector<RewardConfig> list, local;
        if (change.part.contains("rewards")) (void)engine::json::Read(change.part["rewards"], list, "grant");
        if (change.part.contains("local")) (void)engine::json::Read(change.part["local"], local, "grant");
        const std::string getType = change.part.value("getType", "");
        const bool gainFromServer = change.part.value("gainFromServer", false);
        for (const RewardConfig& reward : list)
            if (std::optional<ServerKind> kind = ServerKept(reward.type); kind && kind->report)
                kind->report(kind->reportsOne ? 1 : reward.amount, true, getType);
        for (const RewardConfig& reward : local) GainLocal(reward, getType, gainFromServer);
        return true;
    });

// The one grant path. The server-kept kinds go to the ledger in one change, and the local kinds
// are paid with its acceptance, so a grant is paid whole or, refused, not at all. A grant with
// no server-kept kind is paid at once.
void Grant(std::vector<RewardConfig> list, const std::string& getType, bool gainFromServer) {
    // Take 10 minutes of coins and 50 diamonds: entries gets the diamonds, local the coins, and
    // neither is paid before the answer. With gainFromServer the diamonds go into neither list, as
    // the server has granted them; entries then stays empty and the coins are paid at once.
    GlobalMgr::ModifyMap entries;
    std::vector<RewardConfig> local;
    for (const RewardConfig& reward : list) {
        std::optional<ServerKind> kind = ServerKept(reward.type);
        if (!kind)
            local.push_back(reward);
        else if (!gainFromServer)
            entries.emplace_back(kind->entry, reward.amount, UpdateMode::Gain);
    }
    if (entries.empty()) {
        for (const RewardConfig& reward : local) GainLocal(reward, getType, gainFromServer);
        return;
    }
    nlohmann::ordered_json body;
    body["modifyMap"] = engine::json::Write(entries);
    body["getType"] = getType;
    // The body is what the request sends. The part stays with the journal entry and comes back to
    // the handler above as change.part.
    ChangeJournal::Instance()->Submit(ApiService::UpdateUserInfo, std::move(body), kLedgerGrantAction,
                                      {{"rewards", engine::json::Write(list)},
                                       {"local", engine::json::Write(local)},
                                       {"getType", getType},
                                       {"gainFromServer", gainFromServer}});
}

// The reward lists of GainOnLanding.
[[maybe_unused]] const bool kRewardsLandingRegistered =
    RewardH::RegisterLanding(kRewardsLanding, [](const nlohmann::ordered_json& part) {
        std::vector<RewardConfig> list;
        if (part.contains("rewards")) (void)engine::json::Read(part["rewards"], list, "pending grant");
        // With gainFromServer false, server-kept kinds in the list still go to the ledger. For
        // those, Grant hands the change to the journal, so the true below means handed over, not
        // yet accepted.
        Grant(std::move(list), part.value("getType", ""), false);
        return true;
    });

// A choice whose pick never came: offered again.
[[maybe_unused]] const bool kChoiceLandingRegistered =
    RewardH::RegisterLanding(kChoiceLanding, [](const nlohmann::ordered_json& part) {
        RewardConfig reward;
        // A choice that does not read could never be offered, so true lets its entry go instead of
        // meeting it again at each start.
        if (!part.contains("reward") || !engine::json::Read(part["reward"], reward, "pending choice"))
            return true;
        // HoldChoice stores a new entry under a new id, while TakeLanding has already removed the
        // old one. One entry for the choice remains.
        HoldChoice(reward, part.value("getType", ""), part.value("gainFromServer", false));
        return true;
    });

// Names the handler below, and is also how OpenClaimId tells claims from the other open changes in
// the journal.
constexpr const char* kClaimGrantAction = "claimGrant";

// The analytics report of a ledger spend, once the ledger accepted it.
void ReportSpend(int type, int num, const std::string& getType) {
    using U = UserInfoType;
    // Matches the reports in ServerKept, seen from the ledger's side, so the two have to be
    // changed together. Types without a case, such as the buckets, leave this null and send
    // nothing.
    void (*report)(int, bool, const std::string&) = nullptr;
    switch (static_cast<U>(type)) {
        case U::Diamond:
            report = &Counter::OnDiamondChange;
            break;
        case U::GiantPoint:
            report = &Counter::OnHeroPointChange;
            break;
        case U::ExpeditionPoint:
            report = &Counter::OnExpeditionCoinChange;
            break;
        case U::ArenaPoint:
            report = &Counter::OnPointChange;
            break;
        case U::AdTicket:
            report = &Counter::OnADTicketChange;
            // One for each spend, whatever the number, as reportsOne does for gains.
            num = 1;
            break;
        case U::PropTicketCount:
            report = &Counter::OnPropTicketChange;
            break;
        case U::LowPropTicketCount:
            report = &Counter::OnLowPropChoiceTicketChange;
            break;
        case U::HighPropTicketCount:
            report = &Counter::OnHighPropChoiceTicketChange;
            break;
        case U::SkyDrawTicketCount:
            report = &Counter::OnSkyDrawTicketChange;
            break;
        case U::GroundDrawTicketCount:
            report = &Counter::OnGroundDrawTicketChange;
            break;
        case U::AlogyRelic:
            report = &Counter::OnAlogyRelicChange;
            break;
        default:
            break;
    }
    // The false says that the amount was spent; the reports of gained rewards pass true.
    if (report && num != 0) report(num, false, getType);
}

// Keyed by claim name and built at first use, for the same reason as LandingPays.
std::map<std::string, RewardH::ClaimMark>& ClaimMarks() {
    static std::map<std::string, RewardH::ClaimMark> marks;
    return marks;
}

// A claim accepted: its mark, then its local kinds and reports, in the commit that removes the
// entry. A refusal paid nothing and tells the mark so.
[[maybe_unused]] const bool kClaimGrantRegistered = ChangeJournal::RegisterAction(
    kClaimGrantAction, [](const PendingChange& change, const HttpEnvelope&, bool accepted) {
        const std::string claim = change.part.value("claim", "");
        auto mark = ClaimMarks().find(claim);
        if (mark == ClaimMarks().end()) {
            // Paying without the mark would leave the claim looking unclaimed, so false keeps the
            // entry and nothing is paid.
            Fennick::LogMgr::LogError("RewardH: no claim \"" + claim + "\"; the entry stays");
            return false;
        }
        // What the claim was made for, passed on to the mark as it was submitted, or null if the
        // entry has none. The contains test has to come first, because indexing a const json with
        // an absent key is undefined.
        const nlohmann::ordered_json of = change.part.contains("of") ? change.part["of"] : nullptr;
        // The mark runs before any payment or report. If it returns false, nothing below happens
        // and the entry stays, so a later attempt starts from the mark again without paying twice.
        if (!mark->second(of, accepted)) return false;
        if (!accepted) return true;
        const std::string getType = change.part.value("getType", "");
        if (change.part.contains("spends") && change.part["spends"].is_array())
            for (const nlohmann::ordered_json& spend : change.part["spends"])
                ReportSpend(spend.value("type", 0), spend.value("num", 0), getType);
        std::vector<RewardConfig> list;
        if (change.part.contains("rewards")) (void)engine::json::Read(change.part["rewards"], list, "claim");
        // Each reward goes one of two ways. A server-kept kind gets its report, if it has one, and
        // GainLocal returns at once; any other kind is paid by GainLocal. The false makes
        // GainLocal credit event keys and event experience as well.
        for (const RewardConfig& reward : list) {
            if (std::optional<ServerKind> kind = ServerKept(reward.type); kind && kind->report)
                kind->report(kind->reportsOne ? 1 : reward.amount, true, getType);
            GainLocal(reward, getType, false);
        }
        return true;
    });

// A claim's ledger change through the journal, with what its mark's commit applies and reports.
void SubmitClaim(const GlobalMgr::ModifyMap& entries, const GlobalMgr::ModifyMap& spends,
                 const std::vector<RewardConfig>& rewards, const std::string& getType,
                 const std::string& claim, nlohmann::ordered_json of, RewardH::Granted done) {
    // The request carries the ledger change and getType alone. Rewards and spends travel in part,
    // for the handler to pay and report.
    nlohmann::ordered_json body;
    body["modifyMap"] = engine::json::Write(entries);
    body["getType"] = getType;
    nlohmann::ordered_json part = {{"claim", claim}, {"of", std::move(of)}};
    // An empty list is left out, which the handler reads as nothing to pay or nothing to report.
    if (!rewards.empty()) part["rewards"] = engine::json::Write(rewards);
    if (!spends.empty()) part["spends"] = engine::json::Write(spends);
    part["getType"] = getType;
    ChangeJournal::Instance()->Submit(ApiService::UpdateUserInfo, std::move(body), kClaimGrantAction,
                                      std::move(part),
                                      [done = std::move(done)](bool made, const HttpEnvelope&) {
                                          if (done) done(made);
                                      });
}

}  // namespace

// A second registration under the same name replaces the first. The constant result lets the call
// initialise a static, as the two payers above do.
bool RewardH::RegisterLanding(const std::string& name, LandingPay pay) {
    LandingPays()[name] = std::move(pay);
    return true;
}

// Only records the grant. It is paid when Landed gets the returned id or when PayUnlanded finds
// the entry, and part then reaches the payer registered under name.
std::string RewardH::GainOnLanding(const std::string& name, nlohmann::ordered_json part) {
    const std::string id = RequestId::New();
    nlohmann::ordered_json all = StoredLandings();
    all.push_back({{"id", id}, {"account", LandingAccount()}, {"name", name}, {"part", std::move(part)}});
    StoreLandings(all);
    return id;
}

// Merged before it is stored, because the payer hands the stored list to Grant as it stands, and
// Grant does not merge.
std::string RewardH::GainOnLanding(const std::vector<RewardConfig>& list, const std::string& getType) {
    return GainOnLanding(kRewardsLanding, {{"rewards", engine::json::Write(GetCombineRewardList(list))},
                                           {"getType", getType}});
}

// The entry gives the payer's name, the registry gives the payer, and TakeLanding checks the
// account and removes the entry. An id that is no longer held leaves name empty and returns false
// without a log line; a held entry whose payer is not registered logs an error and is kept.
bool RewardH::Landed(const std::string& id) {
    std::string name;
    for (const nlohmann::ordered_json& entry : StoredLandings())
        if (entry.is_object() && entry.value("id", "") == id) name = entry.value("name", "");
    auto pay = LandingPays().find(name);
    if (pay == LandingPays().end()) {
        if (!name.empty()) Fennick::LogMgr::LogError("RewardH: no pending grant \"", name, "\"; it stays");
        return false;
    }
    return TakeLanding(id, pay->second);
}

// Call it with the player loaded and the payers registered: entries of other accounts are passed
// over. The loop walks a copy of the store, so a choice that stores itself again under a new id is
// not met a second time in the same pass.
void RewardH::PayUnlanded() {
    const std::string account = LandingAccount();
    for (const nlohmann::ordered_json& entry : StoredLandings())
        if (entry.is_object() && entry.value("account", "") == account) (void)Landed(entry.value("id", ""));
}

// The mark receives the claim's of and whether the change was accepted. By returning false it
// holds back the payment. Registering a name again replaces its mark.
bool RewardH::RegisterClaim(const std::string& name, ClaimMark mark) {
    ClaimMarks()[name] = std::move(mark);
    return true;
}

// For 20 diamonds and 5 minutes of coins, the diamonds go to the ledger and the whole list into
// the entry's part. On acceptance the handler marks the claim, reports the diamonds and pays the
// coins. done gets the outcome and may be empty.
void RewardH::GainClaim(const std::vector<RewardConfig>& list, const std::string& getType,
                        const std::string& claim, nlohmann::ordered_json of, Granted done) {
    const std::vector<RewardConfig> merged = GetCombineRewardList(list);
    GlobalMgr::ModifyMap entries;
    for (const RewardConfig& reward : merged)
        if (std::optional<ServerKind> kind = ServerKept(reward.type))
            entries.emplace_back(kind->entry, reward.amount, UpdateMode::Gain);
    if (entries.empty()) {
        // Nothing for the server: marked and paid here, in one step of the records.
        auto mark = ClaimMarks().find(claim);
        // An unregistered claim, or a mark that returns false, pays nothing and answers false. The
        // mark comes before the payment here as in the journal's handler.
        const bool marked = mark != ClaimMarks().end() && mark->second(of, true);
        if (marked)
            for (const RewardConfig& reward : merged) GainLocal(reward, getType, false);
        if (done) done(marked);
        return;
    }
    SubmitClaim(std::move(entries), {}, merged, getType, claim, std::move(of), std::move(done));
}

// Sends a ledger change as a claim without a reward list, so the client pays nothing on
// acceptance. Only Consume entries are listed as spends; gains in change reach the ledger but get
// no report.
void RewardH::ChangeClaim(const GlobalMgr::ModifyMap& change, const std::string& getType,
                          const std::string& claim, nlohmann::ordered_json of, Granted done) {
    GlobalMgr::ModifyMap spends;
    for (const ModifyUserInfoBody& entry : change)
        if (entry.mode == static_cast<int>(UpdateMode::Consume)) spends.push_back(entry);
    SubmitClaim(change, spends, {}, getType, claim, std::move(of), std::move(done));
}

namespace {

// Finds the first open claim of this name whose of satisfies match. An entry without of is passed
// over before match is called, so match is given only values that are present.
std::optional<std::string> OpenClaimId(const std::string& claim,
                                       const std::function<bool(const nlohmann::ordered_json& of)>& match) {
    for (const PendingChange& change : ChangeJournal::Instance()->Open())
        if (change.action == kClaimGrantAction && change.part.value("claim", "") == claim &&
            change.part.contains("of") && match(change.part["of"]))
            return change.id;
    return std::nullopt;
}

}  // namespace

// Compares whole values, so of has to be built just as it was for GainClaim or ChangeClaim. In an
// ordered_json object the order of the keys counts too.
bool RewardH::ClaimOpen(const std::string& claim, const nlohmann::ordered_json& of) {
    return ClaimOpenWhere(claim, [&of](const nlohmann::ordered_json& open) { return open == of; });
}

// Leaves the test to the caller, for asking about some fields of the claim instead of its whole
// value.
bool RewardH::ClaimOpenWhere(const std::string& claim,
                             const std::function<bool(const nlohmann::ordered_json& of)>& match) {
    return OpenClaimId(claim, match).has_value();
}

// Tries the open change again under its own journal id instead of submitting a second one. done
// belongs to this try; when no open claim matches, the result is false and done is not called.
bool RewardH::RetryClaim(const std::string& claim, const nlohmann::ordered_json& of, Granted done) {
    const std::optional<std::string> id =
        OpenClaimId(claim, [&of](const nlohmann::ordered_json& open) { return open == of; });
    return id &&
           ChangeJournal::Instance()->Retry(*id, [done = std::move(done)](bool made, const HttpEnvelope&) {
               if (done) done(made);
           });
}

// Grants a single reward without merging and, unlike GainMulti, without asking for a sync
// afterwards.
void RewardH::Gain(const RewardConfig& config, const std::string& getType, bool gainFromServer) {
    Grant({config}, getType, gainFromServer);
}

// Merging first means that Grant sends one ledger entry for each server-kept kind, not one for
// each reward in the list.
void RewardH::GainMulti(const std::vector<RewardConfig>& list, const std::string& getType,
                        bool gainFromServer) {
    Grant(GetCombineRewardList(list), getType, gainFromServer);
    GlobalMgr::Instance()->SyncUserInfo();
}

// Pays the client's kinds only. GainLocal skips server-kept kinds in list, with neither a request
// nor a report for them.
void RewardH::GainDevicePart(const std::vector<RewardConfig>& list, const std::string& getType) {
    for (const RewardConfig& reward : GetCombineRewardList(list)) GainLocal(reward, getType, false);
    GlobalMgr::Instance()->SyncUserInfo();
}

// Coin 5, Giant a, Coin 10, Diamond 20 comes out as Coin 15, Diamond 20, Giant a. Merged kinds
// keep the order in which they first appear, and entries that are never merged follow in their own
// order. A merged entry keeps the param of its first member.
std::vector<RewardConfig> RewardH::GetCombineRewardList(const std::vector<RewardConfig>& list) {
    std::vector<RewardConfig> merged, separate;
    for (const RewardConfig& reward : list) {
        if (NeverMerged(reward.type)) {
            separate.push_back(reward);
            continue;
        }
        // Miracle experience belongs to its miracle: it merges only with the same one.
        auto same = std::find_if(merged.begin(), merged.end(), [&](const RewardConfig& m) {
            return m.type == reward.type && (reward.type != T::AlogyExp || m.param == reward.param);
        });
        if (same == merged.end())
            merged.push_back(reward);
        else
            same->amount += reward.amount;
    }
    merged.insert(merged.end(), separate.begin(), separate.end());
    return merged;
}

// Replaces choices by picked cards, one pick for each call. GodChoice x2 and Coin 5 become
// GodChoice x1, Coin 5, A after the first pick and Coin 5, A, B after the second, and callback
// gets that list. Nothing is granted or stored here, so without a pick callback does not run.
void RewardH::ConfirmChoiceReward(std::vector<RewardConfig> list,
                                  std::function<void(std::vector<RewardConfig>)> callback) {
    auto choice = std::find_if(list.begin(), list.end(), [](const RewardConfig& r) {
        return r.type == T::GodChoice || r.type == T::SSRChoice;
    });
    if (choice == list.end()) {
        if (callback) callback(std::move(list));
        return;
    }
    // Kept as a position because the list moves into held on the next line, and the pick changes
    // it there.
    const size_t at = static_cast<size_t>(choice - list.begin());
    // Shared, so that copies of the pick callback work on one list and a lambda that is not
    // mutable can still change it.
    auto held = std::make_shared<std::vector<RewardConfig>>(std::move(list));
    OpenChoice((*held)[at].type, [held, at, callback = std::move(callback)](const RewardConfig& picked) {
        // This reference is not used past the erase, which invalidates it. The picked card is
        // appended last, because push_back may move the elements as well.
        RewardConfig& entry = (*held)[at];
        if (entry.amount > 1)
            --entry.amount;
        else
            held->erase(held->begin() + static_cast<std::ptrdiff_t>(at));
        held->push_back(picked);
        ConfirmChoiceReward(std::move(*held), callback);
    });
}

// Coins, diamonds and iron go through an asynchronous load, so callback may run after this has
// returned. For other kinds it runs before the return, and callers have to cope with both.
void RewardH::GetRewardIcon(const RewardConfig& config,
                            std::function<void(std::shared_ptr<engine::Sprite>)> callback) {
    if (!callback) return;
    if (config.type != T::Coin && config.type != T::Diamond && config.type != T::Iron) {
        callback(GetIcon(config, UISystemType::Common));
        return;
    }
    // The path follows the enum member's name, Coin.png for Coin, so renaming a member also
    // changes which picture is looked for.
    const std::string address =
        "Assets/Bundles/NewSprites/Icon/RewardIcon/" + EnumExtension::GetName(config.type) + ".png";
    AssetsLoaderMgr::Instance()->LoadAssetAsync<engine::Sprite>(
        address, [config, callback](std::shared_ptr<engine::Sprite> sprite) {
            // When the asset does not load, the callback gets the table's common picture through
            // GetIcon.
            callback(sprite ? sprite : GetIcon(config, UISystemType::Common));
        });
}

// The same tip object can serve one anchor after another: each call moves it, sets its text and
// makes it opaque, and a timer hides it again. Without a host there is no timer, so the tip stays
// up until something else hides it.
void RewardH::ShowRewardTip(engine::MonoBehaviour* host, engine::GameObject* tip, const RewardConfig& config,
                            engine::Transform* anchor) {
    if (!tip || !anchor) return;
    tip->SetActive(true);
    tip->transform()->position(anchor->position());
    tip->transform()->SetParent(anchor, true);
    if (auto* text = tip->GetComponentInChildren<engine::Text>()) text->text(GetDes(config.type));
    // Stops tweens still running on the transform, so that an earlier animation does not go on
    // changing the tip at its new place.
    engine::DOKill(tip->transform());
    auto* group = tip->GetComponent<engine::CanvasGroup>();
    // The timer below leaves alpha at 0, so a tip that is shown again would stay invisible without
    // this.
    if (group) group->alpha(1);
    if (!host) return;
    // The tip may be destroyed before the timer fires. Through the Ref the callback notices that
    // and stops, where the raw pointer would dangle.
    engine::Ref<engine::GameObject> held(tip);
    MonoExt::RegisterTimer(host, 2, [held] {
        engine::GameObject* live = held.get();
        if (!live) return;
        if (auto* fade = live->GetComponent<engine::CanvasGroup>()) fade->alpha(0);
        live->SetActive(false);
    });
}
