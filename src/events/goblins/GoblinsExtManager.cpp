/*
 * Keeps the event's progress between its design tables and its saved record. The tables are read
 * into row lists when the instance is made; grants and costs then fetch the record through
 * ActivityData, edit it and mark it with SaveData. A purchase ends in GainReward, OpenChest or
 * both, the chest's content having been rolled beforehand by RollChest. Diamond purchases get
 * there through a journal action registered at startup. ActivityLogin sets PlayerInfo and groupID,
 * on which the score, the pass levels and the counters depend.
 */
#include "events/goblins/GoblinsExtManager.h"

#include <algorithm>

#include "boot/AssetsLoaderMgr.h"
#include "core/GameUtils.h"
#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "core/Utils.h"
#include "data/ConfigManager.h"
#include "data/GoblinsBattlePassConfig.h"
#include "data/GoblinsCard.h"
#include "data/GoblinsGiftConfig.h"
#include "data/GoblinsTreasureConfig.h"
#include "data/GoblinsTurntableConfig.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "events/goblins/GoblinsManager.h"
#include "events/goblins/GoblinsSaveData.h"
#include "events/goblins/UI_Goblins_Game.h"
#include "events/goblins/UI_Goblins_Store_GiftPanel.h"
#include "events/goblins/UI_Goblins_TurntablePanel.h"
#include "events/im/IMActivityManager.h"
#include "events/im/IMRankRewardBody.h"
#include "events/passes/ActivityManager.h"
#include "hub/AvatarFrameConfig.h"
#include "net/AccountManager.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/GlobalMgr.h"
#include "net/HttpUtils.h"
#include "net/MonoExtension.h"
#include "net/NetTime.h"
#include "platform/ADHelper.h"
#include "platform/Counter.h"
#include "platform/CounterHelper.h"
#include "ui/SoundMgr.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"

namespace {

// A missing table is logged and returned as null; LoadTables then leaves the matching list empty
// and goes on with the other tables.
template <class T>
std::shared_ptr<T> LoadMetaTable() {
    auto table = engine::Resources::Load<T>(T::AssetPath);
    if (!table) Fennick::LogMgr::LogError(std::string("GoblinsExtManager: no table ") + T::AssetPath);
    return table;
}

// The columns of a table are parallel lists that may differ in length. A row past the end of a
// shorter column gets the type's default, such as 0 or an empty string, so the id column alone
// decides how many rows there are.
template <class V>
V MetaColumnAt(const std::vector<V>& column, size_t i) {
    return i < column.size() ? column[i] : V{};
}

// An unknown name falls back to a chest kind, for which GainReward grants nothing by itself, so a
// typing error in a table does not pay out currency.
GoblinRewardType MetaKindOf(const std::string& name) {
    if (auto kind = ParseGoblinRewardType(name)) return *kind;
    Fennick::LogMgr::LogError("GoblinsExtManager: no reward kind " + name);
    return GoblinRewardType::Treasure1;
}

// A name that does not parse gives a default RewardConfig, so the pass row is kept and the levels
// after it do not shift.
RewardConfig MetaPassReward(const std::string& type, int num, const std::string& param) {
    return RewardConfig::FromName(type, num, param).value_or(RewardConfig());
}

// Null when there is no field, when it has no HUD or when the HUD is inactive, so callers can
// change the record with the game screen closed and simply skip the redraw.
UI_Goblins_Game* MetaOpenHud() {
    GoblinsManager* field = GoblinsManager::HeldInstance();
    UI_Goblins_Game* hud = field ? field->game_ui.get() : nullptr;
    return hud && hud->gameObject()->activeInHierarchy() ? hud : nullptr;
}

constexpr const char* kDiamondGiftAction = "goblinsDiamondGift";

// The constant exists for the side effect of its initializer, which ties the action's name to its
// handler before any purchase can be submitted. The handler captures nothing and works from the
// entry's part alone, because it may run long after BuyNormalGift has returned. Returning true
// finishes the entry, false leaves it waiting.
[[maybe_unused]] const bool kDiamondGiftRegistered = ChangeJournal::RegisterAction(
    kDiamondGiftAction, [](const PendingChange& change, const HttpEnvelope&, bool paid) {
        // Refused: the ledger took no diamonds.
        if (!paid) return true;
        GoblinsExtManager* ext = GoblinsExtManager::Instance();
        // The event's record is read with the event; until then the entry waits.
        if (!ext->ActivityData()) return false;
        const nlohmann::ordered_json& part = change.part;
        const std::string id = part.value("id", "");
        Counter::OnDiamondChange(part.value("price", 0), false, id);
        // For a chest gift this call grants nothing, as GainReward skips the chest kinds; the
        // content comes from the stored roll below.
        ext->GainReward({{static_cast<GoblinRewardType>(part.value("giftType", 0)), part.value("count", 0)}},
                        id);
        GoblinsChestOpen chest;
        // BuyNormalGift writes null here when no chest was rolled, hence the test for an object
        // before reading.
        if (part.contains("chest") && part["chest"].is_object() &&
            engine::json::Read(part["chest"], chest, "chest"))
            ext->OpenChest(chest);
        ext->SaveData();
        return true;
    });

}  // namespace

