/*
 * Checks which picture a card gets for its language, rarity and awakening, and how rows of stars
 * are coloured. The fixture writes tiny picture files of different sizes into a temporary assets
 * root, installs small card tables, and lets the tests recognise a picture by its width. The star
 * tests turn a row into a short string, so one comparison covers number, order and colour.
 * Singletons and captured log lines are cleared around each test because the checks depend on the
 * current language and on warnings raised by the test itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardStar.h"
#include "cards/CardUtils.h"
#include "cards/SuperCardConfig.h"
#include "data/LocalizationManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineFixture.h"

namespace card_pictures_test {

namespace fs = std::filesystem;

// The smallest header the engine reads a picture's size from.
std::string PngHeader(int w, int h) {
    // The length is given because the literal holds zero bytes, at which a plain string
    // constructor would stop. It covers 8 signature bytes, 4 for the chunk length and 4 for the
    // chunk name: 16.
    std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores sizes with the highest byte first, so a width of 3 becomes 0, 0, 0, 3.
    for (int v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xFF);
    // The header chunk is 13 bytes long: 4 for the width, 4 for the height and these 5. No pixel
    // data follows, so the file serves for reading a size and not for drawing.
    return b + std::string(5, '\0');
}

// The avatar is built from the id, so card "2" asks for Portrait_2, and the file names in Options
// have to follow the same pattern.
GodCard PictureCard(const std::string& id, int maxLevel, int maxAwake = 0) {
    GodCard card;
    card.id = id;
    card.name = "卡" + id;
    card.avatar = "Portrait_" + id;
    card.maxLevel = maxLevel;
    card.maxAwakeLevel = maxAwake;
    return card;
}

// Card pictures on an assets root of the test's own: a picture's size tells which file answered.
class CardPictures : public testsupport::EngineTest {
protected:
    // The files are written while the options are built, so they already exist when a runtime is
    // started on this root.
    engine::RuntimeOptions Options() override {
        // The sizes must stay distinct, since the width is the only thing that tells two files
        // apart. A new picture needs a number not used here.
        const std::vector<std::pair<std::string, int>> pictures = {
            {"StaticFrame/Comic/c2", 2},
            {"Sprites/Card/Portrait_2", 3},
            {"Sprites/Card/Portrait_2_En", 4},
            {"Sprites/Card/GiantList_Detail/giantdetail_frame_None", 5},
            {"Sprites/Card/GiantList_Detail/giantdetail_frame_SSR", 6},
            {"Sprites/ProtraitBorder/0/3", 7},
            {"Sprites/ProtraitBorder/2/3", 8},
            {"Sprites/ProtraitBorder/1/4", 9},
        };
        for (const auto& [path, size] : pictures) {
            fs::path file = assets.path() / (path + ".png");
            // An output stream doesn't create directories, and without them the write would fail
            // silently.
            fs::create_directories(file.parent_path());
            // Binary mode keeps the line-end bytes of the signature unchanged on Windows. The
            // temporary stream closes at the end of the statement, so the file is complete before
            // the next one.
            std::ofstream(file, std::ios::binary) << PngHeader(size, size);
        }
        // The star prefab carries an Image, the component StarRow reads from each star.
        fs::create_directories(assets.path() / "Prefabs/Item");
        std::ofstream(assets.path() / "Prefabs/Item/Star_go.json")
            << R"({"name": "Star_go", "components": {"Image": {}}})";
        engine::RuntimeOptions o;
        o.assetsRoot = assets.str();
        return o;
    }
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterUiComponents();
        // One test switches the language to English; without this reset its suffix could carry
        // over and change which file is found.
        LocalizationManager::ResetForTests();
        ::CardUtils::ResetForTests();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->CardData = std::make_shared<CardData>();
        root->PlayerData = std::make_shared<PlayerData>();
        auto tables = std::make_shared<SuperCardConfig>();
        // Card 1 has 5 stars and card 2 has 6, so the same star count of 7 means two awakened
        // stars on one and one on the other.
        tables->GiantCards = {PictureCard("1", 5, 7), PictureCard("2", 6, 8), PictureCard("3", 3)};
        auto settings = std::make_shared<CardConfig>();
        settings->upgradePoint = {1, 2, 3, 4, 5, 6};
        settings->transPoint = {1, 2, 3, 4};
        // The order matters: the frame is picked by maximum stars minus 3, so 4 stars take entry
        // 1, "sr", and 7 stars would need entry 4, which doesn't exist.
        settings->cardFrames = {"Sprites/Frame/r", "Sprites/Frame/sr", "Sprites/Frame/ssr",
                                "Sprites/Frame/sssr"};
        ::CardUtils::Instance()->UseConfigForTests(tables, settings);
        // Clearing comes last, so a warning raised during setup can't satisfy a test that looks
        // for one.
        engine::Debug::ClearCapture();
    }
    void TearDown() override {
        ::CardUtils::ResetForTests();
        LocalizationManager::ResetForTests();
        EngineTest::TearDown();
    }
    // -1 marks a missing picture, a width no real file can have.
    static int Width(const std::shared_ptr<engine::Texture2D>& t) { return t ? t->width() : -1; }
    // A sprite without a texture also counts as missing, so -1 doesn't prove that the sprite
    // itself is null.
    static int Width(const std::shared_ptr<engine::Sprite>& s) {
        return s && s->texture() ? s->texture()->width() : -1;
    }

    // As a member it exists before Options writes into it and lasts until after TearDown.
    testsupport::TempDir assets;
    GameManager* root = nullptr;
};

TEST_F(CardPictures, AMissingPictureWarnsAndFallsBackAndALanguageHasItsOwn) {
    ::CardUtils* cards = ::CardUtils::Instance();
    // No Portrait_1 file exists, so width 2 shows that the shared StaticFrame picture was used.
    EXPECT_EQ(Width(cards->GetSprite("1")), 2);
    EXPECT_TRUE(
        engine::Debug::CaptureContains("没有此图片Sprites/Card/Portrait_1", engine::LogType::Warning));
    // The portrait lookup puts its own "Portrait_" before the avatar, which already starts with
    // it; hence the doubled name in the warning.
    EXPECT_EQ(Width(cards->GetPortrait("1", false)), 2);
    EXPECT_TRUE(engine::Debug::CaptureContains("没有此图片Sprites/Portrait/Portrait_Portrait_1",
                                               engine::LogType::Warning));
    EXPECT_EQ(Width(cards->GetSprite("2")), 3);
    // Card 2 was already fetched once, so the next call also shows that an earlier result isn't
    // reused across languages.
    LocalizationManager::Instance()->TransLanguage(Language::EN);
    EXPECT_EQ(::CardUtils::GetResSuffix(), "_En");
    EXPECT_EQ(Width(cards->GetSprite("2")), 4) << "the language's picture comes first";
    // An id that is in no table gives null, not the fallback picture.
    EXPECT_EQ(cards->GetSprite("9"), nullptr);
}

TEST_F(CardPictures, RaritiesFramesAndIcons) {
    struct Case {
        int maxStar;
        CardRarity rarity;
        int detailWidth;
    };
    // The rarity starts at 3 stars and ends at 6; 2 and 7 fall outside and give None, which has a
    // detail frame of its own. R and SSSR give -1 because Options writes no detail frame for them.
    for (const Case& c :
         {Case{2, CardRarity::None, 5}, Case{3, CardRarity::R, -1}, Case{5, CardRarity::SSR, 6},
          Case{6, CardRarity::SSSR, -1}, Case{7, CardRarity::None, 5}}) {
        EXPECT_EQ(::CardUtils::GetRarity(c.maxStar), c.rarity) << c.maxStar;
        EXPECT_EQ(Width(::CardUtils::GetCardDetailFrame(c.maxStar)), c.detailWidth) << c.maxStar;
    }
    // Options writes no files for these frames, so only the sprite names can be compared, not
    // widths.
    EXPECT_EQ(::CardUtils::Instance()->GetCardFrame(4)->name(), "sr");
    EXPECT_EQ(::CardUtils::Instance()->GetCardFrame(7), nullptr);
    EXPECT_EQ(::CardUtils::GetGodFrame()->name(), "cardframe_sssr_new_trans");
    EXPECT_EQ(::CardUtils::getSuperCardFrame()->name(), "cardframe_sssr_new");

    // 0 and 15 lie just outside the icons and give null. Icon 14 doesn't follow the ObjectIcon
    // naming that icon 3 does.
    EXPECT_EQ(::CardUtils::GetImpactIcon(0), nullptr);
    EXPECT_EQ(::CardUtils::GetImpactIcon(15), nullptr);
    EXPECT_EQ(::CardUtils::GetImpactIcon(3)->name(), "ObjectIcon_3");
    EXPECT_EQ(::CardUtils::GetImpactIcon(14)->name(), "M4_1");

    // The index is zero-based while the names start at "1", and -1 is a valid request for the
    // locked star. An index that is too high gives null and logs an error.
    EXPECT_EQ(::CardUtils::GetStarSprite(0)->name(), "1");
    EXPECT_EQ(::CardUtils::GetStarSprite(-1)->name(), "giantlist_star_lock");
    EXPECT_EQ(::CardUtils::GetStarSprite(4), nullptr);
    EXPECT_TRUE(engine::Debug::CaptureContains("GetStarSprite index error 4", engine::LogType::Error));
}

TEST_F(CardPictures, PortraitBorderByAwakeTierAndRarity) {
    ::CardUtils* cards = ::CardUtils::Instance();
    // The path is tier, then rarity. Card 1 with 7 of 5 stars is 7 - 5 = 2, so 2/3 answers with
    // width 8; card 2 with 7 of 6 is 1/4, width 9. A card without a star entry gets tier 0, not a
    // negative one.
    EXPECT_EQ(Width(cards->GetGiantProtaitBorder("1")), 7) << "unowned: tier 0, SSR 3";
    root->CardData->giantStar.insert_or_assign("1", 7);
    EXPECT_EQ(Width(cards->GetGiantProtaitBorder("1")), 8) << "two awakened stars";
    root->CardData->giantStar.insert_or_assign("2", 7);
    EXPECT_EQ(Width(cards->GetGiantProtaitBorder("2")), 9) << "one awakened star, SSSR 4";
}

// The sprite names of the stars FillStarFrame made ("1" colour 1, "2" colour 2, "L" locked).
std::string StarRow(const std::vector<engine::GameObject*>& stars) {
    std::string row;
    for (engine::GameObject* star : stars) {
        const auto& sprite = star->GetComponent<engine::Image>()->sprite();
        // The null test comes first because the name can't be read without a sprite; "?" then
        // shows up in the failed comparison instead of a crash.
        row += !sprite ? "?" : sprite->name() == "giantlist_star_lock" ? "L" : sprite->name();
    }
    return row;
}

TEST_F(CardPictures, StarFrameColoursByAwakeTier) {
    struct Case {
        int cur, max;
        const char* row;
    };
    // Up to the maximum, stars fill in colour 1 and the rest are locked. Beyond it, the surplus
    // turns to colour 2 from the left: 7 of 5 has 7 - 5 = 2, so "22111", and 10 of 5 recolours the
    // whole row.
    for (const Case& c : {Case{3, 5, "111LL"}, Case{5, 5, "11111"}, Case{7, 5, "22111"}, Case{10, 5, "22222"},
                          Case{6, 6, "111111"}, Case{8, 6, "221111"}}) {
        // Each case needs a new frame, or the child count would include stars from the case
        // before.
        engine::GameObject* frame = engine::GameObject::CreateWith<engine::RectTransform>("Frame");
        EXPECT_EQ(StarRow(::CardUtils::FillStarFrame(c.cur, c.max, frame->transform())), c.row)
            << c.cur << "/" << c.max;
        // A second fill reuses the children it made.
        EXPECT_EQ(::CardUtils::FillStarFrame(c.cur, c.max, frame->transform()).size(),
                  static_cast<size_t>(c.max));
        EXPECT_EQ(frame->transform()->childCount(), c.max);
    }
}

// A star row as the templates build it: the layout's first child is the template, whose first
// child is the filled star.
class CardStar : public CardPictures {
protected:
    void SetUp() override {
        CardPictures::SetUp();
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Stars");
        engine::GameObject* layout =
            engine::GameObject::CreateWith<engine::RectTransform>("Layout", go->transform());
        // ShowStar passes its spacing on to this group, where the test reads it back.
        layout->AddComponent<engine::HorizontalLayoutGroup>();
        engine::GameObject* tpl =
            engine::GameObject::CreateWith<engine::RectTransform>("Star", layout->transform());
        // The fill has to be child 0 of the template, because Row looks for it there in every
        // star.
        engine::GameObject::CreateWith<engine::RectTransform>("Fill", tpl->transform())
            ->AddComponent<engine::Image>();
        stars = go->AddComponent<::CardStar>();
        stars->layoutRoot = layout->transform();
        stars->starObj = tpl;
    }
    // "1"/"2"… a lit star of that sprite, "-" an empty one.
    std::string Row() const {
        std::string row;
        // The row is read from the star list and not from the layout's children, which also
        // include the template.
        for (const auto& star : stars->starList) {
            engine::GameObject* fill = star->transform()->GetChild(0)->gameObject();
            if (!fill->activeSelf()) {
                row += "-";
                continue;
            }
            const std::string name = fill->GetComponent<engine::Image>()->sprite()->name();
            row += name == "giantdetail_star_unlock" ? "G" : name;
        }
        return row;
    }
    ::CardStar* stars = nullptr;
};

TEST_F(CardStar, ShowStarLightsTheTierAndRebuildsTheRow) {
    // 7 of 5 lights 7 - 5 = 2 stars in the second sprite and leaves the others empty, unlike
    // FillStarFrame, which keeps them in colour 1. The layout then has 5 stars plus the hidden
    // template, 6 children.
    stars->ShowStar(7, 5, 40, 8);
    EXPECT_EQ(Row(), "22---");
    EXPECT_EQ(stars->layoutRoot->childCount(), 6);
    EXPECT_FALSE(stars->starObj->activeSelf());
    EXPECT_EQ(stars->starObj->transformAs<engine::RectTransform>()->sizeDelta().x, 40);
    EXPECT_EQ(stars->layoutRoot->gameObject()->GetComponent<engine::HorizontalLayoutGroup>()->spacing(), 8);
    // No frame runs between the calls, so stars whose removal waited for the end of a frame would
    // still be counted: 1 + 5 + 3 = 9 instead of 4.
    stars->ShowStar(3, 3, 30, 2);
    EXPECT_EQ(Row(), "111");
    EXPECT_EQ(stars->layoutRoot->childCount(), 4) << "the earlier stars are gone at once";
}

TEST_F(CardStar, ShowGodStarLightsAllOnAMultiple) {
    // The lit number is the remainder by the row length, with 0 read as a full row: 0 of 5 lights
    // five, and 6 of 5 lights 6 - 5 = 1.
    stars->ShowGodStar(0, 5, 40, 8);
    EXPECT_EQ(Row(), "GGGGG");
    stars->ShowGodStar(6, 5, 40, 8);
    EXPECT_EQ(Row(), "G----");
}

}  // namespace card_pictures_test
