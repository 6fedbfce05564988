// The skeletal-animation stand-in: completions at the duration under both time scales, loops,
// the fade to the empty animation, queued entries, skins and a name the data lacks.
#include "engine/anim/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

namespace skeleton_test {
namespace {

using namespace engine;

// TEST_F names the suite after its fixture, so the alias behind this class gives the suite the
// component's name. The component itself is then written engine::SkeletonAnimation to keep the two
// apart.
class SkeletonTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = std::make_shared<SkeletonData>();
        data->skins = {"default", "gold"};
        data->width = 2;
        data->height = 3;
        // The frame counts in the tests below are worked out from these durations in seconds.
        data->animations = {{"atk", 1}, {"walk", 0.5f}, {"idle", 2}, {"die", 0.75f}};
        GameObject* go = GameObject::Create("troop");
        skel = go->AddComponent<engine::SkeletonAnimation>();
        skel->skeletonDataAsset(data);
    }
    // Counts an entry's notices.
    void Watch(const std::shared_ptr<TrackEntry>& e) {
        // Notices are kept as text in the order they fire, so one comparison covers both their
        // number and their order. Listeners hear only what comes after Watch.
        e->Complete.AddListener([this](TrackEntry* t) { notes.push_back("Complete " + t->animationName()); });
        e->End.AddListener([this](TrackEntry* t) { notes.push_back("End " + t->animationName()); });
    }
    std::shared_ptr<SkeletonData> data;
    engine::SkeletonAnimation* skel = nullptr;
    std::vector<std::string> notes;
};
using SkeletonAnimation = SkeletonTest;

TEST_F(SkeletonAnimation, CompleteComesAtTheDurationTimesBothTimeScales) {
    struct Case {
        float playback, state;
        int framesBefore;  ///< frames of 1/6 s without a completion
    };
    // atk lasts 1 s: 6 frames at 1, 4 at 1.5 (0.25 s a frame), none while the state stands still.
    const Case cases[] = {{1, 1, 5}, {1.5f, 1, 3}, {1, 0.5f, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playback);
        notes.clear();
        // The two scales multiply. At a state scale of 0.5 a frame moves atk by 1/12 s: 11 frames
        // reach 0.92 s and the 12th completes it.
        skel->timeScale(c.playback);
        skel->AnimationState().TimeScale(c.state);
        auto atk = skel->AnimationState().SetAnimation(0, "atk", false);
        notes.clear();  // the last case's entry ended
        Watch(atk);
        Frames(c.framesBefore, 1.0 / 6);
        EXPECT_TRUE(notes.empty());
        Frames(1, 1.0 / 6);
        EXPECT_EQ(notes, std::vector<std::string>{"Complete atk"});
        // Twelve more frames play at least one further second of atk, so a second completion would
        // show.
        Frames(12, 1.0 / 6);
        EXPECT_EQ(notes.size(), 1u);  // a single play completes once and holds
    }
    notes.clear();
    skel->timeScale(1);
    // Zero on the state holds the entry although the component's own scale is 1.
    skel->AnimationState().TimeScale(0);
    auto atk = skel->AnimationState().SetAnimation(0, "atk", false);
    notes.clear();
    Watch(atk);
    Seconds(3);
    EXPECT_TRUE(notes.empty());
}

TEST_F(SkeletonAnimation, ALoopingEntryCompletesEveryLoopAndEndsOnlyWhenReplaced) {
    Watch(skel->AnimationState().SetAnimation(0, "walk", true));
    // walk lasts 0.5 s, so 2 s hold four loops.
    Seconds(2, 0.25);
    EXPECT_EQ(notes,
              (std::vector<std::string>{"Complete walk", "Complete walk", "Complete walk", "Complete walk"}));
    notes.clear();
    // The End comes from inside the call; no frame has to run.
    skel->AnimationState().SetAnimation(0, "idle", true);
    EXPECT_EQ(notes, std::vector<std::string>{"End walk"});
    notes.clear();
    // This entry was set without a listener, so it is fetched back from track 0 to be watched.
    Watch(skel->AnimationState().GetCurrent(0));
    skel->AnimationState().ClearTracks();
    EXPECT_EQ(notes, std::vector<std::string>{"End idle"});
    EXPECT_EQ(skel->AnimationState().GetCurrent(0), nullptr);
}

