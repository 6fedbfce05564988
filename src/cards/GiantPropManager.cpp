/*
 * Draws props, keeps the player's counts and answers questions about both, using two config assets
 * and the current prop record. DrawCards picks by weight, applies the high-grade guarantee and
 * stores the find; FinishDrawCard later turns one stored find into held props and discards the
 * others. The guarantee window moves only on finishing, so repeated draws before that all see the
 * same remaining count. The record is fetched anew by each method and may be absent, in which case
 * reads give zero or empty results and changes do nothing.
 */
#include "cards/GiantPropManager.h"

#include "cards/CardUtils.h"
#include "cards/GiantPropData.h"
#include "core/LogMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Random.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"

GiantPropManager::GiantPropManager() {
    giantPropConfig = engine::Resources::Load<GiantPropConfig>(GiantPropConfig::AssetPath);
    giantPropDrawConfig = engine::Resources::Load<GiantPropDrawConfig>(GiantPropDrawConfig::AssetPath);
    if (!giantPropConfig) {
        Fennick::LogMgr::LogError(std::string("GiantPropManager: ") + GiantPropConfig::AssetPath +
                                  " does not load");
        giantPropConfig = std::make_shared<GiantPropConfig>();
    }
    if (!giantPropDrawConfig) {
        Fennick::LogMgr::LogError(std::string("GiantPropManager: ") + GiantPropDrawConfig::AssetPath +
                                  " does not load");
        giantPropDrawConfig = std::make_shared<GiantPropDrawConfig>();
    }
}

std::shared_ptr<GiantPropData> GiantPropManager::Record() {
    return GiantPropData::Current();
}

const GiantPropItem* GiantPropManager::GetPropInfo(const std::string& id) {
    // The index holds pointers into itemList, so it is rebuilt whenever another config object is
    // in place. Changing itemList within the same object would leave them dangling. If an id
    // repeats, the first row wins.
    if (indexedFor_.lock() != giantPropConfig) {
        indexedFor_ = giantPropConfig;
        byId_.clear();
        for (const GiantPropItem& row : giantPropConfig->itemList) byId_.emplace(row.id, &row);
    }
    auto it = byId_.find(id);
    if (it != byId_.end()) return it->second;
    Fennick::LogMgr::LogError("Id不存在 " + id);
    return nullptr;
}

int GiantPropManager::GetPropNum(const std::string& id) const {
    std::shared_ptr<GiantPropData> data = Record();
    if (!data) return 0;
    // Uses find, not operator[], which would insert the id at 0 and make HaveGetProp report a prop
    // that was never gained.
    auto it = data->propDict.find(id);
    return it == data->propDict.end() ? 0 : it->second;
}

bool GiantPropManager::HaveGetProp(const std::string& id) const {
    std::shared_ptr<GiantPropData> data = Record();
    // Tests for the entry, not the count, so a prop that was gained and fully spent still counts
    // as had.
    return data && data->propDict.contains(id);
}

int GiantPropManager::GetPropCount() const {
    std::shared_ptr<GiantPropData> data = Record();
    int sum = 0;
    if (data)
        for (const auto& [id, count] : data->propDict) sum += count;
    return sum;
}

std::vector<std::string> GiantPropManager::GetAllPropId() const {
    std::vector<std::string> ids;
    ids.reserve(giantPropConfig->itemList.size());
    for (const GiantPropItem& row : giantPropConfig->itemList) ids.push_back(row.id);
    return ids;
}

void GiantPropManager::AddProp(const std::string& id, int count, bool saveImmediately) {
    std::shared_ptr<GiantPropData> data = Record();
    if (!data) return;
    data->propDict[id] += count;
    // With false the change is made but the record is not marked, so the caller must mark it, as
    // the overload for several props does after its loop.
    if (saveImmediately) data->SetDirty();
}

