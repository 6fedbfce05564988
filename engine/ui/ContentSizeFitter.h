// Sizes its own rectangle to the minimum or preferred size its layout elements report (a list's
// content that grows with its rows, a label that grows with its text).
#pragma once

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    static constexpr const char* kTypeName = "engine.UI.ContentSizeFitter";
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return horizontalFit_; }
    void horizontalFit(FitMode m) {
        horizontalFit_ = m;
        SetDirty();
    }
    FitMode verticalFit() const { return verticalFit_; }
    void verticalFit(FitMode m) {
        verticalFit_ = m;
        SetDirty();
    }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    void OnEnable() override;
    void OnDisable() override;
    void OnValidate() override { SetDirty(); }

    ENGINE_UI_FIELDS(ContentSizeFitter, UIBehaviour, horizontalFit, verticalFit)

private:
    void Fit(int axis);
    void SetDirty();

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine
