/*
 * Holds one bank per account as a JSON object in account data and reads levels, caps, deposits and
 * lifetime from a table built into the program. Nothing closes a bank when its time is up:
 * PiggyOpen works that out from the opening time at each call, so the stored "open" flag alone
 * does not tell whether a bank is open. OpenPiggy starts a bank, SubmitActivity fills it, and
 * OnBought, called while an order is verified, pays it out and closes it.
 */
#include "devserver/PiggyApi.h"

#include <algorithm>

#include "devserver/LedgerApi.h"
#include "devserver/PiggyData.h"

namespace devserver {
namespace {

using nlohmann::ordered_json;

// Parsed once, at first use. A document that is no object becomes an empty one, so that value()
// can be called on it without throwing.
const ordered_json& PiggyTables() {
    static const ordered_json doc = [] {
        ordered_json d = ordered_json::parse(kPiggyJson, nullptr, false);
        return d.is_object() ? d : ordered_json::object();
    }();
    return doc;
}

// A level the table lacks gets the last one listed, and an empty table gives an empty object,
// whose cap then reads as 0.
const ordered_json& PiggyLevel(int level) {
    static const ordered_json none = ordered_json::object();
    const ordered_json& levels = PiggyTables().contains("levels") ? PiggyTables()["levels"] : none;
    const ordered_json* last = &none;
    for (const ordered_json& l : levels) {
        last = &l;
        if (l.value("level", 0) == level) return l;
    }
    return *last;
}

ordered_json PiggyBank(ApiContext& ctx) {
    ordered_json bank;
    if (auto text = ctx.db.GetData(ctx.account, PiggyApi::kBank))
        bank = ordered_json::parse(*text, nullptr, false);
    if (!bank.is_object())
        bank = {{"open", false}, {"level", 1}, {"openedAt", 0}, {"total", 0}, {"banks", 0}};
    return bank;
}

// Goes to zero and below once the lifetime is over. With a lifetime of 600, a bank opened at 1000
// has 100 left at 1500 and is closed from 1600 on.
std::int64_t PiggyRest(const ordered_json& bank, std::int64_t now) {
    const std::int64_t lifetime = PiggyTables().value("lifetimeSeconds", std::int64_t{0});
    return bank.value("openedAt", std::int64_t{0}) + lifetime - now;
}

// Open and not run out.
bool PiggyOpen(const ordered_json& bank, std::int64_t now) {
    return bank.value("open", false) && PiggyRest(bank, now) > 0;
}

std::int64_t PiggyCap(const ordered_json& bank) {
    return PiggyLevel(bank.value("level", 1)).value("cap", std::int64_t{0});
}

void PiggySave(ApiContext& ctx, const ordered_json& bank) {
    ctx.db.PutData(ctx.account, PiggyApi::kBank, bank.dump());
}

}  // namespace

ApiReply PiggyApi::OpenPiggy(ApiContext& ctx) {
    ordered_json bank = PiggyBank(ctx);
    if (PiggyOpen(bank, ctx.now)) return {Code::Success, "", "already open"};
    const int banks = bank.value("banks", 0);
    // Banks 1, 2 and 3 get levels 1, 2 and 2. Diamonds left in a bank that ran out are dropped, as
    // the total starts again at 0.
    bank = {{"open", true},
            {"level", std::min(banks + 1, 2)},
            {"openedAt", ctx.now},
            {"total", 0},
            {"banks", banks + 1}};
    PiggySave(ctx, bank);
    return {Code::Success, "", "opened"};
}

ApiReply PiggyApi::LoadActivityInfo(ApiContext& ctx) {
    const ordered_json bank = PiggyBank(ctx);
    const bool open = PiggyOpen(bank, ctx.now);
    const ordered_json& level = PiggyLevel(bank.value("level", 1));
    const std::int64_t total = bank.value("total", std::int64_t{0});
    const std::int64_t cap = PiggyCap(bank);
    return {Code::Success,
            "",
            {{"openState", open},
             {"level", bank.value("level", 1)},
             {"restTime", open ? static_cast<double>(PiggyRest(bank, ctx.now)) : 0.0},
             {"productId", level.value("productId", "")},
             {"totalCount", total},
             {"maxCount", level.value("maxCount", 0)},
             {"buyState", open && cap > 0 && total >= cap},
             {"upperLimmit", open && cap > 0 && total >= cap}}};
}

ApiReply PiggyApi::SubmitActivity(ApiContext& ctx) {
    auto type = ctx.request.data.find("type");
    if (type == ctx.request.data.end() || !type->is_number_integer())
        return ApiReply::Fail(Code::MalformedBody, "type missing");
    ordered_json bank = PiggyBank(ctx);
    if (!PiggyOpen(bank, ctx.now)) return {Code::Success, "", {{"addCount", 0}}};
    const ordered_json& deposits = PiggyTables().value("deposits", ordered_json::object());
    // The table is keyed by the type as decimal text; an unlisted type drops nothing. The floor of
    // 0 also keeps the clamp below valid, which needs its upper bound not under its lower one.
    const std::int64_t deposit =
        std::max<std::int64_t>(0, deposits.value(std::to_string(type->get<int>()), std::int64_t{0}));
    const std::int64_t total = bank.value("total", std::int64_t{0});
    // With a cap of 100, 90 saved and a deposit of 30, only 10 go in; a full bank takes 0.
    const std::int64_t add = std::clamp<std::int64_t>(PiggyCap(bank) - total, 0, deposit);
    bank["total"] = total + add;
    PiggySave(ctx, bank);
    return {Code::Success, "", {{"addCount", add}}};
}

bool PiggyApi::IsBankProduct(const std::string& productId) {
    return productId.find("moneybox") != std::string::npos;
}

ApiReply PiggyApi::OnBought(ApiContext& ctx, std::int64_t& credited) {
    credited = 0;
    ordered_json bank = PiggyBank(ctx);
    if (!PiggyOpen(bank, ctx.now)) return {Code::Success, "", nullptr};
    const std::int64_t total = bank.value("total", std::int64_t{0});
    if (total > 0) {
        // Credited before the bank is changed, so a refusal leaves it open with its total.
        ApiReply r = LedgerApi::Credit(ctx, EntryType::Diamond, total);
        if (r.code != Code::Success) return r;
    }
    credited = total;
    // "banks" is kept, which is what makes the next bank a level 2 one.
    bank["open"] = false;
    bank["total"] = 0;
    PiggySave(ctx, bank);
    return {Code::Success, "", nullptr};
}

}  // namespace devserver
