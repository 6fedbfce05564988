/*
 * InitStory turns the records into timeline events, Play starts that timeline and Update advances
 * it, with each event playing one picture.
 */
#include "ui/UI_ComicsStoryboard.h"

#include <algorithm>

#include "engine/core/Time.h"

void UI_ComicsStoryboard::InitStory() {
    float latest = 0;
    for (const ComicsItemSequence& record : playSequenceList) {
        engine::Ref<UI_ComicsItem> item = record.comiscItem;
        storyboardSequence.AddEvent(record.fireTime, [item](engine::Object*) {
            if (item) item->Play();
        });
        latest = std::max(latest, record.fireTime);
    }
    // With StoryboardShowTime 1 and a last fire time of 2.5 the run lasts 2.5 seconds; an empty
    // list leaves 1.
    storyboardSequence.totalTime = std::max(StoryboardShowTime, latest);
}

void UI_ComicsStoryboard::Update() {
    storyboardSequence.Tick(engine::Time::deltaTime());
}