void GiantPropManager::AddProp(const std::map<std::string, int>& props) {
    for (const auto& [id, count] : props)
        if (count > 0) AddProp(id, count, false);
    if (std::shared_ptr<GiantPropData> data = Record()) data->SetDirty();
}

// Every test comes before the subtraction, so a false result means nothing was spent.
bool GiantPropManager::CostProp(const std::string& id, int count) {
    // A count below 1 would spend nothing or, negative, add props.
    if (count < 1) {
        Fennick::LogMgr::LogError("CostProp: count " + std::to_string(count) + " for " + id +
                                  " spends nothing");
        return false;
    }
    std::shared_ptr<GiantPropData> data = Record();
    if (!data || data->propDict.empty()) {
        Fennick::LogMgr::LogError("存档字典为空");
        return false;
    }
    auto it = data->propDict.find(id);
    if (it == data->propDict.end()) {
        Fennick::LogMgr::LogError("道具不存在 " + id);
        return false;
    }
    if (it->second < count) {
        Fennick::LogMgr::LogError("道具数量不足 " + id);
        return false;
    }
    // The entry stays even at 0, which HaveGetProp relies on.
    it->second -= count;
    data->SetDirty();
    return true;
}

// Walks the running sum of weights until it passes a random number. With weights 5, 3 and 2 the
// total is 10: 0 to 4 picks the first row, 5 to 7 the second, 8 and 9 the third. A row of weight 0
// is never picked.
const GiantPropItem* GiantPropManager::Draw(bool bottomPool) {
    int total = 0;
    for (const GiantPropItem& row : giantPropConfig->itemList)
        if (!bottomPool || row.inBottomPool) total += row.weight > 0 ? row.weight : 0;
    if (total <= 0) {
        Fennick::LogMgr::LogError(std::string(bottomPool ? "GetPropInBottomPoolRandom" : "GetPropRandom") +
                                  ": the weights sum to 0, nothing is drawn");
        return nullptr;
    }
    const int r = engine::Random::Range(0, total);
    int sum = 0;
    for (const GiantPropItem& row : giantPropConfig->itemList) {
        if (bottomPool && !row.inBottomPool) continue;
        // Negative weights count as 0 here just as in the total; if the two loops differed, the
        // pick could miss every row.
        sum += row.weight > 0 ? row.weight : 0;
        if (sum > r) return &row;
    }
    return nullptr;
}

const GiantPropItem* GiantPropManager::GetPropRandom() {
    return Draw(false);
}

const GiantPropItem* GiantPropManager::GetPropInBottomPoolRandom() {
    return Draw(true);
}

std::vector<GiantPropItem> GiantPropManager::DrawCards(int count) {
    std::vector<GiantPropItem> drawn;
    for (int i = 0; i < count; ++i)
        if (const GiantPropItem* row = GetPropRandom()) drawn.push_back(*row);
    // The find panel promises a high-grade prop within the window: its last find keeps it.
    bool reached = false;
    for (const GiantPropItem& row : drawn) reached = reached || row.rare >= GetDrawFloorRare();
    // Steps in only when this find has no prop of the floor grade and is the last of the window.
    // The empty test keeps Range and the slot index off an empty list.
    if (!reached && !drawn.empty() && GetRemainBottomCount() <= 1) {
        const int slot = engine::Random::Range(0, static_cast<int>(drawn.size()));
        if (const GiantPropItem* row = GetPropInBottomPoolRandom()) drawn[static_cast<size_t>(slot)] = *row;
    }
    std::shared_ptr<GiantPropData> data = Record();
    if (!data) return drawn;
    std::vector<std::string> ids;
    ids.reserve(drawn.size());
    for (const GiantPropItem& row : drawn) ids.push_back(row.id);
    // Finds pile up here until one is finished, and the position in this list is the index
    // FinishDrawCard takes.
    data->findPropCache.push_back(std::move(ids));
    data->SetDirty();
    return drawn;
}

