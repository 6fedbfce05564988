// The mini-games' own scenes: ZizUzevur's own, and for the others a camera and a back button to the
// main scene, until each game builds its scene.
#pragma once

class MiniGameScenes {
public:
    static constexpr const char* kSceneTemplate = "Prefabs/Scenes/MiniGamePlaceholder";
    static constexpr const char* kRootName = "MiniGameScene";

    // Registers "zizuzevur" and "cogmarch".
    static void RegisterScenes();
};
