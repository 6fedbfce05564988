// One card of a chest's reveal: a Tindel card with its copies and its spare-card bar, or the
// experience points won (id -1).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct GoblinsTindelInfo;

class GoblinsDrawCardItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "GoblinsDrawCardItem";
    static constexpr int kExperienceId = -1;
    static constexpr int kExperienceFrame = 4;  ///< the frame of rarity 4

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> expPoint;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Text> giant_name_text;
    engine::Ref<engine::GameObject> bottom_bar;
    engine::Ref<engine::Text> slice_text;
    engine::Ref<engine::Image> slice_fill;
    engine::Ref<engine::GameObject> up_arrow;
    engine::Ref<engine::Text> expPointTex;
    engine::Ref<engine::Text> cardCountTex;

    int CurrentId() const { return currentId_; }
    int CurrentCount() const { return currentCount_; }
    const GoblinsTindelInfo* curCardInfo = nullptr;  ///< none for experience

    void Show(int id, int count);
    // The spare cards after the opening against the next level's cost, and "x" the copies.
    void ShowCount(int count);

    ENGINE_COMPONENT_FIELDS(GoblinsDrawCardItem, engine::MonoBehaviour, icon, expPoint, frame,
                            giant_name_text, bottom_bar, slice_text, slice_fill, up_arrow, expPointTex,
                            cardCountTex)

private:
    int currentId_ = 0;
    int currentCount_ = 0;
};
