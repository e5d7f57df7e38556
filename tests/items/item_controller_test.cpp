/*
 * Drives the item controller with scripted random numbers and a small content folder of its own,
 * so that every roll, template and name can be worked out by hand. A test writes its files and
 * preferences, wakes a controller next to a hero, then scripts the generator that the call will
 * use: most rolls have the controller's own, while picks from a list use the shared one. The later
 * tests follow items through adding, equipping and removing to the saved file and back after a
 * restart.
 */
#include "items/item_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/json/json.h"
#include "engine/random/random.h"
#include "engine/store/paths.h"
#include "frame/localization/localization.h"
#include "frame/preference_keys.h"
#include "frame/utility.h"
#include "hero/char_controller.h"
#include "shared/enemy.h"
#include "shared/language_settings.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace emberlore {
namespace {

using engine::LogType;
using engine::Random;

// The body-part words of the shoes and the helm, and a pattern that Spanish lacks and Polish has no shoes
// for.
constexpr std::string_view kCatalog = R"({"version": 2, "entries": [
    {"key": "ItemTemplate.Boots", "texts": {"de": "schuhe", "en": "Shoes", "fr": "Souliers", "tr": "Ayakkabıları",
                                            "es": "Zapatos", "pl": ""}},
    {"key": "ItemTemplate.Helmet", "texts": {"de": "helm", "en": "Helmet", "fr": "Heaume"}},
    {"key": "ItemController.ArmorName", "texts": {"de": "{0} {1}", "en": "{0} {1}", "fr": "{0} {1}",
                                                  "tr": "{1} {0}", "es": "", "pl": "{0} {1}"}}]})";

// Area 0 has a rarity-1 club, area 1 a rarity-1 axe and two rarity-2 blades.
constexpr std::string_view kWeapons = R"([
    [[], [{"name": "Keule", "image": "club"}], [], [], []],
    [[], [{"name": "Axt", "image": "axe"}], [{"name": "Klinge"}, {"name": "Säbel"}], [], []]])";

// The outer position is the area and the next one the rarity, with position 0 left empty. The
// first template has a text per language, the second a single legacy English text, so both forms
// are exercised. Their different "kind" numbers and the genitive flag lead to different ways of
// joining the name.
constexpr std::string_view kArmor = R"([[[], [
    {"name": "Wanderer", "kind": 1, "image": "wanderer",
     "translations": {"en": "Wanderer's", "fr": "du vagabond", "tr": "Gezgin", "es": "del vagabundo",
                      "pl": "wędrowca", "it": ""}},
    {"name": "des Königs", "genetiv": true, "kind": 0, "translation": "of the King"}], [], [], []]])";

class ItemControllerTest : public testing_support::GameTest {
protected:
    // Area 0, and a cell of level 10, where the extra luck of the lower cells no longer applies;
    // tests that need another cell or area set it themselves.
    ItemControllerTest() {
        UseFixtureContent();
        prefs::kActualLevel.Set(0);
        prefs::kCurrentHexagonDifficulty.Set(10);
    }
    // The resource folder is a global setting, so it is put back for whatever test runs next.
    ~ItemControllerTest() override { engine::Resources::SetFolder(contentBefore_); }
    // The base class goes first; the fixture's folder, catalog and templates are then set up again
    // for the next start.
    void OnRestart() override {
        GameTest::OnRestart();
        UseFixtureContent();
    }

    // The folder lies inside the test's data folder, which is why the files are written with a
    // "content/" prefix. The Reset drops texts loaded before, so that names come from this
    // catalog.
    void UseFixtureContent() {
        engine::Resources::SetFolder(DataPath("content"));
        Localization::Reset();
        WriteDataFile("content/Localization/texts.json", kCatalog);
        WriteDataFile("content/JSON/Items/weapons.json", kWeapons);
        WriteDataFile("content/JSON/Items/armor.json", kArmor);
    }

    // Data files and preferences that the controller should start from have to be written before
    // this call. The hero is linked before the Step, so no frame runs without it. After a Restart
    // it has to be called again, as the pointers belong to the old objects.
    ItemController& Wake() {
        engine::GameObject* object = engine::GameObject::Create(kGameController);
        object->SetTag(kGameController);
        hero_ = object->AddComponent<CharController>();
        controller_ = object->AddComponent<ItemController>();
        controller_->charController = hero_;
        Step();
        return *controller_;
    }

