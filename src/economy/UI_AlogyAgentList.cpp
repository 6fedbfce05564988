/*
 * Fills a scrolling list with the agents that fit a mission and lets the player add or remove them
 * by pressing rows. SetHost, the sort buttons and Toggle all end in Sort, which orders the agents
 * and starts Spawn; Spawn fills the rows over several frames through SetAgent. The rows in
 * ownCardList are pooled, and selectAgentCache holds the chosen agents, which are shown first.
 * While refreshing is set, Toggle ignores presses, so the selection does not change through it
 * under a running Spawn.
 */
#include "economy/UI_AlogyAgentList.h"

#include <algorithm>

#include "boot/AssetsLoaderMgr.h"
#include "cards/CardData.h"
#include "cards/ItemCard.h"
#include "core/CustomExtension.h"
#include "economy/AlogyMissionManager.h"
#include "economy/GameManager.h"
#include "economy/UI_AlogyDispatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/UIMgr.h"

void UI_AlogyAgentList::Awake() {
    // The sort runs only when the scale effect calls back, by which time the component may be
    // gone; the held reference is tested then. A press passes force as false, so pressing the
    // current order again rebuilds nothing.
    engine::Ref<UI_AlogyAgentList> self(this);
    auto bind = [self](const engine::Ref<engine::Button>& button, void (UI_AlogyAgentList::*sort)(bool)) {
        if (!button) return;
        engine::Ref<engine::Button> held = button;
        button->onClick().AddListener([self, held, sort] {
            CustomExtension::ShowScaleEffect(held.get(), [self, sort] {
                if (self) (self.get()->*sort)(false);
            });
        });
    };
    bind(sortByRarity_btn, &UI_AlogyAgentList::OnSortByRarityButtonDown);
    bind(sortByStar_btn, &UI_AlogyAgentList::OnSortByStarButtonDown);
    bind(sortByFunc_btn, &UI_AlogyAgentList::OnSortByFuncButtonDown);
}

// With a null screen the mission is null too: no fitting agents are fetched, and Toggle ignores
// every press.
void UI_AlogyAgentList::SetHost(UI_AlogyDispatch* screen) {
    host = engine::Ref<UI_AlogyDispatch>(screen);
    mission = screen ? screen->mission : nullptr;
    Refresh();
}

void UI_AlogyAgentList::Refresh() {
    refreshing = true;
    if (cardContent)
        if (auto* scroll = cardContent->GetComponentInParent<engine::ScrollRect>())
            scroll->verticalNormalizedPosition(1);
    std::shared_ptr<CardData> cards = CardData::Current();
    // Forced, because the order asked for is the stored one and Sort would otherwise return
    // without rebuilding.
    Sort(cards ? cards->sortType : ByRarity, true);
}

void UI_AlogyAgentList::OnSortByRarityButtonDown(bool force) {
    Sort(ByRarity, force);
}
void UI_AlogyAgentList::OnSortByStarButtonDown(bool force) {
    Sort(ByStar, force);
}
void UI_AlogyAgentList::OnSortByFuncButtonDown(bool force) {
    Sort(ByFunc, force);
}

// Works on its own copy and sorts stably: agents equal in both keys of an order keep the sequence
// they came in.
std::vector<AlogyMission::AgentPtr> UI_AlogyAgentList::Sorted(std::vector<AlogyMission::AgentPtr> agents,
                                                              int sort) {
    // An agent without its static card record ranks as 0 here and in funcType, instead of being
    // dropped.
    auto maxLevel = [](const AlogyMission::AgentPtr& a) {
        return a->card_static ? a->card_static->maxLevel : 0;
    };
    auto funcType = [](const AlogyMission::AgentPtr& a) {
        return a->card_static ? a->card_static->funcType : 0;
    };
    std::stable_sort(agents.begin(), agents.end(),
                     [&](const AlogyMission::AgentPtr& a, const AlogyMission::AgentPtr& b) {
                         // Stars and max level run from high to low, funcType from low to high. By
                         // star, agents with (star, max level) of (3, 50), (5, 40) and (5, 60)
                         // come out as (5, 60), (5, 40), (3, 50). A value that is neither ByStar
                         // nor ByFunc is ordered as rarity.
                         switch (sort) {
                             case ByStar:
                                 if (a->star != b->star) return a->star > b->star;
                                 return maxLevel(a) > maxLevel(b);
                             case ByFunc:
                                 if (funcType(a) != funcType(b)) return funcType(a) < funcType(b);
                                 return a->star > b->star;
                             default:
                                 if (maxLevel(a) != maxLevel(b)) return maxLevel(a) > maxLevel(b);
                                 return a->star > b->star;
                         }
                     });
    return agents;
}

// Relies on the sort values counting from 1 in the order of this array: 2 turns the second button
// white, the others black, and puts sprites[1] on the image of that button's parent. A value
// outside 1 to 3 highlights none.
void UI_AlogyAgentList::MarkButton(int sort) {
    const engine::Ref<engine::Button> buttons[] = {sortByRarity_btn, sortByStar_btn, sortByFunc_btn};
    for (int i = 0; i < 3; ++i) {
        engine::Button* button = buttons[i].get();
        if (!button) continue;
        const engine::Color color = i + 1 == sort ? engine::Color::white() : engine::Color::black();
        if (engine::Transform* label = button->transform()->Find("txt"))
            if (auto* text = label->gameObject()->GetComponent<engine::Text>()) text->color(color);
        if (engine::Transform* arrow = button->transform()->Find("Arrow_img"))
            if (auto* image = arrow->gameObject()->GetComponent<engine::Image>()) image->color(color);
        if (i + 1 != sort) continue;
        const size_t at = static_cast<size_t>(i);
        if (engine::Transform* parent = button->transform()->parent())
            if (auto* highlight = parent->gameObject()->GetComponent<engine::Image>();
                highlight && at < sprites.size())
                highlight->sprite(sprites[at]);
    }
}

