// The lucky wheel: its prize table, the server's spin counts, and the weighted draw whose prize
// a counted spin grants. A table whose weights sum to 0 is logged and keeps the wheel hidden.
#pragma once

#include <functional>
#include <memory>

#include "core/MonoSingleton.h"
#include "hub/TurntableConfig.h"
#include "hub/TurntableData.h"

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
    // Draws a prize by weight; null when the table is unusable. Granted by the spin's answer.
    const TurnTableRewardItem* GetRewardRandom();
    // One spin through the change journal: the prize is drawn now and kept with the entry, and
    // granted once the server counted the spin, whether or not the wheel is still open. A spin
    // whose answer was lost is sent again instead of a new one. Hears whether the spin was made
    // and its prize (null when none).
    using Spun = std::function<void(bool made, const TurnTableRewardItem* prize)>;
    void Spin(Spun spun);
    // The prize's amount at the player's epoch; 0 for an id or epoch the table lacks.
    int GetRewardCount(int rewardId) const;
    int GetTurnTableItemIndex(const TurnTableRewardItem& item) const;
    bool ShowEnterBtn() const;
    // The server's counts, as a refresh or a spin's answer tells them.
    void TakeCounts(const TurntableData& counts);

    // Loads and sums the table (also for the data check): false when it is missing or sums to 0.
    static bool LoadTable(std::shared_ptr<TurntableConfig>& table, int& weight);

private:
    int totalCount_ = 0, remainCount_ = 0, freeCount_ = 0;
};