    static ItemPtr Make(ItemType type, int itemLevel = 10, int rarity = 1) {
        auto item = std::make_shared<Item>();
        item->type = type;
        item->itemLevel = itemLevel;
        item->rarity = rarity;
        return item;
    }

    // Initialized before the constructor body runs, so it still sees the folder that was set
    // before the fixture changed it.
    std::string contentBefore_ = engine::Resources::Folder();
    CharController* hero_ = nullptr;
    ItemController* controller_ = nullptr;
};

// --- rolls ---

TEST_F(ItemControllerTest, TheRarityRollWalksTheWholeTableWithTheLuckFactor) {
    ItemController& items = Wake();
    // The roll is scaled to the range and compared with each threshold in turn, rarest first. A
    // threshold itself belongs to the next lower rarity: 0.0249 gives 2.49, under 2.5 and so
    // rarity 4, while 0.025 gives 2.5 and rarity 3. With a minimum of 2 the range is 40, so 0.0624
    // gives 2.496 and rarity 4. At luck -50 the thresholds are 1.25, 5, 20 and 50, and 0.9 x 40 =
    // 36 ends at rarity 1, below the minimum asked for.
    const struct {
        int cellLevel, luck, minRarity;
        double roll;
        int rarity;
    } cases[] = {
        // Luck factor 1: thresholds at 2.5, 10, 40 and 100.
        {10, 0, 1, 0.0249, 4},
        {10, 0, 1, 0.025, 3},
        {10, 0, 1, 0.0999, 3},
        {10, 0, 1, 0.1, 2},
        {10, 0, 1, 0.3999, 2},
        {10, 0, 1, 0.4, 1},
        {10, 0, 1, 0.9999, 1},
        // Below level 10 the cell adds 20 luck: thresholds at 3, 12, 48 and 120.
        {9, 0, 1, 0.029, 4},
        {10, 0, 1, 0.029, 3},
        {9, 0, 1, 0.119, 3},
        {10, 0, 1, 0.119, 2},
        // Out of 40 from rarity 2 on.
        {10, 0, 2, 0.0624, 4},
        {10, 0, 2, 0.0626, 3},
        {10, 0, 2, 0.9999, 2},
        // A factor of 0.5 halves the thresholds, so the walk can pass below the minimum.
        {10, -50, 2, 0.9, 1},
        // Nothing under a factor of 0: the minimum.
        {10, -100, 3, 0.5, 3},
        {10, -100, 1, 0.0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.cellLevel << ", luck " << c.luck << ", minimum "
                                        << c.minRarity << ", roll " << c.roll);
        // The cell level is not an argument; the roll takes it from this preference, so it has to
        // be set before the call.
        prefs::kCurrentHexagonDifficulty.Set(c.cellLevel);
        Random::Script(ItemController::kRandomOwner, {c.roll});
        EXPECT_EQ(items.RollForItem(c.luck, c.minRarity), c.rarity);
    }
}

