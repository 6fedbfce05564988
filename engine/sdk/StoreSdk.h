// The store SDK stand-in: its initialisation with the client id, the client token, the server
// address and the region, recorded (the token is kept, never logged).
#pragma once

#include <string>

namespace engine {

class StoreSdk {
public:
    enum class Region { MainlandChina, Global };
    struct Config {
        std::string clientId;
        std::string clientToken;
        std::string serverUrl;
        Region region = Region::MainlandChina;
    };

    static void Init(const Config& config);
    static bool Initialized();
    static const Config& LastConfig();
};

}  // namespace engine
