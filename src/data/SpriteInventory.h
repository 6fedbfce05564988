// Every picture path the game names, in one list: the sprite and texture properties of every
// template (Prefabs/, newPrefabs/), the paths the design tables hold, the paths the code builds
// from table ids ("Sprites/Soldier/" + id, a card's frame by rarity, the epochs' pictures, the
// reward kinds' icons) and the fixed paths the code names. `tindels --check-data` lists the ones
// without a picture; the tests load every picture it names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class SpriteInventory {
public:
    struct Use {
        std::string path;    ///< as a sprite loads it: under the assets root, no extension
        std::string where;   ///< the template and node, the table, or the code rule naming it
        std::string source;  ///< a template's path when a template names it, else empty
        std::string node;    ///< the node's path from the template's root
        std::string key;     ///< the property
        bool texture = false;
    };

    // Every use, templates first, then tables, then the code's rules; needs a current runtime
    // (templates are built afresh, tables loaded through Resources).
    static std::vector<Use> Collect();
    // The distinct paths of `uses`, first spelling kept, sorted without regard to case.
    static std::vector<std::string> Paths(const std::vector<Use>& uses);
    // The path a use names as Resources loads it: without "Assets/Bundles/" and a picture
    // extension ("Assets/Bundles/NewSprites/Icon/RewardIcon/Coin.png" → "NewSprites/Icon/RewardIcon/Coin").
    static std::string Normalize(std::string_view path);
    // Whether a readable picture (.svg, .png, .jpg) is at the path.
    static bool HasPicture(const std::string& path);
    // The paths of Collect() without a picture, sorted.
    static std::vector<std::string> Missing();
};