TEST_F(ItemControllerTest, AnEnemyDropsWithinTheChanceInclusiveAndAnEliteAlwaysDropsRarityTwoOrMore) {
    ItemController& items = Wake();
    Enemy enemy;
    // The base chance is 0.25; below cell level 10 the extra 20 luck makes it 0.3. With 500 luck
    // it would be 1.5, but it stops at 0.5. The same luck raises the third rarity threshold to
    // 240, so a rarity roll of 0.99 gives 2 there and 1 in the other drops.
    const struct {
        int cellLevel, luck;
        double dropRoll;
        int rarity;  // with a rarity roll of 0.99 after a drop
    } cases[] = {
        {9, 0, 0.3, 1},     {9, 0, 0.30001, 0}, {10, 0, 0.25, 1},
        {10, 0, 0.2501, 0}, {10, 500, 0.5, 2},  {10, 500, 0.5001, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "cell " << c.cellLevel << ", luck " << c.luck << ", roll " << c.dropRoll);
        prefs::kCurrentHexagonDifficulty.Set(c.cellLevel);
        // The rarity roll only follows a drop.
        Random::Script(ItemController::kRandomOwner,
                       c.rarity > 0 ? std::vector{c.dropRoll, 0.99} : std::vector{c.dropRoll});
        // A rarity of 0 means that nothing dropped.
        EXPECT_EQ(items.RollForItem(enemy, c.luck), c.rarity);
    }

    enemy.elite = true;
    prefs::kCurrentHexagonDifficulty.Set(10);
    // No drop roll: the one roll is the rarity's, out of 40 with the elite's 20 luck (thresholds 3, 12, 48).
    for (const auto& [roll, rarity] : {std::pair{0.99, 2}, {0.074, 4}, {0.076, 3}}) {
        // 0.99 x 40 = 39.6 stays under 48, so even a poor roll gives rarity 2. 0.074 gives 2.96
        // and rarity 4, 0.076 gives 3.04 and rarity 3.
        Random::Script(ItemController::kRandomOwner, {roll});
        EXPECT_EQ(items.RollForItem(enemy, 0), rarity) << roll;
    }
}

TEST_F(ItemControllerTest, AChanceTestRaisesTheProbabilityByTheLuckAndIsInclusive) {
    ItemController& items = Wake();
    // Luck counts in percent of the probability and is not added to it: 0.2 x 1.5 = 0.3.
    EXPECT_DOUBLE_EQ(ItemController::ProbabiltyAfterLuck(0.2, 50), 0.3);
    // Because the comparison is inclusive, a roll of exactly 0.0 passes even when luck of -100 has
    // brought the probability down to 0.
    const struct {
        double probability;
        int luck;
        double roll;
        bool passes;
    } cases[] = {{0.2, 0, 0.2, true},
                 {0.2, 0, 0.2001, false},
                 {0.2, 50, 0.3, true},
                 {0.2, -100, 0.0, true},
                 {0.2, -100, 0.0001, false}};
    for (const auto& c : cases) {
        Random::Script(ItemController::kRandomOwner, {c.roll});
        EXPECT_EQ(items.Roll(c.probability, c.luck), c.passes)
            << c.probability << ", " << c.luck << ", " << c.roll;
    }
}

TEST_F(ItemControllerTest, GoldGrowsWithLuckAndTheDifficultyAndNeverFallsBelowZero) {
    ItemController& items = Wake();
    // The base is 10 gold, scaled by luck in percent: difficulty 2 adds 5 luck and gives 10.5, 100
    // luck doubles it to 20. Level 17 applies the factor 1.25 twice. That 31.25 becomes 32 shows
    // rounding up, not to the nearest. A negative amount ends at 0, also at level 60, where growth
    // would push it further down.
    const struct {
        int difficulty, luck, level, gold;
    } cases[] = {
        {0, 0, 0, 10},     {2, 0, 0, 11},  // 2.5 luck a difficulty level: 10.5, rounded up
        {0, 100, 17, 32},                  // 20 x 1.25^2 = 31.25
        {0, -1000, 0, 0},                  // the amount would be -90
        {0, -1000, 60, 0},
    };
    for (const auto& c : cases) {
        prefs::kDifficulty.Set(R"({"Level":)" + std::to_string(c.difficulty) + R"(,"UnlockedLevel":20})");
        EXPECT_EQ(items.RollMoneyReward(c.luck, c.level), c.gold)
            << "difficulty " << c.difficulty << ", luck " << c.luck << ", level " << c.level;
    }
}

