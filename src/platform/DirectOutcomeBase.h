// One feed-launch outcome: it asks for a feed card (a reminder in the host's feed) for its own
// moment and, when the game is launched from such a card, takes the player to its place. The
// four kinds (offline income, carrot gift, campaign harvest, card draw) derive from the base,
// which keeps the kind's configuration entry and holds the shared request and trigger steps.
#pragma once

#include <span>
#include <string>

#include "core/EnumExtension.h"
#include "platform/DirectConditionChecker.h"
#include "platform/DirectOutcomeConfig.h"
#include "platform/PlatformTypes.h"

// The outcome kinds; each one's description is its id as text (what a feed card carries back).
enum class DirectOutcomeType { OfflineReward = 1, MainFood = 2, WarFood = 3, CardDraw = 4 };
std::span<const EnumMember<DirectOutcomeType>> EnumMembers(DirectOutcomeType);

class DirectOutcomeBase {
public:
    DirectOutcomeBase(DirectOutcomeType type, DirectOutcomeConfig cfg) : Type(type), cfg_(std::move(cfg)) {}
    virtual ~DirectOutcomeBase() = default;

    const DirectOutcomeType Type;

    virtual const DirectOutcomeConfig& Cfg() const { return cfg_; }
    virtual bool CanRequestSubscribe(DirectFromType fromType);
    // Asks for a card; data is the due time in Unix seconds as text (ignored by some kinds).
    virtual void RequestSubscribe(const std::string& data) = 0;
    // The launch data names this entry's scene and id, and its trigger rules pass.
    virtual bool CanTrigger();
    // Takes the player to the outcome's place; true when it ran.
    virtual bool Trigger() = 0;

    // 0 when the request rules pass for the source, -1 when they refuse.
    int CommonCanRequestSubscribe(DirectFromType fromType);
    int CommonCanTrigger();
    // Hands the feed request due at `data` (Unix seconds as text) to the feed service.
    void CommonRequestSubscribe(const std::string& data);

protected:
    // The kind's answer to the feed service: a log line with its name.
    virtual void OnRequestSubscribe(int code, const std::optional<std::string>& message);

private:
    DirectOutcomeConfig cfg_;
};

class OfflineRewardOutcome : public DirectOutcomeBase {
public:
    explicit OfflineRewardOutcome(DirectOutcomeConfig cfg)
        : DirectOutcomeBase(DirectOutcomeType::OfflineReward, std::move(cfg)) {}
    // Due TriggerInterval seconds from now, whatever the data.
    void RequestSubscribe(const std::string& data) override;
    bool Trigger() override;
};

class MainFoodOutcome : public DirectOutcomeBase {
public:
    explicit MainFoodOutcome(DirectOutcomeConfig cfg)
        : DirectOutcomeBase(DirectOutcomeType::MainFood, std::move(cfg)) {}
    void RequestSubscribe(const std::string& data) override;
    bool Trigger() override;
};

class WarFoodOutcome : public DirectOutcomeBase {
public:
    explicit WarFoodOutcome(DirectOutcomeConfig cfg)
        : DirectOutcomeBase(DirectOutcomeType::WarFood, std::move(cfg)) {}
    // "0": nothing to remind of.
    void RequestSubscribe(const std::string& data) override;
    bool Trigger() override;
};

class CardDrawOutcome : public DirectOutcomeBase {
public:
    explicit CardDrawOutcome(DirectOutcomeConfig cfg)
        : DirectOutcomeBase(DirectOutcomeType::CardDraw, std::move(cfg)) {}
    // "0": nothing to remind of.
    void RequestSubscribe(const std::string& data) override;
    bool Trigger() override;
};
