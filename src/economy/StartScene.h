// The game's two scenes of its own: "StartScene", which holds the game root and the objects it
// runs the game with (the design-table holder, the account layer, the maintenance poll, the
// module messages, the store platform's object and the analytics component), and "Main", the
// main scene with the main screen.
#pragma once

class StartScene {
public:
    static constexpr const char* kName = "StartScene";

    // Registers both scenes and the state-dump keys of the game root and of the platform layer.
    static void Register();
    // A server to log in to is known: the publish configuration names a gateway, or the program
    // was given one. Without it the chain plays on the local records.
    static bool ServerKnown();
};