TEST_F(ItemControllerTest, TheSlotRollSplitsAtItsBoundariesAndArmorNeverGivesAWeapon) {
    ItemController& items = Wake();
    // Both ends of each share are tested. Shoes, legs, gloves and helm have 14 parts in a hundred
    // each, the chest 18 and the weapon 26.
    const struct {
        int n;
        ItemType type;
    } cases[] = {{0, ItemType::shoes},  {13, ItemType::shoes},  {14, ItemType::legs},
                 {27, ItemType::legs},  {28, ItemType::gloves}, {41, ItemType::gloves},
                 {42, ItemType::helm},  {55, ItemType::helm},   {56, ItemType::chest},
                 {73, ItemType::chest}, {74, ItemType::weapon}, {99, ItemType::weapon}};
    for (const auto& c : cases) {
        // The added half puts the roll in the middle of its hundredth, so that floating point
        // rounding cannot tip it over a boundary.
        Random::Script(ItemController::kRandomOwner, {(c.n + 0.5) / 100.0});
        EXPECT_EQ(items.RollForType(false), c.type) << c.n;
        if (c.n < 74) {
            // Armor keeps the same boundaries but draws from 74 parts, leaving out the weapon's
            // share at the end.
            Random::Script(ItemController::kRandomOwner, {(c.n + 0.5) / 74.0});
            EXPECT_EQ(items.RollForType("armor"), c.type) << c.n << " of 74";
        }
    }
    Random::Script(ItemController::kRandomOwner, {0.99999});
    // The very top of the range, 0.99999 x 74 = 73.999, still has to be a chest.
    EXPECT_EQ(items.RollForType("armor"), ItemType::chest);
    // Takes no roll: the script is empty.
    EXPECT_EQ(items.RollForType("weapon"), ItemType::weapon);
}

TEST_F(ItemControllerTest, AYoungHerosRewardFillsAnEmptySlotFirst) {
    ItemController& items = Wake();
    for (const ItemType type : {ItemType::weapon, ItemType::chest, ItemType::gloves, ItemType::legs}) {
        // Equipping takes the item out of the bag, so index 0 is the item just added and the four
        // slots end up filled with nothing waiting.
        items.inventory.AddItem(Make(type));
        items.inventory.EquipItem(items.inventory.GetItemByIndex(0, type), type);
    }
    // Helm and shoes are empty; the shared source picks the second of them.
    prefs::kPlayerLevel.Set(5);
    // 0.6 of two candidates is 1.2, cut to position 1: helm comes before shoes in kind order.
    Random::Script(Random::kShared, {0.6});
    EXPECT_EQ(items.RollForType("item"), ItemType::shoes);

    // A helm waiting in the bag leaves only the shoes.
    items.inventory.AddItem(Make(ItemType::helm));
    // Position 0 would be the helm if a waiting item did not count as filling its slot.
    Random::Script(Random::kShared, {0.0});
    EXPECT_EQ(items.RollForType("item"), ItemType::shoes);

    // From level 6 on, the weighted roll.
    prefs::kPlayerLevel.Set(6);
    // 0.8 falls into the weapon's share from 74 on. The weapon slot is already filled and the
    // shoes are missing, so this result shows that empty slots no longer matter. The roll also
    // moves from the shared generator to the controller's own.
    Random::Script(ItemController::kRandomOwner, {0.8});
    EXPECT_EQ(items.RollForType("item"), ItemType::weapon);
}

// --- templates and names ---

TEST_F(ItemControllerTest, TheTemplateComesFromTheAreaElseFromEveryAreaInOrder) {
    ItemController& items = Wake();
    // Sets the area and scripts the pick before each draw, and turns a null result into a readable
    // "none" instead of dereferencing it.
    const auto name = [&](int area, int rarity, double pick) {
        prefs::kActualLevel.Set(area);
        Random::Script(Random::kShared, {pick});
        const ItemTemplate* chosen = ItemController::GetRandomItemTemplate(items.weaponTemplates, rarity);
        return chosen ? chosen->name : "none";
    };
    EXPECT_EQ(name(1, 2, 0.0), "Klinge");
    EXPECT_EQ(name(1, 2, 0.99), "Säbel");
    // Area 0 has no rarity 2, area 2 is not in the file and no area has rarity 4: all four, area by area.
    for (const auto& [area, rarity] : {std::pair{0, 2}, {2, 1}, {1, 4}}) {
        SCOPED_TRACE(testing::Message() << "area " << area << ", rarity " << rarity);
        // All areas together hold four templates, so the picks 0.0, 0.3, 0.6 and 0.99 land on
        // positions 0, 1, 2 and 3 (1.2, 2.4 and 3.96 are cut).
        EXPECT_EQ(name(area, rarity, 0.0), "Keule");
        EXPECT_EQ(name(area, rarity, 0.3), "Axt");
        EXPECT_EQ(name(area, rarity, 0.6), "Klinge");
        EXPECT_EQ(name(area, rarity, 0.99), "Säbel");
    }
    // Rarities that no item has fall back too, even onto position 0 of a file that fills it.
    EXPECT_EQ(name(1, 0, 0.0), "Keule");
    EXPECT_EQ(name(1, 5, 0.0), "Keule");

    // The comma operator makes sure that the area and the pick are set before CreateItem runs.
    const ItemPtr club = (prefs::kActualLevel.Set(0), Random::Script(Random::kShared, {0.0}),
                          items.CreateItem(1, 7, ItemType::weapon));
    ASSERT_TRUE(club);
    EXPECT_EQ(club->name, "Keule");
    EXPECT_EQ(club->image, "club");
    EXPECT_EQ(club->itemLevel, 7);
    EXPECT_EQ(club->type, ItemType::weapon);
    // The kinds run from 0 to 5, so 6 is the first value past them and gives null.
    EXPECT_EQ(items.CreateItem(1, 7, static_cast<ItemType>(6)), nullptr);
}

