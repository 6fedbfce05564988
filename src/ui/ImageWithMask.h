// An image whose simple quad carries its own corners (0..1) as second texture coordinates, so
// the mask drawing of its material can tell where inside the quad each pixel lies.
#pragma once

#include "engine/ui/Image.h"

class ImageWithMask : public engine::Image {
public:
    static constexpr const char* kTypeName = "ImageWithMask";

    ENGINE_UI_FIELDS(ImageWithMask, engine::Image)

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
};