std::string GoblinsTreasure::name_local() const {
    return LocalizationHelper::GetWord(name);
}

void GoblinsExtManager::OnGetNewInstance() {
    LoadTables();
}

// Appends to the lists without clearing them, so it is meant to run once per instance; a second
// run would double every row and with it the turntable's total weight.
void GoblinsExtManager::LoadTables() {
    if (auto t = LoadMetaTable<GoblinsTreasureConfig>()) {
        for (size_t i = 0; i < t->id.size(); ++i) {
            GoblinsTreasure row;
            row.id = t->id[i];
            row.name = MetaColumnAt(t->treasureName, i);
            row.imgIndex = MetaColumnAt(t->treasureImg, i);
            // Built from the image index, not the chest id: index 2 gives
            // "Goblins/Sprites/Store/Treasures/2_shadow".
            row.spritePath = "Goblins/Sprites/Store/Treasures/" + std::to_string(row.imgIndex) + "_shadow";
            row.minExpPoint = MetaColumnAt(t->minExpPoint, i);
            row.maxExpPoint = MetaColumnAt(t->maxExpPoint, i);
            row.cardCount = MetaColumnAt(t->cardCount, i);
            treasureList.push_back(row);
        }
    }
    if (auto t = LoadMetaTable<GoblinsGiftConfig>()) {
        for (size_t i = 0; i < t->giftId.size(); ++i) {
            GoblinsGift row;
            row.id = t->giftId[i];
            row.price = MetaColumnAt(t->price, i);
            row.giftType = MetaKindOf(MetaColumnAt(t->rewardType, i));
            row.count = MetaColumnAt(t->reweardParam, i);
            row.maxCount = MetaColumnAt(t->maxCount, i);
            row.cd = MetaColumnAt(t->adCD, i);
            giftList.push_back(row);
        }
    }
    if (auto t = LoadMetaTable<GoblinsBattlePassConfig>()) {
        for (size_t i = 0; i < t->level.size(); ++i) {
            GoblinsBattlePassMission row;
            row.level = t->level[i];
            row.reward_free = MetaPassReward(MetaColumnAt(t->type_free, i), MetaColumnAt(t->num_free, i),
                                             MetaColumnAt(t->param_free, i));
            row.reward_gold = MetaPassReward(MetaColumnAt(t->type_gold, i), MetaColumnAt(t->num_gold, i),
                                             MetaColumnAt(t->param_gold, i));
            row.UpgradeTask = MetaColumnAt(t->exp, i);
            battlePassMissionList.push_back(row);
        }
    }
    if (auto t = LoadMetaTable<GoblinsTurntableConfig>()) {
        for (size_t i = 0; i < t->id.size(); ++i) {
            GoblinsTurntable row;
            row.id = t->id[i];
            row.rewardType = MetaKindOf(MetaColumnAt(t->rewardType, i));
            row.rewardCount = MetaColumnAt(t->rewardCount, i);
            row.angle = MetaColumnAt(t->angle, i);
            row.weight = MetaColumnAt(t->weight, i);
            row.showEffect = MetaColumnAt(t->showEffect, i) == 1;
            turntableList.push_back(row);
        }
    }
    // Unlike the other tables, which are dropped once copied into rows, this one is held in a
    // member for as long as the instance needs it.
    cardTable_ = LoadMetaTable<GoblinsCard>();
    if (cardTable_) {
        for (size_t i = 0; i < cardTable_->gCard_id.size(); ++i) {
            GoblinsTindelInfo row;
            row.id = cardTable_->gCard_id[i];
            row.rare = MetaColumnAt(cardTable_->gCard_rarity, i);
            row.weight = MetaColumnAt(cardTable_->gCard_weight, i);
            row.maxLevel = MetaColumnAt(cardTable_->gCard_lv_limit, i);
            tindelInfoList.push_back(row);
        }
    }
}