TEST_F(ItemControllerTest, TheDataFolderShadowsTheTemplatesAndItsShapeFaultsReadAsEmptyLists) {
    // Area 0 is no list, rarity 1 of area 1 is none, a template is a number: only "Kolben" is left.
    WriteDataFile("JSON/Items/weapons.json", R"([{"x": 1}, [[], "nope", [3, {"name": "Kolben"}]], 5])");
    // The capture has to exist before Wake, since the warnings come while the controller loads its
    // templates.
    testing_support::LogCapture log;
    ItemController& items = Wake();
    // One for each fault in the text: the object as area 0, the string as a rarity, the number as
    // a template and the number as area 2.
    EXPECT_GE(log.Count(LogType::Warning, "item template"), 4);
    prefs::kActualLevel.Set(0);
    // Area 0 now has no templates, so each rarity falls back to the one that is left.
    for (const int rarity : {1, 2, 3}) {
        const ItemPtr item = items.CreateItem(rarity, 3, ItemType::weapon);
        ASSERT_TRUE(item) << rarity;
        EXPECT_EQ(item->name, "Kolben") << rarity;
    }
    // The armour comes from the content folder.
    EXPECT_TRUE(items.CreateItem(1, 3, ItemType::helm));
}

TEST_F(ItemControllerTest, AnArmorTemplateOfAnUnknownNamingSetTakesTheFirstSet) {
    WriteDataFile("JSON/Items/armor.json", R"([[[], [{"name": "Stahl", "kind": 7}], [], [], []]])");
    testing_support::LogCapture log;
    ItemController& items = Wake();
    const ItemPtr helm = items.CreateItem(1, 3, ItemType::helm);
    ASSERT_TRUE(helm);
    // The first set joins the template directly with the German body part: "Stahl" and "helm".
    EXPECT_EQ(helm->name, "Stahlhelm");
    EXPECT_EQ(log.Count(LogType::Warning, "unknown naming set 7"), 1);
}

TEST_F(ItemControllerTest, WithNoTemplateLeftNoItemIsMadeAndTheLogSaysSo) {
    // The lists are well formed but empty, and the file in the data folder hides the content
    // folder's armor, so the fallback over all areas finds nothing either.
    WriteDataFile("JSON/Items/armor.json", "[[[], [], [], [], []]]");
    testing_support::LogCapture log;
    ItemController& items = Wake();
    EXPECT_EQ(items.CreateItem(2, 3, ItemType::gloves), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "No armor template"), 1);
}

