// One giant or god card record, as the card tables give it.
#pragma once

#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

class GodCard {
public:
    std::string id;
    std::string name;        ///< word key of the card's name
    std::string avatarName;  ///< picture name under the card picture folder
    int maxLevel = 3;        ///< maximum star level, 3 to 6
    bool isSuper = false;    ///< a god card

    // The card's picture; a missing one is reported and replaced by a stand-in picture.
    std::shared_ptr<engine::Texture2D> GetAvatar() const;
    std::string GetCardName() const;
};