// Null while there is no GameManager or it has no record, so callers test the result. Fetch it
// anew for each operation and do not store it: ActivityLogin can have the record reloaded when the
// player enters a new group.
std::shared_ptr<GoblinsSaveData> GoblinsExtManager::ActivityData() const {
    GameManager* root = GameManager::Instance();
    return root ? root->GetGoblinsSaveData() : nullptr;
}

// Marks the record as changed. Call it after the edit, and again after any later edit that must be
// kept.
void GoblinsExtManager::SaveData() {
    if (auto record = ActivityData()) record->SetDirty();
}

// The pointer leads into treasureList, so it holds only as long as that list is not changed. An
// unknown id is logged and gives null.
const GoblinsTreasure* GoblinsExtManager::GetTreasureById(int id) const {
    for (const GoblinsTreasure& row : treasureList)
        if (row.id == id) return &row;
    Fennick::LogMgr::LogError("宝箱不存在" + std::to_string(id));
    return nullptr;
}

const std::vector<GoblinsBattlePassMission>& GoblinsExtManager::GetBattlePassMissionList() {
    return battlePassMissionList;
}

// The index by level is built on the first call and not rebuilt, so the tables must be loaded
// before that. If two rows share a level, the first one wins, since emplace does not overwrite.
const GoblinsBattlePassMission* GoblinsExtManager::GetBattlePassMission(int level) {
    if (!_battlePassMissions) {
        _battlePassMissions.emplace();
        for (const GoblinsBattlePassMission& row : battlePassMissionList)
            _battlePassMissions->emplace(row.level, row);
    }
    auto it = _battlePassMissions->find(level);
    return it == _battlePassMissions->end() ? nullptr : &it->second;
}

// Without a record the points are dropped silently. The record is changed before the HUD is
// redrawn, so the redraw already shows the new total.
void GoblinsExtManager::AddExpPoint(int count, const std::string& /*method*/) {
    auto record = ActivityData();
    if (!record) return;
    record->expPointCount += count;
    SaveData();
    if (UI_Goblins_Game* hud = MetaOpenHud()) hud->RefreshAll();
}

// The balance may be spent to the last point: a cost of 50 passes with 50 held and leaves 0, while
// 51 is refused and changes nothing. The callback hears the outcome either way, after the record
// has been updated. The HUD is not redrawn here, which leaves that to the caller.
void GoblinsExtManager::CostExpPoint(double count, std::function<void(bool)> callback) {
    auto record = ActivityData();
    if (!record || count > record->expPointCount) {
        Fennick::LogMgr::LogError("经验点不足");
        if (callback) callback(false);
        return;
    }
    record->expPointCount -= count;
    SaveData();
    if (callback) callback(true);
}

// Tickets can be granted while the wheel is closed; the panel is told only if it is open and
// active.
void GoblinsExtManager::AddTicket(int count, const std::string& /*method*/) {
    auto record = ActivityData();
    if (!record) return;
    record->turntableCount += count;
    SaveData();
    if (auto* wheel = UIMgr::Find<UI_Goblins_TurntablePanel>(UI_Goblins_TurntablePanel::kUIName);
        wheel && wheel->gameObject()->activeInHierarchy())
        wheel->RefreshOnTicketCountChanged();
}

