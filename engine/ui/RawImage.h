// Draws a texture (a downloaded picture, a render) in its rectangle, showing the part `uvRect`.
#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    static constexpr const char* kTypeName = "engine.UI.RawImage";

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void texture(std::shared_ptr<Texture2D> t) {
        texture_ = std::move(t);
        SetVerticesDirty();
    }
    Rect uvRect() const { return uvRect_; }
    void uvRect(Rect r) {
        uvRect_ = r;
        SetVerticesDirty();
    }
    std::shared_ptr<Texture2D> mainTexture() const override { return texture_; }
    void SetNativeSize() override;

    ENGINE_UI_FIELDS(RawImage, Graphic, texture, uvRect)

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::shared_ptr<Texture2D> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
