// The giant hub's list page: every giant card in two grids, the owned ones and the ones not yet
// owned, sorted by rarity, star or function as the player picked (kept in the card record).
// Grid items are pooled per grid: made on demand, reused by every fill, hidden, never destroyed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class ItemCard;

class UI_GiantList : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_GiantList";

    engine::Ref<engine::RectTransform> ownGiantList_Content;
    engine::Ref<engine::RectTransform> unOwnGiantList_Content;
    engine::Ref<engine::RectTransform> cardContent;  ///< the layout holding both grids
    engine::Ref<engine::Button> totalAddition_btn;
    engine::Ref<engine::Button> propPackage_btn;
    // Each with the children "txt" and "Arrow_img"; its parent's image marks the selected sort.
    engine::Ref<engine::Button> sortByRarity_btn;
    engine::Ref<engine::Button> sortByStar_btn;
    engine::Ref<engine::Button> sortByFunc_btn;
    engine::Ref<engine::Text> giantPoint_txt;
    std::vector<std::shared_ptr<engine::Sprite>>
        sprites;  ///< selected-sort backgrounds: rarity, star, function
    std::vector<engine::Ref<ItemCard>> ownCardList;
    std::vector<engine::Ref<ItemCard>> unOwnCardList;

    // The list page that exists; null when none does.
    static UI_GiantList* Instance() { return instance_.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Refresh();
    void OnSortByRarityButtonDown(bool force);
    void OnSortByStarButtonDown(bool force);
    void OnSortByFuncButtonDown(bool force);
    void GetTindelList(std::vector<std::string>& ownList, std::vector<std::string>& unOwnList);
    static std::vector<std::string> SortByRarity(const std::vector<std::string>& ids);
    static std::vector<std::string> SortByLevel(const std::vector<std::string>& ids);
    static std::vector<std::string> SortByFunc(const std::vector<std::string>& ids);
    static int GetTindelLevel(const std::string& tindelId);
    // Fills one grid over frames: the first item in the first frame, then mostly two a frame,
    // with a layout rebuild at each pause.
    engine::Routine SpawnTindelList(std::vector<std::string> giantIdList, bool isOwn,
                                    std::function<void()> finish);
    void SelectSortType(engine::Button* button);
    void OnTotalAdditionButtonDown();
    void OnPropPackageButtonDown();

    ENGINE_COMPONENT_FIELDS(UI_GiantList, engine::MonoBehaviour, ownGiantList_Content, unOwnGiantList_Content,
                            cardContent, totalAddition_btn, propPackage_btn, sortByRarity_btn, sortByStar_btn,
                            sortByFunc_btn, giantPoint_txt, sprites)

private:
    using SortFunc = std::vector<std::string> (*)(const std::vector<std::string>&);
    void SortAndFill(int type, bool force, engine::Button* button, SortFunc sort);
    // Starts a fill of one grid, stopping the one still running on it.
    void BeginFill(std::vector<std::string> ids, bool isOwn, std::function<void()> finish);
    void RebuildLayouts(engine::RectTransform* parent);

    static inline engine::Ref<UI_GiantList> instance_;
    engine::Coroutine ownFill_;
    engine::Coroutine unOwnFill_;
};
