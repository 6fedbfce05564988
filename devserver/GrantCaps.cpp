#include "devserver/GrantCaps.h"

#include <algorithm>
#include <array>

namespace devserver {
namespace {

struct Row {
    std::string_view label;
    int type;  ///< an entry type (LedgerApi's), or GrantCaps::kAnyType
    std::int64_t perDay;
};

constexpr int kAny = GrantCaps::kAnyType;
constexpr std::string_view kDefault = GrantCaps::kDefaultLabel;

// Entry types: 1 diamonds, 2 expedition points, 3 arena points, 4 giant points, 5 diamond bags,
// 6 research, 7 revolutions, 8 daily-mission claims, 9 expedition wins, 10 ad tickets, 11 single
// draws, 12 sign-ins, 13/14 buckets, 18 iron blocks by ad, 20-24 prop and draw tickets, 25 relics.
// Types no row names (the day's iron-block allowance, the coin blocks) are the server's own.
constexpr auto kCapRows = std::to_array<Row>({
    // Labels without rows of their own, together.
    {kDefault, kAny, 6000},
    {kDefault, 1, 5000},
    {kDefault, 2, 1000},
    {kDefault, 3, 1000},
    {kDefault, 4, 1000},
    {kDefault, 10, 10},
    {kDefault, 13, 10},
    {kDefault, 14, 10},
    {kDefault, 20, 10},
    {kDefault, 21, 10},
    {kDefault, 22, 10},
    {kDefault, 23, 10},
    {kDefault, 24, 10},
    {kDefault, 25, 100},
    // The ledger's own operations.
    {"签到", 12, 1},  // one sign-in a day, with the day's reward
    {"签到", 1, 1000},
    {"签到", 4, 5000},
    {"签到", 10, 5},
    {"签到", 23, 5},
    {"签到", 24, 5},
    // The sign-in's last claim: an owned card paid in giant points, 40 at most (a max-level-6 card).
    {"获取伟人_签到", 4, 40},
    // The battle pass: its claims are credited by the pass server itself, but a card owned already
    // turns into giant points (40 at most each) under the claim's label; 6 cards on each pass.
    {"征战令奖励获取", 4, 240},
    {"获取伟人_征战令奖励获取", 4, 240},
    // The old-style pass's one settlement, granted by the client: the old reward table's diamonds
    // and its cards' giant points.
    {"旧征战令结算奖励", 1, 840},
    {"旧征战令结算奖励", 4, 240},
    // The wheel: its largest prize of each kind (any epoch) on every spin of the day (6).
    {"转盘获取", 1, 300},
    {"转盘获取", 4, 168},
    {"钻石获取_每日任务获取", 8, 20},
    {"钻石获取_每日任务获取", 1, 2000},
    {"钻石获取_钻石袋获取", 1, 10000},
    {"获得钻石袋", 5, 100},
    {"单抽卡", 11, 200},  // also the day's free draws of the draw page
    {"单抽卡", 4, 20000},
    {"研究", 6, 100000},
    {"普通变革", 7, 1000},
    {"超级变革", 7, 1000},
    {"超级变革", 4, 100000},
    {"获取远征点_远征胜利", 9, 200},
    {"获取远征点_远征胜利", 2, 100000},
    {"获取远征点_宝箱领取", 2, 100000},
    {"获取远征点_宝箱领取", 1, 2000},
    // The giant points that the expedition shop's purchases grant beside their price.
    {"消耗远征点_商店", 4, 50000},
    // The giant points that surplus super cards turn into (its own path, no label).
    {"SuperCard/ConvertGiantPoint", 4, 100000},
    // Battle rewards: the win panel's diamonds and the giant points of a win, by battle mode.
    {"钻石获取_关卡", 1, 3000},
    {"战斗胜利 PVE", 4, 20000},
    {"战斗胜利 PVP", 4, 20000},
    {"战斗胜利 PVP", 3, 1000},  // an arena win's card extra, sent with its giant points in one change
    {"战斗胜利 WORLDBOSS", 4, 20000},
    {"战斗胜利 CRUSADE", 4, 20000},
    {"战斗胜利 LINKAGE", 4, 20000},
    {"战斗胜利 FRIENDBATTLE", 4, 20000},
    // The weekly boss's battle rewards: four battles a day (the day's ticket and three by video),
    // each paying at most one of the largest giant-point reward of every stage (1+2+5+5+10+20+20).
    {"Boss活动奖励", 4, 252},
    {"战斗胜利 PLACRSOLDIER", 4, 20000},
    // The arena's card extra per reported win: some fifty fights a day at an extra of 20.
    {"战斗胜利额外获得", 3, 1000},
    // The campaign map's diamond mines: the 759 of all levels in one day, a card bonus doubling them.
    {"钻石获取_地图钻石矿", 1, 1600},
    // The farm's diamond carrots: one harvest per 30-minute shared cool-down, 48 a day, of 20 and
    // a card bonus of up to 5.
    {"钻石获取_钻石萝卜", 1, 1200},
    // Watering a coin carrot spends diamonds or a bucket only.
    {"钻石消耗_浇灌", kAny, 0},
    {"消耗金色水桶_浇灌", kAny, 0},
    {"消耗普通水桶_浇灌", kAny, 0},
    // Cards that split into giant points (the draw's finish, the event draw).
    {"伟人点获取_伟人卡转换", 4, 50000},
    // A like on each of the three leaderboards a day, 10 giant points each.
    {"伟人点获取_排行榜点赞", kAny, 0},  // a like's giant points are booked by the like itself
    // The mini-game's one-time card award, as giant points when the card is owned: at most a
    // duplicate of the dearest giant.
    {"伟人点获取_吞噬神龙", 4, 40},
    // Rewards of the design tables: the epoch's and the archaeology missions'.
    {"时代进化", 1, 1000},
    {"时代进化", 4, 10000},
    {"考古任务奖励", 1, 1000},
    {"考古任务奖励", 4, 10000},
    {"考古任务奖励", 25, 1000},
    // The host rewards: the club's join award once, its daily award, the invitation steps.
    {"GameClub_Join", 1, 80},
    {"GameClub_DZPL", 1, 20},
    {"InviteFriend", 1, 3300},
    // The sidebar's awards (once and daily) and the shortcut's, which is granted under this label.
    {"Sidebar", 1, 200},
    // A meal a day each: its diamonds and the largest card bonus (15), doubled by the largest
    // multiplier card; coins and iron stay with the client.
    {"ADFinish_Breakfast", 1, 50},
    {"ADFinish_Dinner", 1, 50},
    // The one-time reward of an account binding.
    {"账号绑定获取", 1, 100},
    // Tickets earned by video: the ticket cap of 10, its card bonus and the day's ad-free gifts.
    {"获得广告券", 10, 20},
    // The ad-free gift's tickets (2; its coins stay with the client) times at most 3 gifts a day.
    {"FreeAdGift", 10, 6},
    // The small monthly card's daily diamonds: one claim a day.
    {"小月卡领取", 1, 200},
    // Free and ad packs taken in the shop: their rows are coins, which the client keeps itself.
    {"每日免费礼包", kAny, 0},
    {"每日广告礼包", 1, 20},  // the daily ad pack: its diamonds once a day; its coins stay with the client
    {"链式礼包Ⅰ", kAny, 0},
    // Mail attachments and gift codes: their services book the server-kept kinds themselves, so
    // these labels grant nothing here.
    {"邮件奖励获取", kAny, 0},
    {"兑换码奖励", kAny, 0},
    // Friends and mentors: every friend and teacher mission once (each can be claimed once ever),
    // and the teacher's epoch rewards 1 to 5 for the limit of 5 disciples, a card among them
    // paid as at most 40 giant points when owned already.
    {"好友奖励获取", 1, 200},
    {"好友奖励获取", 4, 20},
    {"师徒奖励获取", 1, 400},
    {"师徒奖励获取", 4, 30},
    {"师徒奖励", 1, 1500},
    {"师徒奖励", 4, 950},
    // Spends only, and grants of kinds the client keeps itself.
    {"看广告获取不足的铁块", kAny, 0},
    {"广告获取兵种升级铁块", kAny, 0},
    {"消耗伟人点_升星", kAny, 0},
    {"enemyDead", kAny, 0},  // a Goblins kill's draw: only the event's own kinds, kept in its record
    {"道具抽卡", kAny, 0},
    {"高级道具自选", kAny, 0},
    {"低级道具自选", kAny, 0},
    {"主线任务", kAny, 0},  // the clue reward: coins
    {"神的祝福", kAny, 0},  // the blessing's claims: its own route credits the server's kinds
    // The IM turntable's diamond prize, granted by the client: the largest (40) at the five-fold
    // multiplier, doubled by the wheel pack, for the ten keys a day brings (the ad gifts' 6, missions).
    {"IMTurntalbe", 1, 4000},
    // The IM event pass's claims, free and gold: every diamond cell (800) and two cards' points.
    {"IM征战令获取", 1, 800},
    {"IM征战令获取", 4, 80},
    // The Goblins settlement's fund-pass rewards: at most the pass's whole diamond sum (free 20 ×
    // 20, gold 10 × 50); iron is the client's. Its normal gifts bought with diamonds only spend.
    {"哥布林活动结算基金奖励", 1, 900},
    {"帝国时代活动结算奖励", kAny, 0},  // the rank reward: the event server credits it
    // The IM settlement's fund-pass rewards: at most the authored pass's whole diamond sum (free 50
    // + 80 + 100 + 120, gold 150 + 300); its cards are the client's.
    {"发展活动结算基金奖励", 1, 800},
    {"发展活动结算奖励", kAny, 0},  // the rank reward: the event server credits it
    // A settlement's giant cards come under their own labels: an owned one turns into giant
    // points, 40 at most (a max-level-6 card), on six cards at most of a rank's or a pass's list.
    {"获取伟人_帝国时代活动结算奖励", 4, 240},
    {"获取伟人_哥布林活动结算基金奖励", 4, 240},
    {"获取伟人_发展活动结算奖励", 4, 240},
    {"获取伟人_发展活动结算基金奖励", 4, 240},
    // The Goblins store's fund-pass claims: the same whole diamond sum of the pass.
    {"帝国时代征战令获取", 1, 900},
    // The Goblins turntable: its one diamond slot (10) at the five-fold stake and doubled, on
    // five such prizes a day; its other kinds are the event's own.
    {"GoblinTurntalbe", 1, 500},
    {"goblins.gift.treasure", kAny, 0},
    {"goblins.gift.diamond", kAny, 0},
    {"goblins.gift.ticket", kAny, 0},
    // The first-charge gift: one day's rewards a server day, the largest day's rows.
    {"FirstCharge", 1, 200},
    {"FirstCharge", 4, 100},
    // The arena: a ticket bought with diamonds that the server then did not grant is paid back
    // (three tickets a day at 50), the store's purchases (its giant-point rows pay at most fifty
    // buys a day of the larger row's 120; giants and props are the client's own), the season's
    // first-place frame (the client's own).
    {"获取道具_竞技场门票", kAny, 0},
    {"竞技场门票退还", 1, 150},
    {"消耗竞技场点_换购伟人", kAny, 0},
    {"消耗竞技场点_购买伟人点", 4, 6000},
    {"消耗竞技场点_购买伟Tindel升级道具", kAny, 0},
    {"竞技场奖励", kAny, 0},
    // The top-up rewards' owned giants chosen in a tier, paid as their duplicate value (a few a day).
    {"累计充值获取", 4, 160},
    // The seasonal passes' levels: every diamond of each table, both tracks (the rest stays with
    // the client). Their level purchases are spends.
    {"FestivalBP", 1, 610},
    {"HalloweenBP", 1, 610},
    // The crossover stage rewards: the four stages' sums of each kind, once per event.
    {"联动获得钻石", 1, 300},
    {"联动获得伟人点", 4, 50},
    // Stage 2's giant, when already owned, is paid as its duplicate value (a top-rarity giant's 40).
    {"联动获得伟人", 4, 40},
    {"联动获得远征点", 2, 100},
    {"联动获得竞技场点", 3, 100},
});

const Row* FindRow(std::string_view label, int type) {
    for (const Row& row : kCapRows)
        if (row.label == label && row.type == type) return &row;
    return nullptr;
}

}  // namespace

std::string_view GrantCaps::Bucket(std::string_view label) {
    for (const Row& row : kCapRows)
        if (row.label == label) return row.label;
    return kDefaultLabel;
}

std::int64_t GrantCaps::Cap(std::string_view bucket, int type) {
    const Row* row = type == kAnyType ? nullptr : FindRow(bucket, type);
    return row ? row->perDay : 0;
}

std::optional<std::int64_t> GrantCaps::TotalCap(std::string_view bucket) {
    if (const Row* row = FindRow(bucket, kAnyType)) return row->perDay;
    return std::nullopt;
}

std::int64_t GrantCaps::DailyMaximum(int type) {
    std::int64_t sum = 0;
    for (const Row& row : kCapRows)
        if (row.type == type) sum += std::min(row.perDay, TotalCap(row.label).value_or(row.perDay));
    return sum;
}

}  // namespace devserver
