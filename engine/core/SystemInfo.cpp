/*
 * Reads the machine's product name and host name from Linux, with a fixed fallback for each.
 */
#include "engine/core/SystemInfo.h"

#include <unistd.h>

#include <fstream>

namespace engine {

std::string SystemInfo::deviceModel() {
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string model;
    if (in) std::getline(in, model);
    while (!model.empty() && (model.back() == ' ' || model.back() == '\r')) model.pop_back();
    return model.empty() ? "PC" : model;
}

std::string SystemInfo::deviceName() {
    char name[256] = {};
    // The last byte is held back and stays zero, because gethostname may leave a truncated name
    // unterminated.
    if (gethostname(name, sizeof name - 1) != 0 || !name[0]) return "localhost";
    return name;
}

}  // namespace engine