TEST_F(ItemControllerTest, ArmorNamesJoinTheTemplateAndTheBodyPartInEachLanguage) {
    ItemController& items = Wake();
    // Two picks for the two calls below, in this order: of the two templates, 0.0 takes the first
    // for the shoes and 0.99 the second for the helm.
    Random::Script(Random::kShared, {0.0, 0.99});
    const ItemPtr shoes = items.CreateItem(1, 3, ItemType::shoes);
    const ItemPtr helm = items.CreateItem(1, 3, ItemType::helm);
    ASSERT_TRUE(shoes && helm);

    // A compound in German; the genitive puts the capitalised body part first.
    EXPECT_EQ(shoes->name, "Wandererschuhe");
    // The template's words keep their place behind the body part, and only the first letter of
    // "helm" changes.
    EXPECT_EQ(helm->name, "Helm des Königs");
    EXPECT_EQ(shoes->image, "wanderer");
    // Spanish lacks the pattern, Polish the body part, Italian the name, Russian everything.
    EXPECT_EQ(shoes->translations, (Translations<>{{"en", "Wanderer's Shoes"},
                                                   {"fr", "Souliers du vagabond"},
                                                   {"tr", "Gezgin Ayakkabıları"}}));
    // The legacy English text; French has no name for the king.
    EXPECT_EQ(helm->translations, (Translations<>{{"en", "Helmet of the King"}}));

    // A language without an entry in the item's translations falls back to English and not to the
    // German base name; the shoes show it in Spanish and the helm in French.
    LanguageSettings::Select("es");
    EXPECT_EQ(shoes->Name(), "Wanderer's Shoes");
    LanguageSettings::Select("fr");
    EXPECT_EQ(shoes->Name(), "Souliers du vagabond");
    EXPECT_EQ(helm->Name(), "Helmet of the King");
}

TEST_F(ItemControllerTest, NamesAreJoinedByTheirOrderAndTheFirstLetterIsUpperCasedInAnyScript) {
    // The genitive flag puts the body part first. German joins without a space in a compound and
    // capitalizes a leading body part; a translation is joined with a space and its letters are
    // left alone. An empty template name still leaves that space.
    const struct {
        const char *specific, *bodypart;
        bool genetiv, translation;
        const char* name;
    } names[] = {
        {"Banditen", "stiefel", false, false, "Banditenstiefel"},
        {"des Banditen", "stiefel", true, false, "Stiefel des Banditen"},
        {"Bandit", "Boots", false, true, "Bandit Boots"},
        {"of the Bandit", "boots", true, true, "boots of the Bandit"},
        {"", "Boots", false, true, " Boots"},
    };
    for (const auto& c : names) {
        EXPECT_EQ(ItemController::GetName(c.specific, c.bodypart, c.genetiv, c.translation), c.name)
            << c.name;
    }
    // The first letter can take more than one byte in UTF-8, so the function has to work on
    // characters. Empty text stays empty, a capital stays as it is, and "i" becomes the plain "I"
    // without a dot.
    for (const auto& [text, capitalised] : {std::pair{"", ""},
                                            {"äbc", "Äbc"},
                                            {"istanbul", "Istanbul"},
                                            {"яблоко", "Яблоко"},
                                            {"Ölig", "Ölig"}}) {
        EXPECT_EQ(ItemController::CapitalizeFirstLetter(text), capitalised) << text;
    }
}

// --- the inventory ---

