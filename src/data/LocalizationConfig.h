// One word of a word table: the simplified-Chinese source text that keys it, the text in one
// language and the font size a text showing it takes.
#pragma once

#include <string>

#include "engine/base/Reflect.h"

struct LocalizationConfig {
    std::string id;     ///< the key: the simplified-Chinese source text
    std::string word;   ///< may hold backslash-n (a line break) and double quotes (dropped when shown)
    int fontSize = -1;  ///< -1 keeps the text's own size

    ENGINE_FIELDS(id, word, fontSize)
};
