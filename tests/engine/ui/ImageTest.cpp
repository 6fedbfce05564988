// Image meshes: simple, sliced, filled (bars and radial timers), native size and aspect.
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"
#include "engine/ui/BaseMeshEffect.h"

namespace image_test {

namespace {

using namespace engine;

// The area of a mesh's triangles.
float Area(const VertexHelper& vh) {
    float a = 0;
    const auto& v = vh.vertices();
    const auto& i = vh.indices();
    // Tests k + 2 < size rather than k < size - 2, because size() is unsigned and the subtraction
    // would wrap on an empty mesh. Indices left over after the last full triple are skipped.
    for (size_t k = 0; k + 2 < i.size(); k += 3) {
        Vector3 p = v[static_cast<size_t>(i[k])].position, q = v[static_cast<size_t>(i[k + 1])].position,
                r = v[static_cast<size_t>(i[k + 2])].position;
        // Half the cross product of two edges, using x and y alone. fabs makes the winding
        // irrelevant, so clockwise triangles don't cancel the others; overlapping triangles count
        // twice.
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) / 2;
    }
    return a;
}

// An empty mesh gives -1e9, which fails a comparison with a real edge instead of passing by
// chance.
float MaxX(const VertexHelper& vh) {
    float m = -1e9f;
    for (auto& v : vh.vertices()) m = std::max(m, v.position.x);
    return m;
}

// Inside this namespace the plain name Image means the fixture, so the component has to be written
// engine::Image.
class Image : public uitest::UiTest {
protected:
    engine::Image* Make(Vector2 size) {
        return Box("Img", canvas(), {0, 0}, size)->GetComponent<engine::Image>();
    }
    std::shared_ptr<Sprite> Picture(int w, int h, Vector4 border = {}) {
        auto t = std::make_shared<Texture2D>("pic", w, h);
        return Sprite::Create(t, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f}, 100,
                              border);
    }
};

TEST_F(Image, FilledImagesCoverTheirShareOfTheRectangle) {
    engine::Image* img = Make({200, 100});
    img->type(engine::Image::Type::Filled);
    struct Case {
        engine::Image::FillMethod method;
        int origin;
        float amount;
        float area;
    };
    using FM = engine::Image::FillMethod;
    // Areas are shares of the whole 200 x 100 = 20000: a quarter of a horizontal bar is 50 x 100 =
    // 5000, and a tenth of a vertical one is 200 x 10 = 2000.
    const Case cases[] = {
        {FM::Horizontal, 0, 0.25f, 5000},
        {FM::Horizontal, 1, 0.5f, 10000},
        {FM::Vertical, 0, 0.1f, 2000},
        {FM::Radial360, 2, 0.5f, 10000},
        {FM::Radial360, 0, 0.25f, 5000},
        {FM::Radial180, 0, 1.0f, 20000},
        {FM::Radial90, 0, 0.5f, 5000},  // from the left edge to the 45-degree ray, which leaves the top at x
                                        // = 100
        {FM::Horizontal, 0, 0.0f, 0},
    };
    // One image serves all the cases, so a fill state left over from the previous case would show
    // up as a wrong area.
    for (const Case& c : cases) {
        img->fillMethod(c.method);
        img->fillOrigin(c.origin);
        img->fillAmount(c.amount);
        EXPECT_NEAR(Area(img->mesh()), c.area, 1.0f) << static_cast<int>(c.method) << " " << c.amount;
    }
    // A left-origin horizontal bar ends at its share of the width.
    img->fillMethod(FM::Horizontal);
    // The rectangle is centred and runs from -100 to 100; a quarter of 200 is 50, so the bar's
    // right edge lies at -50.
    img->fillOrigin(0);
    img->fillAmount(0.25f);
    EXPECT_NEAR(MaxX(img->mesh()), -100 + 50, 1e-3f);
    // An amount above the range is clamped to 1 when it is stored.
    img->fillAmount(7);
    EXPECT_EQ(img->fillAmount(), 1);
}

TEST_F(Image, SlicedImagesKeepTheirBordersAndNativeSizeIsThePicture) {
    engine::Image* img = Make({300, 120});
    img->sprite(Picture(64, 32, {10, 10, 10, 10}));
    img->type(engine::Image::Type::Sliced);
    // The borders cut the picture into a 3 x 3 grid, and the nine quads share no vertices.
    EXPECT_EQ(img->mesh().currentVertCount(), 9 * 4);
    float left = 1e9f;
    // Skips the outer column at -150, with a small margin for rounding, so the smallest x left is
    // the inner edge of the left border.
    for (auto& v : img->mesh().vertices())
        if (v.position.x > -150 + 1e-3f) left = std::min(left, v.position.x);
    EXPECT_NEAR(left, -150 + 10, 1e-3f);  // the left border stays 10 units wide
    // Dropping the middle quad leaves the eight of the frame.
    img->fillCenter(false);
    EXPECT_EQ(img->mesh().currentVertCount(), 8 * 4);

    img->type(engine::Image::Type::Simple);
    // Replaces the 300 x 120 rectangle with the sprite's own 64 x 32.
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->rect().width, 64);
    EXPECT_EQ(img->preferredHeight(), 32);
    img->rectTransform()->sizeDelta({200, 200});
    // The picture is 2:1, so in a 200 x 200 rectangle it keeps the full width and is drawn only
    // 100 high.
    img->preserveAspect(true);
    EXPECT_NEAR(Area(img->mesh()), 200 * 100, 1e-2f);
}

TEST_F(Image, MeshEffectsEditTheBuiltMesh) {
    engine::Image* img = Make({100, 100});
    img->color({1, 1, 1, 0.5f});
    auto* shadow = img->gameObject()->AddComponent<Shadow>();
    // Twelve is two copies of six: with an effect, the quad is a plain list of two triangles
    // rather than four shared vertices.
    EXPECT_EQ(img->mesh().currentVertCount(), 12);  // the shadow's copy first, then the mesh
    EXPECT_EQ(img->mesh().vertices()[0].position.x, -50 + 1);
    // The shadow's alpha is multiplied by the image's own: half of 0.5.
    EXPECT_FLOAT_EQ(img->mesh().vertices()[0].color.a, 0.25f);
    // A disabled effect is skipped and the four shared vertices return. It stays off below, so the
    // outline is counted alone: four offset copies and the mesh, 5 x 6 = 30.
    shadow->enabled(false);
    EXPECT_EQ(img->mesh().currentVertCount(), 4);
    img->gameObject()->AddComponent<Outline>();
    EXPECT_EQ(img->mesh().currentVertCount(), 30);
    int dirty = 0;
    img->RegisterDirtyVerticesCallback([&] { ++dirty; });
    // Both setters change a value, and the callback runs once for each.
    img->fillAmount(0.5f);
    img->color(Color::red());
    EXPECT_EQ(dirty, 2);
}

}  // namespace

}  // namespace image_test
