#include "frame/localization/localization.h"

#include <gmock/gmock.h>

#include "engine/json/json.h"
#include "engine/platform/device.h"
#include "engine/store/file_system.h"
#include "engine/store/paths.h"
#include "engine/store/preference_store.h"
#include "engine/text/world_text.h"
#include "frame/localization/game_text.h"
#include "frame/localization/localized_text.h"
#include "frame/localization/string_extensions.h"
#include "frame/ui/kit.h"
#include "frame/utility.h"
#include "support/engine_test.h"

namespace emberlore {
namespace {

using engine::LogType;
using engine::Prefs;

constexpr GameText kSword{"Item.Sword"};
constexpr std::string_view kCatalog = R"({"version": 2, "entries": [
    {"key": "Item.Sword", "texts": {"de": "Schwert", "en": "Sword", "fr": "Épée", "es": ""}},
    {"key": "Item.Shield", "texts": {"de": "Schild"}},
    {"key": "Item.Bow", "texts": {"en": "Bow"}},
    {"key": "Item.Price", "texts": {"de": "{1} für {0}", "en": "{0} buys {1}"}}]})";

class LocalizationTest : public testing_support::EngineTest {
protected:
    LocalizationTest() {
        engine::Resources::SetFolder(DataPath("content"));
        WriteCatalog(kCatalog);
    }

    void WriteCatalog(std::string_view text) { WriteDataFile("content/Localization/texts.json", text); }
    static void SetDeviceLanguage(std::string code) { engine::Device::Current().culture.language = code; }

    int changes_ = 0;
    engine::Connection listener_ = LanguageSettings::Changed().Connect([this] { ++changes_; });
};

TEST_F(LocalizationTest, TheLanguageIsTheChoiceElseTheDevicesElseEnglish) {
    const struct {
        const char *stored, *device, *expected;
    } cases[] = {{"fr", "pl", "fr"}, {"", "pl", "pl"},   {"", "ja", "en"},
                 {"xx", "uk", "uk"}, {"DE", "ja", "en"}, {"en", "de", "en"}};
    for (const auto& [stored, device, expected] : cases) {
        SCOPED_TRACE(std::string(stored) + "/" + device);
        Prefs::SetString("languageCode", stored);
        SetDeviceLanguage(device);
        EXPECT_EQ(LanguageSettings::Current().Code, expected);
        EXPECT_EQ(LanguageSettings::IsEnglish(), std::string_view(expected) == "en");
    }
}

TEST_F(LocalizationTest, AChoiceIsWrittenAtOnceAndAnnouncedOnlyWhenItChangesTheLanguage) {
    const auto stored = [&] { return std::get<std::string>(store_->Load().at("languageCode")); };
    SetDeviceLanguage("de");
    LanguageSettings::Select("de");
    EXPECT_EQ(stored(), "de");
    EXPECT_EQ(changes_, 0);

    LanguageSettings::Select("tr");
    LanguageSettings::Select("tr");
    EXPECT_EQ(stored(), "tr");
    EXPECT_EQ(changes_, 1);

    LanguageSettings::ResetListeners();
    LanguageSettings::Select("en");
    EXPECT_EQ(changes_, 1);
}

TEST_F(LocalizationTest, AnUnsupportedChoiceIsRefusedAndStoresNothing) {
    EXPECT_THAT([] { LanguageSettings::Select("ja"); },
                testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("Unsupported language: ja")));
    EXPECT_FALSE(Prefs::HasKey("languageCode"));
    EXPECT_EQ(changes_, 0);
}

TEST_F(LocalizationTest, AChoiceThatCannotBeWrittenIsLoggedAndStillAnnounced) {
    struct FullDisk : engine::MemoryPreferenceStore {
        void Commit(const engine::PreferenceChanges&) override { throw engine::IoError("disk full"); }
    };
    Prefs::Install(std::make_shared<FullDisk>());
    LanguageSettings::Select("fr");
    EXPECT_EQ(kSword.Value(), "Épée");
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(logs_.Count(LogType::Exception, "disk full"), 1);
}

TEST_F(LocalizationTest, AMissingTextFallsBackToEnglishThenGerman) {
    const struct {
        const char *language, *key, *expected;
    } cases[] = {{"de", "Item.Sword", "Schwert"}, {"fr", "Item.Sword", "Épée"},
                 {"pl", "Item.Sword", "Sword"},   {"es", "Item.Sword", "Sword"},
                 {"en", "Item.Shield", "Schild"}, {"fr", "Item.Shield", "Schild"},
                 {"de", "Item.Bow", ""}};
    for (const auto& [language, key, expected] : cases) {
        LanguageSettings::Select(language);
        EXPECT_EQ(GameText{key}.Value(), expected) << key << " in " << language;
    }
}

TEST_F(LocalizationTest, RawTextsHaveNoFallbackAndFormatsFollowTheirLanguagesOrder) {
    LanguageSettings::Select("de");
    EXPECT_EQ(kSword.English(), "Sword");
    EXPECT_EQ(kSword.German(), "Schwert");
    EXPECT_EQ(kSword.Text("pl"), "");
    EXPECT_EQ(GameText{"Item.Price"}.Format(25, kSword.Value()), "Schwert für 25");
}

TEST_F(LocalizationTest, AMissingKeyShowsItselfAndIsLoggedOnceUntilReset) {
    constexpr GameText kMissing{"item.sword"};
    const auto reports = [&] { return logs_.Count(LogType::Error, "Missing localization key: item.sword"); };
    EXPECT_EQ(kMissing.Value(), "item.sword");
    EXPECT_EQ(kMissing.German(), "");
    EXPECT_EQ(reports(), 1);

    Localization::Reset();
    EXPECT_EQ(Localization::TryGet(kMissing.Key), std::nullopt);
    EXPECT_EQ(reports(), 2);
}

