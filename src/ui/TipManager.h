// Toasts: a one-line notice (or a titled one with an icon) that slides in near the top of the
// screen inside the reward overlay, over everything, and goes after its duration of real time.
// Each request is also kept in a list that tests read.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

class TipManager {
public:
    static constexpr const char* ObjectIconPath = "Sprites/ObjectIcon/ObjectIcon_";
    static constexpr float normalDuration = 2.5f;  ///< seconds

    struct Notification {
        std::string message;
        float duration = 0;  ///< seconds
        std::string title;   ///< empty for a plain notice
    };

    // Returns at once; the overlay opens asynchronously.
    static void ShowNotification(const std::string& message, float duration = normalDuration);
    static void ShowNotification(const std::string& title, const std::string& message,
                                 std::shared_ptr<engine::Sprite> sprite, float duration = normalDuration);
    // The icon is the item icon ObjectIconPath + targetId.
    static void ShowNotification(const std::string& title, const std::string& message, int targetId,
                                 float duration = normalDuration);
    // The toast of a rewarded video that is not ready: the word of "广告加载中", or during the
    // video cool-down the word of "广告等待中" with the whole seconds left ("{0}: {1}s").
    static void ShowADNotification();

    static const std::vector<Notification>& Shown() { return shown_; }
    static void ResetForTests() { shown_.clear(); }

private:
    static void Raise(const std::string& pool, const std::string& title, const std::string& message,
                      std::shared_ptr<engine::Sprite> icon, float duration);

    static inline std::vector<Notification> shown_;
};
