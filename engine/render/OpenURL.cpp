// Opening an address in the system browser: only web addresses, handed to xdg-open as its one
// argument without a shell, so an address never chooses what the desktop runs.
#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

extern char** environ;

namespace engine {
namespace {

struct UrlOpenerState {
    UrlOpenerState() {
        // Browsers started for the game are reaped, so none is left a zombie.
        Runtime::Current().AddFrameEndHook([this] {
            std::erase_if(children, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
        });
    }
    std::vector<std::string> opened;
    std::vector<pid_t> children;
};

bool UrlIsWebAddress(std::string_view url) {
    auto startsWith = [url](std::string_view scheme) {
        if (url.size() <= scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i) {
            char c = url[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != scheme[i]) return false;
        }
        return true;
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace

bool Application::OpenURL(const std::string& url) {
    if (!UrlIsWebAddress(url)) {
        Debug::LogError("Application.OpenURL: not a web address, not opened: " + url);
        return false;
    }
    UrlOpenerState& state = Runtime::Current().Module<UrlOpenerState>();
    state.opened.push_back(url);
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return true;  // no display: recorded only
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (int err = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ); err != 0) {
        Debug::LogError("Application.OpenURL: xdg-open did not start (" + std::to_string(err) + ")");
        return false;
    }
    state.children.push_back(pid);
    return true;
}

const std::vector<std::string>& Application::openedURLs() {
    return Runtime::Current().Module<UrlOpenerState>().opened;
}

}  // namespace engine
