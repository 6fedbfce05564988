// The miracle screen: the miracle list with one card per miracle (unlocked, then activated, then
// the rest of the table that has a line) and the archaeology tab, which opens once enough
// miracles are activated; above both the relic and diamond counters and the rules.
#pragma once

#include "economy/UI_AlogyMission.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class Item_Miracle;

class UI_Miracle : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Miracle";
    static constexpr float kToastSeconds = 2.5f;
    static constexpr double kRedPointSeconds = 1;

    engine::Ref<engine::Button> btnMiracle;
    engine::Ref<engine::Text> tvMiracle;
    engine::Ref<engine::Button> btnAlogy;
    engine::Ref<engine::Text> tvAlogy;
    engine::Ref<engine::Text> tvDiamond;
    engine::Ref<engine::Text> tvRelic;
    engine::Ref<engine::Button> btnDiamond;
    engine::Ref<engine::Button> btnRule;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::GameObject> miraclePage;
    engine::Ref<engine::RectTransform> miracleContent;
    engine::Ref<engine::GameObject> miracleTemplate;
    engine::Ref<UI_AlogyMission> ui_AlogyMission;
    engine::Ref<engine::GameObject> alogyRedPoint;

    engine::Ref<Item_Miracle> lastExpandMiracle;
    double lastRedPointTime = 0;

    // The open screen's archaeology tab; null when the screen is closed.
    static UI_AlogyMission* OpenAlogyView();

    void Awake() override;
    void OnView() override;
    void OnDisView() override;
    void Update() override;

    void OpenMiracle();
    void OpenAlogy();
    void LoadMiracle();
    void UpdateAlogyRedPoint();
    void ResetContentSizeFitter();
    // The cards now in the list, in order.
    std::vector<Item_Miracle*> Cards() const;

    ENGINE_COMPONENT_FIELDS(UI_Miracle, UIBase, btnMiracle, tvMiracle, btnAlogy, tvAlogy, tvDiamond, tvRelic,
                            btnDiamond, btnRule, btnClose, miraclePage, miracleContent, miracleTemplate,
                            ui_AlogyMission, alogyRedPoint)

private:
    void AddCard(int id);
    void SetTabs(bool miracle);
};
