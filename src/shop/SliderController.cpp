/*
 * Snaps a horizontal scroll view to pages spread evenly over positions 0 to 1. A released drag or
 * a page button sets the target position and its page number, counted from 1, and Update eases
 * towards it while mNeedMove is set. Setup must have counted the pages first, and a press stops
 * the easing.
 */
#include "shop/SliderController.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "core/LogMgr.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "platform/CounterHelper.h"

void SliderController::Awake() {
    if (!m_ScrollRect) m_ScrollRect = GetComponent<engine::ScrollRect>();
    if (autoSetup) Setup();
}

void SliderController::Setup() {
    engine::RectTransform* content = m_ScrollRect ? m_ScrollRect->content() : nullptr;
    pageCount = content ? content->childCount() : 0;
}

float SliderController::BarValue() const {
    return m_ScrollRect ? m_ScrollRect->horizontalNormalizedPosition() : 0;
}

void SliderController::ChangeBarValue(float value) {
    if (m_ScrollRect) m_ScrollRect->normalizedPosition({value, 0});
}

void SliderController::OnPointerDown() {
    mNeedMove = false;
}

void SliderController::OnPointerUp() {
    // A single page has nowhere to snap to, and pageCount - 1 would make the next line divide by
    // zero.
    if (pageCount < 2) return;
    const float x = 1.0f / static_cast<float>(pageCount - 1);
    const float value = BarValue();
    for (int i = 1; i <= pageCount; ++i) {
        // Takes the first page whose midpoint to the next is not below the position. With 5 pages
        // x is 0.25, and a position of 0.4 passes 0.125 and 0.375 and stops at 0.625: page 3, at
        // 0.5. The last page takes whatever remains, such as an overscroll.
        if ((static_cast<float>(i - 1) + 0.5f) * x >= value || i == pageCount) {
            mTargetValue = static_cast<float>(i - 1) * x;
            mTargetIndex = i;
            break;
        }
    }
    mNeedMove = true;
    mMoveSpeed = 0;
}

void SliderController::OnButtonClick(int pageIndex) {
    // Tracked ahead of the checks, so a press counts even with EnableClick off.
    CounterHelper::Track("pageShow", {{"name", engine::NetFormat::Format("Shopping_{0}", pageIndex)}});
    if (!EnableClick) return;
    if (pageCount < pageIndex) {
        Fennick::LogMgr::LogNormal("目标页面不存在");
        return;
    }
    mTargetValue = pageCount > 1 ? static_cast<float>(pageIndex - 1) / static_cast<float>(pageCount - 1) : 0;
    mTargetIndex = pageIndex;
    if (enableClickSmoothMove) {
        mNeedMove = true;
        return;
    }
    ChangeBarValue(mTargetValue);
    if (pageCbk) pageCbk(pageIndex);
}

void SliderController::OnBeginDrag(engine::PointerEventData&) {
    if (EnableClick) mNeedMove = false;
}

void SliderController::OnDrag(engine::PointerEventData&) {
    if (EnableClick) mNeedMove = false;
}

void SliderController::OnEndDrag(engine::PointerEventData&) {
    if (EnableClick) OnPointerUp();
}

void SliderController::Update() {
    if (!mNeedMove) return;
    const float value = BarValue();
    // Easing slows down near its target, so the small rest is closed in one step. This last frame
    // returns before pageCbk, which runs on the moving frames.
    if (std::fabs(value - mTargetValue) < kArriveDistance) {
        ChangeBarValue(mTargetValue);
        mNeedMove = false;
        return;
    }
    ChangeBarValue(engine::SmoothDamp(value, mTargetValue, mMoveSpeed, SMOOTH_TIME,
                                      static_cast<float>(engine::Time::deltaTime())));
    if (pageCbk) pageCbk(mTargetIndex);
}
