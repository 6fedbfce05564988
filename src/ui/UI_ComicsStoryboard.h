// One storyboard of a comic: its pictures fire at set times from its start, and it runs for at
// least StoryboardShowTime. Ticks its timeline on scaled time in its own per-frame step.
#pragma once

#include <string>
#include <vector>

#include "core/Sequence.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "ui/UI_ComicsItem.h"

class UI_ComicsStoryboard : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_ComicsStoryboard";

    struct ComicsItemSequence {
        std::string name = "Comic Item Event";
        float fireTime = 0;  ///< seconds from the storyboard's start
        engine::Ref<UI_ComicsItem> comiscItem;

        ENGINE_FIELDS(name, fireTime, comiscItem)
    };

    Sequence storyboardSequence;
    std::vector<ComicsItemSequence> playSequenceList;
    float StoryboardShowTime = 1;  ///< seconds; the least time the storyboard runs

    // One timeline event per record, in list order; the run lasts the longer of
    // StoryboardShowTime and the latest fire time.
    void InitStory();
    // Starts the run; one already playing goes on.
    void Play() { storyboardSequence.PlaySequence(); }
    bool isEnd() const { return storyboardSequence.isEnd(); }

    void Update() override;

    ENGINE_COMPONENT_FIELDS(UI_ComicsStoryboard, engine::MonoBehaviour, playSequenceList, StoryboardShowTime)
};