void UI_AlogyAgentList::Sort(int sort, bool force) {
    std::shared_ptr<CardData> cards = CardData::Current();
    if (!force && cards && cards->sortType == sort) return;
    MarkButton(sort);
    // Rows are hidden, not destroyed; SetAgent shows again those it refills, so a shorter list
    // leaves the surplus hidden.
    for (const engine::Ref<ItemCard>& row : ownCardList)
        if (row) row->gameObject()->SetActive(false);
    std::vector<AlogyMission::AgentPtr> fit;
    if (mission) fit = AlogyMissionManager::Instance()->GetFitAgents(*mission);
    // The mission's own agents count as fitting; they are shown once, first, as chosen.
    std::erase_if(fit, [this](const AlogyMission::AgentPtr& agent) {
        return std::find(selectAgentCache.begin(), selectAgentCache.end(), agent) != selectAgentCache.end();
    });
    // Two Spawns running at once would write different agents into the same rows. The stopped one
    // never reaches its reset of refreshing; the new one does that at its end.
    if (spawning_) StopCoroutine(spawning_);
    refreshing = true;
    spawning_ = StartCoroutine(Spawn(Sorted(std::move(fit), sort)));
    if (cards) {
        // Stored for Refresh, which reopens the list in this order.
        cards->sortType = sort;
        cards->SetDirty();
    }
    GameManager::Save(true);
}

// The list is taken by value because the coroutine outlives the call that started it; a reference
// would dangle after the first yield.
engine::Routine UI_AlogyAgentList::Spawn(std::vector<AlogyMission::AgentPtr> ordered) {
    size_t index = 0;
    // Chosen agents are laid out in one go and do not count towards the frame's batch.
    for (const AlogyMission::AgentPtr& agent : selectAgentCache) SetAgent(index++, agent, true);
    size_t inFrame = 0;
    for (const AlogyMission::AgentPtr& agent : ordered) {
        SetAgent(index++, agent, false);
        // Spreads the work over frames: with a batch of 4, ten agents would be filled as 4, 4 and
        // 2.
        if (++inFrame == kRowsPerFrame) {
            inFrame = 0;
            co_yield engine::WaitForEndOfFrame{};
        }
    }
    co_yield engine::WaitForEndOfFrame{};
    if (ownGiantList_Content)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(ownGiantList_Content.get());
    if (cardContent) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(cardContent.get());
    // Row presses are accepted from here on.
    refreshing = false;
}

void UI_AlogyAgentList::SetAgent(size_t index, const AlogyMission::AgentPtr& agent, bool checked) {
    if (!ownGiantList_Content || !agent) return;
    // Grows the pool until the index exists. If the prefab cannot be loaded, the agent simply gets
    // no row.
    while (ownCardList.size() <= index) {
        std::shared_ptr<engine::GameObject> original =
            AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::GameObject>(ItemCard::kPrefabPath);
        if (!original) return;
        engine::GameObject* row = engine::Instantiate(original.get(), ownGiantList_Content.get(), false);
        row->SetActive(false);
        // Stored even when the prefab has no ItemCard, so that positions stay aligned with
        // indexes; the null check below then skips that row.
        ownCardList.emplace_back(row->GetComponent<ItemCard>());
    }
    engine::Ref<ItemCard> card = ownCardList[index];
    if (!card) return;
    card->SetCard(agent->id, true, false, true, true);
    if (engine::Transform* dot = card->transform()->Find("RedPoint_img")) dot->gameObject()->SetActive(false);
    card->SetCheckMark(checked);
    if (card->giant_btn) {
        engine::Ref<UI_AlogyAgentList> self(this);
        // A pooled row still carries the listener of the agent it showed before; without this, one
        // press would toggle both.
        card->giant_btn->onClick().RemoveAllListeners();
        card->giant_btn->interactable(true);
        card->giant_btn->onClick().AddListener([self, agent, card] {
            if (self) self->Toggle(agent, card);
        });
    }
    card->gameObject()->SetActive(true);
}

// A free agent is added, one of this mission is removed, and one occupied elsewhere is left alone
// without a rebuild.
void UI_AlogyAgentList::Toggle(const AlogyMission::AgentPtr& agent, engine::Ref<ItemCard> row) {
    if (refreshing || !mission || !row) return;
    if (!agent->isOccupied()) {
        // When the mission refuses the agent, neither the row, the host nor the selection changes.
        if (!mission->AddAgent(agent)) return;
        row->SetCheckMark(true);
        if (host) {
            // The host gets the row while it still shows this agent; the Refresh at the end hides
            // and reassigns it.
            host->AddAgentAtSlot(*agent, *row);
            host->UpdateCond();
        }
        selectAgentCache.push_back(agent);
    } else if (mission->ContainAgent(agent->id)) {
        mission->RemoveAgent(agent);
        row->SetCheckMark(false);
        if (host) {
            host->RemoveAgentFromSlot(*agent);
            host->UpdateCond();
        }
        std::erase(selectAgentCache, agent);
    } else {
        return;
    }
    // Rebuilds the list so that a newly chosen agent moves into the leading group and a removed
    // one leaves it.
    Refresh();
}
