// The Goblins field camera in the authored scene: the fitting task, row alignment at the bottom
// bar and the top edge, the measures' misses, and the smooth move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/player/GameTest.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "events/goblins/EnvGenerator.h"
#include "events/goblins/GoblinsSceneSet.h"
#include "events/goblins/UI_Goblins_Game.h"

namespace goblins_scene_set_test {

using engine::Vector3;

constexpr float kHalfDepth = 1.4142135f;  ///< half of the stretched row depth 2 / sin 45°

// Builds the scene template and a hand-made HUD, then checks the camera by casting rays back onto
// the measuring plane. The fixture shares its name with the class under test, so that class is
// written with a leading `::` throughout.
class GoblinsSceneSet : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The expected numbers depend on this resolution: x = 375 is the screen's middle, y = 1334
        // its top edge, and 750 / 1334 enters the camera size.
        engine::Screen::SetResolution(750, 1334);
        ::GoblinsSceneSet::RegisterComponents();
        engine::GameObject* root = engine::PrefabLoader::Instantiate(::GoblinsSceneSet::kSceneTemplate);
        // An ASSERT here leaves only SetUp, but gtest then skips the test body, so no test runs
        // with a null `set` or `camera`.
        ASSERT_NE(root, nullptr);
        set = root->GetComponent<::GoblinsSceneSet>();
        ASSERT_NE(set, nullptr);
        camera = set->main_camera->transform();

        hud = engine::GameObject::Create("UI_Goblins_Game")->AddComponent<UI_Goblins_Game>();
        hud->mask = engine::GameObject::Create("mask", hud->transform());
        engine::GameObject* bar =
            engine::GameObject::CreateWith<engine::RectTransform>("bottomPanel", hud->transform());
        hud->bottomPanel = bar->transformAs<engine::RectTransform>();
        // The tests probe the bar's top as screen y = 200, so a change of this height moves every
        // check made there.
        hud->bottomPanel->sizeDelta({750, 195});  // the bottom bar's top at 200 canvas units with the margin
    }
    // Runs the field past its measuring phase. The mask is still up after 0.05 s and gone after
    // 0.3 s, so shorter waits would read an unfitted camera. "NaN" stands for no saved position.
    void SetUpField(const std::string& saved = "NaN") {
        set->SetUp(hud, 30, 10, {0, 10, 20}, saved, {});
        Seconds(0.3);
    }
    // Where a ray through the screen point meets the measuring plane.
    Vector3 Ground(Vector3 screen) const {
        // Brings the colliders up to date with transforms changed since the last physics step, or
        // the ray could meet stale positions.
        engine::Physics::SyncTransforms();
        // The layer mask lets only the measuring layer answer, so other colliders in the way can't
        // change the result.
        auto hit = engine::Physics::Raycast(set->ScreenPointToRay(screen), 1000,
                                            engine::LayerMask::GetMask({"GoblinsCell_M"}));
        EXPECT_TRUE(hit);
        // A miss is recorded as a failure and gives the zero vector, so a failed comparison after
        // it in the caller is only a consequence.
        return hit ? hit->point : Vector3{};
    }

    ::GoblinsSceneSet* set = nullptr;
    engine::Transform* camera = nullptr;
    UI_Goblins_Game* hud = nullptr;
};

