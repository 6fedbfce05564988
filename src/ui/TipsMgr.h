// Lucky tips: banners with a card's portrait saying the card helped. Tips raised together show
// one second apart on scaled game time; a burst after the queue has emptied starts at once.
// Each request is also kept in a list that tests read.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cards/CardCache.h"
#include "core/CustomQueue.h"
#include "core/MonoSingleton.h"

class TipsMgr : public MonoSingleton<TipsMgr> {
public:
    static constexpr const char* kTypeName = "TipsMgr";
    static constexpr const char* TipPath = "Prefabs/UI/Item_LuckyTips";

    CustomQueue luckyTipsSeq;
    float luckyTipsTime = 0;  ///< queue time of the next tip

    // Queues a tip about the card with the text; ignored without a card id. onFinish runs at
    // once, not when the tip has shown. haveMask makes the tip block touches while it shows.
    static void ShowLuckyTips(const std::string& str, const CardCache& cache, bool haveMask = false,
                              const std::function<void()>& onFinish = {});
    // Drops the queued tips; the queue clock runs on until a shown tip finishes.
    static void ClearTips();

    void Update() override;

    struct LuckyTip {
        std::string text;
        std::string cardId;
    };
    static const std::vector<LuckyTip>& Queued() { return queued_; }
    static void ResetForTests() {
        queued_.clear();
        MonoSingleton<TipsMgr>::ResetForTests();
    }

private:
    void ShowTip(const std::string& str, const CardCache& cache, bool haveMask);
    void OnTipFinished();

    bool updating_ = false;
    bool finishDue_ = false;

    static inline std::vector<LuckyTip> queued_;
};
