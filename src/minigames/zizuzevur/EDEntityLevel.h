// A ZizUzevur creature's level, looks, turning and contact rules. Its children are the frame
// (child 0), the "Lv." label (child 1) and the pedestal (child 2); the body is on the creature.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/ui/TextMesh.h"
#include "ui/UIBase.h"

class EDEntityLevel : public UIBase {
public:
    static constexpr const char* kTypeName = "EDEntityLevel";
    static constexpr const char* kHolderName = "PlayerParent";

    int level = 1;
    float entityAngle = 0;  ///< degrees in [0, 360), 0 up, counter-clockwise

    int Level() const { return level; }
    // Sets the pictures, scale and label; on the head it also sends "EDEventPlayerLevelChange".
    void Level(int value);
    float EntityAngle() const { return entityAngle; }
    void EntityAngle(float value);
    // In the chain holder at child 0.
    bool IsHead() const;
    void Die();
    void LoadTexture(engine::SpriteRenderer* renderer, const std::string& path);

    engine::SpriteRenderer* body() const { return body_.get(); }
    engine::SpriteRenderer* frame() const { return frame_.get(); }
    engine::TextMesh* label() const { return label_.get(); }
    engine::SpriteRenderer* pedestal() const { return pedestal_.get(); }

    // The facing of a direction: 0 up, growing counter-clockwise, in [0, 360).
    static float FacingOf(engine::Vector2 direction);
    static float WrapAngle(float degrees);
    // One turning step from a towards t by at most maxStep degrees, the short way.
    static float TurnTowards(float a, float t, float maxStep);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    ENGINE_COMPONENT_FIELDS(EDEntityLevel, UIBase, level, entityAngle)

private:
    void FindParts();
    engine::Ref<engine::SpriteRenderer> body_;
    engine::Ref<engine::SpriteRenderer> frame_;
    engine::Ref<engine::TextMesh> label_;
    engine::Ref<engine::SpriteRenderer> pedestal_;
};
