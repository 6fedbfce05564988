// One condition of an archaeology mission on the send screen: a rarity frame with its star
// places, or an impact-type picture, and the mark of a fulfilled condition.
#pragma once

#include <array>
#include <vector>

#include "economy/AlogyMission.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class UI_AlogyCondItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_AlogyCondItem";
    // Star places shown for rarity 0 to 3.
    static constexpr std::array<int, 4> rare_max_star = {3, 4, 5, 6};
    static constexpr int kStarTiers = 4;

    engine::Ref<engine::GameObject> Cond1;
    engine::Ref<engine::Image> RareFrame;
    std::vector<engine::Ref<engine::Image>> StarsGos;
    engine::Ref<engine::GameObject> Cond2;
    engine::Ref<engine::Image> PictureIcon;
    engine::Ref<engine::GameObject> ach_mark;

    void SetCond(const AlogyMission::Cond& cond);
    void SetFit(bool on);

    // The colour tier (1 … 4) and the lit places of a required star s over n places.
    static int StarTier(int star, int places);
    static int FilledStars(int star, int places);

    ENGINE_COMPONENT_FIELDS(UI_AlogyCondItem, engine::MonoBehaviour, Cond1, RareFrame, StarsGos, Cond2,
                            PictureIcon, ach_mark)
};
