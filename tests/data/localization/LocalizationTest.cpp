/*
 * Checks how words, fonts, resources and label texts follow the chosen language, and how that
 * choice is stored and reported. One group of tests runs over a small word table written to a
 * temporary assets folder; the groups at the end override no options. A lookup takes its language
 * from the player record, or from the language package while there is no record. Most tests
 * therefore set that state first, look something up, and compare the result with the table. Text
 * and image components are also tracked in static tables of the manager, which a language switch
 * relies on and which must be empty again once the objects are gone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "data/ExcelWorksheet.h"
#include "data/LocalizationHelper.h"
#include "data/LocalizationImage.h"
#include "data/LocalizationtText.h"
#include "data/player/GameTest.h"
#include "engine/core/TextAsset.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

using engine::Debug;
using engine::LogType;

namespace localization {

// A word table of our own over a temporary assets folder, with resources in their language forms.
class LocalizationHelper : public gametest::GameTest {
protected:
    // Both folders are made before anything is written, because an ofstream does not create
    // directories and Write reports no failure. The table must be on disk before the returned
    // options point the assets root at it.
    engine::RuntimeOptions Options() override {
        std::filesystem::create_directories(dir.path() / "Config");
        std::filesystem::create_directories(dir.path() / "Res");
        // The gaps in this table are deliberate inputs: a repeated id, an empty word, ids that
        // exist in Chinese only, and a different word in the zh_hk list. The "\\n" puts a
        // backslash and an n into the word, not a line break, so the lookup has to turn it into
        // one. The Japanese list is an explicit array() because an empty pair of braces would
        // become a JSON null.
        nlohmann::ordered_json table = {
            {"NormalFont", "Normal"},
            {"Fonts", {"Font_CN", "Font_HK", "", "Font_KO"}},  // no English slot, no Japanese one
            {"config_zh_cn",
             {{{"id", "你好"}, {"word", "你好"}, {"fontSize", -1}},
              {{"id", "两行"}, {"word", "第一行\\n\"第二行\""}, {"fontSize", 30}},
              {{"id", "获得x钻石"}, {"word", "获得{0}钻石"}, {"fontSize", -1}},
              {{"id", "重复"}, {"word", "第一个"}, {"fontSize", -1}},
              {{"id", "重复"}, {"word", "第二个"}, {"fontSize", -1}},
              {{"id", "空词"}, {"word", ""}, {"fontSize", 12}}}},
            {"config_zh_hk", {{{"id", "你好"}, {"word", "妳好"}, {"fontSize", -1}}}},
            {"config_en",
             {{{"id", "你好"}, {"word", "Hello"}, {"fontSize", -1}},
              {{"id", "获得x钻石"}, {"word", "Got {0} diamonds"}, {"fontSize", 20}}}},
            {"config_korean", {{{"id", "你好"}, {"word", "안녕하세요"}, {"fontSize", -1}}}},
            {"config_ja", nlohmann::ordered_json::array()},
        };
        Write("Config/LocalizedConfig.json", table.dump());
        engine::RuntimeOptions o;
        o.assetsRoot = dir.str();
        return o;
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends and the
    // next lookup can read it. An existing file is overwritten.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(dir.path() / relative, std::ios::binary) << text;
    }
    // Writes the language straight into the record, without the refreshes that SelectLanguage
    // brings. The root is made only if there is none yet, so later calls in a test change the same
    // record. The name must match a language member exactly, such as "ZH_HK".
    void UseLanguage(const char* name) {
        if (!root) MakeRoot();
        record().language = name;
    }
    LocalizationManager& manager() { return *LocalizationManager::Instance(); }

    // googletest builds a new fixture object for each test, so files that one test removes or adds
    // do not reach the next.
    testsupport::TempDir dir;
};

// The leading :: is needed throughout these tests: inside this namespace the plain name means the
// fixture, which hides the global class under test.
TEST_F(LocalizationHelper, MissingWordsShowTheirKeyUnformatted) {
    EXPECT_EQ(::LocalizationHelper::GetWord("没有这个词"), "没有这个词");
    // The argument is dropped when the word is missing, so the braces stay. The text component
    // differs here: it does format a missing key.
    EXPECT_EQ(::LocalizationHelper::GetWord("缺少{0}个", 3), "缺少{0}个");
    EXPECT_EQ(::LocalizationHelper::GetWord("空词"), "空词");  // an empty word counts as missing
    EXPECT_EQ(::LocalizationHelper::GetWord(""), "");
    // ContainsWord asks whether there is an entry, not whether it has text, so it is true for a
    // key that GetWord treats as missing.
    EXPECT_TRUE(::LocalizationHelper::ContainsWord("空词"));
    EXPECT_FALSE(::LocalizationHelper::ContainsWord("没有这个词"));
}

TEST_F(LocalizationHelper, WordsTakeLineBreaksFormatsAndLoseQuotes) {
    EXPECT_EQ(::LocalizationHelper::GetWord("两行"), "第一行\n第二行");
    EXPECT_EQ(::LocalizationHelper::GetWord("获得x钻石", 30), "获得30钻石");
    UseLanguage("EN");
    EXPECT_EQ(::LocalizationHelper::GetWord("获得x钻石", 2.5), "Got 2.5 diamonds");
    EXPECT_EQ(::LocalizationHelper::GetFontSize("获得x钻石"), 20);
    // The Chinese entry's size of 30 is not borrowed; -1 stands for no size of its own, as it does
    // in the table.
    EXPECT_EQ(::LocalizationHelper::GetFontSize("两行"), -1);  // no English entry
}

TEST_F(LocalizationHelper, BothChineseValuesShowTheSimplifiedWords) {
    UseLanguage("ZH_HK");
    EXPECT_EQ(manager().getCurLanguage(), Language::ZH_HK);
    // The zh_hk list holds "妳好" for this id, so this result shows that the list is not used for
    // display. Only the font tells the two Chinese values apart.
    EXPECT_EQ(::LocalizationHelper::GetWord("你好"), "你好");
    EXPECT_EQ(::LocalizationHelper::GetFont()->name(), "Font_HK");
    UseLanguage("ZH_CN");
    EXPECT_EQ(::LocalizationHelper::GetFont()->name(), "Font_CN");
    // An empty slot and a missing one fall back to the normal font.
    UseLanguage("EN");
    EXPECT_EQ(::LocalizationHelper::GetFont()->name(), "Normal");
    UseLanguage("JA");
    EXPECT_EQ(::LocalizationHelper::GetFont()->name(), "Normal");
    EXPECT_EQ(::LocalizationHelper::GetWord("你好"), "你好");  // no Japanese word
}

TEST_F(LocalizationHelper, CurrentLanguageComesFromTheRecordElseThePackage) {
    EXPECT_EQ(manager().getCurLanguage(), Language::ZH_CN);  // LANG zh_CN, no record yet
    // There is still no root, so the package's language decides, and Korean words appear without
    // any record.
    UITextLocalization::SetLanguageAndCode("Korean", "ko");
    EXPECT_EQ(manager().getCurLanguage(), Language::KO);
    EXPECT_EQ(::LocalizationHelper::GetWord("你好"), "안녕하세요");
    // From here on a record exists, and its language decides instead of the package choice made
    // above.
    UseLanguage("EN");
    EXPECT_EQ(::LocalizationHelper::GetWord("你好"), "Hello");
    // The stored text is read on every lookup, so a direct change shows at once.
    record().language = "KO";
    EXPECT_EQ(::LocalizationHelper::GetWord("你好"), "안녕하세요");
    record().language = "en";  // exact and case-sensitive: no member, read as ZH_CN
    EXPECT_EQ(manager().getCurLanguage(), Language::ZH_CN);
}

// The first of two entries with one id wins. Two lookups are made so that a message written per
// lookup would be counted twice; one line means that the duplicate is reported once for the table.
TEST_F(LocalizationHelper, DuplicateIdsKeepTheFirstWordAndLogOnce) {
    EXPECT_EQ(::LocalizationHelper::GetWord("重复"), "第一个");
    EXPECT_EQ(::LocalizationHelper::GetWord("重复"), "第一个");
    size_t lines = 0;
    for (const auto& e : Debug::Captured())
        if (e.message.find("出现重复本地化字段，id：重复") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1u);
}

TEST_F(LocalizationHelper, GetWordsGivesEveryLanguage) {
    // The order is simplified Chinese, Hong Kong, English, Korean, Japanese. The second place
    // repeats the simplified word, and a language without an entry gives an empty string here, not
    // the key that GetWord would return.
    auto words = ::LocalizationHelper::GetWords("你好");
    EXPECT_EQ(words, (std::array<std::string, 5>{"你好", "你好", "Hello", "안녕하세요", ""}));
    auto formatted = ::LocalizationHelper::GetWords("获得x钻石", 7);
    EXPECT_EQ(formatted, (std::array<std::string, 5>{"获得7钻石", "获得7钻石", "Got 7 diamonds", "", ""}));
    // The id exists, so the null comes from the language value, which lies beyond the five known
    // ones.
    EXPECT_EQ(manager().GetConfigByLanguage("你好", static_cast<Language>(7)), nullptr);  // no word list
}

// The tries run from the language's own suffix to the stored suffix to the plain path, and the
// first existing file wins. For English with icon_Test and icon present and "Test" stored, icon_En
// is not found and icon_Test is taken before icon. Chinese starts with the plain path and turns to
// the stored suffix only if that fails.
TEST_F(LocalizationHelper, LocalizedResourcesAreChosenBySuffix) {
    struct Case {
        const char* language;
        std::vector<const char*> files;  ///< under Res/, without ".txt"
        // Stored without the underscore: "Test" leads to icon_Test, and an empty value skips this
        // try.
        const char* storedSuffix;
        const char* loaded;  ///< the asset name found, or "" for none
    } cases[] = {
        {"EN", {"icon_En", "icon_Test", "icon"}, "Test", "icon_En"},
        {"EN", {"icon_Test", "icon"}, "Test", "icon_Test"},
        {"EN", {"icon_Test", "icon"}, "", "icon"},
        {"KO", {"icon_Korean", "icon"}, "", "icon_Korean"},
        {"JA", {"icon_En", "icon"}, "", "icon"},
        {"ZH_CN", {"icon_Test", "icon"}, "Test", "icon"},  // for Chinese the first try is the plain path
        {"ZH_HK", {"icon_Test"}, "Test", "icon_Test"},
        {"EN", {}, "Test", ""},
    };
    for (const Case& c : cases) {
        // Each case needs the exact set of files it lists, so the folder is emptied first. The
        // resource cache is cleared once the new files are written, as an asset cached by an
        // earlier case could otherwise answer for a file that is gone.
        std::filesystem::remove_all(dir.path() / "Res");
        std::filesystem::create_directories(dir.path() / "Res");
        for (const char* f : c.files) Write(std::string("Res/") + f + ".txt", f);
        engine::Resources::ClearCache();
        // Set in every round, even to an empty string, so that the suffix of the case before does
        // not carry over.
        PlayerPrefsExtend::SetString("ResSuffix", c.storedSuffix);
        UseLanguage(c.language);
        auto asset = ::LocalizationHelper::GetLocalizeRes<engine::TextAsset>("Res/icon");
        EXPECT_EQ(asset ? asset->name() : std::string(), c.loaded) << c.language << " " << c.files.size();
        // With no file at all the asset is null, but the path lookup still answers with the plain
        // path, so a returned path does not prove that the resource exists.
        std::string expectedPath = *c.loaded ? std::string("Res/") + c.loaded : "Res/icon";
        EXPECT_EQ(::LocalizationHelper::GetLocalizeResPath("Res/icon"), expectedPath);
    }
    EXPECT_TRUE(::LocalizationHelper::IsExistsRes("Config/LocalizedConfig"));
    EXPECT_FALSE(::LocalizationHelper::IsExistsRes("Res/nothing"));
}

// The existence test is made on the description file: for "Res/fx" in English that is
// "Res/fx_En_config", while the returned path leaves "_config" off. Korean has no such file and
// goes on to the stored suffix. With that emptied too, the plain path comes back although no
// description exists for it.
TEST_F(LocalizationHelper, LocalizedFrameAnimationsGoByTheirDescription) {
    Write("Res/fx_En_config.txt", "{}");
    Write("Res/fx_Test_config.txt", "{}");
    PlayerPrefsExtend::SetString("ResSuffix", "Test");
    UseLanguage("EN");
    EXPECT_EQ(::LocalizationHelper::GetLocalizeGif("Res/fx"), "Res/fx_En");
    UseLanguage("KO");
    EXPECT_EQ(::LocalizationHelper::GetLocalizeGif("Res/fx"), "Res/fx_Test");
    PlayerPrefsExtend::SetString("ResSuffix", "");
    EXPECT_EQ(::LocalizationHelper::GetLocalizeGif("Res/fx"), "Res/fx");
}

// The file is removed before the first lookup, so the load itself fails. Both lookups then return
// their keys, and a single error for the two shows that the failure is not reported again on each
// call.
TEST_F(LocalizationHelper, MissingAssetGivesEmptyTablesWithOneError) {
    std::filesystem::remove(dir.path() / "Config/LocalizedConfig.json");
    engine::Resources::ClearCache();
    EXPECT_EQ(::LocalizationHelper::GetWord("你好"), "你好");
    EXPECT_EQ(::LocalizationHelper::GetWord("两行"), "两行");
    EXPECT_EQ(Debug::CaptureCount(LogType::Error), 1u);
}

// A screen that counts its refreshes.
class CountingScreen : public UIBase {
public:
    int refreshes = 0;
    void RefreshUI() override { ++refreshes; }
    ENGINE_COMPONENT(CountingScreen, UIBase)
};

// Builds on the word-table fixture, so labels are checked against the same small table and can
// switch language in the same way.
class LocalizationtText : public LocalizationHelper {
protected:
    // A text with a localized-text component showing `key`.
    ::LocalizationtText* MakeText(const std::string& key, std::vector<std::string> format = {},
                                  bool dynamic = false) {
        engine::GameObject* go = engine::GameObject::Create("Label");
        // The object stays inactive until the key, format values and flag are set. The component
        // fills its text on being enabled, so adding it to an active object would make it do so
        // with an empty key.
        go->SetActive(false);
        auto* text = go->AddComponent<engine::Text>();
        // A known starting size, which shows later whether an entry changed it or left it alone.
        text->fontSize(24);
        auto* l = go->AddComponent<::LocalizationtText>();
        l->key = key;
        l->formatValue = std::move(format);
        l->dynamicSet = dynamic;
        go->SetActive(true);
        return l;
    }
};

TEST_F(LocalizationtText, ShowsItsWordAndFontSizeWhenEnabled) {
    auto* plain = MakeText("两行");
    EXPECT_EQ(plain->txt->text(), "第一行\n第二行");
    EXPECT_EQ(plain->txt->fontSize(), 30);
    EXPECT_EQ(plain->txt->font()->name(), "Font_CN");
    auto* unknown = MakeText("未知");
    EXPECT_EQ(unknown->txt->text(), "未知");
    EXPECT_EQ(unknown->txt->fontSize(), 24);  // no entry: the text keeps its own size
    // Format values apply to the word, or to the key itself when the word is missing.
    EXPECT_EQ(MakeText("获得x钻石", {"5"})->txt->text(), "获得5钻石");
    EXPECT_EQ(MakeText("还差{0}次", {"3"})->txt->text(), "还差3次");
    // Four labels were made in this test, two of them inline, and all are still alive. The table
    // is static, so the count also depends on earlier tests having left nothing in it.
    EXPECT_EQ(LocalizationManager::textHash.size(), 4u);
    EXPECT_EQ(LocalizationEx::GetLocalizationtText(plain->txt.get()), plain);
}

TEST_F(LocalizationtText, SelectLanguageStoresRefreshesAndSetsThePackage) {
    MakeRoot();
    auto* screen = engine::GameObject::Create("UI_Counting")->AddComponent<CountingScreen>();
    // Entered by hand, since the language switch reaches open screens through this cache.
    UIMgr::Instance()->UICaches["CountingScreen"] = screen;
    auto* hello = MakeText("你好");
    auto* owned = MakeText("你好", {}, true);
    owned->txt->text("别人写的");
    // Enabled once in Chinese and then hidden, so it holds an old word while the language changes.
    auto* hidden = MakeText("你好");
    hidden->gameObject()->SetActive(false);
    // Destroyed before the switch, so the walk over the registered texts must no longer meet it.
    auto* gone = MakeText("你好");
    engine::Object::DestroyImmediate(gone->gameObject());
    // Clears the changes made during setup; the dirty mark checked below can then come only from
    // SelectLanguage.
    record().ResetDirty();

    // The argument is not a position in the font list or in the GetWords result: 2 selects Korean
    // here, while place 2 in both of those belongs to English.
    LocalizationManager::Instance()->SelectLanguage(2);
    EXPECT_EQ(record().language, "KO");
    EXPECT_TRUE(record().IsDitty());
    EXPECT_EQ(screen->refreshes, 1);
    EXPECT_EQ(hello->txt->text(), "안녕하세요");
    EXPECT_EQ(hello->txt->font()->name(), "Font_KO");
    EXPECT_EQ(owned->txt->text(), "别人写的");  // owned by other code: only the font changes
    EXPECT_EQ(owned->txt->font()->name(), "Font_KO");
    EXPECT_EQ(hidden->txt->text(), "你好");  // inactive texts wait until they are enabled
    EXPECT_EQ(UITextLocalization::CurrentLanguage(), "Korean");
    EXPECT_EQ(UITextLocalization::CurrentLanguageCode(), "ko");
    EXPECT_EQ(engine::PlayerPrefs::GetString(UITextLocalization::kCodeKey), "ko");
    hidden->gameObject()->SetActive(true);
    EXPECT_EQ(hidden->txt->text(), "안녕하세요");

    // SetKey shows the new key's word, whatever dynamicSet says.
    owned->SetKey("获得x钻石");
    // Korean has no entry for this key, so the key itself is shown, replacing the text that the
    // dynamic flag had protected during the switch.
    EXPECT_EQ(owned->txt->text(), "获得x钻石");
}

// Registration lasts as long as the component. The tables are static and outlive the objects, so
// an entry left behind would be visited by a later language switch.
TEST_F(LocalizationtText, ComponentsUnregisterWhenDestroyed) {
    auto* text = MakeText("你好");
    auto* image = engine::GameObject::Create("Icon")->AddComponent<LocalizationImage>();
    EXPECT_EQ(LocalizationManager::textHash.count(text->HashKey()), 1u);
    EXPECT_EQ(LocalizationManager::imageHash.size(), 1u);
    engine::Object::DestroyImmediate(text->gameObject());
    engine::Object::DestroyImmediate(image->gameObject());
    EXPECT_TRUE(LocalizationManager::textHash.empty());
    EXPECT_TRUE(LocalizationManager::imageHash.empty());
}

// Overrides no options, so the small table above is not in play. From this point the plain name
// hides the global class, which is why calls now need the leading :: that earlier tests could do
// without.
class UITextLocalization : public gametest::GameTest {};

// Encoding and modifier have no influence: "ja_JP.UTF-8@x" gives "ja". Taiwan shares the Hong Kong
// code, and an unsupported or empty locale falls back to zh-CN. After the reset the package reads
// LANG again, provided no stored choice takes precedence.
TEST_F(UITextLocalization, DeviceLocaleGivesAPackageCode) {
    struct Case {
        const char* locale;
        const char* code;
    } cases[] = {
        {"zh_CN.UTF-8", "zh-CN"}, {"zh_TW.UTF-8", "zh-HK"}, {"zh_HK", "zh-HK"},       {"en_GB.UTF-8", "en"},
        {"ko_KR.eucKR", "ko"},    {"ja_JP.UTF-8@x", "ja"},  {"de_DE.UTF-8", "zh-CN"}, {"", "zh-CN"}};
    for (const Case& c : cases) EXPECT_EQ(::UITextLocalization::CodeOfLocale(c.locale), c.code) << c.locale;
    ::setenv("LANG", "en_US.UTF-8", 1);
    ::UITextLocalization::ResetForTests();
    EXPECT_EQ(::UITextLocalization::CurrentLanguage(), "English");
}

// Passing false as the third argument changes the language for the current run only. The reset
// drops that value, and the zh-HK saved by the first call is read back, not replaced by "en".
TEST_F(UITextLocalization, ChoiceIsRememberedAcrossRunsUnlessAskedNotTo) {
    ::UITextLocalization::SetLanguageAndCode("zh-HK", "zh-HK");
    ::UITextLocalization::ResetForTests();  // a new run over the same preference store
    EXPECT_EQ(::UITextLocalization::CurrentLanguageCode(), "zh-HK");
    ::UITextLocalization::SetLanguageAndCode("English", "en", false);
    EXPECT_EQ(::UITextLocalization::CurrentLanguageCode(), "en");
    ::UITextLocalization::ResetForTests();
    EXPECT_EQ(::UITextLocalization::CurrentLanguageCode(), "zh-HK");
}

// Only ZH_HK and EN move the package to a code of their own. KO and JA end at zh-CN here, although
// choosing Korean through SelectLanguage does set "ko".
TEST_F(UITextLocalization, GameRootAlignsThePackageWithTheStoredLanguage) {
    struct Case {
        const char* stored;
        const char* code;
    } cases[] = {{"ZH_HK", "zh-HK"}, {"EN", "en"}, {"KO", "zh-CN"}, {"JA", "zh-CN"}, {"ZH_CN", "zh-CN"}};
    for (const Case& c : cases) {
        // Preferences are wiped before the reset, so that no code saved in the previous round is
        // picked up again.
        engine::PlayerPrefs::DeleteAll();
        ::UITextLocalization::ResetForTests();
        MakeRoot()->PlayerData->language = c.stored;
        root->CheckLanguage();
        EXPECT_EQ(::UITextLocalization::CurrentLanguageCode(), c.code) << c.stored;
    }
}

TEST_F(UITextLocalization, TranslatesThroughTheGameWords) {
    ::UITextLocalization::SetLanguageAndCode("English", "en");
    EXPECT_EQ(::UITextLocalization::GetTranslation("确定"), "OK");
    EXPECT_EQ(::UITextLocalization::GetTranslation("不认识"), "不认识");
}

// The authored tables: every language has every word, and placeholders agree.
class LocalizedConfig : public gametest::GameTest {};

TEST_F(LocalizedConfig, AuthoredTablesAreComplete) {
    auto config = LocalizationManager::Instance()->localizedConfig();
    // Stops the test on an empty list, since the loops below would otherwise pass without
    // comparing anything.
    ASSERT_FALSE(config->config_zh_cn.empty());
    EXPECT_EQ(config->Fonts.size(), 5u);
    std::set<std::string> ids;
    // insert returns false in second when the id is already in the set, which makes the set both
    // the duplicate check and the index used at the end.
    for (const auto& e : config->config_zh_cn) EXPECT_TRUE(ids.insert(e.id).second) << "duplicate " << e.id;
    const std::regex placeholder(R"(\{\d+\})");
    // A multiset ignores order but keeps counts: a translation may put {1} before {0}, but using
    // {0} twice where the Chinese word has it once is a mismatch.
    auto placeholders = [&](const std::string& s) {
        std::multiset<std::string> found;
        for (auto it = std::sregex_iterator(s.begin(), s.end(), placeholder); it != std::sregex_iterator();
             ++it)
            found.insert(it->str());
        return found;
    };
    for (const auto* list : {&config->config_en, &config->config_korean, &config->config_ja}) {
        // Must be an ASSERT, because the loop uses one index for both lists. The ids are compared
        // row by row, so a translation also has to keep the order of the Chinese list.
        ASSERT_EQ(list->size(), config->config_zh_cn.size());
        for (size_t i = 0; i < list->size(); ++i) {
            const auto& zh = config->config_zh_cn[i];
            EXPECT_EQ((*list)[i].id, zh.id);
            EXPECT_FALSE((*list)[i].word.empty()) << zh.id;
            EXPECT_EQ(placeholders((*list)[i].word), placeholders(zh.word)) << zh.id;
        }
    }
    // The texts the record and the time texts look up are there.
    for (const char* id :
         {"天", "时", "分", "秒", "额外获取x铁块", "通过第一关可解锁", "已添加到剪切板", "获取ID"})
        EXPECT_TRUE(ids.count(id)) << id;
    EXPECT_EQ(::LocalizationHelper::GetWord("额外获取x铁块", 3), "额外获取3铁块");
}

// Column 1 holds the id, the column passed in holds the word, and the one after it the font size.
// With 6, row 3 gives "OK" and 28. Row 4 has no size cell and gets -1. Row 5 has no id, which ends
// the import, so row 6 is not read.
TEST_F(LocalizedConfig, WorksheetImportReadsRowsUpToTheFirstEmptyId) {
    EXPECT_FALSE(::LocalizedConfig::makeFromWorkSheet(nullptr, 2));
    ExcelWorksheet sheet("a01");
    // Reading starts at row 3, so the empty id in row 2 does not end the import.
    sheet.SetCell(1, 1, "id");  // two header rows
    sheet.SetCell(3, 1, "确定");
    sheet.SetCell(3, 6, "OK");
    sheet.SetCell(3, 7, "28");
    sheet.SetCell(4, 1, "取消");
    sheet.SetCell(4, 6, "Cancel");
    sheet.SetCell(6, 1, "after the gap");
    auto list = ::LocalizedConfig::makeFromWorkSheet(&sheet, 6);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].word, "OK");
    EXPECT_EQ((*list)[0].fontSize, 28);
    EXPECT_EQ((*list)[1].fontSize, -1);
    // A size that is not a number fails the whole import, including the valid row 3. The message
    // names the sheet's own row number, and goes both to the caller's string and to the log.
    sheet.SetCell(4, 7, "big");
    std::string error;
    EXPECT_FALSE(::LocalizedConfig::makeFromWorkSheet(&sheet, 6, &error));
    EXPECT_NE(error.find("第4行出现问题"), std::string::npos);
    EXPECT_TRUE(Debug::CaptureContains("第4行出现问题", LogType::Error));
}

}  // namespace localization
