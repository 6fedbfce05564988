// The skeletal-animation stand-in on an object: a SkeletonData asset played by an AnimationState
// with a skin and a tint (the Skeleton). After Update it advances by the frame's scaled delta
// times its `timeScale` and the state's TimeScale. The renderers draw it as a box of its bounds
// tinted with its colour; with a figure, that picture instead, keeping its shape, standing in the
// box, tinted the same way and mirrored with figureFlipX.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {

class Sprite;  // engine/ui/Sprite.h

// The skin and colour of a skeleton stand-in (no bones, no slots).
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data = nullptr);
    // A skin the data lacks logs a warning and changes nothing.
    void SetSkin(const std::string& skinName);
    const std::string& Skin() const { return skin_; }
    // Nothing to reset: the stand-in has no slots.
    void SetSlotsToSetupPose() {}
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float A() const { return color_.a; }
    void A(float a) { color_.a = a; }
    const std::shared_ptr<const SkeletonData>& Data() const { return data_; }

private:
    std::shared_ptr<const SkeletonData> data_;
    std::string skin_;
    Color color_ = Color::white();
};

class SkeletonAnimation : public MonoBehaviour {
public:
    static constexpr const char* kTypeName = "engine.SkeletonAnimation";
    ~SkeletonAnimation() override;

    const std::shared_ptr<SkeletonData>& skeletonDataAsset() const { return skeletonDataAsset_; }
    // A new asset starts the skeleton and its state afresh.
    void skeletonDataAsset(std::shared_ptr<SkeletonData> data);
    const std::string& initialSkinName() const { return initialSkinName_; }
    void initialSkinName(std::string s);
    float timeScale() const { return timeScale_; }
    void timeScale(float s) { timeScale_ = s; }
    const std::shared_ptr<Sprite>& figure() const { return figure_; }
    void figure(std::shared_ptr<Sprite> s) { figure_ = std::move(s); }
    bool figureFlipX() const { return figureFlipX_; }
    void figureFlipX(bool f) { figureFlipX_ = f; }

    engine::AnimationState& AnimationState() { return state_; }
    const engine::AnimationState& AnimationState() const { return state_; }
    engine::Skeleton& Skeleton() { return skeleton_; }
    const engine::Skeleton& Skeleton() const { return skeleton_; }
    // The world box of the skeleton: its data's width and height, bottom centre at the object,
    // scaled with it.
    Bounds bounds() const;

    void Awake() override;
    // One step of `seconds` of game time (before its time scales).
    void Advance(float seconds);

    ENGINE_COMPONENT_MEMBERS(SkeletonAnimation, MonoBehaviour, skeletonDataAsset, initialSkinName, timeScale,
                             figure, figureFlipX)

private:
    void Rebuild();
    std::shared_ptr<SkeletonData> skeletonDataAsset_;
    std::string initialSkinName_;
    float timeScale_ = 1;
    std::shared_ptr<Sprite> figure_;  ///< shared with the asset cache; null: the box
    bool figureFlipX_ = false;
    engine::AnimationState state_;
    engine::Skeleton skeleton_;
    bool registered_ = false;
};

}  // namespace engine
