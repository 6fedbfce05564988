// The developers' console: frame-rate and texture-memory statistics, captured log entries, a
// watch list of scene roots whose children can be listed, and an immediate-mode view of them.
// Starting it also sets the log level the remote configuration asks for.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/base/DateTime.h"
#include "engine/core/Math.h"
#include "ui/DebugGui.h"

class DebugConsole : public MonoSingleton<DebugConsole> {
public:
    static constexpr const char* kTypeName = "DebugConsole";

    // Engine log types.
    enum LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

    struct LogInfo {
        uint64_t uid = 0;
        engine::DateTime timeStamp;
        engine::Color color;
        std::string condition;
        std::string stackTrace;
        // "[HH:mm:ss]  message"
        std::string conditionStr() const;
    };

    // The engine's texture memory in bytes; the renderer plugs in here.
    static inline std::function<double()> TextureMemoryBytes = [] { return 0.0; };

    engine::Color grey_color{0.8f, 0.8f, 0.8f, 1};
    engine::Color blue_color{0, 0.9f, 0.9f, 1};
    static inline uint64_t logUidCounter = 0;
    bool onlyError = false;
    std::vector<LogInfo> logInfos;
    bool showGUI = false;
    int fontSize = 24;
    engine::Vector2 logScrollPos{0, 0};
    engine::Vector2 detailScrollPos{0, 0};
    std::optional<LogInfo> curInfo;
    engine::Color rawColor{1, 1, 1, 1};
    float OpBtnWidth = 100;
    float OpBtnHeight = 100;
    float OpBtnScrollHorSpeed = 0.02f;
    float OpBtnScrollVerSpeed = 0.02f;
    int fpsCounter = 0;
    float lastFpsCountTime = 0;
    std::map<std::string, bool> drawHierachies;
    std::string curDrawHierarchy;
    engine::Vector3 hierarchyPos{0, 0, 0};

    int FPS() const { return fps_; }
    float TexMemory() const { return texMemory_; }
    float MaxTexMemory() const { return maxTexMemory_; }

    static void StartDebugConsole(bool onlyError);
    static void SetDrawHierachy(const std::string& root);
    void onLogRecieve(const std::string& condition, const std::string& stackTrace, LogType type);

    void DrawGUI(DebugGui& gui);
    void DrawOpBtn(DebugGui& gui, engine::Vector2& scroll);
    void DrawHierarchyButton(DebugGui& gui);
    void DrawHierarchy(DebugGui& gui, const std::string& root);
    void SetGUIColor(DebugGui& gui, engine::Color c);
    void ResetGUIColor(DebugGui& gui);

    void Update() override;

    ENGINE_COMPONENT_FIELDS(DebugConsole, engine::MonoBehaviour, onlyError, showGUI, OpBtnWidth, OpBtnHeight,
                            OpBtnScrollHorSpeed, OpBtnScrollVerSpeed, curDrawHierarchy)

private:
    engine::Vector2 SmallButton() const;
    int fps_ = 0;
    float texMemory_ = 0;
    float maxTexMemory_ = 0;
};
