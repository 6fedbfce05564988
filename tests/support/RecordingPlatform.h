// The desktop host with a record of the requests that reach the platform (vibrations, ends and
// restarts, account bindings) and a binding answer a test steers; installed as the current host.
// Header-only, for the game test programs alone.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/EditorManager.h"
#include "platform/PlatformManager.h"

namespace testsupport {

class RecordingPlatform : public Fennick::EditorManager {
public:
    std::vector<std::string> sharks;    ///< the vibration types, as text
    std::vector<bool> kills;            ///< killApplication's isTryRestart, in order
    std::vector<std::string> boundIds;  ///< bindGameUserId's ids
    std::pair<bool, std::string> bindAnswer{true, ""};

    // Makes a new recording host the current one and returns it.
    static std::shared_ptr<RecordingPlatform> Install() {
        auto host = std::make_shared<RecordingPlatform>();
        Fennick::PlatformManager::Instance()->currentPlatform = host;
        return host;
    }

    void shark(const Fennick::PlatformArgs& args, Fennick::Action callback) override {
        sharks.push_back(Fennick::PlatformArgsText(args));
        if (callback) callback();
    }
    // Recorded only: the test program must neither end nor restart.
    void killApplication(bool isTryRestart, Fennick::CodeTextCallback cb) override {
        kills.push_back(isTryRestart);
        if (cb) cb(1, std::nullopt);
    }
    void bindGameUserId(const std::string& gameUserId, OkTextCallback cb) override {
        boundIds.push_back(gameUserId);
        if (cb) cb(bindAnswer.first, bindAnswer.second);
    }
};

}  // namespace testsupport
