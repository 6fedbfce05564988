/*
 * Draws the lucky wheel's prize on the client and grants it once the server has counted the spin.
 * Awake loads the table and asks for the counts; Spin draws by weight and submits the id, kind and
 * amount to the change journal as one entry. When the answer comes, the action registered here
 * takes the new counts and grants from that entry, while the caller's callback is told which table
 * item to show. An entry still open is retried before a new prize can be drawn, so an unanswered
 * spin keeps its prize.
 */
#include "hub/TurntableManager.h"

#include <string>
#include <vector>

#include "boot/AssetsLoaderMgr.h"
#include "core/EnumExtension.h"
#include "data/DataCheck.h"
#include "data/DataInvariant.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/RewardConfig.h"
#include "economy/RewardH.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/Random.h"
#include "engine/core/Resources.h"
#include "hub/TurntableData.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/MonoExtension.h"

ENGINE_REGISTER_ASSET(TurntableConfig);

// Weights 10, -5 and 30 sum to 40: the negative one is logged and left out. A wrong Id or a
// negative weight does not by itself make the result false.
bool TurntableManager::LoadTable(std::shared_ptr<TurntableConfig>& table, int& weight) {
    table = AssetsLoaderMgr::Instance()->LoadAssetFromResources<TurntableConfig>(TurntableConfig::AssetPath);
    weight = 0;
    if (!table) {
        DataInvariant::Broken(TurntableConfig::AssetPath, "the wheel table is missing");
        return false;
    }
    for (size_t i = 0; i < table->rewardList.size(); ++i) {
        const TurnTableRewardItem& item = table->rewardList[i];
        if (item.Id != static_cast<int>(i) + 1)
            DataInvariant::Broken(TurntableConfig::AssetPath, static_cast<int>(i), "Id is not its position");
        if (item.weight < 0)
            DataInvariant::Broken(TurntableConfig::AssetPath, static_cast<int>(i), "a negative weight");
        else
            weight += item.weight;
    }
    if (weight > 0) return true;
    DataInvariant::Broken(TurntableConfig::AssetPath, "the weights sum to 0");
    return false;
}

void TurntableManager::Awake() {
    MonoSingleton::Awake();
    LoadTable(turntableConfig, totalWeight);
    RefreshCount();
}

void TurntableManager::RefreshCount(std::function<void(bool)> callback) {
    engine::Ref<TurntableManager> self(this);
    MonoExtension::Get<TurntableData>(
        this, ApiService::LuckDraw, nlohmann::ordered_json::object(),
        [self, callback](const ResponseBody<TurntableData>& r) {
            // The answer can arrive after the wheel is destroyed; then the callback is not called
            // either. A failed answer leaves the old counts in place.
            if (!self) return;
            if (!r.IsSuccess()) {
                if (callback) callback(false);
                return;
            }
            self->TakeCounts(r.data);
            if (callback) callback(true);
        },
        true, true, false);
}

const TurnTableRewardItem* TurntableManager::GetRewardRandom() {
    if (!turntableConfig || totalWeight <= 0) return nullptr;
    // Each item owns as many values of r as its weight. With weights 10, 0 and 30, r from 0 to 9
    // gives the first item and 10 to 39 the third; the 0 adds nothing to sum, so it is never
    // drawn. Negative weights are skipped as in LoadTable, which keeps sum in step with
    // totalWeight.
    const int r = engine::Random::Range(0, totalWeight);
    int sum = 0;
    for (const TurnTableRewardItem& item : turntableConfig->rewardList) {
        if (item.weight > 0) sum += item.weight;
        if (sum > r) return &item;
    }
    return nullptr;
}