// The callback runs only after a spend. With no record or no ticket the player gets a notice and
// the callback is not called, so a caller must not wait for it to undo something.
void GoblinsExtManager::UseTurnTable(std::function<void()> callback, int costCount) {
    auto record = ActivityData();
    if (!record || record->turntableCount < 1) {
        TipManager::ShowNotification(LocalizationHelper::GetWord("转盘钥匙数量不足"), 2.5f);
        return;
    }
    record->turntableCount -= costCount;
    SaveData();
    SendGoblinsCounter("转转盘", "抽奖-转盘", 0);
    // The spend is followed by a save of the field in four modes, before the callback lets the
    // spin go on. HeldInstance may give null, in which case this save is skipped.
    if (GoblinsManager* field = GoblinsManager::HeldInstance()) {
        for (Op_SaveMode mode : {Op_SaveMode::SyncLevel, Op_SaveMode::SyncBenefit, Op_SaveMode::SyncOffline,
                                 Op_SaveMode::SyncOutscene})
            field->SaveData(mode, true);
    }
    if (callback) callback();
}

// Walks the running sum of weights and takes the first row whose sum exceeds r. With weights 10,
// 30 and 60, r from 0 to 9 gives row 0, 10 to 39 row 1, and 40 to 99 row 2. A row of weight 0 adds
// nothing to the sum and is passed over. Index 0 is also the answer for an r at or above the total
// and for an empty list, so check that there are rows before indexing.
int GoblinsExtManager::PickTurntableRow(const std::vector<GoblinsTurntable>& rows, int r) {
    int sum = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        sum += rows[i].weight;
        if (sum > r) return static_cast<int>(i);
    }
    return 0;
}

int GoblinsExtManager::GetTurnTableItemRandom() const {
    int total = 0;
    for (const GoblinsTurntable& row : turntableList) total += row.weight;
    // The total is excluded because r equal to it would match no row; a total of 0 skips the draw,
    // as there would be no range to draw from.
    const int r = total > 0 ? engine::Random::Range(0, total) : 0;  // top excluded
    return PickTurntableRow(turntableList, r);
}

// The gift panel is refreshed because BuyNormalGift takes keys before any other payment for the
// first chest kind.
void GoblinsExtManager::AddTreasureKey(int count, const std::string& /*method*/) {
    auto record = ActivityData();
    if (!record) return;
    record->treasureKey += count;
    SaveData();
    UI_Goblins_Store_GiftPanel::RefreshNormalGifts();
}

// Event currencies go to the saved record, while gold goes to the field and diamonds to the
// general reward path. The switch lists the kinds without a default, which lets the compiler warn
// when a new kind is not handled.
void GoblinsExtManager::GainReward(GoblinRewardType rewardType, int count, const std::string& method) {
    switch (rewardType) {
        case GoblinRewardType::TreasureKey:
            return AddTreasureKey(count, method);
        case GoblinRewardType::ExpPoint:
            return AddExpPoint(count, method);
        case GoblinRewardType::TurntableTicket:
            return AddTicket(count, method);
        case GoblinRewardType::Gold: {
            GoblinsManager* field = GoblinsManager::Instance();
            // The gold scales with the player's buildings: a count of 5 pays 300 times the current
            // allBuildingsProduct, so the same reward grows with progress.
            field->GianBenifits(field->allBuildingsProduct() * BigNumber(60.0 * count), true);
            return;
        }
        case GoblinRewardType::Diamond:
            // Through the journal, with the event's record as the caller left it (a ticket spent, a
            // gift counted) in the same commit: the diamonds are paid once across a lost reply or a kill.
            SaveData();
            RewardH::Gain(RewardConfig(GameRewardType::Diamond, count), method);
            return;
        case GoblinRewardType::Treasure1:
        case GoblinRewardType::Treasure2:
        case GoblinRewardType::Treasure3:
            return;  // a chest: the buyer opens it
    }
}

// Grants in list order, one by one; there is no rollback if a later entry does nothing.
void GoblinsExtManager::GainReward(const std::vector<std::pair<GoblinRewardType, int>>& rewards,
                                   const std::string& method) {
    for (const auto& [type, count] : rewards) GainReward(type, count, method);
}

// Prefab of the icon that ShowEffect sends flying. The chest kinds have none and give an empty
// string; ShowEffect leaves before asking for them.
std::string GoblinsExtManager::GetRewardItemPrefab(GoblinRewardType type) {
    switch (type) {
        case GoblinRewardType::TreasureKey:
            return "Prefabs/Item/goblins_treasureKey";
        case GoblinRewardType::ExpPoint:
            return "Prefabs/UI/Goblins/UIItem/ExpPoint";
        case GoblinRewardType::TurntableTicket:
            return "Prefabs/RewardItem/Key";
        case GoblinRewardType::Gold:
            return "Prefabs/RewardItem/Gold";
        case GoblinRewardType::Diamond:
            return "Prefabs/RewardItem/Diamond";
        default:
            return "";
    }
}

