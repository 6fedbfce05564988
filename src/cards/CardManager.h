// The card service, as far as the battle, the card queries, the start-up and the reward grants ask
// it so far: the listed card effects by type, the start-up hook and a giant card gained. The effect rebuild
// fills the lists from the owned cards, miracles included; until then they stay empty, unless a test fills
// them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "cards/AdditionData.h"
#include "cards/EffectType.h"
#include "core/Singleton.h"

class CardManager : public Singleton<CardManager> {
public:
    // The start-up hook that rebuilds the card effects; there are none to build yet beyond
    // forgetting the kept slot rates.
    void InitConfig();
    // A giant card gained: a new one joins the player's giants at star 1 (the card work gives its
    // initial star and new-card steps) and the records are saved; an owned one turns into its
    // duplicate giant points through the server.
    void GainCard(const std::string& cardId, const std::string& reason);
    // A new list of the active effects of that type: the plain ones, then the god cards'; empty
    // when none.
    std::vector<AdditionData> GetAdditionList(int effectType) const {
        std::vector<AdditionData> list;
        const std::string key = std::to_string(effectType);
        for (const auto* held : {&addition, &addition_super})
            if (auto it = held->find(key); it != held->end())
                list.insert(list.end(), it->second.begin(), it->second.end());
        return list;
    }
    std::vector<AdditionData> GetAdditionList(EffectType type) const {
        return GetAdditionList(static_cast<int>(type));
    }

    // The listed effects by the type's number as decimal text: of giants, groups, slots and
    // miracles, and of god cards.
    std::map<std::string, std::vector<AdditionData>> addition;
    std::map<std::string, std::vector<AdditionData>> addition_super;
};
