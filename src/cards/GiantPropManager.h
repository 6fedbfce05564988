// The one owner of the giant props: the prop table and find settings, the inventory in the game
// root's GiantPropData, the weighted finds with their cache and high-grade guarantee, and the
// state of a prop choice in progress.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "cards/GiantPropConfig.h"
#include "cards/GiantPropDrawConfig.h"
#include "core/Singleton.h"

class GiantPropData;

namespace engine {
class Sprite;
}

class GiantPropManager : public Singleton<GiantPropManager> {
public:
    GiantPropManager();

    std::shared_ptr<GiantPropConfig> giantPropConfig;
    std::shared_ptr<GiantPropDrawConfig> giantPropDrawConfig;

    int CurChoiceType = 0;                      ///< 1 low-grade choice ticket, 2 high-grade choice ticket
    int choiceCost = 0;                         ///< props picked so far, the tickets the choice will spend
    std::map<std::string, int> choicePropDict;  ///< picked props; a put-back id stays at 0

    // The row, or null with the error "Id不存在".
    const GiantPropItem* GetPropInfo(const std::string& id);
    int GetPropNum(const std::string& id) const;
    // The id was ever held (an entry at 0 counts).
    bool HaveGetProp(const std::string& id) const;
    int GetPropCount() const;
    std::vector<std::string> GetAllPropId() const;
    void AddProp(const std::string& id, int count, bool saveImmediately);
    // Adds the entries above 0, then saves once.
    void AddProp(const std::map<std::string, int>& props);
    // Spends count of the prop; false (spending nothing) without an inventory, for an id not held,
    // when fewer are held, or for a count below 1.
    bool CostProp(const std::string& id, int count);

    // One weighted draw over the table, or over its bottom pool; null (with an error line) when
    // the weights sum to 0.
    const GiantPropItem* GetPropRandom();
    const GiantPropItem* GetPropInBottomPoolRandom();
    // One find of count props, cached in the record. On the window's last find (or past it) a
    // find without a prop of the floor grade has one slot, picked uniformly, drawn from the
    // bottom pool. A slot that draws nothing is left out.
    std::vector<GiantPropItem> DrawCards(int count);
    // Keeps the cached find at resultIndex and empties the cache.
    void FinishDrawCard(int resultIndex);
    // The unfinished finds; an id the table lacks reads as null.
    std::vector<std::vector<const GiantPropItem*>> GetPropFindCache();

    int GetRemainBottomCount() const;
    int GetDrawCost() const { return giantPropDrawConfig->baseCost; }
    int GetDrawFloorCount() const { return giantPropDrawConfig->count; }
    int GetDrawFloorRare() const { return giantPropDrawConfig->rare; }
    std::shared_ptr<engine::Sprite> GetPropFrame(const std::string& id);
    void LogPropData() const;

    // Picks still open: the player's tickets of CurChoiceType minus choiceCost; 0 for another kind.
    int LeaveChoiceCount() const;
    void ClearChoice();

private:
    static std::shared_ptr<GiantPropData> Record();
    const GiantPropItem* Draw(bool bottomPool);

    std::unordered_map<std::string, const GiantPropItem*> byId_;
    // The config the index points into; a swapped config is indexed again.
    std::weak_ptr<const GiantPropConfig> indexedFor_;
};
