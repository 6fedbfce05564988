// Rewards of every feature: the reward keys of server data turned into records, the grant of one
// reward or a list (server-kept kinds through the ledger in one request, the others on their
// records), merging by kind, the choice of a card for a card-choice reward, and the icon, tip and
// amount text of a reward cell. Stateless.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "economy/RewardConfig.h"
#include "net/ModifyUserInfoBody.h"
#include "ui/UISystemType.h"

namespace engine {
class GameObject;
class MonoBehaviour;
class Sprite;
class Transform;
}  // namespace engine

class RewardH {
public:
    // The kind's description ("金币"); its name for a kind without one.
    static std::string GetDescription(GameRewardType type);
    // The fixed icon path of a kind and style; empty when it has none or needs data.
    static std::string GetIconPath(GameRewardType type, UISystemType uiType);
    // Null, with "没有此类型奖励：" + kind, for a kind or style without a picture.
    static std::shared_ptr<engine::Sprite> GetIcon(const RewardConfig& config, UISystemType uiType);
    // The full picture path of the avatar frame whose id `param` holds; empty for an unknown id.
    static std::string AvatarFramePath(const std::string& param);
    // The localized tip: description + "tips", "noAD_des" for SkipAdTime.
    static std::string GetDes(GameRewardType type);
    static std::string GetAmount(const RewardConfig& config, bool usePrefix);

    // Appends the record of one reward key ("coins", "frozen", "giant", …; exact case) to result;
    // an unknown key appends nothing and logs.
    static void GetRewardConfigByParams(const std::string& key, int count, const std::string& param,
                                        std::vector<RewardConfig>& result);
    // Hears whether a claim was paid: true once the ledger accepted every server-kept kind of it
    // (at once when it has none), false when it was refused or stays open for the next start.
    using Granted = std::function<void(bool)>;

    // Grants one reward under the reason label. gainFromServer: the server already credited its
    // server-kept part with this claim, so those kinds are not asked for again. Without a
    // server-kept kind it is paid at once; otherwise its server-kept kinds go in one ledger change
    // of the change journal and the local kinds are paid with its acceptance, so a final refusal
    // pays nothing (the player is told). A grant whose claim must wait is a GainClaim.
    static void Gain(const RewardConfig& config, const std::string& getType, bool gainFromServer = false);
    // Merges the list and grants it as Gain does (one ledger change for all its server-kept
    // kinds), then re-reads the server-kept counters.
    static void GainMulti(const std::vector<RewardConfig>& list, const std::string& getType,
                          bool gainFromServer = false);
    // A claim's mark, applied in the commit that pays its rewards: `paid` false on a final refusal
    // (nothing was paid, the claim stays open). False: its records are not there yet, and the
    // change stays open for the next start. Registered by name at start-up, so that a claim of an
    // earlier run finds its mark.
    using ClaimMark = std::function<bool(const nlohmann::ordered_json& of, bool paid)>;
    static bool RegisterClaim(const std::string& name, ClaimMark mark);
    // Grants the list as one claim through the change journal: its server-kept kinds in one ledger
    // change, committed before it leaves and resent under its id until answered (at the next
    // start too); on success the mark `claim` of `of` and the local kinds are applied together,
    // whether or not the screen that asked still exists. done (may be empty) hears whether it was
    // paid in this run.
    static void GainClaim(const std::vector<RewardConfig>& list, const std::string& getType,
                          const std::string& claim, nlohmann::ordered_json of, Granted done = nullptr);
    // A ledger change of the device's own making (spends, with any gains they buy) as one claim
    // through the journal, as GainClaim does: on success the mark `claim` of `of` applies the
    // device's part (what the spend bought) and the spends are reported, in the commit that
    // removes the entry; on a final refusal the mark hears false and gives back what it took.
    static void ChangeClaim(const std::vector<ModifyUserInfoBody>& change, const std::string& getType,
                            const std::string& claim, nlohmann::ordered_json of, Granted done = nullptr);
    // Whether that claim is open in the journal: a press then pays nothing.
    static bool ClaimOpen(const std::string& claim, const nlohmann::ordered_json& of);
    // Whether a claim of that name is open whose `of` answers true: a claim known by part of it
    // (a level, whichever reward was chosen).
    static bool ClaimOpenWhere(const std::string& claim,
                               const std::function<bool(const nlohmann::ordered_json& of)>& match);
    // A press of a claim that is open: its change is sent again under its id (with the open ones
    // before it), and done hears that answer. False: it is not open.
    static bool RetryClaim(const std::string& claim, const nlohmann::ordered_json& of, Granted done);
    // A grant paid when its reward flight lands (a tile's coins, an offline income): GainOnLanding
    // keeps it as pending, to be committed with the records the caller changed for it (what it
    // consumed: the caller's next store commit carries both); Landed pays it once, in one commit
    // with its removal; what never landed is paid at the next start (PayUnlanded). A card still to
    // be chosen waits the same way for its pick. A pay answers false when its records are not
    // there yet: the grant stays. Registered by name at start-up, as claims are.
    using LandingPay = std::function<bool(const nlohmann::ordered_json& part)>;
    static bool RegisterLanding(const std::string& name, LandingPay pay);
    static std::string GainOnLanding(const std::string& name, nlohmann::ordered_json part);
    // The list, merged, granted as GainMulti grants it once it lands.
    static std::string GainOnLanding(const std::vector<RewardConfig>& list, const std::string& getType);
    // False: paid already (or not this account's), nothing is paid.
    static bool Landed(const std::string& id);
    // Once per start, after the economy is rebuilt: the grants of the account that never landed.
    static void PayUnlanded();
    // The kinds the device keeps of a list whose server-kept kinds a service booked itself with
    // its own claim (a mail's attachment, a gift code): paid now, with no ledger request; then
    // the server-kept counters are re-read.
    static void GainDevicePart(const std::vector<RewardConfig>& list, const std::string& getType);
    // A new list: rewards of one kind summed in the order their kinds first appear (miracle
    // experience only with its miracle), then the kinds that are never merged, in order.
    static std::vector<RewardConfig> GetCombineRewardList(const std::vector<RewardConfig>& list);
    // Has the player turn each card-choice reward of the list into concrete cards, then calls back
    // with the list.
    static void ConfirmChoiceReward(std::vector<RewardConfig> list,
                                    std::function<void(std::vector<RewardConfig>)> callback);
    // The reward's icon, possibly on a later frame (coins, diamonds and iron from the bundles).
    static void GetRewardIcon(const RewardConfig& config,
                              std::function<void(std::shared_ptr<engine::Sprite>)> callback);
    // Shows the reward's tip on the tip object at the anchor for 2 s of real time.
    static void ShowRewardTip(engine::MonoBehaviour* host, engine::GameObject* tip,
                              const RewardConfig& config, engine::Transform* anchor);
};

// The merge of RewardH written as an extension of reward lists.
struct RewardConfigEx {
    static std::vector<RewardConfig> Combine(const std::vector<RewardConfig>& list) {
        return RewardH::GetCombineRewardList(list);
    }
};
