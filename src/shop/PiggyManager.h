// The piggy bank, as far as the battle's results and the development screen ask it so far: each
// submission is counted and answers the diamonds the bank gained, none until the piggy-bank work
// keeps one; its registration asks nothing yet.
#pragma once

#include "core/Singleton.h"

enum class PiggyActivityType { Battle = 1, Arena = 2, Expedition = 3 };

class PiggyManager : public Singleton<PiggyManager> {
public:
    // The bank is told of the activity; answers what it gained (0: nothing to show).
    int SubmitActivityData(PiggyActivityType type);
    // Asks the server to open a piggy bank; there is no piggy bank yet.
    void RegisterPiggy() {}
    // Reloads the bank's activity detail; counted until the piggy-bank work asks the server.
    void GetActivityDetail() { ++detailRequests; }

    int submissions = 0;     ///< activities submitted so far
    int detailRequests = 0;  ///< detail reloads asked so far
};
