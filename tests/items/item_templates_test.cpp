// Checks of the item templates that ship with the game, read as they lie in the files.

#include <gmock/gmock.h>

#include <set>
#include <string>

#include "art/item_pictures.h"
#include "engine/core/game_object.h"
#include "engine/json/document.h"
#include "engine/paint/picture_library.h"
#include "engine/store/paths.h"
#include "frame/localization/game_texts.h"
#include "frame/preference_keys.h"
#include "frame/utility.h"
#include "hero/char_controller.h"
#include "items/item_controller.h"
#include "shared/combat_skin.h"
#include "shared/language_settings.h"
#include "shared/map_level.h"
#include "support/game_test.h"
#include "world/reward_items.h"

namespace emberlore {
namespace {

using engine::json::Kind;
using engine::json::Value;

// Each area's list has positions 0 to 4. Position 0 has to stay empty, so templates sit at 1 to 4.
constexpr int kRarities = 5;
constexpr size_t kAtLeast = 2;

// The armor flag decides three things in the checks below: which member names are allowed, whether
// "kind" is required, and which folder the picture is looked up in.
struct TemplateFile {
    const char* path;
    bool armor;
};
constexpr TemplateFile kFiles[] = {{"JSON/Items/weapons", false}, {"JSON/Items/armor", true}};

class ItemTemplatesTest : public testing_support::GameTest {
protected:
    // A missing member and one that is not text both come back as "", so a single comparison with
    // "" checks presence, type and content at once.
    static std::string Text(const Value& object, std::string_view member) {
        const auto found = object.Find(member);
        return found && found->kind() == Kind::Text ? std::string(found->AsText()) : "";
    }

    // Where the picture of an item made from the template comes from.
    static std::string PicturePath(const TemplateFile& file, const std::string& image) {
        // Armour takes its picture from the enemy folder, because its image is the name of a
        // combat skin as well.
        return (file.armor ? item_pictures::kEnemyFolder : item_pictures::kWeaponFolder) + image;
    }

    // The member names the game reads, so that a misspelt one is not silently ignored.
    static void ExpectTemplate(const TemplateFile& file, const Value& entry) {
        // A failing ASSERT in this helper leaves only the helper. The calling loop goes on to the
        // next template, so one broken entry does not hide the others.
        ASSERT_EQ(entry.kind(), Kind::Object);
        // "kind" is known for armour only, so a weapon that carries it fails as if the member were
        // misspelt.
        const std::set<std::string_view> known =
            file.armor ? std::set<std::string_view>{"name", "genetiv", "kind", "translations", "image"}
                       : std::set<std::string_view>{"name", "genetiv", "translations", "image"};
        for (const Value member : entry) EXPECT_TRUE(known.contains(member.key())) << member.key();
        EXPECT_NE(Text(entry, "name"), "");
        // This has to be an ASSERT, since the next line dereferences the result.
        ASSERT_TRUE(entry.Find("genetiv"));
        EXPECT_EQ(entry.Find("genetiv")->kind(), Kind::Bool);
        if (file.armor) {
            ASSERT_TRUE(entry.Find("kind"));
            EXPECT_THAT(entry.Find("kind")->AsInteger(), testing::AnyOf(0, 1));
        }

        const auto translations = entry.Find("translations");
        ASSERT_TRUE(translations && translations->kind() == Kind::Object);
        for (const SupportedLanguage& language : LanguageSettings::Languages) {
            // German is skipped because the template's own "name" is the German text. The other
            // languages must have an entry under "translations".
            if (language.Code == LanguageSettings::German) continue;
            EXPECT_NE(Text(*translations, language.Code), "") << language.Code;
        }

        const std::string image = Text(entry, "image");
        if (file.armor) {
            // An armour image has to pass two tests: it must name a combat skin here, and a
            // picture of that name must exist below.
            EXPECT_TRUE(CombatSkinFromName(image)) << image << " is no skin";
        }
        EXPECT_TRUE(engine::Pictures().Exists(PicturePath(file, image))) << PicturePath(file, image);
    }

