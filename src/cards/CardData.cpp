/*
 * Holds the player's card record and carries out the changes to it, marking it dirty so that it
 * gets saved. The two migrations of old god cards both read SuperCards through OldSuperCardGroups,
 * which makes them agree on the copy that is kept and the copies that are surplus. The first
 * builds the held cards and their chips; the second asks the server for giant points through the
 * change journal. The action registered here completes that payment when the answer comes, which
 * may be in a later start.
 */
#include "cards/CardData.h"

#include <algorithm>

#include "cards/CardUtils.h"
#include "cards/UI_SuperCardConvertSuccess.h"
#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/NetFormat.h"
#include "net/AccountManager.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "platform/Counter.h"
#include "social/RankListManager.h"
#include "ui/UIMgr.h"

SAVE_JSON_DATA_IMPL(CardData)

namespace {

constexpr const char* kCardConvertPushReason = "神卡转伟Tindel点";

// Assigning overwrites, so a call on a map with seated giants would unseat them; both callers pass
// an empty one.
void FillCardSlots(engine::OrderedMap<std::string, std::string>& slots) {
    for (int i = 1; i <= 10; ++i) slots.insert_or_assign(std::to_string(i), "");
}

// Saves every record and pushes the cloud save after the old copies have been paid.
void SaveCardConversion(bool push) {
    GameManager::Save(true);
    if (!push) return;
    if (AccountManager* account = AccountManager::Instance())
        account->PushSaveData(true, nullptr, kCardConvertPushReason);
}

// Ties a submitted request to the callback below and lets an open one be recognised. Requests can
// outlast a start, so a new name would cut off those still open.
constexpr const char* kCardConvertAction = "superCardConvert";

// The old copies' points, paid by the server: the flag, the save and its push, and the result
// with every surplus copy's chips. A refusal leaves the flag, so the next start asks again.
[[maybe_unused]] const bool kCardConvertRegistered = ChangeJournal::RegisterAction(
    kCardConvertAction, [](const PendingChange& change, const HttpEnvelope&, bool paid) {
        GameManager* root = GameManager::Instance();
        if (!root || !root->CardData) return false;
        if (!paid) return true;
        // Set before the save, so that the written record already says the copies are paid. Saved
        // the other way round, the next start could ask again.
        root->CardData->addGaintPointSuccess = true;
        root->CardData->SetDirty();
        SaveCardConversion(true);
        // Rebuilt from the rows CheckConvertGaintPoint stored with the change. Rows of another
        // shape are passed over, and rows with the same id add up: 3 and 2 chips show as 5.
        engine::OrderedMap<std::string, int> chips;
        if (change.part.contains("chips") && change.part["chips"].is_array())
            for (const nlohmann::ordered_json& row : change.part["chips"])
                if (row.is_array() && row.size() == 2 && row[0].is_string() && row[1].is_number_integer())
                    chips[row[0].get<std::string>()] += row[1].get<int>();
        // The screen only displays the result. The chips are not credited here, since the first
        // migration has already put them on the held cards.
        if (auto* screen = UIMgr::Instance()->OpenUI<UI_SuperCardConvertSuccess>())
            screen->ShowConvertResult(change.part.value("total", 0), chips);
        return true;
    });

}  // namespace

// The pointer leads into this record and must not outlive it.
CardData::DrawCache* CardData::CacheNamed(const std::string& name) {
    if (name == "singleDrawCache_new") return &singleDrawCache_new;
    if (name == "multiDrawCache_new") return &multiDrawCache_new;
    if (name == "tenMulDrawCache_new") return &tenMulDrawCache_new;
    if (name == "linkMultiDrawCache_new") return &linkMultiDrawCache_new;
    if (name == "halloweenDrawCache_new") return &halloweenDrawCache_new;
    return nullptr;
}

void CardData::ForgetSettledDraw() {
    // The three marks describe one draw and go together; a points mark left behind would be taken
    // as belonging to the next settled draw.
    settledDrawCache.clear();
    settledDrawType = 0;
    settledDrawPointsPaid = false;
    SetDirty();
}

std::shared_ptr<CardData> CardData::Current() {
    if (GameManager* root = GameManager::Instance())
        if (std::shared_ptr<CardData> held = root->GetCardData()) return held;
    return SaveDataMgr::Instance()->LoadPlayerData<CardData>();
}