TEST_F(LocalizationTest, ABrokenCatalogShowsKeysIsLoggedOnceAndIsTriedAgainAtEachLookup) {
    const struct {
        const char *catalog, *error;
    } cases[] = {
        {nullptr, "Missing bundled localization catalog: Localization/texts"},
        {R"({"version": 1, "entries": []})", "Unsupported localization catalog"},
        {R"({"version": 2})", "Unsupported localization catalog"},
        {"null", "Unsupported localization catalog"},
        {R"({"version": 2, "entries": [{"key": "Item.Sword", "texts": 7}]})", "entries[0].texts"},
        {R"({"version": 2, "entries": [{"key": "Item.Sword"}, {"key": "A.B"}, {"key": "A.B"}]})",
         "Duplicate localization key: A.B"},
    };
    for (const auto& [catalog, error] : cases) {
        SCOPED_TRACE(error);
        std::filesystem::remove_all(DataPath("content"));
        if (catalog) WriteCatalog(catalog);
        Localization::Reset();
        logs_.Clear();

        EXPECT_EQ(kSword.Value(), "Item.Sword");
        EXPECT_EQ(kSword.Value(), "Item.Sword");
        EXPECT_EQ(logs_.Count(LogType::Exception, error), 1);
        EXPECT_EQ(logs_.messages().size(), 1u);

        WriteCatalog(kCatalog);
        EXPECT_EQ(kSword.Value(), "Sword") << "nothing of the broken one is kept";
        EXPECT_EQ(logs_.messages().size(), 1u);
    }
}

template <class T>
struct Content {
    Translations<T> translations;
    void JsonMembers(engine::json::Members& members) {
        ContentTranslations::JsonMembers(members, translations);
    }
};

TEST_F(LocalizationTest, TheOldSingleTranslationFillsInEnglishOnlyAndIsNeverWritten) {
    const struct {
        const char *file, *translations;
    } cases[] = {
        {R"({"translation": "old"})", R"({"en":"old"})"},
        {R"({"translation": "old", "translations": {"en": "new"}})", R"({"en":"new"})"},
        {R"({"translations": {"en": "new"}, "translation": "old"})", R"({"en":"new"})"},
        {R"({"translation": "old", "translations": {"fr": "neuf"}})", R"({"en":"old","fr":"neuf"})"},
        {R"({"translation": null, "translations": null})", "{}"},
    };
    for (const auto& [file, translations] : cases) {
        EXPECT_EQ(engine::json::Write(engine::json::Read<Content<std::string>>(file)),
                  std::string(R"({"translations":)") + translations + "}")
            << file;
    }
}

TEST_F(LocalizationTest, EachTextOfATranslationRecordFallsBackByItself) {
    struct Texts {
        std::string name, command;
        void JsonMembers(engine::json::Members& members) {
            members("name", name);
            members("command", command);
        }
    };
    const auto talent = engine::json::Read<Content<Texts>>(
        R"({"translation": {"name": "Stab", "command": "Hold"}, "translations": {"it": {"name": "Affondo"}}})");
    LanguageSettings::Select("it");
    EXPECT_EQ(Utility::GetTranslation("Stich", talent.translations, &Texts::name), "Affondo");
    EXPECT_EQ(Utility::GetTranslation("Halten", talent.translations, &Texts::command), "Hold");
    EXPECT_EQ(ContentTranslations::English(talent.translations).name, "Stab");
    EXPECT_EQ(ContentTranslations::English(Translations<Texts>()).name, "");
}

TEST_F(LocalizationTest, CapitalsFollowTheCurrentLanguage) {
    EXPECT_EQ(StringExtensions::FirstCharToUpper("iksir"), "Iksir");
    LanguageSettings::Select("tr");
    EXPECT_EQ(StringExtensions::FirstCharToUpper("iksir"), "İksir");
}

TEST_F(LocalizationTest, ACaptionFollowsTheLanguageAndCatchesUpWhenShownAgain) {
    engine::ui::Text* label = Box(*engine::GameObject::Create("View")).Canvas().Label("Name", kSword);
    Step();
    EXPECT_EQ(label->text, "Sword");
    LanguageSettings::Select("fr");
    EXPECT_EQ(label->text, "Épée");

    label->gameObject().SetActive(false);
    LanguageSettings::Select("de");
    EXPECT_EQ(label->text, "Épée");
    label->gameObject().SetActive(true);
    EXPECT_EQ(label->text, "Schwert");
}

TEST_F(LocalizationTest, ALabelWithoutACatalogTextShowsItsPairOrWhatItWasBuiltWith) {
    const struct {
        const char *key, *german, *english, *inFrench, *inGerman;
    } cases[] = {
        {"Item.Sword", "Tor", "Gate", "Épée", "Schwert"},
        {"Item.Unknown", "Tor", "Gate", "Gebaut", "Gebaut"},
        {"", "Tor", "Gate", "Gate", "Tor"},
        {"", "", "Gate", "Gate", "Gebaut"},
        {"", "", "", "Gebaut", "Gebaut"},
    };
    for (const auto& [key, german, english, inFrench, inGerman] : cases) {
        SCOPED_TRACE(std::string(key) + "/" + german + "/" + english);
        LanguageSettings::Select("fr");
        auto* object = engine::GameObject::Create("Sign");
        auto* localized = object->AddComponent<LocalizedText>();
        auto* label = object->AddComponent<engine::WorldText>();
        label->text = "Gebaut";
        localized->textKey = key;
        localized->german = german;
        localized->english = english;
        Step();
        EXPECT_EQ(label->text, inFrench);
        LanguageSettings::Select("de");
        EXPECT_EQ(label->text, inGerman);
    }
}

}  // namespace
}  // namespace emberlore