    // Two templates of one list with the same name would read as one item in the bag.
    static void ExpectDistinctNames(const Value& list) {
        // One set serves all languages, with the language code in front of the name. "de: Axt" and
        // "en: Axt" can stand side by side, while a second "de: Axt" makes insert report false and
        // fails.
        std::set<std::string> names;
        for (const Value entry : list) {
            EXPECT_TRUE(names.insert("de: " + Text(entry, "name")).second) << Text(entry, "name");
            const auto translations = entry.Find("translations");
            // ExpectTemplate has already reported an entry without translations, so here it is
            // passed over instead of being dereferenced.
            if (!translations) continue;
            for (const Value translation : *translations) {
                const std::string name =
                    std::string(translation.key()) + ": " + std::string(translation.AsText());
                EXPECT_TRUE(names.insert(name).second) << name;
            }
        }
    }
};

// Each file is an array of areas, each area an array of rarities, and each rarity a list of
// templates. Kind and size are asserted on the way down, before the loops rely on them, and a
// failure there ends the whole test, including the file that has not been read yet.
TEST_F(ItemTemplatesTest, EveryAreaHasTwoOrMoreWellFormedTemplatesAtEveryRarity) {
    for (const TemplateFile& file : kFiles) {
        SCOPED_TRACE(file.path);
        const std::optional<std::string> text = engine::Resources::ReadText(file.path);
        ASSERT_TRUE(text);
        const engine::json::Document document(*text);
        const Value areas = document.root();
        ASSERT_EQ(areas.kind(), Kind::Array);
        ASSERT_EQ(areas.size(), static_cast<size_t>(kAreaCount));

        int area = 0;
        for (const Value rarities : areas) {
            ASSERT_EQ(rarities.kind(), Kind::Array);
            ASSERT_EQ(rarities.size(), static_cast<size_t>(kRarities)) << "area " << area;
            int rarity = 0;
            for (const Value list : rarities) {
                // The helpers know neither area nor rarity, so this trace is what tells where a
                // failing template lies.
                SCOPED_TRACE("area " + std::to_string(area) + ", rarity " + std::to_string(rarity));
                ASSERT_EQ(list.kind(), Kind::Array);
                // Nothing draws from position 0; a template there would be dead weight.
                if (rarity == 0) {
                    EXPECT_EQ(list.size(), 0u);
                } else {
                    EXPECT_GE(list.size(), kAtLeast);
                }
                for (const Value entry : list) ExpectTemplate(file, entry);
                ExpectDistinctNames(list);
                ++rarity;
            }
            ++area;
        }
    }
}

// Collects the pairs of "kind" and "genetiv" over the whole armour file, not list by list. The set
// drops repeats, and the matcher wants exactly the four combinations, so the test fails as soon as
// the last template of one combination is removed.
TEST_F(ItemTemplatesTest, ArmourUsesBothNamingSetsAndBothWordOrders) {
    const engine::json::Document document(engine::Resources::ReadText("JSON/Items/armor").value());
    std::set<std::pair<int64_t, bool>> seen;
    for (const Value rarities : document.root()) {
        for (const Value list : rarities) {
            for (const Value entry : list)
                seen.emplace(entry.Find("kind")->AsInteger(), entry.Find("genetiv")->AsBool());
        }
    }
    EXPECT_THAT(seen, testing::UnorderedElementsAre(
                          std::pair<int64_t, bool>{0, false}, std::pair<int64_t, bool>{0, true},
                          std::pair<int64_t, bool>{1, false}, std::pair<int64_t, bool>{1, true}));
}

// Without these an armour's name falls back to English, or is only the template's half of it.
TEST_F(ItemTemplatesTest, TheWordsArmourNamesAreMadeOfExistInEveryLanguage) {
    namespace T = GameTexts::ItemTemplate;
    // Two rows of five words, one row for each naming set.
    const GameText kParts[] = {T::Breastplate, T::Helmet,   T::Gloves2, T::Legplates, T::Boots2,
                               T::Garment,     T::Headgear, T::Gloves,  T::Trousers,  T::Boots};
    for (const SupportedLanguage& language : LanguageSettings::Languages) {
        SCOPED_TRACE(language.Code);
        for (const GameText part : kParts) EXPECT_NE(part.Text(language.Code), "") << part.Key;
        const std::string pattern = GameTexts::ItemController::ArmorName.Text(language.Code);
        // Both placeholders must be in the pattern. A translation that lost {1} would still give a
        // name, but with one of its two halves missing.
        EXPECT_THAT(pattern, testing::AllOf(testing::HasSubstr("{0}"), testing::HasSubstr("{1}")));
    }
}

// The shipped templates through the reward panel's way in: every area, rarity and kind gives an item, and its
// name reads as a name in every language, with the pattern filled and no stray blank.
TEST_F(ItemTemplatesTest, EveryAreaRarityAndKindMakesAnItemNamedInEveryLanguage) {
    engine::GameObject* object = engine::GameObject::Create(kGameController);
    object->SetTag(kGameController);
    object->AddComponent<CharController>();
    ItemController* items = object->AddComponent<ItemController>();
    Step();
    const RewardItems& rewards = RewardItemServices();
    for (int area = 0; area < 10; ++area) {
        // createItem has no parameter for the area, so the area is handed over through this
        // preference, which must be set before the call.
        prefs::kActualLevel.Set(area);
        // Starts at 1 because the template lists at position 0 are empty.
        for (int rarity = 1; rarity <= 4; ++rarity) {
            for (int type = 0; type < static_cast<int>(Inventory::kKinds); ++type) {
                SCOPED_TRACE(testing::Message()
                             << "area " << area << ", rarity " << rarity << ", kind " << type);
                const auto shown = rewards.createItem(rarity, 10, static_cast<ItemType>(type));
                ASSERT_TRUE(shown.has_value());
                EXPECT_FALSE(shown->image.empty());
                // createItem returns only what the panel shows. The item itself is the newest one
                // in the inventory, which is why it is taken from the back.
                const ItemPtr& made = items->inventory.newItems().back();
                for (const SupportedLanguage& language : LanguageSettings::Languages) {
                    // Name() takes no language and follows the selected one, so the same item is
                    // asked again after each switch.
                    LanguageSettings::Select(language.Code);
                    const std::string name = made->Name();
                    // An empty part shows up as a blank at either end or as two in a row: "{0}
                    // {1}" with nothing for {0} would start with a blank. A brace left over means
                    // that a placeholder was not filled.
                    EXPECT_THAT(name,
                                testing::Not(testing::AnyOf(testing::IsEmpty(), testing::StartsWith(" "),
                                                            testing::EndsWith(" "), testing::HasSubstr("  "),
                                                            testing::HasSubstr("{"))))
                        << language.Code << ": \"" << name << "\"";
                }
                // The selection is shared state, so it goes back to German before the next item is
                // made.
                LanguageSettings::Select(LanguageSettings::German);
            }
        }
    }
    // Ten areas, four rarities and six kinds make 240 items, so each call must have added exactly
    // one new item. A new item kind changes the 6.
    EXPECT_EQ(items->GetNewItemCount(), 10 * 4 * 6);
}

}  // namespace
}  // namespace emberlore
