// The crossover's comic, page by page; each opening starts again at the first page.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

class UI_LinkageComic : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_LinkageComic";

    engine::Ref<engine::Button> nextPage_btn;
    engine::Ref<engine::GameObject> curPage;
    int curPageIndex = 0;

    void Awake() override;
    void OnView() override;
    // The next page of the asset's list as a child at sibling index 1; false past the last.
    bool ShowNextPage();
    void OnNextPage();

    ENGINE_COMPONENT_FIELDS(UI_LinkageComic, UIBase, nextPage_btn)
};