// Treasure keys and chests have no icon here and give null, so callers handle a missing sprite.
std::shared_ptr<engine::Sprite> GoblinsExtManager::GetTurntableIcon(GoblinRewardType type) {
    switch (type) {
        case GoblinRewardType::ExpPoint:
            return AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder("Goblins/Sprites/icon_potion");
        case GoblinRewardType::TurntableTicket:
            return AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder("Sprites/IMRewardIcon/Key");
        case GoblinRewardType::Gold:
            return AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder("Goblins/Sprites/goblins_coin");
        case GoblinRewardType::Diamond:
            return AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder("Sprites/IMRewardIcon/Diamond");
        default:
            return nullptr;
    }
}

// Differs from the turntable's icons only for tickets, which use the larger key picture.
std::shared_ptr<engine::Sprite> GoblinsExtManager::GetGiftIcon(GoblinRewardType type) {
    if (type == GoblinRewardType::TurntableTicket)
        return AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder("Sprites/IMRewardIcon/Key_big");
    return GetTurntableIcon(type);
}

// Purely visual: the reward must already have been granted by the time this runs. The sound plays
// even with the HUD closed. Whenever no flight can be shown, be it for the kind, a missing target
// or a missing GameManager, the HUD is refreshed at once so that its numbers still catch up.
void GoblinsExtManager::ShowEffect(engine::Vector3 startPos, engine::Transform* parent, GoblinRewardType type,
                                   int rewardCount) {
    SoundMgr::PlaySound("Coin", 1, false);
    UI_Goblins_Game* hud = MetaOpenHud();
    if (!hud) return;
    // The refresh may run after the flight, when the HUD could already be destroyed, so it holds a
    // Ref and tests it instead of keeping the raw pointer.
    engine::Ref<UI_Goblins_Game> held(hud);
    auto refresh = [held] {
        if (held) held->RefreshAll();
    };
    engine::Transform* target = nullptr;
    // Keys and tickets send one icon per unit won; for the other kinds the count can be large, so
    // a fixed 10 icons stand for it.
    int icons = 10;
    switch (type) {
        case GoblinRewardType::TreasureKey:
            target = hud->btnStore ? hud->btnStore->transform() : nullptr;
            icons = rewardCount;
            break;
        case GoblinRewardType::ExpPoint:
            target = hud->potionIcon.get();
            break;
        case GoblinRewardType::TurntableTicket:
            target = hud->btnTurntable ? hud->btnTurntable->transform() : nullptr;
            icons = rewardCount;
            break;
        case GoblinRewardType::Gold:
            target = hud->productIcon.get();
            break;
        case GoblinRewardType::Diamond:
            target = hud->scoreIcon.get();
            break;
        default:
            return refresh();
    }
    GameManager* root = GameManager::Instance();
    if (!root || !target) return refresh();
    root->ShowAwardEffect(startPos, target->position(), parent ? parent : hud->transform(),
                          GetRewardItemPrefab(type), 100, icons, refresh, 0.5f, true, false);
}

