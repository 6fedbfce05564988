// Draws a sprite in its rectangle: simple (stretched), sliced (borders kept), tiled (drawn as
// sliced) or filled (a horizontal, vertical or radial part of it, for bars and timers). Without a
// sprite it is a flat rectangle of its colour.
#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Sprite.h"

namespace engine {

// Holds the drawing settings of a sprite graphic and reports its preferred size to layout. The
// inline setters store the value and call SetVerticesDirty, so a change shows once the mesh is
// built again through OnPopulateMesh, not at the call itself. The fill settings belong together:
// fillMethod decides how fillOrigin is read, and setting the method resets the origin.
class Image : public Graphic, public ILayoutElement {
public:
    static constexpr const char* kTypeName = "engine.UI.Image";
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // fillOrigin values per method.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void sprite(std::shared_ptr<Sprite> s);
    // Falls back to the normal sprite when no override is set, so the result is null just when
    // both are. The reference is to a member: it must not outlive the image, and a later
    // assignment shows through it.
    const std::shared_ptr<Sprite>& overrideSprite() const {
        return overrideSprite_ ? overrideSprite_ : sprite_;
    }
    void overrideSprite(std::shared_ptr<Sprite> s);
    Type type() const { return type_; }
    void type(Type t) {
        type_ = t;
        SetVerticesDirty();
    }
    bool preserveAspect() const { return preserveAspect_; }
    void preserveAspect(bool v) {
        preserveAspect_ = v;
        SetVerticesDirty();
    }
    bool fillCenter() const { return fillCenter_; }
    void fillCenter(bool v) {
        fillCenter_ = v;
        SetVerticesDirty();
    }
    FillMethod fillMethod() const { return fillMethod_; }
    void fillMethod(FillMethod m) {
        fillMethod_ = m;
        // An origin has a meaning only within its method: 3 is BottomRight for Radial90 but Left
        // for Radial360, and Horizontal has no 3. The origin therefore goes back to 0, and callers
        // must set the method before the origin.
        fillOrigin_ = 0;
        SetVerticesDirty();
    }
    float fillAmount() const { return fillAmount_; }
    void fillAmount(float v);  ///< clamped to [0, 1]
    bool fillClockwise() const { return fillClockwise_; }
    void fillClockwise(bool v) {
        fillClockwise_ = v;
        SetVerticesDirty();
    }
    int fillOrigin() const { return fillOrigin_; }
    // Takes an int because the matching enum depends on fillMethod; cast the value from the enum
    // of the current method.
    void fillOrigin(int o) {
        fillOrigin_ = o;
        SetVerticesDirty();
    }
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void pixelsPerUnitMultiplier(float v) {
        // Keeps the multiplier at 0.01 or more: 0, a negative value and NaN, which fails the
        // comparison, all become 0.01.
        pixelsPerUnitMultiplier_ = v > 0.01f ? v : 0.01f;
        SetVerticesDirty();
    }
    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    bool hasBorder() const;

    std::shared_ptr<Texture2D> mainTexture() const override;
    void SetNativeSize() override;

    float preferredWidth() const override;
    float preferredHeight() const override;
    float flexibleWidth() const override { return -1; }
    float flexibleHeight() const override { return -1; }

    ENGINE_UI_FIELDS(Image, Graphic, sprite, type, preserveAspect, fillCenter, fillMethod, fillAmount,
                     fillClockwise, fillOrigin, pixelsPerUnitMultiplier)

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Rect DrawingRect() const;
    void SimpleMesh(VertexHelper& vh) const;
    void SlicedMesh(VertexHelper& vh) const;
    void FilledMesh(VertexHelper& vh) const;

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    float pixelsPerUnitMultiplier_ = 1;
};

}  // namespace engine
