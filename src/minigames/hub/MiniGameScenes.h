// The mini-games' own scenes as far as the hub needs them: a camera and a back button to the
// main scene, until each game builds its scene.
#pragma once

class MiniGameScenes {
public:
    static constexpr const char* kSceneTemplate = "Prefabs/Scenes/MiniGamePlaceholder";
    static constexpr const char* kRootName = "MiniGameScene";

    // Registers "zizuzevur" and "cogmarch".
    static void RegisterScenes();
};
