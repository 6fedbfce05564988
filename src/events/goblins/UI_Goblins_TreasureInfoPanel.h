// A chest's information screen from the event store: what it holds (times the number opened at
// once), its price line, and the opening, which pays, draws the cards and the experience, adds
// them, and hands over to the reveal.
#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/goblins/GoblinsExtManager.h"
#include "ui/UIBase.h"

class UI_Goblins_TreasureInfoPanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Goblins_TreasureInfoPanel";
    static constexpr const char* kUIName = "Goblins/UI_Goblins_TreasureInfoPanel";
    static constexpr float kGrow = 0.3f;

    engine::Ref<engine::Text> treasureName;
    engine::Ref<engine::Image> treasureImg;
    engine::Ref<engine::Text> expPointTex;
    engine::Ref<engine::Text> cardCountTex;
    engine::Ref<engine::Button> openBtn;
    engine::Ref<engine::Transform> root;
    engine::Ref<engine::Transform> titleRoot;
    engine::Ref<engine::Transform> expPointRoot;
    engine::Ref<engine::Transform> cardCountRoot;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> bgBtn;
    engine::Ref<engine::Text> diamondText;
    engine::Ref<engine::Text> adText;
    engine::Ref<engine::Text> keyText;
    std::optional<GoblinsTreasure> treasureInfo;
    std::optional<GoblinsGift> curGift;
    int multOpen = 1;

    static void ShowTreasureInfo(const GoblinsGift& gift, const GoblinsTreasure& chest, int multOpen);
    void ShowTreasureInfoInUI(const GoblinsGift& gift, const GoblinsTreasure& chest);
    void CloseUI();

    void Awake() override;
    void OnView() override;

    ENGINE_COMPONENT_FIELDS(UI_Goblins_TreasureInfoPanel, UIBase, treasureName, treasureImg, expPointTex,
                            cardCountTex, openBtn, root, titleRoot, expPointRoot, cardCountRoot, closeBtn,
                            bgBtn, diamondText, adText, keyText)

private:
    void Open();
    void Opened();
    void Grow(engine::Transform* part, float delay);
};
