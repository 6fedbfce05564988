// The desktop host with a record of the requests that reach the platform (vibrations, ends and
// restarts, account bindings, logins) and the binding and login answers a test steers; installed
// as the current host.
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
    enum class Login { Adult, Minor, Fail, Never };
    Login loginAnswer = Login::Adult;  ///< how the next logins answer
    int logins = 0;                    ///< logins asked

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
    void login(const Fennick::PlatformArgs& args, LoginCallback callback) override {
        ++logins;
        switch (loginAnswer) {
            case Login::Adult:
                return EditorManager::login(args, std::move(callback));
            case Login::Minor:
                return EditorManager::login(args, [callback](const std::optional<Fennick::LoginInfo>& info) {
                    Fennick::LoginInfo minor = *info;
                    minor.isAdult = false;
                    if (callback) callback(minor);
                });
            case Login::Fail:
                if (callback) callback(std::nullopt);
                return;
            case Login::Never:
                return;
        }
    }
    void bindGameUserId(const std::string& gameUserId, OkTextCallback cb) override {
        boundIds.push_back(gameUserId);
        if (cb) cb(bindAnswer.first, bindAnswer.second);
    }
};

}  // namespace testsupport
