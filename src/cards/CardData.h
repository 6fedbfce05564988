// The card record "CardData.json": the owned giants and their stars, giant points, completed
// groups, minister slots, draw counters and caches, the level-step marks, and the super cards in
// their current form and in the old form the two migrations read.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cards/CardCache.h"
#include "cards/DrawRequest.h"
#include "cards/SCard.h"
#include "cards/SCard_New.h"
#include "core/SaveJsonData.h"
#include "engine/base/OrderedMap.h"

class CardData : public SaveJsonData {
public:
    using DrawCache = engine::OrderedMap<std::string, std::vector<CardCache>>;  ///< by re-draw attempt

    int giantPoint = 0;                                     ///< mirrored from the server's user info
    std::vector<std::string> group;                         ///< completed groups, in completion order
    std::vector<std::string> lockedGroup;                   ///< completed groups not yet unlocked
    engine::OrderedMap<std::string, int> giantStar;         ///< owned giant → star
    engine::OrderedMap<std::string, std::string> slotDict;  ///< industry "1"–"10" → seated giant or ""
    int singleDrawCount = 0;                                ///< mirrored from the server's user info
    std::string singleDrawBeginTime = "0";                  ///< ticks of the cool-down's start
    int sortType = 1;                                       ///< giant list order, 1 to 3
    bool unlockNewGiant = false;
    engine::OrderedMap<std::string, int> moreIronAdditionLevels;  ///< effect-54 marks by card
    std::vector<int> moreAdditionLevel;                           ///< effect-56 marks by industry
    DrawCache singleDrawCache_new;
    DrawCache multiDrawCache_new;
    DrawCache tenMulDrawCache_new;
    DrawCache linkMultiDrawCache_new;
    DrawCache halloweenDrawCache_new;
    std::vector<SCard> SuperCards;  ///< the old form, one element per copy; never cleared
    engine::OrderedMap<std::string, SCard_New> SuperCardDict;  ///< god-card id → held card
    bool addGaintPointSuccess = false;  ///< the surplus old copies have been paid in giant points
    // The draw cache whose finish the server has settled (paid, counted) while its grants are
    // still due, with the kind it was settled as; "" and 0 when none. A second finish of it
    // must not be charged again.
    std::string settledDrawCache;
    int settledDrawType = 0;
    bool settledDrawPointsPaid = false;  ///< its giant points are paid too: only the grants are due
    // Steps of draw finishes an earlier build kept, by the name of the draw cache; handed to the
    // change journal at the start, then empty.
    engine::OrderedMap<std::string, DrawRequest> drawRequests;

    // The record the game root holds, or the save manager's copy while it holds none.
    static std::shared_ptr<CardData> Current();

    std::string GetFileName() const override { return "CardData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override;

    // The draw cache of that field name ("multiDrawCache_new", …); null for another name.
    DrawCache* CacheNamed(const std::string& name);
    // Drops the settled marks (the draw was granted, or dropped).
    void ForgetSettledDraw();

    // The owned giant ids in the record's order.
    std::vector<std::string> giants() const;
    // The giant seated in the slot ("" for none); the ten slots are added first when the map is
    // empty. An unknown key answers "" with an error line.
    std::string GetSlotGiantId(const std::string& slotId);
    // Adds a giant that is not owned yet, then reports to the leaderboards; an owned one is
    // logged and left alone.
    void GainGiant(const std::string& giantId, int star);
    // One star up for an owned giant below its top star, with the level-up and score reports;
    // anything else is logged and changes nothing.
    void UpgradeStar(const std::string& giantId);
    void GainGroup(const std::string& groupId);
    void UnlockGroup(const std::string& groupId);
    int GetTargetStarGiantCount(int star) const;
    // Owned giants whose row's maxLevel is rarity (3 to 6); ids without a row do not count.
    int GetTargetRarityGiantCount(int rarity) const;
    // Orders SuperCardDict by level, highest first; equal levels keep their order.
    void SuperCardSort();
    // Migration 1: the old copies become one held card each, the surplus copies chips.
    void ConvertDataToNewSuperCard();
    // Migration 2: pays the surplus old copies in giant points once, through the change journal;
    // while its request is open, a start asks for no second one.
    void CheckConvertGaintPoint();

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, giantPoint, group, lockedGroup, giantStar, slotDict, singleDrawCount,
                       singleDrawBeginTime, sortType, unlockNewGiant, moreIronAdditionLevels,
                       moreAdditionLevel, singleDrawCache_new, multiDrawCache_new, tenMulDrawCache_new,
                       linkMultiDrawCache_new, halloweenDrawCache_new, SuperCards, SuperCardDict,
                       addGaintPointSuccess, settledDrawCache, settledDrawType, settledDrawPointsPaid,
                       drawRequests)

private:
    // The old copies by card id, groups in the order of their first copy, each ordered by level
    // (highest first, equal levels in list order).
    std::vector<std::vector<const SCard*>> OldSuperCardGroups() const;
};
