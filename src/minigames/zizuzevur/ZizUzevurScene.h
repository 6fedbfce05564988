// The ZizUzevur scene: built from its template, with the debug keys where cheats are on.
#pragma once

class ZizUzevurScene {
public:
    static constexpr const char* kSceneTemplate = "Prefabs/Scenes/ZizUzevur";
    static constexpr const char* kRootName = "ZizUzevurScene";

    static void RegisterComponents();
    static void Build();
};
