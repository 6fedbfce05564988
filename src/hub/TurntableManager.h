// The lucky wheel: its prize table, the server's spin counts, and the weighted draw that grants
// the prize at once. A table whose weights sum to 0 is logged and keeps the wheel hidden.
#pragma once

#include <functional>
#include <memory>

#include "core/MonoSingleton.h"
#include "hub/TurntableConfig.h"

class TurntableManager : public MonoSingleton<TurntableManager> {
public:
    static constexpr const char* kTypeName = "TurntableManager";
    static constexpr const char* kGrantLabel = "转盘获取";

    std::shared_ptr<TurntableConfig> turntableConfig;
    int totalWeight = 0;

    int TotalCount() const { return totalCount_; }
    int RemainCount() const { return remainCount_; }
    int FreeCount() const { return freeCount_; }

    void Awake() override;
    // GET "luckDraw"; the callback (may be empty) hears whether the counts arrived.
    void RefreshCount(std::function<void(bool)> callback = nullptr);
    // Draws a prize by weight and grants it; null when the table is unusable.
    const TurnTableRewardItem* GetRewardRandom();
    // The prize's amount at the player's epoch; 0 for an id or epoch the table lacks.
    int GetRewardCount(int rewardId) const;
    int GetTurnTableItemIndex(const TurnTableRewardItem& item) const;
    bool ShowEnterBtn() const;

    // Loads and sums the table (also for the data check): false when it is missing or sums to 0.
    static bool LoadTable(std::shared_ptr<TurntableConfig>& table, int& weight);

private:
    int totalCount_ = 0, remainCount_ = 0, freeCount_ = 0;
};
