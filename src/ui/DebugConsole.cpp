/*
 * Collects log entries and frame figures and draws them through the DebugGui handed to DrawGUI.
 * onLogRecieve filters and appends, Update refreshes the figures, and DrawGUI shows both while
 * handling button presses in the same pass. Choices that must last between draws, such as the
 * selected entry and root, live in members. Each group opened by a Begin call is closed by a plain
 * End, so the calls must stay balanced and in order.
 */
#include "ui/DebugConsole.h"

#include <algorithm>

#include "core/LogMgr.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Screen.h"
#include "net/NetTime.h"
#include "platform/AppCfg.h"
#include "platform/SdkMgr.h"

std::string DebugConsole::LogInfo::conditionStr() const {
    return "[" + timeStamp.ToString("HH:mm:ss") + "]  " + condition;
}

void DebugConsole::StartDebugConsole(bool onlyError) {
    // The in-game debug panel package is not part of this build; the console is the panel.
    DebugConsole* console = Instance();
    console->onlyError = onlyError;
    // Only a remote value of exactly 1 turns logging on, with level 0; any other value gives level
    // 3. The onlyError flag plays no part here, as it filters what onLogRecieve stores.
    Fennick::AppCfg::isLog = Fennick::SdkMgr::Instance()->RemoteCfg().debugLogLevel == 1;
    Fennick::LogMgr::SetLogLevel(Fennick::AppCfg::isLog ? 0 : 3);
}

void DebugConsole::SetDrawHierachy(const std::string& root) {
    DebugConsole* console = Instance();
    // emplace leaves an existing key alone, so a root registered twice still gets one button.
    console->drawHierachies.emplace(root, false);
}

void DebugConsole::onLogRecieve(const std::string& condition, const std::string& stackTrace, LogType type) {
    // Errors, asserts and exceptions pass even with onlyError set.
    if (onlyError && (type == Warning || type == Log)) return;
    engine::Color color = grey_color;
    if (type == Error || type == Assert || type == Exception)
        color = {1, 0, 0, 1};
    else if (type == Warning)
        color = {1, 0.92157f, 0.015686f, 1};
    // Raised before use, so ids start at 1. Clearing the list does not reset the counter, so new
    // entries do not take the id of a cleared one.
    logInfos.push_back({++logUidCounter, engine::DateTime::Now(), color, condition, stackTrace});
}

void DebugConsole::Update() {
    ++fpsCounter;
    float now = static_cast<float>(NetTime::realtimeSinceStartup());
    // The figure is the number of frames since the last count, not divided by the elapsed time: 61
    // frames over 1.02 s show as 61.
    if (now - lastFpsCountTime >= 1) {
        fps_ = fpsCounter;
        fpsCounter = 0;
        lastFpsCountTime = now;
    }
    // Bytes to megabytes: 52428800 becomes 50. The peak below only rises.
    texMemory_ = static_cast<float>(TextureMemoryBytes() / (1024.0 * 1024.0));
    maxTexMemory_ = std::max(maxTexMemory_, texMemory_);
}

engine::Vector2 DebugConsole::SmallButton() const {
    // A 1920 x 1080 screen gives buttons of 192 x 54.
    return {engine::Screen::width() / 10.0f, engine::Screen::height() / 20.0f};
}

void DebugConsole::SetGUIColor(DebugGui& gui, engine::Color c) {
    // There is room for one saved colour, so Set and Reset pairs must not nest: a second Set would
    // lose the colour to go back to.
    rawColor = gui.color;
    gui.color = c;
}

void DebugConsole::ResetGUIColor(DebugGui& gui) {
    gui.color = rawColor;
}

