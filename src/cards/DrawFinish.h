// A draw finish through the change journal: the server takes the draw's price (the settle), then
// counts the day's single draw and pays the copies' giant points (the points step), then the
// device grants the chosen cards. Each server step is an entry of the journal, and the grants are
// applied by the last step's action in the commit that closes it, so a lost reply, a closed page
// or a kill repeats a step under its id and grants once, whether or not a page shows the draw.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Reflect.h"

class CardData;

struct DrawFinish {
    std::string cache;        ///< the card record's field that holds the draw
    std::string settleRoute;  ///< the draw activity's update; "": settled already, or never (the tutorial)
    int settleType = 0;       ///< the DrawType the update sends
    bool refresh = false;     ///< its refreshActivityState
    int diamonds = 0;         ///< the price reported once settled; 0: none
    std::string diamondReason;
    bool askPoints = false;             ///< a points step follows the settle
    bool recordSingleDraw = false;      ///< the points step counts the day's single draw
    int points = 0;                     ///< the copies' giant points
    std::string pointsLabel;            ///< the points step's getType
    std::string pointsReason;           ///< its report's reason
    std::vector<std::string> giants;    ///< new giants granted
    std::vector<std::string> godCards;  ///< god cards granted, one element per copy
    int state = 0;                      ///< 1 single, 2 multi, 3 ten-fold; 0 an event's draw
    bool byTicket = false;              ///< a single draw for a ground ticket: its use is counted
    bool coolDown = false;              ///< the single draw's cool-down starts
    bool grants = true;  ///< false: an earlier build's step, whose grants the page makes at its next finish

    ENGINE_FIELDS(cache, settleRoute, settleType, refresh, diamonds, diamondReason, askPoints,
                  recordSingleDraw, points, pointsLabel, pointsReason, giants, godCards, state, byTicket,
                  coolDown, grants)

    // The page's redraw: true once the cards are granted; false when the finish stopped or a
    // step stays open for the next start.
    using Done = std::function<void(bool granted)>;

    // Records the finish's first step in the journal (with every record the caller changed) and
    // sends it; without a server step the cards are granted at once.
    static void Begin(DrawFinish finish, Done done);
    // Whether a finish of the named draw waits in the journal.
    static bool Pending(const std::string& cache);
    // Hands the steps an earlier build kept in the card record to the journal, under their ids.
    static void AdoptKept();
    static void ResetForTests();
};
