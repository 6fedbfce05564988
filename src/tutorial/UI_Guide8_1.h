// The card-draw guide's screen, as far as the draw page and its cards call it so far: the card
// it points at next, its cut-out highlight's target and the finish-button hint. The tutorial work
// builds its steps; until then each call is recorded, for tests to read.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "ui/UIBase.h"

class UI_Guide8_1 : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Guide8_1";
    static constexpr const char* kGuideName = "Guide8_1";  ///< the name UIMgr finds it under
    static constexpr const char* kPrefabKey = "Guide/UI_Guide8_1";

    int turnoverCardIndex = 0;                    ///< cards turned in the guided draw so far
    engine::Ref<engine::Transform> hollowTarget;  ///< what the cut-out highlight shows
    std::vector<int> pointedCards;                ///< the cards pointed at, 2–5, in order
    int finishGuideCalls = 0;

    // Points at the card of that number (2–5).
    void TurnoverCard2() { pointedCards.push_back(2); }
    void TurnoverCard3() { pointedCards.push_back(3); }
    void TurnoverCard4() { pointedCards.push_back(4); }
    void TurnoverCard5() { pointedCards.push_back(5); }
    // Points at the finish button.
    void ShowFinishDrawButtonGuide() { ++finishGuideCalls; }
    void ClearHollowTarget() { hollowTarget = nullptr; }

    // The guide screen while the screen manager holds it; null otherwise.
    static UI_Guide8_1* Find();

    ENGINE_COMPONENT_FIELDS(UI_Guide8_1, UIBase, turnoverCardIndex)
};
