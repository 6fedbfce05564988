// The names the game asks its loaders for, beyond the pictures of SpriteInventory: the word keys
// (in each of the four languages the game shows) and the sound clips. They come from the literals
// the code passes to the word and sound loaders (a scan of the C++ sources), from the templates
// and design tables, and from the names the helpers build over their tables. `tindels
// --check-data` lists every one that is missing with who asks for it ("Words", "Clips").
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class DataCheckNames {
public:
    enum class Kind { Word, Clip };
    struct Ask {
        Kind kind = Kind::Word;
        std::string name;  ///< a word's key; a clip's path under the assets root ("Sound/Coin")
        std::string who;   ///< the source line, template node, table or helper asking for it
    };

    // The word lists a key must be in, as the word table names them ("config_" + language).
    static constexpr const char* kLanguages[] = {"zh_cn", "en", "korean", "ja"};

    // The literals passed to the word and sound loaders in the .cpp and .h files below `srcRoot`,
    // each with its file (relative to `srcRoot`) and line. A literal the code completes ("Tips" +
    // n) is left to the helpers' expansions of FromAssets.
    static std::vector<Ask> ScanSources(const std::filesystem::path& srcRoot);
    // The word keys of the templates' LocalizationtText and the design tables, and the names the
    // helpers build from table ids and fixed ranges; needs a current runtime.
    static std::vector<Ask> FromAssets();
    // The checkout's source folder beside the runtime's assets root, or empty when there is none
    // (an installed game checks its assets only).
    static std::filesystem::path SourcesBesideAssets();

    // One line per missing name, the first asker of each named: "no word in en, korean, ja: 已购买
    // (shop/ShopUtils.cpp:12)", "no clip: Sound/Coin (…)". A word is there when its language's
    // list has it with a word that is not empty; a clip when the loader resolves its address.
    static std::vector<std::string> WordProblems(const std::vector<Ask>& asks);
    static std::vector<std::string> ClipProblems(const std::vector<Ask>& asks);
};
