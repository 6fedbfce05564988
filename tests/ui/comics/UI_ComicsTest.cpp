#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "ui/UI_Comics.h"
#include "ui/UI_ComicsItem.h"
#include "ui/UI_ComicsStoryboard.h"

namespace ui_comics_test {

namespace {

using PlayType = ::UI_ComicsItem::PlayType;

// Builds comics from code: storyboards of pictures, each fired at a time.
class ComicBuilder : public testsupport::EngineTest {
protected:
    struct Shot {
        float fireTime;
        PlayType type = PlayType::Active;
        float fadeOutTime = 0;
        float rotateSpeed = 0;
    };

    ::UI_ComicsItem* Item(engine::Transform* parent, const Shot& s) {
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Item", parent);
        go->AddComponent<engine::Image>();
        auto* item = go->AddComponent<::UI_ComicsItem>();
        item->playType = s.type;
        item->fadeOutTime = s.fadeOutTime;
        item->tweenRotateSpeed = s.rotateSpeed;
        return item;
    }

    ::UI_ComicsStoryboard* Board(engine::Transform* parent, float showTime, const std::vector<Shot>& shots) {
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Board", parent);
        auto* board = go->AddComponent<::UI_ComicsStoryboard>();
        board->StoryboardShowTime = showTime;
        for (const Shot& s : shots) {
            ::UI_ComicsStoryboard::ComicsItemSequence record;
            record.fireTime = s.fireTime;
            record.comiscItem = Item(go->transform(), s);
            board->playSequenceList.push_back(record);
        }
        return board;
    }

    ::UI_Comics* Comic(const std::vector<float>& showTimes) {
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Comic");
        auto* comic = go->AddComponent<::UI_Comics>();
        for (float t : showTimes) comic->storyBoards.push_back(Board(go->transform(), t, {{0}}));
        comic->InitComics();
        return comic;
    }

    static bool Shown(const ::UI_ComicsStoryboard* board, size_t i) {
        return board->playSequenceList[i].comiscItem->gameObject()->activeSelf();
    }
};

class UI_ComicsStoryboard : public ComicBuilder {};
class UI_ComicsItem : public ComicBuilder {};
class UI_Comics : public ComicBuilder {};

TEST_F(UI_ComicsStoryboard, RunsTheLongerOfItsShowTimeAndTheLatestPicture) {
    struct Case {
        float showTime;
        std::vector<float> fireTimes;
        float total;
    } cases[] = {
        {1, {0.2f, 3}, 3},
        {2, {0, 0.5f}, 2},
        {1, {}, 1},
    };
    for (const Case& c : cases) {
        std::vector<Shot> shots;
        for (float t : c.fireTimes) shots.push_back({t});
        auto* board = Board(nullptr, c.showTime, shots);
        board->InitStory();
        EXPECT_FLOAT_EQ(board->storyboardSequence.totalTime, c.total) << "show time " << c.showTime;
    }
}

TEST_F(UI_ComicsStoryboard, FiresEachPictureOnceWhenItsTimeIsReached) {
    auto* board = Board(nullptr, 1, {{0.2f}, {3}, {0.2f}});
    board->InitStory();
    Frames(1);
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(Shown(board, i)) << "hidden until fired";
    board->Play();
    Seconds(0.1);
    EXPECT_FALSE(Shown(board, 0));
    Seconds(0.15);
    EXPECT_TRUE(Shown(board, 0));
    EXPECT_TRUE(Shown(board, 2));  // the same time: in the same tick
    EXPECT_FALSE(Shown(board, 1));
    board->playSequenceList[0].comiscItem->gameObject()->SetActive(false);
    Seconds(2.6);
    EXPECT_FALSE(Shown(board, 0)) << "fired once";
    EXPECT_FALSE(board->isEnd());
    Seconds(0.2);
    EXPECT_TRUE(Shown(board, 1));
    EXPECT_TRUE(board->isEnd());
}

TEST_F(UI_ComicsItem, ShowsFadesInOrTurns) {
    auto* board = Board(
        nullptr, 1, {{0, PlayType::Active}, {0, PlayType::FadeOut, 0.5f}, {0, PlayType::TweenRotate, 0, 90}});
    auto* active = board->playSequenceList[0].comiscItem.get();
    auto* fade = board->playSequenceList[1].comiscItem.get();
    auto* turn = board->playSequenceList[2].comiscItem.get();
    EXPECT_FALSE(active->gameObject()->activeSelf());
    EXPECT_FALSE(active->rectTransform);

    for (auto* item : {active, fade, turn}) item->Play();
    auto* picture = fade->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(picture->color().a, 0);
    for (auto* item : {active, fade, turn}) {
        EXPECT_TRUE(item->gameObject()->activeSelf());
        EXPECT_EQ(item->rectTransform.get(), item->transform());
    }
    Seconds(0.25);
    EXPECT_GT(picture->color().a, 0.3f);
    EXPECT_LT(picture->color().a, 1.0f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(picture->color().a, 1);
    EXPECT_NEAR(turn->transform()->localEulerAngles().z, 90 * 0.55f, 2.0f);
    EXPECT_FLOAT_EQ(active->transform()->localEulerAngles().z, 0);
}

TEST_F(UI_Comics, PlayNextStartsStoryboardsInOrder) {
    auto* comic = Comic({1, 1});
    EXPECT_TRUE(comic->isCurStoryEnd()) << "none started";
    EXPECT_FALSE(comic->isEnd());

    struct Step {
        bool force;
        bool answer;
        int index;
    } steps[] = {
        {false, true, 0},   // none started: the first starts
        {false, false, 0},  // it runs: wait
        {true, true, 1},    // forced: the next starts
        {true, true, 1},    // at the last: nothing changes
        {false, true, 1},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(comic->PlayNext(s.force), s.answer)
            << "force " << s.force << " at " << comic->curStoryBoardIndex;
        EXPECT_EQ(comic->curStoryBoardIndex, s.index);
    }
    EXPECT_TRUE(comic->storyBoards[0]->storyboardSequence.isPlaying()) << "a skipped storyboard runs on";
    EXPECT_FALSE(comic->isEnd());
    Seconds(1.05);
    EXPECT_TRUE(comic->isEnd());
    EXPECT_TRUE(comic->isCurStoryEnd());
}

TEST_F(UI_Comics, MovesOnOnlyOnceTheCurrentStoryboardHasEnded) {
    auto* comic = Comic({1, 2});
    comic->PlayNext(false);
    Seconds(0.9);
    EXPECT_FALSE(comic->isCurStoryEnd());
    EXPECT_FALSE(comic->PlayNext(false));
    Seconds(0.15);
    EXPECT_TRUE(comic->isCurStoryEnd());
    EXPECT_TRUE(comic->PlayNext(false));
    EXPECT_EQ(comic->curStoryBoardIndex, 1);
    EXPECT_FALSE(comic->isCurStoryEnd());
}

TEST_F(UI_Comics, WithoutStoryboardsHasEnded) {
    auto* comic = Comic({});
    EXPECT_TRUE(comic->isEnd());
    EXPECT_TRUE(comic->isCurStoryEnd());
    EXPECT_TRUE(comic->PlayNext(true));
    EXPECT_EQ(comic->curStoryBoardIndex, -1);
}

}  // namespace

}  // namespace ui_comics_test
