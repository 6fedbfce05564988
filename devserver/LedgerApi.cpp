/*
 * Keeps two JSON records per account: the ledger of balances, and the current day's sums of what
 * each label added and spent. Client changes, the super-card conversion, spends and server credits
 * all end in Apply, which loads the ledger, tries the entries on a copy and writes only after the
 * checks have passed. No timer resets the daily values: Load compares the stored day with today
 * and starts them afresh, so a caller has to begin with Load. The arena ticket counter links three
 * steps: LabelRule raises it on a payment, and a refund or TakeArenaTicketPayment lowers it.
 */
#include "devserver/LedgerApi.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/GrantCaps.h"
#include "devserver/PurchaseApi.h"
#include "devserver/ServerDay.h"

namespace devserver {
namespace {

using nlohmann::ordered_json;

// Keys of the two records in the account's data. They are separate so that an unlabelled change
// rewrites the ledger alone.
constexpr const char* kLedger = "ledger";
constexpr const char* kGranted = "granted";  ///< the day's grants and spends per label, beside the ledger
constexpr std::string_view kConvertLabel = "SuperCard/ConvertGiantPoint";
// The values of `mode` in a request's entry; ReadEntries refuses other values, so code after it
// may treat "not kGain" as a spend.
constexpr int kGain = 1;
constexpr int kConsume = 2;

// Entry types the client may send (16 and 17 do not exist).
bool KnownType(int type) {
    return (type >= 1 && type <= 15) || (type >= 18 && type <= 25);
}

// One account's kept values: by entry type, plus the sign-ins of the current day (type 12 counts
// both) and the day the daily values belong to.
struct Ledger {
    // Balances and counters by entry type. The total of sign-ins is kept here under type 12, while
    // dailySignIn holds the part that restarts each day.
    std::map<int, std::int64_t> kept;
    std::int64_t dailySignIn = 0;
    // -1 matches no stored day yet, so a new account takes the day-turn branch of Load and gets
    // its iron-block allowance there.
    std::int64_t day = -1;
    bool superCardsConverted = false;   ///< the old super cards have been paid once
    std::int64_t arenaTicketsPaid = 0;  ///< arena tickets paid in diamonds and not yet granted or refunded

