// Mesh renderers show as plain boxes over their bounds, drawn by every camera whose culling
// mask holds their layer and by no other, faded by their material's "_Opacity"; one with a figure
// shows that picture instead, mirrored on demand, over its base disc.
#include <SDL.h>
#include <gtest/gtest.h>

#include "ScreenTestSupport.h"
#include "engine/core/Material.h"
#include "engine/core/MeshRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"

namespace mesh_renderer_marker_test {

namespace {

using namespace engine;

class MeshRenderer : public uitest::OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        if (HasFatalFailure()) return;
        // A battle camera high over the field, looking down and forward.
        PlaceCamera({0, 14, -12});
        camera->transform()->localEulerAngles({50, 0, 0});
        camera->orthographic(false);
        camera->fieldOfView(50);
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

TEST_F(MeshRenderer, AFigureShowsItsPictureMirroredOnDemandOverItsBase) {
    GameObject* go = GameObject::Create("Unit");
    go->transform()->position({0, 0, 0});
    auto* unit = go->AddComponent<engine::MeshRenderer>();
    unit->localBounds({{0, 0.9f, 0}, {0.8f, 1.8f, 0.8f}});
    unit->figure(uitest::HalvesPicture());
    unit->figureBase({0.1f, 0.2f, 0.95f, 1});
    Frames(1);
    // The figure stands on the disc at the feet; its halves read left to right.
    const Vector3 left{-0.2f, 0.5f, 0}, right{0.2f, 0.5f, 0};
    SDL_Color l = At(left), r = At(right);
    EXPECT_GT(l.r, 180);
    EXPECT_LT(l.g, 80);
    EXPECT_GT(r.g, 180);
    EXPECT_LT(r.r, 80);
    SDL_Color disc = At({0, 0, -0.35f});
    EXPECT_GT(disc.b, 200);
    EXPECT_LT(disc.r, 60);
    unit->figureFlipX(true);
    Frames(1);
    EXPECT_GT(At(left).g, 180);
    EXPECT_GT(At(right).r, 180);
    // Without a picture the figure is a plain grey box, not the labelled, tinted marker.
    unit->figure(Sprite::Placeholder("Unit"));
    unit->figureBase(Color::clear());
    Frames(1);
    SDL_Color box = At({0, 0.5f, 0});
    EXPECT_FALSE(Background(box));
    EXPECT_LT(std::abs(box.r - box.b), 24);
    EXPECT_LT(std::abs(box.g - box.b), 24);
}

TEST_F(MeshRenderer, UnitsDrawOverTheScenery) {
    // A tall tree in front of a unit: its box covers the unit's place on the screen.
    GameObject* tree = GameObject::Create("Tree");
    tree->transform()->position({0, 0, 0});
    auto* treeBox = tree->AddComponent<engine::MeshRenderer>();
    treeBox->localBounds({{0, 2, 0}, {2, 4, 2}});
    GameObject* go = GameObject::Create("Unit");
    go->transform()->position({0, 0, 3});
    auto* unit = go->AddComponent<engine::MeshRenderer>();
    unit->localBounds({{0, 0.9f, 0}, {0.8f, 1.8f, 0.8f}});
    unit->figure(uitest::HalvesPicture());
    Frames(1);
    const SDL_Color left = At({-0.2f, 0.5f, 3}), right = At({0.2f, 0.5f, 3});
    EXPECT_GT(left.r, 180);
    EXPECT_LT(left.g, 80);
    EXPECT_GT(right.g, 180);
    EXPECT_LT(right.r, 80);
    EXPECT_FALSE(Background(At({-0.8f, 3.8f, -0.8f}))) << "the tree is drawn around it";
}

}  // namespace

}  // namespace mesh_renderer_marker_test
