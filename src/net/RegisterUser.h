// The data part of the gateway's register, login and bind replies.
#pragma once

#include <string>

#include "engine/base/Reflect.h"

class RegisterUser {
public:
    std::string playerId;   ///< the player's id on the game server
    std::string dnsServer;  ///< base address of the game server for all later requests
    std::string token;      ///< access token, sent as "Authorization: Game-<token>"
    std::string refresh_token;

    ENGINE_FIELDS(playerId, dnsServer, token, refresh_token)
};
