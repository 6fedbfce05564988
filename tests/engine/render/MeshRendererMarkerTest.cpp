// Mesh renderers show as plain boxes over their bounds, drawn by every camera whose culling
// mask holds their layer and by no other, faded by their material's "_Opacity".
#include <SDL.h>
#include <gtest/gtest.h>

#include "ScreenTestSupport.h"
#include "engine/core/Material.h"
#include "engine/core/MeshRenderer.h"
#include "engine/ui/Camera.h"

namespace mesh_renderer_marker_test {

namespace {

using namespace engine;

class MeshRenderer : public uitest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto backend = std::make_unique<engine::OffscreenRenderer>(540, 960);
        renderer = backend.get();
        ASSERT_TRUE(RenderBackend::Install(std::move(backend)));
        // A battle camera high over the field, looking down and forward.
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag("MainCamera");
        cam->transform()->position({0, 14, -12});
        cam->transform()->localEulerAngles({50, 0, 0});
        camera = cam->AddComponent<Camera>();
        camera->orthographic(false);
        camera->fieldOfView(50);
        camera->cullingMask(~(1 << 9));  // everything but the highlight layer
    }
    // Two rows of five soldiers, the player's in front of the enemy's.
    void Rows(int frontLayer, int backLayer) {
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 5; ++i) {
                GameObject* go = GameObject::Create((row == 0 ? "PC_" : "AI_") + std::to_string(i));
                go->layer(row == 0 ? frontLayer : backLayer);
                go->transform()->position({-3.2f + 1.6f * i, 0.5f, row == 0 ? -2.0f : 4.0f});
                soldiers[row][i] = go->AddComponent<engine::MeshRenderer>();
            }
    }
    SDL_Color At(Vector3 world) {
        Vector3 s = camera->WorldToScreenPoint(world);
        SDL_Surface* surf = renderer->surface();
        int x = static_cast<int>(s.x), y = surf->h - 1 - static_cast<int>(s.y);
        const Uint8* p = static_cast<const Uint8*>(surf->pixels) + y * surf->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    static bool Background(SDL_Color c) { return c.r < 80 && c.g < 100 && c.b < 140; }

    engine::OffscreenRenderer* renderer = nullptr;
    Camera* camera = nullptr;
    engine::MeshRenderer* soldiers[2][5] = {};
};

TEST_F(MeshRenderer, DrawsTwoRowsOfMarkersThroughTheCamerasThatSeeTheirLayer) {
    Rows(0, 8);
    Frames(1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(Background(At(soldiers[0][i]->bounds().center))) << "front " << i;
        EXPECT_FALSE(Background(At(soldiers[1][i]->bounds().center))) << "back " << i;
    }
    EXPECT_TRUE(Background(At({0, 0.5f, 1})));  // between the rows
    // The back row moves to a layer this camera leaves out; a second camera that draws only
    // that layer shows it again.
    for (auto* s : soldiers[1]) s->gameObject()->layer(9);
    Frames(1);
    EXPECT_TRUE(Background(At(soldiers[1][2]->bounds().center)));
    EXPECT_FALSE(Background(At(soldiers[0][2]->bounds().center)));
    GameObject* high = Instantiate(camera->gameObject());
    high->tag("Untagged");
    high->GetComponent<Camera>()->cullingMask(1 << 9);
    high->GetComponent<Camera>()->depth(1);
    Frames(1);
    EXPECT_FALSE(Background(At(soldiers[1][2]->bounds().center)));
    // The UI camera draws the UI layer only.
    EXPECT_EQ(root.camera->cullingMask(), 1 << 5);
    Shot("mesh_markers_two_rows");  // last: it puts a backend of its own in place
}

TEST_F(MeshRenderer, FadesWithItsMaterialOpacityAndHidesWhenDisabled) {
    Rows(0, 0);
    auto* tree = soldiers[0][2];
    Frames(1);
    SDL_Color full = At(tree->bounds().center);
    auto m = std::make_shared<Material>(nullptr);
    m->SetFloat("_Opacity", 0.2f);
    tree->material(m);
    Frames(1);
    SDL_Color faded = At(tree->bounds().center);
    EXPECT_LT(faded.r + faded.g + faded.b, full.r + full.g + full.b - 100);
    tree->enabled(false);
    Frames(1);
    EXPECT_TRUE(Background(At(tree->bounds().center)));
}

}  // namespace

}  // namespace mesh_renderer_marker_test