// Picks one of three payments in this order: held keys for the first chest kind, an ad for a price
// below 1, otherwise diamonds. Only the key path uses buyCount. The chest, if given, was rolled by
// the caller and is opened only once the payment has gone through.
void GoblinsExtManager::BuyNormalGift(const GoblinsGift& normalGift, std::function<void(bool)> callback,
                                      int buyCount, std::optional<GoblinsChestOpen> chest) {
    auto record = ActivityData();
    if (!record) {
        if (callback) callback(false);
        return;
    }
    // With no keys at all the purchase falls through to the ad or diamond payment; with some but
    // too few it ends here. Holding 3 keys, a request for 10 is refused and takes none.
    if (normalGift.giftType == GoblinRewardType::Treasure1 && record->treasureKey > 0) {
        // Never below zero: a caller asking for more keys than are held gets nothing.
        if (record->treasureKey < buyCount) {
            if (callback) callback(false);
            return;
        }
        record->treasureKey -= buyCount;
        if (chest) OpenChest(*chest);
        SaveData();
        if (callback) callback(true);
        UI_Goblins_Store_GiftPanel::RefreshNormalGifts();
        return;
    }
    // Copied because the ad's callback runs later, when the caller's reference may no longer be
    // valid.
    const GoblinsGift gift = normalGift;
    if (gift.price < 1) {
        ADHelper::showReward(
            kGiftAdPosition,
            ADHelper::AdFinish2([this, gift, chest, callback](bool rewarded, bool withoutAd) {
                if (rewarded) {
                    // The record is fetched again, since the one tested on entry may have been
                    // replaced while the ad was running.
                    if (auto held = ActivityData()) {
                        GiftSave& save = held->giftBuyTimeDict[gift.id];
                        // Counted before the grant, because a diamond grant commits the record as
                        // it stands at that moment. The lookup by id creates the entry on the
                        // first purchase.
                        save.buyCount += 1;
                        save.buyTime = withoutAd ? engine::DateTime::MinValue : NetTime::Now();
                        GainReward({{gift.giftType, gift.count}}, gift.id);
                        if (chest) OpenChest(*chest);
                        SaveData();
                        UI_Goblins_Store_GiftPanel::RefreshNormalGifts();
                    }
                }
                if (callback) callback(rewarded);
            }),
            "", 0);
        return;
    }
    // The diamonds and the grant go through the journal: its action grants on the server's yes.
    nlohmann::ordered_json body;
    body["modifyMap"] =
        engine::json::Write(GlobalMgr::ModifyMap{{UserInfoType::Diamond, gift.price, UpdateMode::Consume}});
    body["getType"] = gift.id;
    // All that the handler needs travels with the entry: the price, kind and count as they were at
    // purchase, and the rolled chest. The grant therefore does not depend on this call's memory or
    // on a new roll.
    nlohmann::ordered_json part = {{"id", gift.id},
                                   {"price", gift.price},
                                   {"giftType", static_cast<int>(gift.giftType)},
                                   {"count", gift.count},
                                   {"chest", chest ? engine::json::Write(*chest) : nlohmann::ordered_json()}};
    ChangeJournal::Instance()->Submit(ApiService::UpdateUserInfo, std::move(body), kDiamondGiftAction,
                                      std::move(part), [callback](bool made, const HttpEnvelope&) {
                                          if (callback) callback(made);
                                          UI_Goblins_Store_GiftPanel::RefreshNormalGifts();
                                      });
}

// Only draws; nothing is granted until OpenChest receives the result. That lets a roll be stored
// with a purchase and granted later exactly as drawn.
GoblinsChestOpen GoblinsExtManager::RollChest(const GoblinsTreasure& chest, int multOpen) const {
    GoblinsChestOpen open;
    open.name = chest.name;
    open.cards = GetCardsRandom(multOpen * chest.cardCount);
    // Experience is rolled once and multiplied, unlike the cards, which are drawn for the whole
    // number: with a range of 10 to 20 and three openings, a roll of 14 gives 42, and 57 is the
    // most possible.
    open.exp = engine::Random::Range(chest.minExpPoint, chest.maxExpPoint) * multOpen;  // top excluded
    return open;
}

// Grants the roll as it is and takes no payment, so it must be called exactly once per paid
// opening.
void GoblinsExtManager::OpenChest(const GoblinsChestOpen& open) {
    SendGoblinsCounter("开启" + open.name, "", 0);
    AddTindelCard(open.cards);
    AddExpPoint(open.exp, "treasure");
}

// Tests the unlocked level and earlier claims only. Whether the gold pass is owned is a separate
// question, which CheckBPReward asks before the gold track.
bool GoblinsExtManager::CanClaimBPReward(int level, BattlePassType type) const {
    auto record = ActivityData();
    if (!record || record->unlockBPLevel < level) return false;
    return !HasClaimBOReward(level, type);
}

// False also when there is no record, so false alone does not mean the reward can be claimed;
// CanClaimBPReward tests the record first.
bool GoblinsExtManager::HasClaimBOReward(int level, BattlePassType type) const {
    auto record = ActivityData();
    if (!record) return false;
    const std::vector<int>& list =
        type == BattlePassType::Gold ? record->bpGoldRewardList : record->bpRewardList;
    return std::find(list.begin(), list.end(), level) != list.end();
}

