// The arena guide: open the World page and the arena, register a nickname when the player has
// no arena account, see the ranking and its challenge button, visit the arena store and one of
// its goods, close the store and leave the arena.
#pragma once

#include "engine/core/Object.h"
#include "tutorial/UI_GuideBase.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class UI_Arena;

class UI_Guide10 : public UI_GuideBase {
public:
    static constexpr const char* kTypeName = "UI_Guide10";
    static constexpr const char* kGuideName = "Guide10";
    static constexpr GuideType kGuide = GuideType::Guide10;
    static constexpr float kOpenWait = 0.2f;   ///< game time, after the guide or the World page opens
    static constexpr float kRankWait = 0.5f;   ///< game time, after the ranking's first row
    static constexpr float kStoreWait = 0.3f;  ///< game time, after the store opens
    static constexpr float kCloseWait = 0.5f;  ///< unscaled, after the store-close press
    static constexpr float kToastSeconds = 2.5f;

    engine::Ref<engine::Button> screen_btn;  ///< full-screen, from the template; shown at the ranking
    // Copies on this screen.
    engine::Ref<engine::GameObject> world_btn;
    engine::Ref<engine::GameObject> arena_btn;
    engine::Ref<engine::GameObject> confirm_btn;
    engine::Ref<engine::GameObject> challenge_btn;
    engine::Ref<engine::GameObject> shop_btn;
    engine::Ref<engine::GameObject> awardItem_go;
    engine::Ref<engine::GameObject> shopBack_btn;
    engine::Ref<engine::GameObject> quit_btn;

    GuideType guideType() const override { return kGuide; }

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnWorldButtonDown();
    void OnArenaButtonDown();
    void OnConfirmButtonDown();
    void OnScreenButtonDown();
    void OnShopButtonDown();
    void OnShopBackButtonDown();
    void End();

    ENGINE_COMPONENT_FIELDS(UI_Guide10, UI_GuideBase, screen_btn)

private:
    enum class Wait { None, Arena, Ranking };
    Wait waiting_ = Wait::None;  ///< the arena screen or its first rank row, polled every frame
    bool ended_ = false;
    void OnArenaShown(UI_Arena* arena);
    void ShowRanking();
    void ShowStoreClose(bool byTap);
};
