/*
 * Checks the text format that describes a picture sequence and the component that plays it. The
 * parser tests work on literal strings, while the player tests write a config and small PNG files
 * into a temporary folder, set the path and run two frames so that the asynchronous load can end.
 * Playback there is advanced by explicit Tick calls, which makes each step's timing exact. The
 * config decides whether steps follow TargetFPS or a delay for each picture. The last test loads
 * sequences from the game's own assets and lets the engine's frames drive them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/base/Debug.h"
#include "engine/render/ScreenTestSupport.h"
#include "support/EngineFixture.h"
#include "ui/GIFResHelper.h"
#include "ui/GifConfigData.h"
#include "ui/NewGIFPlay.h"

namespace new_gifplay_test {

using CM_GIF::GifConfigData;
using CM_GIF::MethodType;

namespace {

// Frame_PxN shows picture P for N steps, with P counted from 1. Here 2 + 1 + 2 gives five steps
// over three pictures, which show zero-based pictures 0, 0, 1, 2, 2.
const char kFiveSteps[] = "five steps\n#Set,256,256\n#Mode=SingleSprite\nFrame_1x2\nFrame_2x1\nFrame_3x2\n";

// Reduces the steps to their zero-based picture indexes, so the expansion of repeats can be
// compared as one list.
std::vector<int> Pictures(const std::vector<CM_GIF::gifFrameData>& steps) {
    std::vector<int> out;
    for (const auto& s : steps) out.push_back(s.realIndex);
    return out;
}

}  // namespace

TEST(GifConfigData, FiveStepExample) {
    GifConfigData c = GifConfigData::Parse(kFiveSteps);
    EXPECT_EQ(c.head, "five steps");
    EXPECT_EQ(c.rawSize, (engine::Vector2{256, 256}));
    EXPECT_EQ(c.assetType, CM_GIF::AssetType::SingleSprite);
    EXPECT_EQ(c.renderType, CM_GIF::GifRenderType::Image);
    EXPECT_EQ(c.TotalPictureCount, 3);
    EXPECT_EQ(c.TotalFrameCount(), 5);
    EXPECT_EQ(Pictures(c.frameDatas), (std::vector<int>{0, 0, 1, 2, 2}));
    EXPECT_EQ(c.frameRepeat, (std::vector<int>{2, 1, 2}));
    // Without Delay lines a step carries the default of 0.02 s.
    EXPECT_FLOAT_EQ(c.frameDatas[0].dalay, 0.02f);
}

TEST(GifConfigData, WriterRoundTripsAndDropsOffsets) {
    const char* src =
        "walk\n#Set,160,120\n#Mode=1\n#RawImage\n#ByDelay\nFrame_1x1\nFrame_2x1\nDelay_1=0.1\nDelay_2=0.25\n";
    GifConfigData c = GifConfigData::Parse(src);
    EXPECT_EQ(c.renderType, CM_GIF::GifRenderType::RawImage);
    EXPECT_EQ(c.methodType, MethodType::ByDelay);
    std::string written = c.ToString();
    // The writer normalises what it read: the mode number 1 becomes its name, and the bare
    // #RawImage gains the size taken from #Set.
    EXPECT_EQ(written,
              "walk\n#Set,160,120\n#Mode=SingleSprite\n#RawImage,160,120\n#ByDelay\nFrame_1x1\nFrame_2x1\n"
              "Delay_1=0.1\nDelay_2=0.25\n");
    EXPECT_EQ(GifConfigData::Parse(written), c);

    // Offsets and out-of-order numbers are not written back.
    GifConfigData shifted = GifConfigData::Parse("x\nFrame_2x1&1.5,2,3\nFrame_1x1\n");
    EXPECT_EQ(shifted.frameDatas[0].offest, (engine::Vector3{1.5f, 2, 3}));
    // Steps keep the order of the lines, not of the picture numbers: Frame_2 is read first, so
    // step 0 shows index 1.
    EXPECT_EQ(shifted.frameDatas[0].realIndex, 1);
    GifConfigData back = GifConfigData::Parse(shifted.ToString());
    EXPECT_EQ(back.frameDatas[0].realIndex, 0);
    EXPECT_EQ(back.frameDatas[0].offest, (engine::Vector3{0, 0, 0}));
}

TEST(GifConfigData, LineRules) {
    // "#Set" with two comma fields is ignored; "#RawImage" alone keeps rawSize.
    GifConfigData a = GifConfigData::Parse("h\n#Set,64,64\n#Set,9\n#RawImage\nFrame_1x1\nnoise line\n");
    // The last line of the text matches no rule and is skipped without failing the parse.
    EXPECT_EQ(a.rawSize, (engine::Vector2{64, 64}));
    EXPECT_EQ(a.renderType, CM_GIF::GifRenderType::RawImage);
    // "#RawImage,w,h" sets the size too.
    EXPECT_EQ(GifConfigData::Parse("h\n#RawImage,10,20\n").rawSize, (engine::Vector2{10, 20}));
    // Delay lines: picture, seconds, offset.
    GifConfigData d = GifConfigData::Parse("h\n#ByDelay\nFrame_1x1\nDelay_1=0.5&1,2,3\n");
    ASSERT_EQ(d.delayDatas.size(), 1u);
    EXPECT_FLOAT_EQ(d.delayDatas[0].dalay, 0.5f);
    EXPECT_EQ(d.delayDatas[0].offest, (engine::Vector3{1, 2, 3}));
    // A CRLF text reads the same.
    EXPECT_EQ(GifConfigData::Parse("five steps\r\n#Set,256,256\r\nFrame_1x2\r\n").frameDatas.size(), 2u);
}

TEST(GifConfigData, MalformedFailsWhole) {
    // One bad line rejects the whole text; a caller gets an exception, not a partly filled config.
    for (const char* bad : {
             "h\nFrame_1x2&1,2\n",                                // offset with two numbers
             "h\nFrame_ax2\n",                                    // bad integer
             "h\n#Mode=Sprites\n",                                // no such asset type
             "h\n#Set,1,2.5.1\n",                                 // bad number
             "h\n#ByDelay\nFrame_1x1\nFrame_2x1\nDelay_1=0.1\n",  // fewer delays than pictures
             "h\nFrame_1x0\n",                                    // repeats nothing
             "h\nFrame_1x-3\n",                                   // a negative repeat
             "h\nFrame_1x10001\n",                                // past the most a line may repeat
             "h\nFrame_1x2147483647\n",
         }) {
        EXPECT_THROW(GifConfigData::Parse(bad), std::runtime_error) << bad;
    }
    // The largest accepted repeat, the partner of the 10001 case above; together they pin the
    // limit from both sides.
    EXPECT_EQ(GifConfigData::Parse("h\nFrame_1x10000\n").TotalFrameCount(), 10000);
}

namespace {

// Sequences written into a private asset folder, so one can miss its pictures.
class NewGIFPlay : public uitest::ScreenTest {
protected:
    // Points the runtime at the temporary folder, so a path such as G/five resolves to the files
    // written by the test.
    engine::RuntimeOptions Options() override { return {"", assets.str()}; }

    void Write(const std::string& rel, const std::string& bytes) {
        auto p = assets.path() / rel;
        std::filesystem::create_directories(p.parent_path());
        // Binary mode matters because the PNG holds newline bytes that a text stream may
        // translate. The temporary stream closes at the end of the statement, so the file is
        // complete before it is loaded.
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // Lays out one sequence the way the player looks for it: path_config.txt beside a folder of
    // pictures f-1.png, f-2.png and so on. The count may be lower than the config names, which is
    // how a missing picture is made.
    void Sequence(const std::string& path, const std::string& config, int pictures) {
        Write(path + "_config.txt", config);
        static const char kPng[] =
            "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02"
            "\x08\x06"
            "\x00\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\x84"
            "\x19\x60"
            "\x0c\x00\x47\xca\x07\xf9\x67\x59\x6e\xb7\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
        // The image data contains zero bytes, so the string needs an explicit length; without it
        // the copy would end at the first zero.
        for (int i = 1; i <= pictures; ++i)
            Write(path + "/f-" + std::to_string(i) + ".png", std::string(kPng, 74));
    }
    ::NewGIFPlay* Player() {
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("gif", canvas());
        auto* gif = go->AddComponent<::NewGIFPlay>();
        gif->enabled(false);  // ticked by hand
        return gif;
    }
    // Loads `path` and lets the pictures arrive.
    ::NewGIFPlay* Loaded(const std::string& path) {
        ::NewGIFPlay* gif = Player();
        gif->GIFPath(path);
        // The load goes on although the component is disabled, and two frames are enough for it to
        // end, whether it succeeds or fails.
        Frames(2);
        EXPECT_FALSE(gif->isOnPathChanging);
        return gif;
    }

    // The test framework builds a new fixture for each test, so each one starts with its own empty
    // folder.
    testsupport::TempDir assets;
};

TEST_F(NewGIFPlay, FrameModeStepsAtTargetFps) {
    Sequence("G/five", kFiveSteps, 3);
    for (int fps : {24, 10}) {
        ::NewGIFPlay* gif = Loaded("G/five");
        ASSERT_EQ(gif->assetType, CM_GIF::AssetType::SingleSprite);
        gif->TargetFPS = fps;
        int finished = 0;
        gif->playFinish = [&] { ++finished; };
        gif->Play();
        const float step = 1.0f / fps;
        // Half a step's time is not enough to leave step 0.
        gif->Tick(step * 0.5f);
        EXPECT_EQ(gif->currentIndex(), 0) << fps;
        // A long frame advances one step only.
        gif->Tick(step * 3);
        EXPECT_EQ(gif->currentIndex(), 1) << fps;
        EXPECT_TRUE(gif->image->enabled());
        // Steps 2, 3 and 4 follow, one for each tick. Reaching the last step is not the end: it is
        // held for its own time, and the tick after that finishes.
        for (int i = 0; i < 3; ++i) gif->Tick(step);
        EXPECT_EQ(gif->currentIndex(), 4);
        EXPECT_EQ(finished, 0);
        gif->Tick(step);
        EXPECT_EQ(finished, 1) << fps;
        EXPECT_FALSE(gif->isPlaying());
        // Ticks after the end must not report the finish a second time.
        gif->Tick(step);
        EXPECT_EQ(finished, 1);
    }
}

// A sequence that is loaded but not played (a copy of a playing row, whose owner never starts
// it) shows its first picture, not an empty box.
TEST_F(NewGIFPlay, ALoadedSequenceShowsItsFirstPictureBeforeItPlays) {
    Sequence("G/five", kFiveSteps, 3);
    ::NewGIFPlay* gif = Loaded("G/five");
    ASSERT_EQ(gif->assetType, CM_GIF::AssetType::SingleSprite);
    EXPECT_FALSE(gif->isPlaying());
    ASSERT_TRUE(gif->image);
    EXPECT_TRUE(gif->image->enabled());
    EXPECT_EQ(gif->image->sprite(), gif->GetSprite(0));
    // Rules out that the comparison above passed on two null sprites.
    EXPECT_TRUE(gif->image->sprite());
}

TEST_F(NewGIFPlay, LoopShowsStepZeroAfterEachCycle) {
    Sequence("G/five", kFiveSteps, 3);
    ::NewGIFPlay* gif = Loaded("G/five");
    gif->loop = true;
    int finished = 0;
    // The listener throws on purpose: the fault must neither leave Tick nor stop the loop, so a
    // second finish is still counted.
    gif->playFinish = [&] {
        ++finished;
        throw std::runtime_error("listener fault");
    };
    gif->Play();
    // Ten ticks over five steps make two full cycles, and each cycle ends back on step 0.
    for (int i = 0; i < 10; ++i) gif->Tick(1.0f / 24);
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(gif->isPlaying());
    EXPECT_EQ(gif->currentIndex(), 0);
}

TEST_F(NewGIFPlay, DelayModeDividesByPlaySpeed) {
    Sequence("G/delay",
             "d\n#ByDelay\nFrame_1x1\nFrame_2x1\nFrame_3x1\nDelay_1=0.1\nDelay_2=0.2\nDelay_3=0.4\n", 3);
    for (float speed : {0.5f, 2.0f}) {
        ::NewGIFPlay* gif = Loaded("G/delay");
        gif->playSpeed = speed;
        int finished = 0;
        gif->playFinish = [&] { ++finished; };
        gif->Play();
        // Ticks 90% of the delay, where nothing may change, then 11% more. With a delay of 0.1 and
        // speed 0.5 the picture lasts 0.2 s: 0.18 s is too short and 0.202 s is enough. The extra
        // 1% absorbs float rounding.
        auto hold = [&](float delay) {
            int before = gif->currentIndex();
            gif->Tick(delay / speed * 0.9f);
            EXPECT_EQ(gif->currentIndex(), before) << speed;
            gif->Tick(delay / speed * 0.11f);
        };
        hold(0.1f);
        EXPECT_EQ(gif->currentIndex(), 1) << speed;
        hold(0.2f);
        EXPECT_EQ(gif->currentIndex(), 2) << speed;
        hold(0.4f);
        // The last picture is held for its full delay as well before the finish is reported.
        EXPECT_EQ(finished, 1) << speed;
        EXPECT_FALSE(gif->isPlaying());
    }
}

TEST_F(NewGIFPlay, MissingPictureFinishesLoadAndNextPathLoads) {
    Sequence("G/broken", "b\nFrame_1x1\nFrame_2x1\n", 1);  // picture 2 is missing
    Sequence("G/good", kFiveSteps, 3);
    ::NewGIFPlay* gif = Loaded("G/broken");
    // One missing picture fails the whole sequence, although picture 1 was there.
    EXPECT_EQ(gif->assetType, CM_GIF::AssetType::NoAssets);
    EXPECT_FALSE(gif->isOnPathChanging);
    // This works only because the failed load cleared isOnPathChanging; while that flag is set, a
    // new path is merely counted and waits.
    gif->GIFPath("G/good");
    Frames(2);
    EXPECT_EQ(gif->assetType, CM_GIF::AssetType::SingleSprite);
    EXPECT_EQ(gif->totalFrame(), 5);
    EXPECT_NE(gif->GetSprite(0), nullptr);
}

TEST_F(NewGIFPlay, PathChangesDuringLoadCollapseToLast) {
    Sequence("G/a", "a\nFrame_1x1\n", 1);
    Sequence("G/b", "b\nFrame_1x2\n", 1);
    Sequence("G/c", kFiveSteps, 3);
    ::NewGIFPlay* gif = Player();
    gif->GIFPath("G/a");
    EXPECT_TRUE(gif->isOnPathChanging);
    gif->GIFPath("G/b");
    gif->GIFPath("G/a");
    gif->GIFPath("G/c");
    // The first call started a load at once. The three calls after it are only counted, and the
    // latest path wins.
    EXPECT_EQ(gif->onPathChangeCount, 3);
    Frames(1);  // the first load ends and one more starts, with the last path
    EXPECT_TRUE(gif->isOnPathChanging);
    EXPECT_EQ(gif->onPathChangeCount, 0);
    Frames(1);
    EXPECT_FALSE(gif->isOnPathChanging);
    // Five steps identify G/c, since G/a has one step and G/b has two.
    EXPECT_EQ(gif->totalFrame(), 5);
    // The same path again does nothing; an empty one reloads.
    gif->GIFPath("G/c");
    EXPECT_FALSE(gif->isOnPathChanging);
    gif->GIFPath("");
    EXPECT_TRUE(gif->isOnPathChanging);
}

TEST_F(NewGIFPlay, MalformedConfigLogsAndFails) {
    // The offset needs three numbers, so parsing throws inside the load. No pictures are written
    // for this sequence.
    Write("G/bad_config.txt", "h\nFrame_1x1&1,2\n");
    ::NewGIFPlay* gif = Loaded("G/bad");
    // The exception is caught and logged by the load, which still ends; otherwise Loaded would
    // have reported the flag as set.
    EXPECT_EQ(gif->gifConfig, nullptr);
    EXPECT_TRUE(engine::Debug::CaptureContains("onAsyncPathChange:"));
}

TEST_F(NewGIFPlay, OffsetsAndNamesComeFromFrameSteps) {
    Sequence("G/off", "o\nFrame_1x1&5,6,0\nFrame_2x1&7,8,0\n", 2);
    ::NewGIFPlay* gif = Loaded("G/off");
    // Jumping applies a step's picture and offset at once, without Play. Only x and y of the
    // offset reach the anchored position.
    gif->JumpTo(1);
    auto* rect = gif->gameObject()->transformAs<engine::RectTransform>();
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{7, 8}));
    EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{2, 2}));  // the sprite's native size
    EXPECT_EQ(gif->getSpriteName(1), "f-2");
    // Indexes past the end give a placeholder name and a zero offset instead of failing.
    EXPECT_EQ(gif->getSpriteName(2), "Null");
    EXPECT_EQ(gif->GetOffset(9), (engine::Vector3{0, 0, 0}));
    // A jump outside the two steps is ignored, so the index keeps the value of the last valid
    // jump.
    gif->JumpTo(5);
    EXPECT_EQ(gif->currentIndex(), 1);
}

TEST_F(NewGIFPlay, UnloadsAreBatchedPerFrame) {
    Sequence("G/five", kFiveSteps, 3);
    ::NewGIFPlay* a = Loaded("G/five");
    ::NewGIFPlay* b = Loaded("G/five");
    // Each player empties its own sprite list at once, but both mark the same flag on the shared
    // helper, which the next frame clears.
    a->UnloadAsset();
    b->UnloadAsset();
    EXPECT_TRUE(a->isUnload);
    EXPECT_TRUE(a->frameSprite.empty());
    ASSERT_TRUE(GIFResHelper::_ins);
    EXPECT_TRUE(GIFResHelper::_ins->unloadDirty);
    Frames(1);
    EXPECT_FALSE(GIFResHelper::_ins->unloadDirty);
}

}  // namespace

namespace {

// The authored sequences in the game's assets play for real.
class NewGIFPlayAssets : public uitest::ScreenTest {};

TEST_F(NewGIFPlayAssets, AuthoredSequencesPlay) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("walk", canvas());
    auto* gif = go->AddComponent<::NewGIFPlay>();
    // Must be set before the load ends, because that is when playback starts by itself; the second
    // player below leaves it off and stays still.
    gif->autoPlay = true;
    gif->loop = true;
    gif->GIFPath("NewGIF/Common/loading_walk");
    Frames(2);
    ASSERT_EQ(gif->assetType, CM_GIF::AssetType::SingleSprite);
    EXPECT_EQ(gif->totalFrame(), 8);
    EXPECT_TRUE(gif->isPlaying());
    // This component stays enabled, so the engine's frames tick it: four frames of 1/24 s move it
    // four of its eight steps.
    Frames(4, 1.0 / 24);  // half a cycle
    EXPECT_EQ(gif->currentIndex(), 4);
    EXPECT_EQ(go->transformAs<engine::RectTransform>()->sizeDelta(), (engine::Vector2{160, 160}));
    // Holds the current picture so that it cannot move on while the screenshot is taken.
    gif->Pause();
    Shot("NewGIFPlay_loading_walk_midway");

    auto* go2 = engine::GameObject::CreateWith<engine::RectTransform>("star", canvas());
    auto* star = go2->AddComponent<::NewGIFPlay>();
    star->GIFPath("NewGIF/Common/star_pulse");
    Frames(2);
    EXPECT_EQ(star->methodType, CM_GIF::MethodType::ByDelay);
    EXPECT_EQ(star->totalPictureCount(), 3);
    EXPECT_FALSE(star->isPlaying());  // no autoPlay
}

}  // namespace

}  // namespace new_gifplay_test
