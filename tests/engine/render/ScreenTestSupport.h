// The UI fixture with pictures: Shot() writes SCREENSHOT_DIR/<name>.png of the screen as the
// offscreen renderer draws it, when SCREENSHOT_DIR is set.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UiTestSupport.h"
#include "support/Screenshot.h"

namespace uitest {

class ScreenTest : public UiTest {
protected:
    void Shot(const std::string& name) { testsupport::Shot(*runtime, name); }
};

// Drawn offscreen at 540 × 960 and read back by pixel; At() reads a world point through the
// camera the test sets up.
class OffscreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto backend = std::make_unique<engine::OffscreenRenderer>(540, 960);
        renderer = backend.get();
        ASSERT_TRUE(engine::RenderBackend::Install(std::move(backend)));
    }
    SDL_Color At(engine::Vector3 world) {
        engine::Vector3 s = camera->WorldToScreenPoint(world);
        SDL_Surface* surf = renderer->surface();
        int x = static_cast<int>(s.x), y = surf->h - 1 - static_cast<int>(s.y);
        const Uint8* p = static_cast<const Uint8*>(surf->pixels) + y * surf->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    static bool Background(SDL_Color c) { return c.r < 80 && c.g < 100 && c.b < 140; }
    // The main camera at a place, drawing every layer but the highlight layer.
    void PlaceCamera(engine::Vector3 position) {
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->tag("MainCamera");
        cam->transform()->position(position);
        camera = cam->AddComponent<engine::Camera>();
        camera->cullingMask(~(1 << 9));
    }

    engine::OffscreenRenderer* renderer = nullptr;
    engine::Camera* camera = nullptr;
};

// A square picture whose left half is red and right half green.
inline std::shared_ptr<engine::Sprite> HalvesPicture() {
    auto tex = std::make_shared<engine::Texture2D>("halves", 8, 8);
    std::vector<std::uint8_t> px(8 * 8 * 4);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            std::uint8_t* p = &px[(y * 8 + x) * 4];
            p[0] = x < 4 ? 230 : 20, p[1] = x < 4 ? 20 : 230, p[2] = 20, p[3] = 255;
        }
    tex->SetPixels(std::move(px));
    return engine::Sprite::Create(tex, {0, 0, 8, 8});
}

}  // namespace uitest
