// A row of card stars: maxLevel copies of a star template under a horizontal layout, the first
// ones lit in the colour of the awakening tier (ShowStar) or with the god-card star (ShowGodStar).
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class CardStar : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "CardStar";

    engine::Ref<engine::Transform> layoutRoot;  ///< horizontal layout; its first child is the template
    engine::Ref<engine::GameObject> starObj;    ///< the star template; its first child the filled star
    std::vector<engine::Ref<engine::GameObject>> starList;  ///< the stars of the last call

    void ShowStar(int curLevel, int maxLevel, int starSize, int spacing);
    // Every star lit for a level that is a multiple of maxLevel, 0 included.
    void ShowGodStar(int curLevel, int maxLevel, int starSize, int spacing);

    ENGINE_COMPONENT_FIELDS(CardStar, engine::MonoBehaviour, layoutRoot, starObj)

private:
    void Show(int curLevel, int maxLevel, int starSize, int spacing, bool god);
};
