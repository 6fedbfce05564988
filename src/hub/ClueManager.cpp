#include "hub/ClueManager.h"

#include "economy/GameManager.h"

void ClueManager::ReachCondition(ClueType clue, bool) {
    if (!reached_.insert(clue).second) return;
    GameManager::Save(true);
}
