// The agents a mission can take on the send screen: the chosen ones first with their check
// marks, then the eligible free ones in the stored order (rarity, star or function), shown ten
// per frame on reused card rows. A click on a row chooses or frees that agent.
#pragma once

#include <memory>
#include <vector>

#include "cards/ItemCard.h"
#include "economy/AlogyMission.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

class UI_AlogyDispatch;
namespace engine {
class Sprite;
}

class UI_AlogyAgentList : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_AlogyAgentList";
    static constexpr size_t kRowsPerFrame = 10;
    enum SortType { ByRarity = 1, ByStar = 2, ByFunc = 3 };

    engine::Ref<engine::RectTransform> ownGiantList_Content;
    engine::Ref<engine::RectTransform> cardContent;
    engine::Ref<engine::Button> sortByRarity_btn;
    engine::Ref<engine::Button> sortByStar_btn;
    engine::Ref<engine::Button> sortByFunc_btn;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;  ///< highlight per sort button, in order
    std::vector<engine::Ref<ItemCard>> ownCardList;
    std::shared_ptr<AlogyMission> mission;
    engine::Ref<UI_AlogyDispatch> host;
    std::vector<AlogyMission::AgentPtr> selectAgentCache;  ///< chosen here, in order of choice
    bool refreshing = false;

    void Awake() override;

    void SetHost(UI_AlogyDispatch* screen);
    void Refresh();
    void OnSortByRarityButtonDown(bool force);
    void OnSortByStarButtonDown(bool force);
    void OnSortByFuncButtonDown(bool force);
    void SetAgent(size_t index, const AlogyMission::AgentPtr& agent, bool checked);
    // The eligible agents of the mission in a sort's order.
    static std::vector<AlogyMission::AgentPtr> Sorted(std::vector<AlogyMission::AgentPtr> agents, int sort);

    ENGINE_COMPONENT_FIELDS(UI_AlogyAgentList, engine::MonoBehaviour, ownGiantList_Content, cardContent,
                            sortByRarity_btn, sortByStar_btn, sortByFunc_btn, sprites)

private:
    void Sort(int sort, bool force);
    void MarkButton(int sort);
    engine::Routine Spawn(std::vector<AlogyMission::AgentPtr> ordered);
    void Toggle(const AlogyMission::AgentPtr& agent, engine::Ref<ItemCard> row);

    engine::Coroutine spawning_;
};
