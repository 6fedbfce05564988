// The giant hub: one screen with five tabs (draw, giant list, card groups, minister slots, super
// cards), each showing one page, with a red dot on each tab button kept up to date.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

class UI_Card;
class UI_GiantAddition;
class UI_GiantGroup;
class UI_GiantList;

class UI_Giant : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Giant";

    engine::Ref<engine::GameObject> cardPage;
    engine::Ref<engine::GameObject> giantListPage;
    engine::Ref<engine::GameObject> giantGroupPage;
    engine::Ref<engine::GameObject> giantAdditionPage;
    engine::Ref<engine::GameObject> superCardPage;
    // The page components, looked up on their pages at creation.
    engine::Ref<UI_Card> card;
    engine::Ref<UI_GiantList> giantList;
    engine::Ref<UI_GiantGroup> giantGroup;
    engine::Ref<UI_GiantAddition> giantAddition;
    // The tab buttons, each with the child "RedPoint_img".
    engine::Ref<engine::Button> card_btn;
    engine::Ref<engine::Button> giantList_btn;
    engine::Ref<engine::Button> giantGroup_btn;
    engine::Ref<engine::Button> giantAddition_btn;
    engine::Ref<engine::Button> btnSuperCard;
    engine::Ref<engine::Button> close_btn;
    double lastRefreshTime = 0;  ///< real time since start-up of the last timed red-dot refresh

    // The hub while it is cached by the screen manager; null otherwise.
    static UI_Giant* Find();
    // Refreshes the hub's list page after a giant changed, when the hub exists.
    static void RefreshGiantList();

    void Awake() override;
    void OnView() override;
    void Update() override;

    void Refresh();
    void RefreshRedPoint();
    void ResetPage();
    // The draw screens call it when a draw finishes; there is nothing to do.
    void CheckSuperCard() {}
    // Turns the list, group, minister and super-card tabs on or off (off while a draw runs).
    void SetTabsInteractable(bool on);

    void OnCardButtonDown();
    void OnGiantListButtonDown();
    void OnGiantGroupButtonDown();
    void OnGiantAdditionButtonDown();
    void OnSuperCardBtnDown();

    ENGINE_COMPONENT_FIELDS(UI_Giant, UIBase, cardPage, giantListPage, giantGroupPage, giantAdditionPage,
                            superCardPage, card_btn, giantList_btn, giantGroup_btn, giantAddition_btn,
                            btnSuperCard, close_btn)

private:
    // Marks the tab's button as the selected one, shows its page and reports the press.
    void ShowTab(engine::Button* button, engine::GameObject* page, const std::string& btnName);
};