// The first start seats nobody in the ten minister slots; the plain constructor leaves them out.
std::shared_ptr<SaveJsonData> CardData::GetDefault() const {
    auto d = std::make_shared<CardData>();
    FillCardSlots(d->slotDict);
    return d;
}

std::vector<std::string> CardData::giants() const {
    std::vector<std::string> ids;
    ids.reserve(giantStar.size());
    for (const auto& [id, star] : giantStar) ids.push_back(id);
    return ids;
}

std::string CardData::GetSlotGiantId(const std::string& slotId) {
    // A record made by the plain constructor has no slots, so they are added at the first
    // question. After that, a missing key means a wrong slot id and not an empty seat.
    if (slotDict.empty()) FillCardSlots(slotDict);
    auto it = slotDict.find(slotId);
    if (it != slotDict.end()) return it->second;
    Fennick::LogMgr::LogError("没有这个卡槽: " + slotId);
    return "";
}

void CardData::GainGiant(const std::string& giantId, int star) {
    if (giantStar.contains(giantId)) {
        Fennick::LogMgr::LogError("已拥有伟Tindel " + giantId);
        return;
    }
    giantStar.insert_or_assign(giantId, star);
    SetDirty();
    RankListManager* ranks = RankListManager::Instance();
    ranks->TryReportTindelScoreToServer();
    // The count is taken after the insert and includes the new giant: the third one reports "3".
    ranks->ReportRankInfoToServer(UploadRankInfoType::GiantCount, std::to_string(giantStar.size()));
}

void CardData::UpgradeStar(const std::string& giantId) {
    auto it = giantStar.find(giantId);
    if (it == giantStar.end()) {
        Fennick::LogMgr::LogError("未拥有伟Tindel " + giantId + ", 无法升星");
        return;
    }
    const GodCard* row = CardUtils::Instance()->GetCardByID(giantId, false);
    // An id without a row has no known top star and is refused like a giant already there. With a
    // top of 6, star 5 still rises and star 6 does not.
    if (!row || it->second >= row->TopLevel()) {
        Fennick::LogMgr::LogError("伟Tindel " + giantId + " 已达最高星级");
        return;
    }
    const int star = ++it->second;
    SetDirty();
    int64_t id = 0;
    // Only the level-up report needs a numeric id. The star has already been raised and stays so
    // when the parse fails.
    if (engine::NetFormat::TryParseInt(giantId, id))
        Counter::OnLevelUp(LevelUp::giant, static_cast<int>(id), star, star - 1, 1);
    else
        Fennick::LogMgr::LogNormal("升星上报失败: " + giantId);
    RankListManager::Instance()->TryReportTindelScoreToServer();
}

void CardData::GainGroup(const std::string& groupId) {
    // A completed group enters both lists. UnlockGroup later takes it out of lockedGroup alone, so
    // this one keeps the full completion order.
    group.push_back(groupId);
    lockedGroup.push_back(groupId);
    SetDirty();
}

void CardData::UnlockGroup(const std::string& groupId) {
    auto it = std::find(lockedGroup.begin(), lockedGroup.end(), groupId);
    if (it == lockedGroup.end()) return;
    lockedGroup.erase(it);
    SetDirty();
}

int CardData::GetTargetStarGiantCount(int star) const {
    // Counts giants at this star or above: of stars 2, 3 and 5, a target of 3 counts two.
    return static_cast<int>(std::count_if(giantStar.begin(), giantStar.end(),
                                          [star](const auto& e) { return e.second >= star; }));
}

int CardData::GetTargetRarityGiantCount(int rarity) const {
    int count = 0;
    // The rarity must match exactly, unlike the star count above, which takes higher values too.
    for (const auto& [id, star] : giantStar)
        if (const GodCard* row = CardUtils::Instance()->GetCardByID(id, false);
            row && row->maxLevel == rarity)
            ++count;
    return count;
}