void DebugConsole::DrawGUI(DebugGui& gui) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    if (!showGUI) {
        if (gui.Button("Show Console", SmallButton())) showGUI = true;
        return;
    }
    gui.BeginVertical("Box");
    gui.Label("Console: (Debug Console v2.0)");
    gui.Label(engine::NetFormat::Format(
        "<color=#ff0000>FPS: {0}</color> | <color=#00ff00>TexMem: {1:0.0}MB</color> | "
        "<color=#0000ff>MaxTexMem: {2:0.0}MB</color>",
        fps_, texMemory_, maxTexMemory_));
    gui.Space(10);

    gui.BeginHorizontal();
    gui.BeginScrollView({w * 0.85f, h / 3}, "Box");
    for (const LogInfo& info : logInfos) {
        bool selected = curInfo && curInfo->uid == info.uid;
        SetGUIColor(gui, selected ? blue_color : info.color);
        // Keeps a copy, so the detail pane does not depend on the vector's storage, which may move
        // as entries arrive. The pressed row turns blue on the next draw, since its colour is
        // already set.
        if (gui.Button(info.conditionStr())) curInfo = info;
        ResetGUIColor(gui);
        gui.Space(10);
    }
    gui.End();
    gui.FlexibleSpace();
    DrawOpBtn(gui, logScrollPos);
    gui.End();
    gui.Space(20);

    gui.BeginHorizontal();
    gui.BeginScrollView({w * 0.85f, 0}, "box");
    gui.Space(20);
    gui.Label("Detail:");
    gui.Space(10);
    if (curInfo) {
        gui.Label(curInfo->conditionStr());
        gui.Space(20);
        gui.Label(curInfo->stackTrace);
    }
    gui.End();
    DrawOpBtn(gui, detailScrollPos);
    gui.End();
    gui.End();

    gui.BeginHorizontal();
    if (gui.Button("Clear Console", SmallButton())) {
        // Done after the loop over the entries has ended, so no iterator is in use.
        logInfos.clear();
        curInfo.reset();
    }
    if (gui.Button("Hide Console", SmallButton())) showGUI = false;
    // Only remembered here: Close runs last, once all groups are ended and the members are no
    // longer needed.
    bool close = gui.Button("Close Console", SmallButton());
    gui.End();

    DrawHierarchyButton(gui);
    if (!curDrawHierarchy.empty()) DrawHierarchy(gui, curDrawHierarchy);
    if (close) Close();
}

// Changes the caller's offset in place, so the log and detail columns each keep their own.
void DebugConsole::DrawOpBtn(DebugGui& gui, engine::Vector2& scroll) {
    const float w = static_cast<float>(engine::Screen::width());
    gui.BeginVertical();
    gui.FlexibleSpace();
    if (gui.RepeatButton("Up", {OpBtnWidth, OpBtnHeight / 1.5f}))
        scroll += engine::Vector2{0, -1} * (OpBtnScrollVerSpeed * w);
    gui.Space(10);
    gui.BeginHorizontal();
    if (gui.RepeatButton("Left  ", {OpBtnWidth / 2, OpBtnHeight}))
        scroll += engine::Vector2{-1, 0} * (OpBtnScrollHorSpeed * w);
    gui.FlexibleSpace();
    if (gui.RepeatButton("Right", {OpBtnWidth / 2, OpBtnHeight}))
        scroll += engine::Vector2{1, 0} * (OpBtnScrollHorSpeed * w);
    gui.End();
    gui.Space(10);
    if (gui.RepeatButton("Down", {OpBtnWidth, OpBtnHeight / 1.5f}))
        scroll += engine::Vector2{0, 1} * (OpBtnScrollVerSpeed * w);
    gui.FlexibleSpace();
    gui.End();
}

void DebugConsole::DrawHierarchyButton(DebugGui& gui) {
    gui.BeginHorizontal();
    // The choice stays until another root is pressed, and DrawGUI lists it in the same pass.
    for (const auto& [name, unused] : drawHierachies)
        if (gui.Button(name, SmallButton())) curDrawHierarchy = name;
    gui.End();
}

void DebugConsole::DrawHierarchy(DebugGui& gui, const std::string& root) {
    // Looked up by name on each draw, so no pointer to a destroyed object is kept. A root that is
    // not found returns before any group is opened.
    engine::GameObject* go = engine::GameObject::Find(root);
    if (!go) return;
    gui.BeginScrollView({0, 0}, "box");
    SetGUIColor(gui, {1, 1, 1, 1});
    gui.Label(go->name());
    ResetGUIColor(gui);
    engine::Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        // Goes by the child's own active flag, so a child under an inactive parent can still show
        // white. Deeper levels are not listed.
        SetGUIColor(gui, child->activeSelf() ? engine::Color{1, 1, 1, 1} : grey_color);
        gui.BeginHorizontal();
        gui.Space(20);
        gui.Label(child->name());
        gui.End();
        ResetGUIColor(gui);
    }
    gui.End();
}
