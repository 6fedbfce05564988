// The pop of a counter's text: it swells, takes its new text at the peak, and settles back.
#pragma once

#include <string>

namespace engine {
class Text;
}

class TextPopExtensions {
public:
    // To (2, 2, 0) in 0.1 s, then the text becomes str unless str is empty, then to 1 in 0.1 s;
    // game time; tweens already running on the text keep running.
    static void DoBigger(engine::Text* text, std::string str);
};
