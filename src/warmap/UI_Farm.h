// The carrot farm: copies of the level's coin carrots (at most three) and the diamond carrots
// (at most six) on a field of fixed positions, kept in the record until harvested there.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UI_Food;

class UI_Farm : public UIBase {
public:
    static constexpr int kShownCoinCarrots = 3;
    static constexpr int kShownDiamondCarrots = 6;

    bool enterFromMain = false;
    int mapType = 0;
    std::vector<engine::Ref<engine::Transform>> growTrans;  ///< the children of "Panel/Field", in order
    engine::Ref<engine::Text> tips_txt;
    engine::Ref<engine::Button> close_btn, mask_btn;
    std::vector<engine::Ref<engine::GameObject>> tempCoinCarrotList;
    std::vector<engine::Ref<engine::GameObject>> tempDiamondCarrotList;
    std::vector<engine::Ref<engine::GameObject>> refFoodList;  ///< the map carrots the copies mirror

    bool EnterFromMain() const { return enterFromMain; }
    void Init(bool fromMain, int type) { enterFromMain = fromMain, mapType = type; }

    void Awake() override;
    void OnEnable() override;
    void OnView() override;
    void Update() override;

    void RefreshCarrot(int curIndex);
    void RefreshDiamondCarrot(int curTransIndex);
    // The diamond carrots that ripened while the farm was away; the start time stays.
    void CalcLastHavestDiamondCarrotTime();
    // The next growing diamond carrot: the next slot number up that is unripe, wrapping. The
    // record's alone: no farm needs to be open.
    static void CalcNextCarrotIndex_Diamond();
    // A free field position, uniformly; -1 (logged) when none is free.
    int GetRanTransIndex(int curIndex);
    UI_Food* SpawnFood(UI_Food* food, const std::string& transStr);
    void OnBtnFoodClick(UI_Food* foodUI, const std::string& itemKey, int ranIndex);
    // Opens the pop-up of the first ripe coin carrot of the farm.
    void OpenGrowupFood();
    void OnCloseButtonDown();

    ENGINE_COMPONENT_FIELDS(UI_Farm, UIBase, enterFromMain, mapType, tips_txt, close_btn, mask_btn)

private:
    void Place(engine::GameObject* obj, int position);
};
