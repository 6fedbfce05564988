// One line of the revolution result: an industry's revolution contribution and the cards (or the
// miracle) behind it.
#pragma once

#include <string>
#include <vector>

#include "cards/AdditionData.h"
#include "cards/TindelHeader.h"
#include "core/BigNumber.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class RevolutionTindelItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "RevolutionTindelItem";

    engine::Ref<engine::Image> additionIcon;
    engine::Ref<engine::Text> additionTex;
    engine::Ref<engine::Transform> tindelIconRoot;
    engine::Ref<TindelHeader> TindelHeaderTemplate;
    engine::Ref<engine::GameObject> line;  ///< the separator below the line

    void Init(int industryId, const std::vector<AdditionData>& entries);
    // The industry's word and "x150%" (below 10) or "x12" in the contribution colour; empty for
    // an id that is no industry.
    static std::string GetAddName(int industryId, const BigNumber& contribution);

    ENGINE_COMPONENT_FIELDS(RevolutionTindelItem, engine::MonoBehaviour, additionIcon, additionTex,
                            tindelIconRoot, TindelHeaderTemplate, line)

private:
    TindelHeader* AddPortrait();
};
