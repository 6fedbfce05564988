// The small flight after a like: "+1" rises and fades, then the "+10" giant points rise and fade,
// one tween sequence in scaled time.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Sequence;
}

class LikeReardEffect : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "LikeReardEffect";

    engine::Ref<engine::Text> LikeAddNum_text;
    engine::Ref<engine::GameObject> GiantPoint;
    engine::Ref<engine::Image> GiantPoint_img;
    engine::Ref<engine::Text> GiantPoint_txt;
    float MoveY = 80;            ///< the local height both texts rise to
    float MoveYDuration = 0.6f;  ///< seconds of each rise; each fade takes half
    std::shared_ptr<engine::Sequence> effectSeq;

    void PlayLikeRewardEffect(engine::Vector3 targetPos);

    ENGINE_COMPONENT_FIELDS(LikeReardEffect, engine::MonoBehaviour, LikeAddNum_text, GiantPoint,
                            GiantPoint_img, GiantPoint_txt, MoveY, MoveYDuration)
};
