// The mini-games' own scenes, one registered builder per game.
#pragma once

class MiniGameScenes {
public:
    // Registers "zizuzevur" and "cogmarch".
    static void RegisterScenes();
};
