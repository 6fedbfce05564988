// Overrides the sizes an object reports to its layout group, or takes it out of the layout.
// A negative size means "not set here".
#pragma once

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Stores layout values as plain fields and asks for a new layout after each write. The setters
// call SetDirty without comparing old and new values, so assigning the same value can queue a
// rebuild too. A LayoutGroup on the parent reads ignoreLayout while collecting its children, and
// leaves this object out if the flag is set and the component enabled.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    static constexpr const char* kTypeName = "engine.UI.LayoutElement";

    bool ignoreLayout() const override { return ignoreLayout_; }
    void ignoreLayout(bool v) {
        ignoreLayout_ = v;
        SetDirty();
    }
    float minWidth() const override { return minWidth_; }
    void minWidth(float v) {
        minWidth_ = v;
        SetDirty();
    }
    float minHeight() const override { return minHeight_; }
    void minHeight(float v) {
        minHeight_ = v;
        SetDirty();
    }
    float preferredWidth() const override { return preferredWidth_; }
    void preferredWidth(float v) {
        preferredWidth_ = v;
        SetDirty();
    }
    float preferredHeight() const override { return preferredHeight_; }
    void preferredHeight(float v) {
        preferredHeight_ = v;
        SetDirty();
    }
    float flexibleWidth() const override { return flexibleWidth_; }
    void flexibleWidth(float v) {
        flexibleWidth_ = v;
        SetDirty();
    }
    float flexibleHeight() const override { return flexibleHeight_; }
    void flexibleHeight(float v) {
        flexibleHeight_ = v;
        SetDirty();
    }
    int layoutPriority() const override { return layoutPriority_; }
    void layoutPriority(int p) {
        layoutPriority_ = p;
        SetDirty();
    }

    void OnEnable() override { SetDirty(); }
    // SetDirty tests whether the object is active, not whether this component is enabled, so
    // switching off the component alone still gets the layout redone without its values.
    void OnDisable() override { SetDirty(); }
    void OnValidate() override { SetDirty(); }

    ENGINE_UI_FIELDS(LayoutElement, UIBehaviour, ignoreLayout, minWidth, minHeight, preferredWidth,
                     preferredHeight, flexibleWidth, flexibleHeight, layoutPriority)

private:
    void SetDirty();

    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    // Starts one above the 0 that ILayoutElement returns by default.
    int layoutPriority_ = 1;
};

}  // namespace engine
