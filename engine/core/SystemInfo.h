// What the host tells of the device: its model and its name, as the logs and the quality
// choice read them.
#pragma once

#include <string>

namespace engine {

class SystemInfo {
public:
    // The machine's product name as the firmware gives it; "PC" when it tells none.
    static std::string deviceModel();
    // The host name; "localhost" when it has none.
    static std::string deviceName();
};

}  // namespace engine
