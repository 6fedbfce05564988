// One row of the crossover screen's mission panel: the mission's icon, text and progress, and its
// claim on the server.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct EachLinkageMissionConfig;
class UI_Linkage;

class LinkageMissionItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "LinkageMissionItem";
    static constexpr const char* PointIconPath = "Prefabs/UI/UI_LinkagePoint";

    const EachLinkageMissionConfig* linkageMissionConfig = nullptr;
    engine::Ref<engine::Button> claim_btn;
    engine::Ref<engine::Image> icon_img;
    engine::Ref<engine::Image> finishClaim_img;
    engine::Ref<engine::Text> progress_txt;
    engine::Ref<engine::Text> des_txt;
    engine::Ref<UI_Linkage> owner;  ///< the screen refreshed after a claim

    void Set(const std::string& missionid);
    void Refresh();
    void OnClaimButtonDown();
    bool IsClaimed() const;

    // "<color=…>{value}</color>/{amount}", green once finished; the value held in 0 … amount.
    static std::string ProgressText(int value, int amount, bool finished);

    ENGINE_COMPONENT_FIELDS(LinkageMissionItem, engine::MonoBehaviour, claim_btn, icon_img, finishClaim_img,
                            progress_txt, des_txt)
};
