// The soft hints of the main screen: a bouncing finger over one button, no dimmer, no text. Each
// hint knows when it should start, whether its goal was already reached, and runs a per-frame
// step while it is the current hint.
#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SoftGuideBase {
public:
    static constexpr const char* kFingerPath = "Prefabs/UI/Guide/SoftGuideFinger";
    static constexpr float kWaitSeconds = 1;

    explicit SoftGuideBase(const char* className) : className_(className) {}
    virtual ~SoftGuideBase();
    SoftGuideBase(const SoftGuideBase&) = delete;
    SoftGuideBase& operator=(const SoftGuideBase&) = delete;

    // Should this hint start now.
    virtual bool NeedShow() = 0;
    // Is the hint's goal already reached (asked once per record).
    virtual bool CheckIsFinish() = 0;
    // The per-frame step while this hint is current: wait, show the finger, end when done.
    virtual void Checking();

    // The key of the hint's finished state.
    const std::string& ClassName() const { return className_; }
    void DestroyFinger();

    bool isFingerShow = false;
    float waitTime = kWaitSeconds;
    engine::Ref<engine::GameObject> finger;

protected:
    // Lays the finger over the target when its screen is there; false while it is not.
    virtual bool TryShowFinger() = 0;
    // The goal of the running hint.
    virtual bool IsDone() = 0;
    // A new finger from the template under `parent`; null when the template is missing.
    engine::GameObject* NewFinger(engine::Transform* parent);

private:
    std::string className_;
};

// Facts about the player the hints test; each false when its source is missing.
namespace SoftGuideFacts {
int GuideIndex();
int IndustryLevel(int id);
// The coins reach the unlock cost of industry `id`; false when the table has no such entry.
bool CanAffordUnlock(int id);
// The main screen's Develop page is the open page.
bool IsDevelopOpen();
}  // namespace SoftGuideFacts

// A hint whose finger sits on the upgrade button of an industry row.
class SoftGuide_Industry : public SoftGuideBase {
public:
    SoftGuide_Industry(const char* className, int industry) : SoftGuideBase(className), industry_(industry) {}
    int Industry() const { return industry_; }

protected:
    bool TryShowFinger() override;

private:
    int industry_;
};

class SoftGuide_ClickIndustry2 : public SoftGuide_Industry {
public:
    SoftGuide_ClickIndustry2() : SoftGuide_Industry("SoftGuide_ClickIndustry2", 2) {}
    bool NeedShow() override;
    bool CheckIsFinish() override;

protected:
    bool IsDone() override;
};

class SoftGuide_ClickIndustry3 : public SoftGuide_Industry {
public:
    SoftGuide_ClickIndustry3() : SoftGuide_Industry("SoftGuide_ClickIndustry3", 3) {}
    bool NeedShow() override;
    bool CheckIsFinish() override;

protected:
    bool IsDone() override;
};

class SoftGuide_ClickDev_1 : public SoftGuideBase {
public:
    SoftGuide_ClickDev_1() : SoftGuideBase("SoftGuide_ClickDev_1") {}
    bool NeedShow() override;
    bool CheckIsFinish() override;

protected:
    bool TryShowFinger() override;
    bool IsDone() override;
};

class SoftGuide_ClickIndustry3_2 : public SoftGuide_Industry {
public:
    SoftGuide_ClickIndustry3_2() : SoftGuide_Industry("SoftGuide_ClickIndustry3_2", 3) {}
    bool NeedShow() override;
    bool CheckIsFinish() override;

protected:
    bool IsDone() override;
};

class SoftGuide_ClickIndustry4 : public SoftGuide_Industry {
public:
    SoftGuide_ClickIndustry4() : SoftGuide_Industry("SoftGuide_ClickIndustry4", 4) {}
    bool NeedShow() override;
    bool CheckIsFinish() override;

protected:
    bool IsDone() override;
};
