/*
 * Walks an index through the storyboards, starting at -1, and asks the current board whether it
 * has ended before moving on. An empty slot counts as ended, so it never holds up the sequence.
 */
#include "ui/UI_Comics.h"

void UI_Comics::InitComics() {
    for (auto& board : storyBoards)
        if (board) board->InitStory();
}

const UI_ComicsStoryboard* UI_Comics::Board(int32_t index) const {
    if (index < 0 || index > LastIndex()) return nullptr;
    return storyBoards[static_cast<size_t>(index)].get();
}

bool UI_Comics::PlayNext(bool force) {
    // Without storyboards LastIndex is -1, equal to the starting index, so this also covers the
    // empty comic and keeps the access below in range.
    if (curStoryBoardIndex >= LastIndex()) return true;
    if (curStoryBoardIndex >= 0 && !force) {
        const UI_ComicsStoryboard* current = Board(curStoryBoardIndex);
        if (current && !current->isEnd()) return false;
    }
    ++curStoryBoardIndex;
    if (UI_ComicsStoryboard* next = storyBoards[static_cast<size_t>(curStoryBoardIndex)].get()) next->Play();
    return true;
}

bool UI_Comics::isEnd() const {
    if (storyBoards.empty()) return true;
    // Earlier boards ending is not enough: with three boards the index must be 2.
    if (curStoryBoardIndex != LastIndex()) return false;
    const UI_ComicsStoryboard* last = Board(curStoryBoardIndex);
    return !last || last->isEnd();
}

bool UI_Comics::isCurStoryEnd() const {
    if (curStoryBoardIndex < 0) return true;
    const UI_ComicsStoryboard* current = Board(curStoryBoardIndex);
    return !current || current->isEnd();
}
