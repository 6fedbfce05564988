// The piggy bank's client side: it asks the server to open a bank once the feature is unlocked,
// fetches the bank, and reports finished activities, whose deposits the server decides.
#pragma once

#include <functional>
#include <memory>

#include "core/MonoSingleton.h"
#include "shop/PiggyInfo.h"

enum class PiggyActivityType { Battle = 1, Arena = 2, Expedition = 3, Revolution = 4 };

class PiggyManager : public MonoSingleton<PiggyManager> {
public:
    using ActivityType = PiggyActivityType;
    static constexpr const char* kFuncName = "Piggy";

    std::shared_ptr<PiggyInfo> CurPiggy;  ///< null until the first successful fetch

    // Asks the server to open a bank, unless one is open or the feature was announced.
    void RegisterPiggy();
    // Reports a finished activity; callback hears the diamonds it added (0: none, or a failure).
    void SubmitActivityData(ActivityType type, std::function<void(int)> callback);
    // Fetches the bank; ctx (may be empty) hears it, or null on failure.
    void GetActivityDetail(std::function<void(std::shared_ptr<PiggyInfo>)> ctx = nullptr);

    int submissions = 0;     ///< activities reported so far, with or without a bank
    int detailRequests = 0;  ///< fetches asked so far
};