// Follows a first start through its two phases, before and after the measuring, so it calls SetUp
// itself instead of SetUpField.
TEST_F(GoblinsSceneSet, WithNoSavedPositionTheFieldFillsTheWidthAndRowZeroSitsAtTheBottomBar) {
    set->SetUp(hud, 30, 10, {0, 10, 20}, "NaN", {});
    // This is sin 45°. Dividing the row depth 2 by it gives the 2.828427 checked next, which makes
    // a tilted row look 2 deep on screen.
    EXPECT_FLOAT_EQ(set->project_value, 0.70710677f);
    EXPECT_FLOAT_EQ(set->env->cell_size.y, 2.828427f) << "the depth stretched for the tilt";
    EXPECT_FLOAT_EQ(camera->position().x, 10) << "the field's middle";
    EXPECT_EQ(set->env->cells.size(), 30u);
    Seconds(0.05);
    EXPECT_TRUE(hud->mask->activeSelf()) << "still measuring";
    // The size keeps its starting value 1 until the width has been measured.
    EXPECT_FLOAT_EQ(set->main_camera->orthographicSize(), 1);

    // Together with the 0.05 s above this makes the 0.3 s that SetUpField waits.
    Seconds(0.25);
    EXPECT_FALSE(hud->mask->activeSelf());
    EXPECT_NEAR(set->main_camera->orthographicSize(), 17.786667f, 1e-3) << "20 / (2 × 750 / 1334)";
    // The screen's edges fall on the field's: a pixel inside them is 20 / 750 inside the field.
    EXPECT_NEAR(Ground({1, 0, 0}).x, 0.026667f, 1e-3);
    // One pixel covers 20 / 750 = 0.026667 of the field, so pixel 749 lands at 20 - 0.026667 =
    // 19.973333.
    EXPECT_NEAR(Ground({749, 0, 0}).x, 19.973333f, 1e-3);

    EXPECT_EQ(set->curLookAtRow, 0);
    EXPECT_NEAR(camera->position().z, -13.85254f, 1e-3);
    EXPECT_NEAR(Ground({375, 200, 0}).z, -kHalfDepth, 1e-3) << "row 0's near edge at the bottom bar";
    // Row 0's bottom alignment also sets the camera's lower depth limit.
    EXPECT_FLOAT_EQ(set->camera_ZMin, camera->position().z);
    EXPECT_EQ(camera->position().y, 30);
}

// The saved text holds x, y and z. Both steps leave a trace: `camera_ZMin` comes from aligning row
// 0, and the position from the text applied afterwards. In the other order the alignment would
// overwrite the saved depth.
TEST_F(GoblinsSceneSet, ASavedPositionIsAppliedAfterTheAlignment) {
    SetUpField("10,30,5.5");
    EXPECT_EQ(camera->position(), Vector3(10, 30, 5.5f));
    EXPECT_NEAR(set->camera_ZMin, -13.85254f, 1e-3) << "the nearest depth stays row 0's";
    EXPECT_FALSE(hud->mask->activeSelf());
}

TEST_F(GoblinsSceneSet, RowsAlignAtTheBottomBarOrTheTopEdgeAndARowWithoutACellChangesNothing) {
    SetUpField();
    // Top alignment puts the row's near edge on the screen's top edge, here at 5 × 2.828427 -
    // 1.4142135 = 12.727922.
    set->SetCameraLookAtRow(5, Op_AlignMode::Top, false);
    EXPECT_NEAR(Ground({375, 1334, 0}).z, 5 * 2.828427f - kHalfDepth, 1e-3);
    EXPECT_EQ(set->curLookAtRow, 0) << "only the bottom alignment is remembered";

    // Alignment slides the camera along z by whole rows: 12 × 2.828427 = 33.941124 beyond row 0's
    // depth, so about 20.0886.
    set->SetCameraLookAtRow(12, Op_AlignMode::Bottom, false);
    EXPECT_EQ(set->curLookAtRow, 12);
    EXPECT_NEAR(Ground({375, 200, 0}).z, 12 * 2.828427f - kHalfDepth, 1e-3);

    const Vector3 before = camera->position();
    // The field has rows 0 to 29, so 30 is the first index past the end and -1 the first before
    // it. Both alignments are tried, one at once and one smooth, since a smooth call could also
    // leave the moving flag set.
    for (int row : {30, -1}) {
        set->SetCameraLookAtRow(row, Op_AlignMode::Bottom, false);
        set->SetCameraLookAtRow(row, Op_AlignMode::Top, true);
        EXPECT_EQ(camera->position(), before) << row;
        EXPECT_EQ(set->curLookAtRow, 12) << row;
        EXPECT_FALSE(set->inCamereMoving) << row;
        EXPECT_FALSE(set->CameraLookAtBlow(row)) << row;
    }
    // The comparison is strict: it is true only for a row whose aligned depth lies beyond the
    // camera. From row 12 that holds for 13, but not for 12 itself or 11.
    EXPECT_FALSE(set->CameraLookAtBlow(12)) << "standing exactly there";
    EXPECT_TRUE(set->CameraLookAtBlow(13));
    EXPECT_FALSE(set->CameraLookAtBlow(11));
}