    // Looks up without inserting: a type that was never changed reads as 0 and stays out of the
    // saved record.
    std::int64_t Get(int t) const {
        auto it = kept.find(t);
        return it == kept.end() ? 0 : it->second;
    }
};

// The stored ledger, with its daily values started afresh when the day has turned.
Ledger Load(ApiContext& ctx) {
    Ledger ledger;
    // An account without a record, or with text that does not parse to an object, goes on with the
    // defaults of Ledger; parse is told not to throw and returns a discarded value instead.
    if (auto text = ctx.db.GetData(ctx.account, kLedger)) {
        auto doc = ordered_json::parse(*text, nullptr, false);
        if (doc.is_object()) {
            // The named copy has to outlive the loop, because items() only refers to the object it
            // walks. JSON keys are text, so entry type 12 is stored as "12" and turned back into a
            // number here.
            const ordered_json kept = doc.value("kept", ordered_json::object());
            for (const auto& [key, value] : kept.items())
                if (value.is_number_integer()) ledger.kept[std::stoi(key)] = value.get<std::int64_t>();
            ledger.dailySignIn = doc.value("dailySignIn", std::int64_t{0});
            ledger.day = doc.value("day", std::int64_t{-1});
            ledger.superCardsConverted = doc.value("superCardsConverted", false);
            // Held at 0 or more, since LabelRule and TakeArenaTicketPayment compare this count
            // with the tickets asked for.
            ledger.arenaTicketsPaid =
                std::max<std::int64_t>(0, doc.value("arenaTicketsPaid", std::int64_t{0}));
        }
    }
    std::int64_t today = ServerDay::Of(ctx.now);
    // Only the single draws, the iron-block allowance and the day's sign-ins restart. The
    // balances, the sign-in total, the conversion flag and unused ticket payments carry over. The
    // iron-block count runs downwards, from 5, where the other two count up from 0.
    if (ledger.day != today) {
        ledger.day = today;
        ledger.kept[EntryType::SingleDraw] = 0;
        ledger.kept[EntryType::IronBlockCount] = LedgerApi::IronBlocksPerDay;
        ledger.dailySignIn = 0;
    }
    // The fresh start exists only in memory until a caller saves it; loading again before that
    // gives the same result.
    return ledger;
}

// Writes the whole record, so a field added to Ledger needs a line here and one in Load, or it
// falls back to its default on the next request.
void Save(ApiContext& ctx, const Ledger& ledger) {
    ordered_json kept = ordered_json::object();
    for (const auto& [t, value] : ledger.kept) kept[std::to_string(t)] = value;
    ordered_json doc = {{"kept", kept},
                        {"dailySignIn", ledger.dailySignIn},
                        {"day", ledger.day},
                        {"superCardsConverted", ledger.superCardsConverted},
                        {"arenaTicketsPaid", ledger.arenaTicketsPaid}};
    ctx.db.PutData(ctx.account, kLedger, doc.dump());
}

// One change of one kept value: num is the size of the change and mode its direction, so num is
// not negative.
struct Entry {
    int type = 0;
    std::int64_t num = 0;
    int mode = 0;
};

// An integer member that fits 32 bits, else nullopt. A fraction or a float such as 2.0 is refused
// too, and the range test comes before the cast so that a large number is not cut down to a
// different one.
std::optional<int> IntOf(const ordered_json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    std::int64_t v = it->get<std::int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int>(v);
}

// The entries of a change, or why they are malformed.
std::optional<std::vector<Entry>> ReadEntries(const ordered_json& data, std::string& why) {
    // find answers end() on a body that is no object as well, so that case also ends in "modifyMap
    // missing".
    auto list = data.find("modifyMap");
    if (list == data.end() || !list->is_array()) {
        why = "modifyMap missing";
        return std::nullopt;
    }
    std::vector<Entry> entries;
    for (const ordered_json& item : *list) {
        if (!item.is_object()) {
            why = "an entry is no object";
            return std::nullopt;
        }
        auto t = IntOf(item, "type");
        auto n = IntOf(item, "num");
        auto m = IntOf(item, "mode");
        // A negative num is refused because the mode alone gives the direction: a spend of -50
        // would otherwise add 50. A num of 0 is accepted and leaves the balance as it is.
        if (!t || !n || !m || !KnownType(*t) || (*m != kGain && *m != kConsume) || *n < 0) {
            why = "an entry is malformed";
            return std::nullopt;
        }
        entries.push_back({*t, *n, *m});
    }
    return entries;
}

using LabelSums = std::map<std::string, std::map<int, std::int64_t>>;  ///< label -> type -> sum

// What each label has added today (by its cap bucket) and taken (by the label itself), per entry
// type: kept beside the ledger, so the day's books say why each spend was made.
struct Granted {
    LabelSums added;
    LabelSums spent;
    // The server day the sums belong to; LoadGranted drops the stored sums when it differs from
    // today.
    std::int64_t day = -1;
};

// Reads one of the two nested maps back, skipping parts that do not have the expected shape. It is
// the counterpart of WriteSums.
void ReadSums(const ordered_json& doc, const char* key, LabelSums& sums) {
    const ordered_json byLabel = doc.value(key, ordered_json::object());
    if (!byLabel.is_object()) return;
    for (const auto& [label, byType] : byLabel.items()) {
        if (!byType.is_object()) continue;
        for (const auto& [t, sum] : byType.items())
            if (sum.is_number_integer()) sums[label][std::stoi(t)] = sum.get<std::int64_t>();
    }
}

// Nests label, then entry type as text, then sum: 50 diamonds under label "x" become {"x": {"1":
// 50}}. A label without sums leaves no trace, so the empty bucket that Apply may create by looking
// it up is not stored.
ordered_json WriteSums(const LabelSums& sums) {
    ordered_json byLabel = ordered_json::object();
    for (const auto& [label, byType] : sums)
        for (const auto& [t, sum] : byType) byLabel[label][std::to_string(t)] = sum;
    return byLabel;
}

// The day is set before anything is read, so each early return gives empty books that already
// carry today's date. The previous day's record stays stored until SaveGranted replaces it.
Granted LoadGranted(ApiContext& ctx) {
    Granted granted;
    granted.day = ServerDay::Of(ctx.now);
    auto text = ctx.db.GetData(ctx.account, kGranted);
    if (!text) return granted;
    auto doc = ordered_json::parse(*text, nullptr, false);
    if (!doc.is_object() || doc.value("day", std::int64_t{-1}) != granted.day) return granted;  // a new day
    ReadSums(doc, "added", granted.added);
    ReadSums(doc, "spent", granted.spent);
    return granted;
}

void SaveGranted(ApiContext& ctx, const Granted& granted) {
    ctx.db.PutData(
        ctx.account, kGranted,
        ordered_json{
            {"day", granted.day}, {"added", WriteSums(granted.added)}, {"spent", WriteSums(granted.spent)}}
            .dump());
}

// The rules of the labels whose grants stand on something the server keeps: the small monthly
// card's daily diamonds need a card whose time runs, and an arena ticket's refund needs a ticket
// payment that no ticket used (each payment buys one ticket or one refund, never both).
std::optional<ApiReply> LabelRule(ApiContext& ctx, const std::vector<Entry>& entries, std::string_view label,
                                  Ledger& next) {
    // Sums the diamonds over the whole list, since a change may hold several diamond entries.
    // Changes to `next` here are still on Apply's copy and are lost when a refusal follows.
    std::int64_t diamondsIn = 0, diamondsOut = 0;
    for (const Entry& e : entries)
        if (e.type == EntryType::Diamond) (e.mode == kGain ? diamondsIn : diamondsOut) += e.num;
    if (label == LedgerApi::kMonthCardLabel && diamondsIn > 0 && !PurchaseApi::HoldsPrivilegeCard(ctx))
        return ApiReply::Fail(Code::Refused, "no monthly card runs");
    // Rounds down, so only full prices count as payments: at 50 a ticket, 120 diamonds record 2
    // and 49 record none.
    if (label == LedgerApi::kArenaTicketPayLabel)
        next.arenaTicketsPaid += diamondsOut / LedgerApi::kArenaTicketPrice;
    if (label == LedgerApi::kArenaTicketRefundLabel && diamondsIn > 0) {
        // Rounds up, so a refund cannot bring more diamonds than its payments cover: 50 diamonds
        // use (50 + 49) / 50 = 1 payment, 51 use (51 + 49) / 50 = 2.
        const std::int64_t tickets =
            (diamondsIn + LedgerApi::kArenaTicketPrice - 1) / LedgerApi::kArenaTicketPrice;
        if (next.arenaTicketsPaid < tickets) return ApiReply::Fail(Code::Refused, "no unused ticket payment");
        next.arenaTicketsPaid -= tickets;
    }
    return std::nullopt;
}

// Applies the entries to a copy; the ledger changes only when every balance stays in range and,
// for a labelled change, every gain stays within its label's cap of the day (GrantCaps).
// A once-only change (the super-card conversion) answers success without paying again.
ApiReply Apply(ApiContext& ctx, const std::vector<Entry>& entries, std::optional<std::string_view> label,
               bool superCardConversion = false) {
    // Entries are applied in list order and each step has to stay in range: from a balance of 0,
    // gaining 50 and then spending 50 passes, while the reverse order is refused with NotEnough.
    Ledger ledger = Load(ctx);
    if (superCardConversion && ledger.superCardsConverted) return {Code::Success, "", true};
    Ledger next = ledger;
    next.superCardsConverted = next.superCardsConverted || superCardConversion;
    // Without a label neither the day's books nor the caps are touched; that is how server credits
    // and debug grants stay uncapped.
    Granted granted = label ? LoadGranted(ctx) : Granted{};
    const std::string bucket(label ? GrantCaps::Bucket(*label) : std::string_view());
    for (const Entry& e : entries) {
        // Computed in 64 bits, so a balance and a num that each fit 32 bits cannot overflow before
        // the range tests below.
        std::int64_t value = next.Get(e.type) + (e.mode == kGain ? e.num : -e.num);
        if (value < 0) return ApiReply::Fail(LedgerApi::NotEnough, "not enough");
        if (value > LedgerApi::MaxBalance) return ApiReply::Fail(Code::Refused, "balance out of range");
        next.kept[e.type] = value;
        // The type 12 balance above is the lifetime total. The day's count follows it but is
        // clamped, because taking back 3 sign-ins when only 1 was made today should leave 0, not
        // refuse.
        if (e.type == EntryType::Signin)
            next.dailySignIn = std::clamp<std::int64_t>(next.dailySignIn + (e.mode == kGain ? e.num : -e.num),
                                                        0, LedgerApi::MaxBalance);
        if (label && e.mode == kConsume) granted.spent[std::string(*label)][e.type] += e.num;
        if (label && e.mode == kGain) {
            // The reference adds to what the bucket gained earlier today, so the cap holds across
            // requests and across entries of one list. With a cap of 100 and 80 booked, 20 more
            // pass and 21 are refused.
            std::int64_t& sum = granted.added[bucket][e.type];
            sum += e.num;
            if (sum > GrantCaps::Cap(bucket, e.type))
                return ApiReply::Fail(Code::Refused, "grant over the day's cap");
        }
    }
    // Comes after the loop, so a ticket payment is counted only once the balance has proved enough
    // for it.
    if (label) {
        if (auto refused = LabelRule(ctx, entries, *label, next)) return *refused;
        std::optional<std::int64_t> totalCap = GrantCaps::TotalCap(bucket);
        std::int64_t total = 0;
        // Adds up all entry types of the bucket, today's earlier gains included; a bucket without
        // a total cap is bound by its caps per type alone.
        for (const auto& [t, sum] : granted.added[bucket]) total += sum;
        if (totalCap && total > *totalCap) return ApiReply::Fail(Code::Refused, "grants over the day's cap");
    }
    // The first write of the function: each refusal above returns with both stored records as they
    // were.
    Save(ctx, next);
    if (label) SaveGranted(ctx, granted);
    return {Code::Success, "", true};
}

}  // namespace

// The entries are checked before the label, so a malformed list is answered as such even when the
// label is missing too.
ApiReply LedgerApi::UpdateUserInfo(ApiContext& ctx) {
    std::string why;
    auto entries = ReadEntries(ctx.request.data, why);
    if (!entries) return ApiReply::Fail(Code::MalformedBody, why);
    auto label = ctx.request.data.find("getType");
    if (label == ctx.request.data.end()) {
        // Only the debug console sends a change without a reason label.
        if (!CheatAllowed(ctx)) return ApiReply::Fail(Code::Refused, "debug grants are not allowed");
        return Apply(ctx, *entries, std::nullopt);
    }
    if (!label->is_string()) return ApiReply::Fail(Code::MalformedBody, "getType is no text");
    // The label is a view into the request's own text, which stays in place for the whole call.
    return Apply(ctx, *entries, label->get_ref<const std::string&>());
}

ApiReply LedgerApi::GetUserInfo(ApiContext& ctx) {
    Ledger ledger = Load(ctx);
    Save(ctx, ledger);  // keeps the day's fresh start
    auto v = [&](int t) { return ledger.Get(t); };
    // The keys are those the client reads and differ in places from the entry names: greatPoint
    // carries GiantPoint, and gaints is an empty list. Renaming one here breaks the client's
    // reading of it.
    ordered_json data = {{"diamond", v(EntryType::Diamond)},
                         {"expeditionPoint", v(EntryType::ExpeditionPoint)},
                         {"arenaPoint", v(EntryType::ArenaPoint)},
                         {"greatPoint", v(EntryType::GiantPoint)},
                         {"adTicket", v(EntryType::AdTicket)},
                         {"dailySingleDrawCount", v(EntryType::SingleDraw)},
                         {"researchCount", v(EntryType::ResearchCount)},
                         {"revolutionCount", v(EntryType::RevolutionCount)},
                         {"diamondBag", v(EntryType::DiamondBag)},
                         {"dailySignInCount", ledger.dailySignIn},
                         {"totalSignInCount", v(EntryType::Signin)},
                         {"commonBucketAmount", v(EntryType::CommonBucket)},
                         {"superBucketAmount", v(EntryType::SuperBucket)},
                         {"lronBlockCount", v(EntryType::IronBlockCount)},
                         {"coinBlockCount", v(EntryType::CoinBlockCount)},
                         {"gaints", ordered_json::array()},
                         {"propTicket", v(EntryType::PropTicket)},
                         {"lowPropChoiceTicket", v(EntryType::LowPropTicket)},
                         {"highPropChoiceTicket", v(EntryType::HighPropTicket)},
                         {"skyDrawTicket", v(EntryType::SkyDrawTicket)},
                         {"groundDrawTicket", v(EntryType::GroundDrawTicket)},
                         {"alogyRelic", v(EntryType::AlogyRelic)}};
    return {Code::Success, "", data};
}

ApiReply LedgerApi::TestLedgerDay(ApiContext& ctx) {
    const Granted granted = LoadGranted(ctx);
    return {Code::Success,
            "",
            {{"day", granted.day}, {"added", WriteSums(granted.added)}, {"spent", WriteSums(granted.spent)}}};
}

// Goes through Apply with a fixed label, so the day's caps hold here too. The once-only flag is
// saved together with the points; after a refusal it is still unset and the call can be repeated.
ApiReply LedgerApi::ConvertGiantPoint(ApiContext& ctx) {
    auto count = IntOf(ctx.request.data, "count");
    if (!count || *count < 0) return ApiReply::Fail(Code::MalformedBody, "count missing");
    return Apply(ctx, {{EntryType::GiantPoint, *count, kGain}}, kConvertLabel, true);
}

// num must not be negative: the check in ReadEntries covers client lists only. An empty label
// becomes nullopt, which keeps the spend out of the day's books.
ApiReply LedgerApi::Spend(ApiContext& ctx, int entryType, std::int64_t num, std::string_view label) {
    return Apply(ctx, {{entryType, num, kConsume}},
                 label.empty() ? std::nullopt : std::optional<std::string_view>(label));
}

// Saves at once, so the payment is gone for a later refund or a second ticket; a caller that then
// refuses its request has to have this write undone as well.
bool LedgerApi::TakeArenaTicketPayment(ApiContext& ctx) {
    Ledger ledger = Load(ctx);
    if (ledger.arenaTicketsPaid < 1) return false;
    ledger.arenaTicketsPaid -= 1;
    Save(ctx, ledger);
    return true;
}

ApiReply LedgerApi::Credit(ApiContext& ctx, int entryType, std::int64_t num) {
    return Apply(ctx, {{entryType, num, kGain}}, std::nullopt);
}

// 0 can mean "not kept here" because entry types start at 1. GoldBucket is the reward's name for
// the SuperBucket value.
int LedgerApi::EntryOfRewardType(const std::string& rewardType) {
    static const std::map<std::string, int, std::less<>> entries = {
        {"Diamond", EntryType::Diamond},
        {"ExpeditionPoint", EntryType::ExpeditionPoint},
        {"ArenaPoint", EntryType::ArenaPoint},
        {"GiantPoint", EntryType::GiantPoint},
        {"AdTicket", EntryType::AdTicket},
        {"CommonBucket", EntryType::CommonBucket},
        {"GoldBucket", EntryType::SuperBucket},
        {"PropTicket", EntryType::PropTicket},
        {"LowPropChoiceTicket", EntryType::LowPropTicket},
        {"HighPropChoiceTicket", EntryType::HighPropTicket},
        {"SkyDrawTicket", EntryType::SkyDrawTicket},
        {"GroundDrawTicket", EntryType::GroundDrawTicket},
        {"AlogyRelic", EntryType::AlogyRelic},
    };
    auto it = entries.find(rewardType);
    return it == entries.end() ? 0 : it->second;
}

int LedgerApi::EntryOfBagKey(const std::string& key) {
    if (key == "diamonds") return EntryType::Diamond;
    if (key == "giantPoints") return EntryType::GiantPoint;
    if (key == "expeditionPoint") return EntryType::ExpeditionPoint;
    if (key == "arenaTicket") return EntryType::ArenaPoint;
    if (key == "goldBucket") return EntryType::SuperBucket;
    if (key == "adTicket") return EntryType::AdTicket;
    return 0;
}

// Each row is loaded and saved by its own Credit, so two rows of the same key add up. Rows of
// kinds not kept here, or with a count of 0 or less, are passed over without an error.
ApiReply LedgerApi::CreditBagRows(ApiContext& ctx, const nlohmann::ordered_json& rows) {
    for (const nlohmann::ordered_json& row : rows) {
        if (!row.is_object()) continue;
        const int entry = EntryOfBagKey(row.value("key", ""));
        const std::int64_t count = row.value("count", std::int64_t{0});
        if (entry == 0 || count <= 0) continue;
        // A refusal after a part was booked: the router rolls the whole request back.
        ApiReply credited = Credit(ctx, entry, count);
        if (credited.code != Code::Success) return credited;
    }
    return {Code::Success, "", true};
}

// How a refusal is reported depends on what was booked before it. If nothing was, the refusal is
// returned and the ledger is unchanged; if an earlier reward was, it throws, since a plain reply
// would not tell the caller that a part is already written.
ApiReply LedgerApi::CreditRewards(ApiContext& ctx, const nlohmann::ordered_json& rewards) {
    bool booked = false;
    for (const nlohmann::ordered_json& r : rewards) {
        const int entry = EntryOfRewardType(r.value("rewardType", ""));
        const std::int64_t amount = r.value("amount", std::int64_t{0});
        if (entry == 0 || amount <= 0) continue;
        ApiReply credited = Credit(ctx, entry, amount);
        if (credited.code == Code::Success) {
            booked = true;
            continue;
        }
        if (booked) throw std::runtime_error("a reward list was booked only in part");
        return credited;
    }
    return {Code::Success, "", true};
}

}  // namespace devserver