TEST_F(SkeletonAnimation, TheEmptyAnimationFadesTheLastOneOut) {
    auto idle = skel->AnimationState().SetAnimation(0, "idle", true);
    Watch(idle);
    auto empty = skel->AnimationState().SetEmptyAnimation(0, 0.5f);
    EXPECT_TRUE(empty->isEmptyAnimation());
    EXPECT_EQ(empty->mixingFrom(), idle);
    // 0.25 s into a fade of 0.5 s gives an alpha of 0.5. Unlike with a plain SetAnimation, idle's
    // End waits for the fade to finish.
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(empty->Alpha(), 0.5f);
    EXPECT_TRUE(notes.empty());
    Frames(1, 0.25);
    EXPECT_EQ(notes, std::vector<std::string>{"End idle"});
    EXPECT_EQ(empty->mixingFrom(), nullptr);
    Seconds(3, 0.25);
    EXPECT_EQ(notes.size(), 1u);  // the empty animation never completes
}

TEST_F(SkeletonAnimation, AQueuedEntryFollowsWhenTheCurrentPlayEnds) {
    Watch(skel->AnimationState().SetAnimation(0, "atk", false));
    Watch(skel->AnimationState().AddAnimation(0, "walk", true));
    // atk lasts 1 s: it still plays at 0.75 s, and the fourth frame completes it, then ends it,
    // and leaves walk current.
    Frames(3, 0.25);
    EXPECT_EQ(skel->AnimationState().GetCurrent(0)->animationName(), "atk");
    Frames(1, 0.25);
    EXPECT_EQ(notes, (std::vector<std::string>{"Complete atk", "End atk"}));
    EXPECT_EQ(skel->AnimationState().GetCurrent(0)->animationName(), "walk");
}

TEST_F(SkeletonAnimation, SkinsSwitchOnlyToThoseTheDataHas) {
    EXPECT_EQ(skel->Skeleton().Skin(), "default");
    skel->Skeleton().SetSkin("gold");
    skel->Skeleton().SetSlotsToSetupPose();
    EXPECT_EQ(skel->Skeleton().Skin(), "gold");
    Debug::ClearCapture();
    // An unknown name leaves the last valid skin on and only warns.
    skel->Skeleton().SetSkin("silver");
    EXPECT_EQ(skel->Skeleton().Skin(), "gold");
    EXPECT_TRUE(Debug::CaptureContains("Skin not found: silver", LogType::Warning));
    skel->Skeleton().A(0.25f);
    EXPECT_FLOAT_EQ(skel->Skeleton().GetColor().a, 0.25f);
    // Bounds: 2 x 3 from the object's foot, scaled with it.
    skel->transform()->position({1, 1, 0});
    skel->transform()->localScale({2, 1, 1});
    // Across, 2 wide doubled is 4, centred on x = 1: -1 to 3. Upwards the box starts at the
    // object: 1 to 1 + 3 = 4.
    const Bounds b = skel->bounds();
    EXPECT_FLOAT_EQ(b.min().x, -1);
    EXPECT_FLOAT_EQ(b.max().x, 3);
    EXPECT_FLOAT_EQ(b.min().y, 1);
    EXPECT_FLOAT_EQ(b.max().y, 4);
}

TEST_F(SkeletonAnimation, ANameTheDataLacksLogsOnceAndCompletesOnTheNextFrame) {
    Debug::ClearCapture();
    Watch(skel->AnimationState().SetAnimation(0, "attack", false));
    EXPECT_TRUE(Debug::CaptureContains("Animation not found: attack", LogType::Error));
    EXPECT_TRUE(notes.empty());
    // The entry is accepted in spite of the error and completes after one frame, so code that
    // waits for Complete isn't left hanging.
    Frames(1);
    EXPECT_EQ(notes, std::vector<std::string>{"Complete attack"});
    Frames(5);
    EXPECT_EQ(notes.size(), 1u);
    Debug::ClearCapture();
    // The same name was reported above, so the second request stays quiet.
    skel->AnimationState().SetAnimation(0, "attack", false);
    EXPECT_EQ(Debug::CaptureCount(LogType::Error), 0u);
}

}  // namespace
}  // namespace skeleton_test
