// The research screen: the next ten open research rows, researched one at a time or, with one
// press, in list order as far as the coins reach; beside it the revolution tab and the milestone
// lists. Rows come from the pool "IntensifyItem".
#pragma once

#include <string>
#include <vector>

#include "economy/RevolutionPage.h"
#include "economy/UI_History.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class IntensifyItem;

enum class IntensifyTab { Intensify = 0, Revolution = 1, Industry = 2 };

class UI_Intensify : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Intensify";
    static constexpr const char* kItemPool = "IntensifyItem";
    static constexpr const char* kItemTemplate = "Prefabs/UI/IntensifyItem";
    static constexpr int kListLength = 10;
    static constexpr float intensifyCloseTime = 0.2f;  ///< game seconds between steps of a one-click run

    engine::Ref<engine::GameObject> IntensifyPanel;
    engine::Ref<engine::GameObject> RevolutionPanel;
    engine::Ref<engine::GameObject> IndustryPanel;
    engine::Ref<engine::Button> BarIntensify;
    engine::Ref<engine::Button> BarRevolution;
    engine::Ref<engine::Button> BarIndustry;
    engine::Ref<engine::GameObject> RedPoint_Intensify;
    engine::Ref<engine::GameObject> RedPoint_Revolution;
    engine::Ref<engine::RectTransform> IntensifyContent;  ///< the list
    engine::Ref<engine::ScrollRect> intensifyScroll;
    engine::Ref<engine::Button> BtnEnhancement;  ///< one-click research
    engine::Ref<engine::Text> BtnEnhancementText;
    engine::Ref<engine::GameObject> noneHolder;  ///< shown when the list is empty
    engine::Ref<engine::Button> BtnClose;
    engine::Ref<RevolutionPage> revolutionPage;
    engine::Ref<UI_History> history;

    bool inAnim = false;                               ///< a one-click run is going
    int index = 0;                                     ///< the run's step
    std::vector<engine::Ref<IntensifyItem>> runItems;  ///< the run's rows in list order
    IntensifyTab curTab = IntensifyTab::Intensify;

    void Awake() override;
    void OnView() override;
    void OnDestroy() override;
    void RefreshUI() override;

    void SwitchTab(IntensifyTab tab);
    void OnIntensifyButtonDown();
    void OnRevolutionButtonDown();
    void OnIndustryButtonDown();
    // The tab bars' red points follow the main screen's research and revolution checks.
    void CheckPoint();

    // Rebuilds the list: the passed-over ids first, then those after the highest researched one,
    // ten in all. Also ends a one-click run: the mask goes and clicks pass again.
    void InitIntensify();
    // Researches as many listed rows in order as the coins cover, after the server counted them.
    void OneClickEnhancement();
    // The rows before the first at which the running sum of prices exceeds the coins in hand.
    int CheckFastEnhancementCount() const;
    // An affordable row: one-click opens, unless a run is going.
    void NotifyClickAble();
    void OnPowerChange(const std::string& power);
    // The rows now in the list, in order.
    std::vector<IntensifyItem*> ActiveItems() const;

    ENGINE_COMPONENT_FIELDS(UI_Intensify, UIBase, IntensifyPanel, RevolutionPanel, IndustryPanel,
                            BarIntensify, BarRevolution, BarIndustry, RedPoint_Intensify, RedPoint_Revolution,
                            IntensifyContent, intensifyScroll, BtnEnhancement, BtnEnhancementText, noneHolder,
                            BtnClose, revolutionPage, history)

private:
    engine::Routine RunEnhancement(int count);
    void SelectBar(engine::Button* pressed);
    void SetOneClick(bool enabled, const char* word);
    void ScrollToTop();

    engine::Ref<engine::GameObject> oneClickRedPoint_;
    engine::Ref<engine::Button> selectedBar_;
    engine::Coroutine run_;
    int powerListener_ = 0;
};
