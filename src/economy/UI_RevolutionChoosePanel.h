// The revolution's choice dialog: a normal revolution, or a super one that also grants giant
// points and needs a rewarded video (or, with the benefit card held, has no daily limit). The
// server counts the revolution (RevolutionPage::Revolve) before the tab plays its show.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class Item_MicroPayment;
class RevolutionPage;

class UI_RevolutionChoosePanel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_RevolutionChoosePanel";
    static constexpr int kSuperGiantPoint = 30;  ///< giant points of a super revolution before the cards'
    static constexpr const char* kAdPosition = "多倍奖励_超级变革";
    static constexpr int kAdPositionType = 3;

    engine::Ref<engine::Text> tips_txt;
    engine::Ref<engine::Text> giantPoint_txt;
    engine::Ref<engine::Text> superRevCount_txt;
    engine::Ref<engine::Button> revolution_btn;
    engine::Ref<engine::Button> superRevolution_btn;
    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::GameObject> right_Img;
    engine::Ref<engine::Transform> dialog;  ///< what bounces in
    bool haveMonthCard = false;
    engine::Ref<RevolutionPage> page;  ///< the tab it serves

    void Awake() override;
    void OnView() override;

    void Refresh();
    void RefreshSuperRevBtn();
    void OnRevolutionButtonDown();
    void OnSuperRevolutionButtonDown();
    void ADFinish(bool rewarded);
    void OnCloseButtonDown();

    ENGINE_COMPONENT_FIELDS(UI_RevolutionChoosePanel, UIBase, tips_txt, giantPoint_txt, superRevCount_txt,
                            revolution_btn, superRevolution_btn, close_btn, right_Img, dialog)

private:
    void SetButtons(bool on);
    // Asks the server to count the revolution; on success the tab runs it and the dialog closes.
    void Count(bool super, int extraGiantPoint);

    engine::Ref<Item_MicroPayment> superMicroPayment_;
    unsigned refreshRun_ = 0;  ///< a shop answer for an earlier refresh is dropped
};
