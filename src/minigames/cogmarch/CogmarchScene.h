// The Cogmarch scene: the camera and the two screen groups from the scene template, then the
// board, the gear shop, the two bases, the conveyor belt, the troop and bullet layers and the
// game controller over them, built here.
#pragma once

namespace MiniGame::Cogmarch {

class CogmarchScene {
public:
    static constexpr const char* kSceneTemplate = "Prefabs/Scenes/Cogmarch";
    static constexpr const char* kRootName = "CogmarchScene";

    static void RegisterComponents();
    static void Build();
};

}  // namespace MiniGame::Cogmarch
