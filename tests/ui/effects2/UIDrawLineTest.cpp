/*
 * Drives a strip on which the player draws a line, calling its drag handlers and DrawLine directly
 * with local points. A drag starts with OnBeginDrag, collects points while isDrawingLine is set,
 * and ends by release, by leaving the strip, by CanDrawLine(false) or by a second touch. The
 * fixture counts the begin and end callbacks, which shows that a drag reports its end once however
 * it stops.
 */
#include <gtest/gtest.h>

#include "battle/BattleManager.h"
#include "engine/core/Input.h"
#include "engine/core/LineRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UiTestSupport.h"
#include "ui/UIDrawLine.h"
#include "ui/UIMgr.h"

namespace uidraw_line_test {

namespace {

class UIDrawLine : public uitest::UiTest {
protected:
    void TearDown() override {
        // The battle singleton is reset while the engine fixture is still up.
        BattleManager::ResetForTests();
        uitest::UiTest::TearDown();
    }
    // A 600-wide strip centred on the canvas; its local rectangle is -300..300 x -h/2..h/2.
    ::UIDrawLine* Strip() {
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("strip", canvas());
        go->transformAs<engine::RectTransform>()->sizeDelta({600, 100});
        auto* line = go->AddComponent<::UIDrawLine>();
        line->onBeginDragCB = [this] { ++begins; };
        line->onEndDragCB = [this] { ++ends; };
        return line;
    }
    int Points(::UIDrawLine* l) { return l->lineRenderer->positionCount(); }
    void Begin(::UIDrawLine* l) {
        engine::PointerEventData e(nullptr);
        l->OnBeginDrag(e);
    }
    int begins = 0, ends = 0;
};

TEST_F(UIDrawLine, StripHeightFollowsDrawRatioAndCanvas) {
    // The battle camera 20 high: a ratio of 0.5.
    auto* rig = engine::GameObject::Create("RenderCameras");
    auto* cam = engine::GameObject::Create("NormalLayerCamera", rig->transform());
    cam->AddComponent<engine::Camera>();
    cam->transform()->position({0, 20, 0});
    auto* l = Strip();
    EXPECT_FLOAT_EQ(l->rect->sizeDelta().x, 600);
    EXPECT_FLOAT_EQ(l->rect->sizeDelta().y, 0.5f * 0.3f * UIMgr::Instance()->canvasHeight);
    EXPECT_FALSE(l->lineRenderer->useWorldSpace());
    EXPECT_FLOAT_EQ(l->lineRenderer->startWidth(), 0.1f);
}

TEST_F(UIDrawLine, PointsKeepTheDrawStepAndSitAtDepthMinus20) {
    auto* l = Strip();
    Begin(l);
    EXPECT_EQ(begins, 1);
    ASSERT_TRUE(l->isDrawingLine);
    l->DrawLine({0, 0});
    l->DrawLine({6, 6});  // 8.5 units away: too close
    // Distance is measured from the last point kept, (0, 0), which is 10 away. The rejected (6, 6)
    // is only about 7.2 away and would have blocked this point too.
    l->DrawLine({10, 0});
    ASSERT_EQ(Points(l), 2);
    engine::Vector3 p = l->lineRenderer->GetPosition(1);
    EXPECT_FLOAT_EQ(p.x, 10);
    EXPECT_FLOAT_EQ(p.z, -20);

    // A new drag starts a fresh line.
    Begin(l);
    EXPECT_EQ(Points(l), 0);
}

TEST_F(UIDrawLine, LeavingTheStripEndsTheDragOnce) {
    auto* l = Strip();
    Begin(l);
    l->DrawLine({0, 0});
    // The half width is 300, so x = 301 is just outside. The point is not added, and the line
    // drawn so far is cleared.
    l->DrawLine({301, 0});
    EXPECT_FALSE(l->isDrawingLine);
    EXPECT_EQ(Points(l), 0);
    EXPECT_EQ(ends, 1);
    engine::PointerEventData e(nullptr);
    l->OnEndDrag(e);  // the pointer's own drag end comes later: no second callback
    EXPECT_EQ(ends, 1);
}

TEST_F(UIDrawLine, CanDrawLineOffEndsAndBlocksDrawing) {
    auto* l = Strip();
    Begin(l);
    l->CanDrawLine(false);
    EXPECT_FALSE(l->isDrawingLine);
    EXPECT_EQ(ends, 1);
    // Drawing is still off from the call above, since starting a new drag does not turn it back
    // on.
    Begin(l);  // the begin callback still runs, but nothing draws
    EXPECT_EQ(begins, 2);
    EXPECT_FALSE(l->isDrawingLine);
}

TEST_F(UIDrawLine, SecondTouchEndsTheDrag) {
    auto* l = Strip();
    Begin(l);
    engine::Input::QueueTouch(0, engine::TouchPhase::Began, {10, 10});
    engine::Input::QueueTouch(1, engine::TouchPhase::Began, {2000, 2000});
    // The touches are only queued, so a frame has to run before the strip can notice the second
    // one.
    Frames(1);
    EXPECT_FALSE(l->isDrawingLine);
    EXPECT_EQ(ends, 1);
}

}  // namespace

}  // namespace uidraw_line_test