TEST_F(ItemControllerTest, AddingRemovingAndClearingAnnounceTheNewItemsAndSaveEquippingOnlySaves) {
    ItemController& items = Wake();
    int announced = 0;
    int badge = 0;
    // The controller's own signal and the side menu's are counted apart, because an added item has
    // to reach both.
    const engine::Connection own = ItemController::NewItemListChanged().Connect([&] { ++announced; });
    const engine::Connection menu = SideMenu::NewItemListChanged().Connect([&] { ++badge; });
    std::vector<int> scores;
    // Equipping reports the inventory's new item score through this hook, which has to be set
    // before the sword is equipped.
    ItemServices().addItemLevel = [&](int score) { scores.push_back(score); };

    const ItemPtr sword = Make(ItemType::weapon, 20, 4);
    const ItemPtr boots = Make(ItemType::shoes);
    const ItemPtr helm = Make(ItemType::helm);
    for (const ItemPtr& item : {sword, boots, helm}) items.AddItem(item);
    EXPECT_EQ(announced, 3);
    EXPECT_EQ(badge, 3);
    EXPECT_EQ(items.GetNewItemCount(), 3);
    // The type comes from the newest entry among the new items, here the helm that was added last.
    EXPECT_EQ(items.GetLastOptainedType(), ItemType::helm);
    EXPECT_EQ(items.GetGroupedNewItems(),
              (std::map<ItemType, int>{{ItemType::weapon, 1}, {ItemType::helm, 1}, {ItemType::shoes, 1}}));

    // Read before equipping, to show that the hero's own figures follow the change and not just
    // the inventory's sums.
    const int attackBefore = hero_->FullCharacter().attack;
    EXPECT_EQ(items.EquipItem(sword, ItemType::weapon), nullptr);
    EXPECT_EQ(announced, 3);
    EXPECT_GT(hero_->FullCharacter().attack, attackBefore);
    EXPECT_EQ(scores, std::vector{items.inventory.GetItemScore()});
    EXPECT_GT(scores.at(0), 0);

    items.ClearNewItems(ItemType::weapon);
    EXPECT_EQ(announced, 4);
    // Boots and helm remain new. The sword stays equipped, only its marker is gone.
    EXPECT_EQ(items.GetNewItemCount(), 2);
    items.RemoveItem(boots);
    EXPECT_EQ(announced, 5);
    // Not in the inventory: still announced and saved.
    items.RemoveItem(Make(ItemType::legs));
    EXPECT_EQ(announced, 6);
    EXPECT_TRUE(items.HasItems());
    // The sword is in its slot and the boots are removed, so the helm is the single candidate and
    // the draw needs no script.
    EXPECT_EQ(items.RemoveRandomItem(), helm);
    EXPECT_FALSE(items.HasItems());
    EXPECT_EQ(items.RemoveRandomItem(), nullptr);
    // With no new item left, weapon is the answer, so it cannot be told apart from a weapon really
    // obtained; the count has to be asked for that.
    EXPECT_EQ(items.GetLastOptainedType(), ItemType::weapon);
    EXPECT_TRUE(items.GetGroupedNewItems().empty());

    // Saves are held back until they are flushed; reading the file before this could show an older
    // state.
    Controller::FlushSaves();
    const Inventory saved = Controller::LoadJson(ItemController::kInventoryPath, Inventory());
    ASSERT_TRUE(saved.GetEquippedItem(ItemType::weapon));
    EXPECT_EQ(saved.GetEquippedItem(ItemType::weapon)->id, sword->id);
    // The bag is empty although the sword is equipped, as slots do not count for IsEmpty.
    EXPECT_TRUE(saved.IsEmpty());
    EXPECT_TRUE(saved.newItems().empty());
}

TEST_F(ItemControllerTest, AfterARestartTheSumsAreBackAndASoldNewItemLeavesTheNewItemsById) {
    {
        // The block ends the use of this reference and of the sword before the Restart, after
        // which the old controller must not be touched.
        ItemController& items = Wake();
        const ItemPtr sword = Make(ItemType::weapon, 20, 4);
        items.AddItem(sword);
        items.EquipItem(sword, ItemType::weapon);
        items.AddItem(Make(ItemType::chest));
        Controller::FlushSaves();
    }
    const int attack = controller_->inventory.Attack();
    ASSERT_GT(attack, 0);
    Restart();

    ItemController& items = Wake();
    // Nothing is equipped again after the restart, so the controller has to bring the sums back
    // while starting and hand them to the hero.
    EXPECT_EQ(items.inventory.Attack(), attack);
    EXPECT_GT(hero_->equippedCharacter.attack, 0);
    // The sword was equipped but never looked at, so it is still new beside the chest.
    ASSERT_EQ(items.GetNewItemCount(), 2);
    const ItemPtr chest = items.inventory.GetItemByIndex(0, ItemType::chest);
    ASSERT_TRUE(chest);
    ASSERT_NE(chest, items.inventory.newItems().back()) << "read back, they are copies";
    items.RemoveItem(chest);
    EXPECT_EQ(items.GetNewItemCount(), 1);
    // The chest was the last new item; with it gone by id, the sword is the newest one again.
    EXPECT_EQ(items.GetLastOptainedType(), ItemType::weapon);
}

}  // namespace
}  // namespace emberlore