void GiantPropManager::FinishDrawCard(int resultIndex) {
    std::shared_ptr<GiantPropData> data = Record();
    if (!data) return;
    // The negative test comes first, as the cast would turn -1 into a huge index.
    if (resultIndex < 0 || static_cast<size_t>(resultIndex) >= data->findPropCache.size()) {
        Fennick::LogMgr::LogError("FinishDrawCard: no cached find " + std::to_string(resultIndex));
        return;
    }
    // Counted before the loop so that lastGetBottomCount gets this find's own number. If this is
    // the 30th find and holds a high-grade prop, both become 30 and the full window of 10 lies
    // ahead.
    ++data->findPropCount;
    const std::vector<std::string> kept = data->findPropCache[static_cast<size_t>(resultIndex)];
    for (const std::string& id : kept) {
        data->propDict[id] += 1;
        const GiantPropItem* row = GetPropInfo(id);
        // An id the table no longer has is still added to the held props, but it cannot restart
        // the window.
        if (row && row->rare >= GetDrawFloorRare()) data->lastGetBottomCount = data->findPropCount;
    }
    data->findPropCache.clear();
    data->SetDirty();
}

std::vector<std::vector<const GiantPropItem*>> GiantPropManager::GetPropFindCache() {
    std::vector<std::vector<const GiantPropItem*>> finds;
    std::shared_ptr<GiantPropData> data = Record();
    if (!data) return finds;
    for (const std::vector<std::string>& find : data->findPropCache) {
        std::vector<const GiantPropItem*>& rows = finds.emplace_back();
        // An unknown id leaves a null in its slot, so the slots keep their order; callers must
        // test each pointer.
        for (const std::string& id : find) rows.push_back(GetPropInfo(id));
    }
    return finds;
}

int GiantPropManager::GetRemainBottomCount() const {
    std::shared_ptr<GiantPropData> data = Record();
    const int last = data ? data->lastGetBottomCount : 0;
    const int finished = data ? data->findPropCount : 0;
    // With the last high-grade find at 20, a window of 10 and 29 finished, 1 remains, so the next
    // find is the guaranteed one. Past the window the result is held at 0.
    const int remain = last + giantPropDrawConfig->count - finished;
    return remain > 0 ? remain : 0;
}

std::shared_ptr<engine::Sprite> GiantPropManager::GetPropFrame(const std::string& id) {
    const GiantPropItem* row = GetPropInfo(id);
    // An unknown id gets grade 0, which is logged and then falls back to the low-grade frame.
    const int rare = row ? row->rare : 0;
    if (rare != 1 && rare != 2) Fennick::LogMgr::LogError("找不到Id对应的背景" + id);
    return CardUtils::LoadSprite(rare == 2 ? "Sprites/Card/Card/cardframe_sr"
                                           : "Sprites/Card/Card/cardfarme_r");
}

void GiantPropManager::LogPropData() const {
    Fennick::LogMgr::LogNormal("当前道具");
    if (std::shared_ptr<GiantPropData> data = Record())
        for (const auto& [id, count] : data->propDict)
            Fennick::LogMgr::LogNormal(id + "x" + std::to_string(count));
}

// Tickets left after the current choice, by its type: 5 low tickets with a cost of 3 leave 2.
// Types other than 1 and 2 give 0.
int GiantPropManager::LeaveChoiceCount() const {
    GameManager* root = GameManager::Instance();
    const PlayerData* player = root ? root->PlayerData.get() : nullptr;
    if (!player) return 0;
    if (CurChoiceType == 1) return player->lowPropChoiceTicket - choiceCost;
    if (CurChoiceType == 2) return player->highPropChoiceTicket - choiceCost;
    return 0;
}

// The cost goes together with the choices, or LeaveChoiceCount would go on subtracting it.
// CurChoiceType is kept.
void GiantPropManager::ClearChoice() {
    choicePropDict.clear();
    choiceCost = 0;
}
