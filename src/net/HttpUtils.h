// The scene object that runs the game-server calls of callers without one of their own; it
// lives for the whole process. Include it from .cpp files (see MonoExtension.h).
#pragma once

#include "core/MonoSingleton.h"
#include "net/MonoExtension.h"

class HttpUtils : public MonoSingleton<HttpUtils> {
public:
    static constexpr const char* kTypeName = "HttpUtils";

    // The object a call runs on: the caller's own (a reply for it destroyed meanwhile is dropped),
    // else this process-wide one.
    static engine::MonoBehaviour* RunnerOf(engine::MonoBehaviour* obj) { return obj ? obj : Instance(); }

    template <class T>
    static void Post(const std::string& url, nlohmann::ordered_json data, MonoExtension::Callback<T> callback,
                     bool showTips = true, bool showLoading = false, bool retry = false) {
        MonoExtension::Post<T>(Instance(), url, std::move(data), std::move(callback), showTips, showLoading,
                               retry);
    }
    template <class T>
    static void Get(const std::string& url, nlohmann::ordered_json data, MonoExtension::Callback<T> callback,
                    bool showLoading = false, bool showTips = true, bool retry = false) {
        MonoExtension::Get<T>(Instance(), url, std::move(data), std::move(callback), showLoading, showTips,
                              retry);
    }
};
