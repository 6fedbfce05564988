// The IM event's one-time talk: three lines typed one after another, then the screen closes
// itself. It takes no input and leaves the forced guides alone.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "ui/UIBase.h"

namespace engine {
class Text;
}  // namespace engine

class UI_Guide_IM : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Guide_IM";
    static constexpr const char* kGuideName = "Guide_IM";
    static constexpr const char* kPrefabKey = "Guide/UI_Guide_IM";
    static constexpr float kTypeSeconds = 1;
    static constexpr float kPauseSeconds = 1;

    engine::Ref<engine::Text> tindelTalk;
    std::vector<std::string> talkList{"GuideIM-1", "GuideIM-2", "GuideIM-3"};
    int talkIndex = 0;

    void Start() override;
    void ShowTalk();

    ENGINE_COMPONENT_FIELDS(UI_Guide_IM, UIBase, tindelTalk)
};