// Steps a smooth move frame by frame, then checks the two other ways a move can end: a goal
// already reached and a position set directly.
TEST_F(GoblinsSceneSet, ASmoothMoveEndsExactlyOnItsGoalWithoutPassingIt) {
    SetUpField();
    set->SetCameraLookAtRow(20, Op_AlignMode::Bottom, true);
    ASSERT_TRUE(set->inCamereMoving);
    // Only z may differ from the present position; a smooth move neither shifts the camera
    // sideways nor changes its height.
    const Vector3 goal = set->camera_target_pos;
    EXPECT_EQ(goal.x, camera->position().x);
    EXPECT_EQ(goal.y, camera->position().y);
    float last = camera->position().z;
    int frames = 0;
    // The cap of 600 frames turns a move that never ends into a failed check below instead of a
    // hanging test.
    while (set->inCamereMoving && frames < 600) {
        Frames(1);
        ++frames;
        // Equal depths are allowed between frames, but a step back is not, and the next check
        // forbids overshooting the goal.
        EXPECT_GE(camera->position().z, last);
        EXPECT_LE(camera->position().z, goal.z);
        last = camera->position().z;
    }
    EXPECT_FALSE(set->inCamereMoving);
    EXPECT_EQ(camera->position(), goal);
    EXPECT_GT(frames, 10) << "a glide, not a jump";

    // Returns to the remembered row. A move of zero length still raises the flag, and the next
    // frame clears it.
    set->ResetCameraLookAt();
    EXPECT_TRUE(set->inCamereMoving) << "back to row 20, where it stands: one frame";
    Frames(1);
    EXPECT_FALSE(set->inCamereMoving);

    set->SetCameraLookAtRow(0, Op_AlignMode::Bottom, true);
    // Setting a position directly cancels the running move. The three frames after it show that no
    // later update pulls the camera back towards row 0.
    set->SetCameraPosition({1, 2, 3});
    EXPECT_FALSE(set->inCamereMoving);
    Frames(3);
    EXPECT_EQ(camera->position(), Vector3(1, 2, 3));
}

// Records the three measured values, points the camera where no ray can hit, and expects each
// value unchanged and each miss logged.
TEST_F(GoblinsSceneSet, MeasuresThatMissThePlaneKeepWhatTheyHad) {
    SetUpField();
    const float size = set->main_camera->orthographicSize();
    const float bottom = set->vp_bottom2center_const;
    const float top = set->vp_top2center_const;
    camera->localEulerAngles({-30, 0, 0});  // looking up, away from the field
    // Drops earlier log lines so that the messages found below can only come from these measures.
    engine::Debug::ClearCapture();
    set->MeasureWidth();
    EXPECT_EQ(set->main_camera->orthographicSize(), size);
    EXPECT_TRUE(engine::Debug::CaptureContains("a width ray missed"));
    set->MeasureHeight(200);
    EXPECT_EQ(set->vp_bottom2center_const, bottom);
    EXPECT_EQ(set->vp_top2center_const, top);
    EXPECT_TRUE(engine::Debug::CaptureContains("the top ray missed"));
    EXPECT_TRUE(engine::Debug::CaptureContains("the bottom-bar ray missed"));
}

// Loads the registered scene by name, unlike the other tests, which instantiate the template
// directly. This covers the wiring between the components as authored.
TEST_F(GoblinsSceneSet, TheGoblinsSceneHoldsTheFieldCameraAndTheMeasuringBox) {
    ::GoblinsSceneSet::RegisterScene();
    ASSERT_TRUE(engine::SceneManager::HasScene("Goblins"));
    engine::SceneManager::LoadScene("Goblins");
    Frames(3);
    engine::GameObject* root = engine::GameObject::Find("SceneSet");
    ASSERT_NE(root, nullptr);
    auto* scene = root->GetComponent<::GoblinsSceneSet>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->env.get(), root->GetComponent<EnvGenerator>());
    ASSERT_TRUE(scene->main_camera);
    EXPECT_TRUE(scene->main_camera->orthographic());
    EXPECT_EQ(scene->main_camera->orthographicSize(), 1);
    EXPECT_NEAR(scene->main_camera->transform()->localEulerAngles().x, 45, 1e-3);
    ASSERT_TRUE(scene->cell_meature_col);
    // The measuring rays ask for this layer alone, so a collider on another layer would make each
    // of them miss.
    EXPECT_EQ(scene->cell_meature_col->gameObject()->layer(),
              engine::LayerMask::NameToLayer("GoblinsCell_M"));
    ASSERT_TRUE(scene->env->selectedMark);
    EXPECT_FALSE(scene->env->selectedMark->gameObject()->activeSelf());
}

}  // namespace goblins_scene_set_test
