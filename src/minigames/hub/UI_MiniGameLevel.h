// The level screen of a game with levels: twelve levels a page, cleared, current and locked
// marks, and the start of a level, which spends one play of the running game.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class MiniGameData;

class UI_MiniGameLevel : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_MiniGameLevel";

    engine::Ref<engine::ScrollRect> _sv;
    engine::Ref<engine::GameObject> _itemPrefab;
    engine::Ref<engine::Text> _teCount;
    engine::Ref<engine::Text> _tePage;
    engine::Ref<engine::Button> _btnLeft;
    engine::Ref<engine::Button> _btnRight;
    int _currPage = 1;
    int _pageSize = 12;

    int _curCfgId() const;
    MiniGameData* _miniGameData() const;
    int _currLevel() const;
    int MaxPage() const;

    void Awake() override;
    void OnView() override;
    void RefreshUI() override;
    void OnBtnLeftClick();
    void OnBtnRightClick();
    void OnItemBtnStartClick(int level);

    ENGINE_COMPONENT_FIELDS(UI_MiniGameLevel, UIBase)
};
