// The game root, as far as the design tables and the player record need it so far: the loaded
// player record and the generated research entries. The game loop completes it.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "data/PlayerData.h"
#include "economy/Intensify.h"
#include "engine/core/MonoBehaviour.h"

class GameManager : public engine::MonoBehaviour {
public:
    // The live game root, or null before the start scene creates it.
    static GameManager* Instance();

    std::shared_ptr<::PlayerData> PlayerData;  ///< null until the records have loaded
    // Generated research entries by id; none after teardown.
    std::optional<std::map<int, std::shared_ptr<Intensify>>> CacheIntensifies;

    void Awake() override;
    void OnDestroy() override;

    ENGINE_COMPONENT(GameManager, engine::MonoBehaviour)
};