void CardData::SuperCardSort() {
    // The map keeps insertion order, so it is sorted by copying the entries out, clearing it and
    // inserting them again. Levels 1, 3, 3 come back as 3, 3, 1, with the two equal cards in their
    // former order.
    std::vector<std::pair<std::string, SCard_New>> cards(SuperCardDict.begin(), SuperCardDict.end());
    std::stable_sort(cards.begin(), cards.end(),
                     [](const auto& a, const auto& b) { return a.second.level > b.second.level; });
    SuperCardDict.clear();
    for (auto& [id, card] : cards) SuperCardDict.insert_or_assign(id, std::move(card));
    SetDirty();
}

// The pointers lead into SuperCards and hold only while that list is unchanged. A group is created
// with its first copy, so front() always exists. Copies A2, B1, A5 (card and level) give the
// groups A5, A2 and B1.
std::vector<std::vector<const SCard*>> CardData::OldSuperCardGroups() const {
    std::vector<std::vector<const SCard*>> groups;
    for (const SCard& copy : SuperCards) {
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& g) { return g.front()->CardID == copy.CardID; });
        if (group == groups.end())
            groups.push_back({&copy});
        else
            group->push_back(&copy);
    }
    for (auto& g : groups)
        std::stable_sort(g.begin(), g.end(),
                         [](const SCard* a, const SCard* b) { return a->level > b->level; });
    return groups;
}

void CardData::ConvertDataToNewSuperCard() {
    CardUtils* cards = CardUtils::Instance();
    for (const std::vector<const SCard*>& copies : OldSuperCardGroups()) {
        const SCard& first = *copies.front();
        if (SuperCardDict.contains(first.CardID)) {
            // Already migrated: the held card stays as it is.
            Fennick::LogMgr::LogError("神卡已转换过: " + first.CardID);
            continue;
        }
        // The groups are sorted by level, so the first copy is the highest and sets the held
        // card's level. The loop starts at 1 to turn only the others into chips: A5, A2, A2 gives
        // a level 5 card plus the chips of two level 2 copies.
        SCard_New card(first.CardID, first.level);
        for (size_t i = 1; i < copies.size(); ++i)
            card.chipCount += cards->GetGodCardConvertResult(copies[i]->level).first;
        SuperCardDict.insert_or_assign(first.CardID, card);
    }
    SetDirty();
}

void CardData::CheckConvertGaintPoint() {
    // The old copies are never cleared, so this flag alone keeps a later start from counting and
    // paying them again.
    if (addGaintPointSuccess) return;
    CardUtils* cards = CardUtils::Instance();
    int total = 0;
    engine::OrderedMap<std::string, int> chips;  // every surplus copy's chips, as migration 1 credited them
    for (const std::vector<const SCard*>& copies : OldSuperCardGroups()) {
        for (size_t i = 1; i < copies.size(); ++i) {
            // The pair holds chips first and giant points second. The points are what the server
            // is asked for; the chips are only collected for the result screen.
            const auto [cardNum, pointNum] = cards->GetGodCardConvertResult(copies[i]->level);
            total += pointNum;
            chips[copies[i]->CardID] += cardNum;
        }
    }
    // Nothing is owed, so the flag is set without asking the server. The cloud push is made only
    // if there were surplus copies whose points came to nothing.
    if (chips.empty() || total < 1) {
        addGaintPointSuccess = true;
        SetDirty();
        SaveCardConversion(!chips.empty());
        return;
    }
    // Only the game root's record is paid, by the journal's action; an earlier start's request
    // still open is sent again by the journal, not asked for twice.
    if (GameManager* root = GameManager::Instance(); !root || root->CardData.get() != this) {
        Fennick::LogMgr::LogError("神卡转换只用于当前存档");
        return;
    }
    ChangeJournal* journal = ChangeJournal::Instance();
    for (const PendingChange& open : journal->Open())
        if (open.action == kCardConvertAction) return;
    // Each row becomes [id, count], the form the registered action tests for when it reads them
    // back.
    nlohmann::ordered_json paid = nlohmann::ordered_json::array();
    for (const auto& [id, count] : chips) paid.push_back({id, count});
    // The request itself carries only the total. The last argument stays with the change and
    // returns to the action as its part. The flag remains unset until the action sees the payment
    // made.
    journal->Submit(ApiService::SuperCardConvertToGiantPoint, {{"count", total}}, kCardConvertAction,
                    {{"total", total}, {"chips", std::move(paid)}});
}
