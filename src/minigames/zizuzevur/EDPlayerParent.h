// The chain the player steers, on the holder "PlayerParent": its children are the members in
// order, child 0 the head. Steering by the mouse or one touch, the formation, eating and merging.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "ui/UIBase.h"

class EDEntityLevel;

class EDPlayerParent : public UIBase {
public:
    static constexpr const char* kTypeName = "EDPlayerParent";

    bool touchedScreen = false;                  ///< the chain moves only after the first drag of a game
    engine::Vector2 curMoveV2;                   ///< unit direction of travel
    engine::Vector2 startTouchPos, curTouchPos;  ///< screen pixels
    bool isMouseDown = false;
    bool isMerging = false;  ///< a merge pass is running

    // The members in chain order, head first.
    std::vector<EDEntityLevel*> Members() const;
    EDEntityLevel* Head() const;
    int HeadLevel() const;  ///< 1 without a head

    void GetNewUnderling(EDEntityLevel* entity);
    void OnGMLevelChange(int change);
    void OnPlayerLevelChange(int level);
    void OnUnderlingDie(bool wasHead);
    // One pass from the tail to the head; answers whether anything merged.
    bool JudgeUnderlingMerge();
    void FreshUnderlingPos();
    // The place p (1 the head) in the holder's space.
    engine::Vector3 GetUnderlingPos(int p) const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    ENGINE_COMPONENT_FIELDS(EDPlayerParent, UIBase)

private:
    void ReadPointer();
};
