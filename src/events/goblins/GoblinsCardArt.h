// The pictures a Goblins Tindel card borrows from the game's giant cards: the giant's picture and
// the card frame of a rarity (element rarity - 1 of the card settings' frames).
#pragma once

#include <memory>

namespace engine {
class Sprite;
}

namespace GoblinsCardArt {
std::shared_ptr<engine::Sprite> Picture(int giantId);
std::shared_ptr<engine::Sprite> Frame(int rarity);
}  // namespace GoblinsCardArt