// Notes the claim and returns true the first time for a level and track, false on a repeat. It
// does not hand out the reward itself; the result tells the caller whether the claim was new.
bool GoblinsExtManager::ClaimBPReward(int level, BattlePassType type) {
    auto record = ActivityData();
    if (!record || HasClaimBOReward(level, type)) return false;
    (type == BattlePassType::Gold ? record->bpGoldRewardList : record->bpRewardList).push_back(level);
    SaveData();
    SendGoblinsCounter(type == BattlePassType::Gold ? "领取黄金征战令奖励" : "领取普通征战令奖励",
                       std::to_string(level), 0);
    return true;
}

// Levels count from 1 and the unlocked one is included. Stops at the first reward waiting on
// either track, the gold one counting only with the gold pass.
bool GoblinsExtManager::CheckBPReward() const {
    auto record = ActivityData();
    if (!record) return false;
    for (int level = 1; level <= record->unlockBPLevel; ++level) {
        if (CanClaimBPReward(level, BattlePassType::Free)) return true;
        if (record->isGoldBP && CanClaimBPReward(level, BattlePassType::Gold)) return true;
    }
    return false;
}

// Takes the last row whose threshold the score has reached, so the rows must be in rising order.
// With thresholds 0, 100 and 300 for levels 1 to 3, a score of 150 gives level 2. Coming from
// level 1 this sets hasUnlockLevel; a second call at the same score clears it again, so read the
// flag after the call that raised it.
void GoblinsExtManager::CheckBattlePassUnlock() {
    auto record = ActivityData();
    if (!record) return;
    // Compares a level with a number of rows, which relies on levels being numbered 1 to N without
    // gaps.
    if (record->unlockBPLevel >= static_cast<int>(battlePassMissionList.size())) return;
    const double score = GetGoblinsScore();
    int level = 0;
    for (const GoblinsBattlePassMission& row : battlePassMissionList)
        if (static_cast<double>(row.UpgradeTask) <= score) level = row.level;
    record->hasUnlockLevel = record->unlockBPLevel < level;
    record->unlockBPLevel = level;
}

// The score is 0 until a login has succeeded.
double GoblinsExtManager::GetGoblinsScore() const {
    return PlayerInfo ? PlayerInfo->GetGoblinsScore() : 0;
}

// A failed login passes nullopt and leaves PlayerInfo as it was. A refresh updates PlayerInfo
// alone, with no group change, record reload or tracking.
void GoblinsExtManager::ActivityLogin(const std::string& activityID,
                                      std::function<void(std::optional<IMActivityPlayerInfo>)> callback,
                                      const std::optional<std::map<std::string, std::string>>& extra,
                                      bool refresh) {
    std::string extraText;
    nlohmann::ordered_json body = IMActivityManager::LoginBody(activityID, extra, extraText);
    MonoExtension::Post<IMActivityPlayerInfo>(
        HttpUtils::RunnerOf(nullptr), ApiService::LoginIMActivity, std::move(body),
        [this, activityID, extraText, callback, refresh](const ResponseBody<IMActivityPlayerInfo>& r) {
            if (!r.IsSuccess()) {
                if (callback) callback(std::nullopt);
                return;
            }
            const IMActivityPlayerInfo info = r.data;
            PlayerInfo = info;
            if (!refresh) {
                groupID = info.groupId;
                // Reloaded ahead of the callback, so that the caller already works on the record
                // belonging to the new group.
                if (info.newGroup) {
                    if (GameManager* game = GameManager::Instance()) game->ReloadGoblinsSaveData();
                }
                CounterHelper::Track("activityLogin", {{"activityId", activityID},
                                                       {"extra", extraText},
                                                       {"groupId", info.groupId},
                                                       {"rank", info.rank},
                                                       {"newGroup", info.newGroup}});
                // The callback goes first and the save is pushed after it; the return keeps the
                // callback at the end from running a second time.
                if (info.newGroup) {
                    if (callback) callback(info);
                    if (AccountManager* account = AccountManager::Instance())
                        account->PushSaveData(true, nullptr, kNewGroupPushReason);
                    return;
                }
            }
            if (callback) callback(info);
        },
        true, true, true);
}

