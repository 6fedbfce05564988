// A comic: its storyboards in play order, started one after another. The comic player drives it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "ui/UI_ComicsStoryboard.h"

class UI_Comics : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_Comics";

    std::string comicBgm;  ///< the comic's music, as the sound manager takes it
    std::vector<engine::Ref<UI_ComicsStoryboard>> storyBoards;
    int32_t curStoryBoardIndex = -1;  ///< -1: none started

    void InitComics();
    // Starts the next storyboard when none has started, when forced, or when the current one
    // has ended; false when it waits for the current one. At the last storyboard (or with
    // none): true, and nothing changes.
    bool PlayNext(bool force);
    // The last storyboard has started and ended. A comic without storyboards has ended.
    bool isEnd() const;
    // None has started, or the current one has ended.
    bool isCurStoryEnd() const;

    ENGINE_COMPONENT_FIELDS(UI_Comics, engine::MonoBehaviour, comicBgm, storyBoards, curStoryBoardIndex)

private:
    const UI_ComicsStoryboard* Board(int32_t index) const;
    int32_t LastIndex() const { return static_cast<int32_t>(storyBoards.size()) - 1; }
};
