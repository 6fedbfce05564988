// The shop's page strip controller: snaps the horizontal strip to whole pages on release, glides
// or jumps to a requested page, and tells its listener the page in view. The strip's bar value is
// the view's horizontal normalised position (page p of n at (p - 1) / (n - 1)).
#pragma once

#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ScrollRect.h"

class SliderController : public engine::MonoBehaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    static constexpr const char* kTypeName = "SliderController";
    static constexpr float SMOOTH_TIME = 0.2f;
    static constexpr float kArriveDistance = 0.01f;

    engine::Ref<engine::ScrollRect> m_ScrollRect;
    int pageCount = 0;
    bool autoSetup = true;
    bool enableClickSmoothMove = false;
    bool EnableClick = true;
    float mTargetValue = 0;
    int mTargetIndex = 1;
    bool mNeedMove = false;
    float mMoveSpeed = 0;
    std::function<void(int)> pageCbk;

    void Awake() override;
    void Update() override;
    void Setup();
    void AddListener(std::function<void(int)> cb) { pageCbk = std::move(cb); }
    void OnPointerDown();
    void OnPointerUp();
    void OnButtonClick(int pageIndex);
    void ChangeBarValue(float value);
    float BarValue() const;

    void OnPointerDown(engine::PointerEventData&) override { OnPointerDown(); }
    void OnPointerUp(engine::PointerEventData&) override { OnPointerUp(); }
    void OnBeginDrag(engine::PointerEventData&) override;
    void OnDrag(engine::PointerEventData&) override;
    void OnEndDrag(engine::PointerEventData&) override;

    ENGINE_COMPONENT_FIELDS(SliderController, engine::MonoBehaviour, m_ScrollRect, autoSetup,
                            enableClickSmoothMove, EnableClick)
};
