// The system clipboard: SDL's while a window runs (video started), otherwise one kept in this
// runtime, so headless runs and tests copy and paste the same way.
#pragma once

#include <string>

namespace engine {

class Clipboard {
public:
    // False when the system clipboard refused the text (the error is logged).
    static bool SetText(const std::string& text);
    static std::string GetText();
};

}  // namespace engine
