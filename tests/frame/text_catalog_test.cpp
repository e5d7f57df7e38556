// Checks of the catalog that ships with the game.

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/json/json.h"
#include "engine/store/paths.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"
#include "frame/localization/game_texts.h"
#include "frame/localization/localization.h"
#include "support/engine_test.h"

namespace emberlore {
namespace {

// The included list is expanded with GAME_TEXT defined as a plain reference to each field, so a
// text added to the list is checked here without further work.
constexpr GameText kAllTexts[] = {
#define GAME_TEXT(table, field) GameTexts::table::field,
#include "frame/localization/game_text_keys.inc"
#undef GAME_TEXT
};

// Every stretch from an opening to a closing character, in any order.
std::multiset<std::string> Enclosed(const std::string& text, char open, char close) {
    // A multiset keeps repeats but no order, because a translation may move placeholders yet must
    // not drop or double one. "{0} of {1}" and "{1}: {0}" compare equal, "{0} of {0}" does not.
    std::multiset<std::string> found;
    for (size_t start = text.find(open); start != std::string::npos; start = text.find(open, start + 1)) {
        found.insert(text.substr(start, text.find(close, start) - start + 1));
    }
    return found;
}

// Texts that code joins to others carry their own spaces and line breaks.
std::pair<std::string, std::string> Margins(const std::string& text) {
    // For " Gold\n" this gives " " and "\n". An empty text gives two empty margins: both searches
    // return npos, and adding 1 to it wraps round to 0.
    return {text.substr(0, text.find_first_not_of(" \n")), text.substr(text.find_last_not_of(" \n") + 1)};
}

using TextCatalogTest = testing_support::EngineTest;

TEST_F(TextCatalogTest, HoldsExactlyTheKeysOfTheTables) {
    const auto catalog = engine::json::Read<LocalizationCatalog>(
        engine::Resources::ReadText(Localization::ResourcePath).value());
    std::map<std::string, int> entriesOfKey;
    // Entries are counted instead of collected, so a key that appears twice in the catalog shows
    // up as 2.
    for (const LocalizationEntry& entry : catalog.entries.value()) ++entriesOfKey[entry.key];
    for (const GameText text : kAllTexts) {
        // The index operator adds a missing key with the count 0, so an absent text fails here as
        // well.
        EXPECT_EQ(entriesOfKey[std::string(text.Key)], 1) << text.Key;
        // Checked keys are removed, so what is left at the end are catalog entries that no table
        // uses.
        entriesOfKey.erase(std::string(text.Key));
    }
    EXPECT_THAT(entriesOfKey, testing::IsEmpty());
}

TEST_F(TextCatalogTest, EveryLanguageHasEveryTextWithThePlaceholdersTagsAndMarginsOfTheGerman) {
    for (const GameText text : kAllTexts) {
        // German is the reference for the others and is also compared with itself, which for that
        // language leaves just the test for an empty text.
        const std::string german = text.German();
        for (const SupportedLanguage& language : LanguageSettings::Languages) {
            SCOPED_TRACE(std::string(text.Key) + " in " + std::string(language.Code));
            const std::string translated = text.Text(language.Code);
            EXPECT_NE(translated, "");
            EXPECT_EQ(Enclosed(translated, '{', '}'), Enclosed(german, '{', '}'));
            EXPECT_EQ(Enclosed(translated, '<', '>'), Enclosed(german, '<', '>'));
            EXPECT_EQ(Margins(translated), Margins(german));
        }
    }
}

TEST_F(TextCatalogTest, TheFontHasEveryCharacter) {
    std::set<char32_t> characters;
    for (const SupportedLanguage& language : LanguageSettings::Languages) {
        // The language's own name is included because it does not come from the texts, yet the
        // font must be able to show it.
        std::string all(language.NativeName);
        for (const GameText text : kAllTexts) all += text.Text(language.Code);
        // NextCodePoint moves the offset on past the character it reads, which is why the loop has
        // no step of its own.
        for (size_t offset = 0; offset < all.size();) characters.insert(engine::NextCodePoint(all, offset));
    }
    // A line break is layout and needs no glyph.
    characters.erase(U'\n');

    constexpr char32_t kUnassigned = 0x0378;
    for (const bool bold : {false, true}) {
        const auto shape = [bold](char32_t character) {
            return engine::Service<engine::Font>().Rasterize(character, bold, 24.0f).alpha;
        };
        // A missing character is recognised by its picture: it is drawn like this code point,
        // which has no glyph. Regular and bold are measured separately, since each may lack
        // different characters.
        const auto emptyBox = shape(kUnassigned);
        // This guards the method itself with a character the font is expected not to have. If it
        // no longer looked like the empty box, the comparisons below would prove nothing, so the
        // test stops here.
        ASSERT_EQ(shape(U'火'), emptyBox) << "the check no longer recognises a missing glyph";
        for (const char32_t character : characters) {
            // The comparison is made inside EXPECT_TRUE so that a failure prints the code point
            // and not two whole pixel arrays.
            EXPECT_TRUE(shape(character) != emptyBox) << "U+" << std::hex << static_cast<uint32_t>(character);
        }
    }
}

}  // namespace
}  // namespace emberlore