namespace {

constexpr const char* kSpinAction = "wheelSpin";

const TurnTableRewardItem* PrizeOf(const PendingChange& change) {
    TurntableManager* wheel = TurntableManager::Instance();
    // Ids start at 1, so id 1 is entry 0. A missing id reads as 0 and gives null.
    const int id = change.part.value("id", 0);
    if (!wheel->turntableConfig || id < 1 || id > static_cast<int>(wheel->turntableConfig->rewardList.size()))
        return nullptr;
    return &wheel->turntableConfig->rewardList[static_cast<size_t>(id - 1)];
}

// The counted spin's prize, as drawn at the press: its local kinds now, its server-kept kinds
// through the journal, committed with this entry's removal.
[[maybe_unused]] const bool kSpinRegistered = ChangeJournal::RegisterAction(
    kSpinAction, [](const PendingChange& change, const HttpEnvelope& e, bool made) {
        if (!made) return true;
        TurntableData counts;
        if (e.data && engine::json::Read(*e.data, counts, "luckDraw"))
            if (TurntableManager* wheel = TurntableManager::HeldInstance()) wheel->TakeCounts(counts);
        GameRewardType type{};
        // Kind and amount come from the entry, not the table, so the grant needs no live wheel and
        // ignores a later change of epoch.
        if (!EnumExtension::TryParse(change.part.value("type", ""), type)) return true;
        const int count = change.part.value("count", 0);
        if (count > 0)
            RewardH::Gain(RewardConfig(type, count, "turntable"), TurntableManager::kGrantLabel, false);
        return true;
    });

}  // namespace

void TurntableManager::TakeCounts(const TurntableData& counts) {
    freeCount_ = counts.freeCount;
    totalCount_ = counts.totalCount;
    remainCount_ = counts.remainCount;
}

void TurntableManager::Spin(Spun spun) {
    auto told = [spun](const PendingChange& change) {
        return [spun, change](bool made, const HttpEnvelope&) {
            if (spun) spun(made, PrizeOf(change));
        };
    };
    for (const PendingChange& open : ChangeJournal::Instance()->Open())
        if (open.action == kSpinAction) {
            // The callback is built from the stored entry, so it tells the prize drawn at the
            // first press.
            ChangeJournal::Instance()->Retry(open.id, told(open));
            return;
        }
    const TurnTableRewardItem* item = GetRewardRandom();
    if (!item) {
        if (spun) spun(false, nullptr);
        return;
    }
    PendingChange drawn;
    drawn.part = {{"id", item->Id},
                  {"type", EnumExtension::GetName(item->rewardType)},
                  {"count", GetRewardCount(item->Id)}};
    ChangeJournal::Instance()->Submit(ApiService::LuckDraw, nlohmann::ordered_json::object(), kSpinAction,
                                      drawn.part, told(drawn));
}

int TurntableManager::GetRewardCount(int rewardId) const {
    GameManager* root = GameManager::Instance();
    if (!turntableConfig || !root || !root->PlayerData) return 0;
    // An id or epoch of 0 wraps to a huge size_t here, so the checks below must come before any
    // indexing. With amounts 5 and 8, epoch 2 gives 8 and epoch 3 gives 0.
    const size_t index = static_cast<size_t>(rewardId - 1),
                 epoch = static_cast<size_t>(root->PlayerData->epoch - 1);
    if (rewardId < 1 || index >= turntableConfig->rewardList.size()) return 0;
    const std::vector<int>& counts = turntableConfig->rewardList[index].rewardCount;
    return root->PlayerData->epoch >= 1 && epoch < counts.size() ? counts[epoch] : 0;
}

int TurntableManager::GetTurnTableItemIndex(const TurnTableRewardItem& item) const {
    if (!turntableConfig) return -1;
    const auto& list = turntableConfig->rewardList;
    // Compares addresses, so item must be a reference into rewardList; a copy gives -1.
    for (size_t i = 0; i < list.size(); ++i)
        if (&list[i] == &item) return static_cast<int>(i);
    return -1;
}

bool TurntableManager::ShowEnterBtn() const {
    // The counts start at 0, so the button stays hidden until the first counts arrive.
    return totalWeight > 0 && remainCount_ > 0;
}

namespace {

void TurntableTableCheck(std::vector<DataCheck::Table>& tables) {
    DataCheck::TakeProblems();
    std::shared_ptr<TurntableConfig> table;
    int weight = 0;
    const bool ok = TurntableManager::LoadTable(table, weight);
    DataCheck::Table t{TurntableConfig::AssetPath,
                       table ? static_cast<int>(table->rewardList.size()) : 0,
                       DataCheck::TakeProblems(),
                       {}};
    if (!ok && t.problems.empty()) t.problems.push_back("not usable");
    tables.push_back(std::move(t));
}

const bool kTurntableTableChecked = (DataCheck::AddCheck(&TurntableTableCheck), true);

}  // namespace
