// The Goblins field's HUD: the income, potions, score and time left; the buy button with its
// cost, level and fill; the army count against the limit; the buttons to the event's screens and
// to leave; the badges; the marks over armies and buildings and the offline panel. Once a second
// it checks the time left and ends the visit when the event is over; once a minute it counts the
// play time.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/goblins/Goblins_Drag.h"
#include "events/goblins/UI_GoblinsMark.h"
#include "events/goblins/UI_Goblins_Offline.h"
#include "ui/UIBase.h"

class GameActivityEntity;

class UI_Goblins_Game : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Goblins_Game";
    static constexpr const char* kStorePanel = "Goblins/UI_Goblins_StorePanel";
    static constexpr const char* kTindelPanel = "Goblins/UI_Goblins_TindelPanel";
    static constexpr const char* kTurntablePanel = "Goblins/UI_Goblins_TurntablePanel";
    static constexpr const char* kRankPanel = "UI_Goblins_RankPanel";
    static constexpr const char* kRulesText = "哥布林活动规则";
    static constexpr const char* kRedPointName = "RedPoint_img";
    static constexpr float kBadgePeriod = 1;
    static constexpr float kPlayTimePeriod = 60;

    // The shortage message of `word` with the "去商店" button: confirmed, it opens the store and
    // closes `from`.
    static void OfferStore(UIBase* from, const char* word);

    engine::Ref<engine::Button> back_btn;
    engine::Ref<engine::GameObject> mask;  ///< covers the field while it is set up
    engine::Ref<Goblins_Drag> dragHandler;
    engine::Ref<UI_gArmy_Mark> army_temp;
    engine::Ref<UI_gBuildng_Mark> building_temp;
    engine::Ref<engine::Transform> markPanel;  ///< parent of the marks; the HUD itself when unset
    engine::Ref<engine::Text> totalProductText;
    engine::Ref<engine::Transform> productIcon;
    engine::Ref<engine::Text> potionText;
    engine::Ref<engine::Transform> potionIcon;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Transform> scoreIcon;  ///< where score icons fly to
    engine::Ref<engine::Text> leaveTimeText;
    engine::Ref<engine::RectTransform> bottomPanel;
    engine::Ref<engine::Button> btnStore;
    engine::Ref<engine::Button> btnGiant;
    engine::Ref<engine::Button> btnTurntable;
    engine::Ref<engine::Button> buy_btn;
    engine::Ref<engine::Text> but_cost_text;
    engine::Ref<engine::Image> but_fill;
    engine::Ref<engine::Text> buy_lv_text;
    engine::Ref<engine::Text> but_limit_text;
    engine::Ref<engine::Button> btnHelp;
    engine::Ref<engine::Button> btnRank;
    engine::Ref<engine::Text> tvRank;
    engine::Color green_color{0.2f, 0.8f, 0.2f, 1};
    engine::Color red_color{0.9f, 0.2f, 0.2f, 1};
    engine::Ref<UI_Goblins_Offline> offline_ui;
    engine::Ref<engine::GameObject> shopRedPoint;
    engine::Ref<engine::GameObject> tindelRedPoint;
    engine::Ref<engine::GameObject> turntableRedPoint;
    int armyLimit = 0;
    float cacheTime = 1;  ///< seconds gathered for the once-a-second check
    std::shared_ptr<GameActivityEntity> _activityEntity;

    void ShowMask(bool show) {
        if (mask) mask->SetActive(show);
    }
    bool showOfflineUI() const { return offline_ui && offline_ui->isShowing(); }
    void SetPlayerRank(int rank);
    void SetArmyLimit(int limit) { armyLimit = limit; }
    // Rewrites the potion and score texts.
    void RefreshAll();
    void GetRedPoint();

    // The owner's mark, cloned from its template on first use; null when the owner's mark is of
    // another type. A destroyed mark stays in the map.
    template <class T>
    T* GetGoblinsMark(const engine::Transform* owner) {
        auto it = ui_goblins_mark_map.find(owner->GetInstanceID());
        if (it == ui_goblins_mark_map.end()) {
            engine::Transform* parent = markPanel ? markPanel.get() : transform();
            T* mark = nullptr;
            if (const T* tpl = MarkTemplate<T>()) {
                mark = engine::Instantiate(tpl, parent, false);
                mark->gameObject()->SetActive(true);
            } else {
                mark = engine::GameObject::CreateWith<engine::RectTransform>(T::kTypeName, parent)
                           ->template AddComponent<T>();
            }
            it = ui_goblins_mark_map.emplace(owner->GetInstanceID(), engine::Ref<UI_GoblinsMark>(mark)).first;
        }
        return dynamic_cast<T*>(it->second.get());
    }

    void Start() override;
    void Update() override;

    ENGINE_COMPONENT_FIELDS(UI_Goblins_Game, UIBase, back_btn, mask, dragHandler, army_temp, building_temp,
                            markPanel, totalProductText, productIcon, potionText, potionIcon, scoreText,
                            scoreIcon, leaveTimeText, bottomPanel, btnStore, btnGiant, btnTurntable, buy_btn,
                            but_cost_text, but_fill, buy_lv_text, but_limit_text, btnHelp, btnRank, tvRank,
                            green_color, red_color, offline_ui, shopRedPoint, tindelRedPoint,
                            turntableRedPoint, armyLimit)

private:
    template <class T>
    const T* MarkTemplate() const {
        if constexpr (std::is_same_v<T, UI_gArmy_Mark>)
            return army_temp.get();
        else if constexpr (std::is_same_v<T, UI_gBuildng_Mark>)
            return building_temp.get();
        else
            return nullptr;
    }
    void RefreshBuy();
    void CheckLeaveTime(float frameTime);
    static void EndVisit();
    void RefreshRedPoints();
    engine::Routine RedPointTask();
    engine::Routine PlayTimeTask();

    std::map<int, engine::Ref<UI_GoblinsMark>> ui_goblins_mark_map;  ///< by the owner's instance id
};