void GoblinsExtManager::SubmitActivityResult(const std::string& activityId, int score,
                                             std::function<void(bool)> callback) {
    IMActivityManager::SubmitIMActivityResult(activityId, {{"result", score}}, std::move(callback));
}

void GoblinsExtManager::LoadRankList(const std::string& activityId,
                                     std::function<void(const IMRankBody&)> callback) {
    IMActivityManager::LoadIMRankList(activityId, std::move(callback));
}

// Does nothing once the bands are loaded or while a request is under way, so it can be called
// repeatedly. A failure clears the loading mark and leaves the bands unset, which lets the next
// call try again.
void GoblinsExtManager::LoadRankRewardList(const std::string& activityId) {
    if (_rankConfigs || rankRewardLoading_) return;
    rankRewardLoading_ = true;
    MonoExtension::Get<IMRankRewardBody>(
        HttpUtils::RunnerOf(nullptr), ApiService::LoadIMRankReward, {{"activityId", activityId}},
        [this](const ResponseBody<IMRankRewardBody>& r) {
            rankRewardLoading_ = false;
            if (!r.IsSuccess()) {
                rankRewardFailed_ = true;
                return;
            }
            _rankConfigs.emplace();
            for (const IMRankRewardInfo& band : r.data.rewards)
                _rankConfigs->emplace_back(band.rank, band.getRewardConfig());
        },
        false, true, false);
}

// Reading the failure also clears it, so one failed load is reported to one caller only.
bool GoblinsExtManager::TakeRankRewardLoadFailure() {
    return std::exchange(rankRewardFailed_, false);
}

// nullopt means the bands are not loaded yet; an empty list means they are but the rank earns
// nothing. Without an exact match the first band at or above the rank applies: with bands 1, 2, 3,
// 10 and 50, rank 7 takes band 10, and rank 60 gets none. This needs the bands in rising order.
std::optional<std::vector<RewardConfig>> GoblinsExtManager::GetRankRewardConfig(int rank) const {
    if (!_rankConfigs) return std::nullopt;
    std::vector<RewardConfig> out;
    auto exact = std::find_if(_rankConfigs->begin(), _rankConfigs->end(),
                              [rank](const auto& band) { return band.first == rank; });
    if (exact == _rankConfigs->end())
        exact = std::find_if(_rankConfigs->begin(), _rankConfigs->end(),
                             [rank](const auto& band) { return band.first >= rank; });
    if (exact != _rankConfigs->end()) out = exact->second;
    // The frame is looked up on each call, as ownership can change, and is added to the copy in
    // out so that the cached bands stay untouched.
    if (rank == 1)
        if (std::optional<RewardConfig> frame = IMActivityManager::FirstUnownedFrame(kFrameGroup))
            out.push_back(*frame);
    return out;
}

void GoblinsExtManager::CheckRankReward(const std::string& activityId,
                                        std::function<void(std::optional<IMRewardState>)> callback) {
    IMActivityManager::CheckIMRankReward(activityId, std::move(callback));
}

void GoblinsExtManager::ReceiveRankReward(const std::string& activityId, std::function<void(bool)> callback,
                                          const std::string& action, nlohmann::ordered_json part) {
    IMActivityManager::ReceiveIMRankReward(activityId, std::move(callback), action, std::move(part));
}

// Works without a record too, reporting no battle pass then. The arena id is the group from the
// last full login, so events sent before it carry the initial value.
void GoblinsExtManager::SendGoblinsCounter(const std::string& type, const std::string& pro, int value) {
    auto record = ActivityData();
    CounterHelper::Track("activityEmpires", {{"arenaID", groupID},
                                             {"beType", type},
                                             {"bePro", pro},
                                             {"bePro1", value},
                                             {"ifHaveBattlePass", record && record->isGoldBP}});
}

// Sends the time gathered since the last report and resets it, so that no stretch is counted
// twice. Less than 1 is not sent but stays in the record and adds up for the next call.
void GoblinsExtManager::SendPlayTimeCounter() {
    auto record = ActivityData();
    if (!record || record->playTime < 1) return;
    CounterHelper::Track(
        "activityEmpires",
        {{"arenaID", groupID}, {"ifHaveBattlePass", record->isGoldBP}, {"actTime", record->playTime}});
    record->playTime = 0;
    SaveData();
}
