/*
 * Checks the hero's character screen: its attribute lines, skill trees, portrait and info cards,
 * and that labels and cards stay within their bounds. Most tests use a fixture that sets
 * preferences, adds a hero component, instantiates the view and steps the engine. They then change
 * the hero, the preferences or a service hook, ask the view to redraw, and read the result from
 * the scene objects. Hero and view are separate, so a changed value shows only after a display
 * call, and layout is measured only after a further step. The last test boots the whole game and
 * follows one path from the side menu to combat.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/json/document.h"
#include "engine/scene/templates.h"
#include "engine/store/paths.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/files/controller.h"
#include "frame/localization/game_texts.h"
#include "frame/preference_keys.h"
#include "frame/views/view_index.h"
#include "frame/widgets/skill_info.h"
#include "hero/char_controller.h"
#include "hero/character.h"
#include "hero/character_manager.h"
#include "hero/hero_hooks.h"
#include "shared/language_settings.h"
#include "support/running_game_test.h"
#include "support/screen_test.h"
#include "world/map_habits.h"

namespace emberlore {
namespace {

using engine::GameObject;
using testing_support::Tap;
using Type = CharacterManager::CharacterAttributeType;

// The character view over a hero of level 10 with three free points, on a bare game controller.
class CharacterViewTest : public testing_support::ScreenTest {
protected:
    // The preferences are written before the hero and the view exist, so anything these read while
    // starting up already describes level 10 with three points. The hero gets a step of its own
    // before the view is instantiated, and the view gets one before a test body touches it.
    CharacterViewTest() {
        LanguageSettings::Select("en");
        prefs::kPlayerLevel.Set(10);
        prefs::kPlayerSkillpoints.Set(3);
        prefs::kCurrentHexagonDifficulty.Set(5);
        hero_ = gameController().AddComponent<CharController>();
        Step();
        view_ = engine::TemplateRegistry::Current().Instantiate(ViewTemplatePath(ViewIndex::character),
                                                                &canvas());
        manager_ = view_->GetComponent<CharacterManager>();
        Step();
    }

    CharController& hero() { return *hero_; }
    CharacterManager& view() { return *manager_; }
    // Throws with the path when nothing is found, so a renamed object fails the test with a
    // readable message instead of a null dereference. The reference is good only while the object
    // lives, which matters for info panels, as they come and go.
    GameObject& Find(std::string_view path) {
        GameObject* object = view_->FindPath(path);
        if (!object) throw std::runtime_error("no " + std::string(path));
        return *object;
    }
    // The object at the path must carry a Text component, because the result of the lookup is
    // dereferenced unchecked.
    std::string Text(std::string_view path) { return Find(path).GetComponent<engine::ui::Text>()->text; }
    // Null while no card is open. Tests call it again after each tap, since the pointer belongs to
    // whichever card is open at that moment.
    GameObject* InfoPanel() { return view().activeInfoPanel.get(); }
    // Puts the points straight into the hero, one number per tree, without going through a plus
    // button, so the free points stay as they were. The order matters: the values are recalculated
    // from the new points first, and only then are both halves of the view redrawn.
    void Spend(std::vector<int> points) {
        hero().skillSpec = SkillSpec(std::move(points));
        hero().UpdateAttributeValues();
        view().DisplaySkilltree();
        view().DisplayAttributeView();
    }
    // Recognises a tinted icon by its green channel falling below 0.5. A new tint colour with more
    // green than that, or a plain icon colour with less, would break this count without any talent
    // logic being wrong.
    int TintedTalents(int tree) {
        int tinted = 0;
        for (const auto& icon : view().trees[static_cast<size_t>(tree)].talentIcons)
            tinted += icon->color.g < 0.5f ? 1 : 0;
        return tinted;
    }
    // Counts the marks by their own active flag, so the result does not depend on whether the
    // skills tab is the one being shown.
    int ShownMarks(int tree) {
        int shown = 0;
        for (const auto& mark : view().trees[static_cast<size_t>(tree)].unlockedMarks)
            shown += mark->activeSelf();
        return shown;
    }
    // Both prefixes start below the view's root object and end in a slash, so a test can append
    // the child path directly.
    static constexpr char kAttributes[] = "Canvas/MainPanel/AttributeTab/Content/";
    static constexpr char kSkills[] = "Canvas/MainPanel/SkillsTab/Content/Trees/";

private:
    CharController* hero_ = nullptr;
    GameObject* view_ = nullptr;
    CharacterManager* manager_ = nullptr;
};

// Stages set by hand, each with values of its own, so that a line that reads the wrong stage shows.
void SetStages(CharController& hero, int finalAttack) {
    // Starts from a blank character and fills in multiples of the stage number, so a shown value
    // gives away its source: a life of 300 can only be stage 3, the attributed one. The tenths in
    // powerGeneration do the same while also testing the single decimal, 12.3 against 12.5.
    const auto stage = [](int n) {
        Character c = Character::Blank();
        c.life = 100 * n;
        c.attack = 10 * n;
        c.powerGeneration = 12.0f + static_cast<float>(n) / 10.0f;
        c.crit = 50 * n;
        c.extraCritChance = 0.01 * n;
        c.armor = 20 * n;
        c.luck = n;
        c.charisma = 2 * n;
        c.strength = 3 * n;
        c.vitality = 4 * n;
        c.protection = 5 * n;
        return c;
    };
    hero.baseCharacter = stage(1);
    hero.equippedCharacter = stage(2);
    hero.attributedCharacter = stage(3);
    hero.merchantPerksCharacter = stage(4);
    hero.skilledCharacter = stage(5);
    // Overrides just the attack of the last stage, which would otherwise be 50. The crit lines
    // divide by this final attack whatever stage they show, so callers choose it: 500 gives round
    // percentages, 0 and -1 test the division.
    hero.skilledCharacter.attack = finalAttack;
}

TEST_F(CharacterViewTest, AttributeStringsReadTheirStageAndTheirPanelsRule) {
    SetStages(hero(), 500);
    // Level 5 is the difficulty the fixture stored in the preferences, so this is the attack the
    // armor lines should be measured against.
    const int enemyAttack = Character::GetEnemyBaseAttack(5);
    // Builds the expected percentage with the character's own formula. The armor rows therefore
    // test which stage, which enemy attack and which format are used, not the formula itself.
    const auto reduction = [&](const Character& c) {
        return engine::Format("{0:0.#}", c.GetDamageReduction(enemyAttack) * 100.0);
    };
    const struct {
        const char* panel;
        Type type;
        // An empty optional means that the view has no such string. That is expected for the extra
        // value of life, which has no derived bonus, and for every type asked of HelmPanel, which
        // is not an attribute panel.
        std::optional<std::string> expected;
    } cases[] = {
        {"LifePanel", Type::Name, "Life"},
        {"LifePanel", Type::FinalValue, "500"},
        {"LifePanel", Type::BaseValue, "100"},
        {"LifePanel", Type::ExtraValue, std::nullopt},
        {"AttackPanel", Type::EquippedValue, "20"},
        {"AttackPanel", Type::FinalValue, "500"},
        {"EnergyPanel", Type::Name, "Power per hit"},
        {"EnergyPanel", Type::AttributedValue, "12.3"},
        {"EnergyPanel", Type::FinalValue, "12.5"},
        {"CritPanel", Type::FinalValue, "250"},
        // (extra chance + rating / final attack) x 100: (0.03 + 150 / 500) x 100
        {"CritPanel", Type::AttributedValue, "150 (33%)"},
        {"CritPanel", Type::ExtraValue, "+55% Crit chance"},
        {"ArmorPanel", Type::Name, "Armor (Max. 80% of damage)"},
        {"ArmorPanel", Type::FinalValue, "100"},
        {"ArmorPanel", Type::MerchantPerksValue, "80 (" + reduction(hero().merchantPerksCharacter) + "%)"},
        {"ArmorPanel", Type::ExtraValue, "+" + reduction(hero().skilledCharacter) + "% Damage reduction"},
        {"LuckPanel", Type::SkilledValue, "5"},
        {"LuckPanel", Type::ExtraValue, "+5% Rare loot"},
        {"CharismaPanel", Type::Name, "Trade relations"},
        {"CharismaPanel", Type::ExtraValue, "+10% Better prices"},
        {"StrengthPanel", Type::ExtraValue, "+15 Attack"},
        {"VitalityPanel", Type::BaseValue, "4"},
        {"VitalityPanel", Type::ExtraValue, "+200 Life"},
        {"ProtectionPanel", Type::MerchantPerksValue, "20"},
        {"ProtectionPanel", Type::ExtraValue, "+25 Armor"},
        {"HelmPanel", Type::Name, std::nullopt},
        {"HelmPanel", Type::FinalValue, std::nullopt},
        {"HelmPanel", Type::ExtraValue, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.panel << " " << static_cast<int>(c.type));
        EXPECT_EQ(view().GetAttributeString(c.panel, c.type), c.expected);
    }
}

// The crit rating counts as a share of the final attack, so an attack of 0 or below must drop that
// share instead of dividing by it. What remains is the extra chance: 0.01 gives 1% at the base
// stage and 0.05 gives 5% at the last one.
TEST_F(CharacterViewTest, WithoutAnAttackOnlyTheExtraCritChanceCounts) {
    for (const int attack : {0, -1}) {
        SetStages(hero(), attack);
        EXPECT_EQ(view().GetAttributeString("CritPanel", Type::BaseValue), "50 (1%)") << attack;
        EXPECT_EQ(view().GetAttributeString("CritPanel", Type::ExtraValue), "+5% Crit chance") << attack;
    }
}

TEST_F(CharacterViewTest, TheArmorLineMeasuresAgainstTheEnemiesOfTheCellFoughtLast) {
    SetStages(hero(), 500);
    // One fixed armor value for all levels, so that the difficulty is the only thing that changes
    // between the lines.
    hero().skilledCharacter.armor = 40;
    std::vector<std::string> lines;
    for (const int level : {1, 20, 60}) {
        // Changed without recalculating or redrawing anything, so the string must read the
        // preference at the time of the call and not a value kept from earlier.
        prefs::kCurrentHexagonDifficulty.Set(level);
        const double expected =
            hero().skilledCharacter.GetDamageReduction(Character::GetEnemyBaseAttack(level));
        lines.push_back(*view().GetAttributeString("ArmorPanel", Type::ExtraValue));
        EXPECT_EQ(lines.back(), engine::Format("+{0:0.#}% Damage reduction", expected * 100.0)) << level;
    }
    // Makes sure the chosen levels really give different texts. If they rounded to the same one, a
    // line that ignored the level could pass the loop above.
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_NE(lines[1], lines[2]);
}

// Zero still gets a plus sign, a negative number keeps just its own minus, and the percent sign
// appears only when asked for. The value 12.25 pins the rounding to one decimal, with the half
// going up to 12.3.
TEST_F(CharacterViewTest, ExtraValuesCarryTheirSignAndUnit) {
    const struct {
        double value;
        bool isPercent;
        const char* expected;
    } cases[] = {
        {5, true, "+5% Rare loot"},      {0, true, "+0% Rare loot"},    {12.25, false, "+12.3 Rare loot"},
        {-2.5, false, "-2.5 Rare loot"}, {-40, true, "-40% Rare loot"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            CharacterManager::DisplayExtraValue(c.value, GameTexts::CharacterManager::RareLoot, c.isPercent),
            c.expected);
}

// --- the trees ---

TEST(CharacterManagerTest, TheTreeBarFillsAlongItsSixTalentsAndBeyondInTaskMode) {
    constexpr float w = 1000.0f;
    // The bar is made up of six icons of 62 units and 7.75 gaps, which for a width of 1000 makes a
    // gap about 81.03. Six gaps lead up to the icons and the other 1.75 lie behind the last one.
    constexpr float gap = (w - 6 * 62.0f) / 7.75f;
    // Each talent takes five points: the first four move the bar a quarter gap each and the fifth
    // carries it across the icon. Seven points are thus one icon and its gap plus two quarters, 62
    // + 1.5 gaps. At 30 the bar jumps to full. The inner bar is then full as well, except in task
    // mode, where it runs from 30 to 50 points, so 40 gives 0.5. Negative points count as none.
    const struct {
        int points;
        bool taskMode;
        float fill, inner;
        int unlocked;
    } cases[] = {
        {0, false, 0, 0, 0},
        {4, false, gap / w, 0, 0},
        {5, false, (62 + gap) / w, 0, 1},
        {7, false, (62 + 1.5f * gap) / w, 0, 1},
        {29, false, (5 * 62 + 6 * gap) / w, 0, 5},
        {30, false, 1, 1, 6},
        {30, true, 1, 0, 6},
        {40, true, 1, 0.5f, 6},
        {50, true, 1, 1, 6},
        {-3, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << (c.taskMode ? " in task mode" : ""));
        const CharacterManager::TreeProgress progress =
            CharacterManager::GetTreeProgress(c.points, w, c.taskMode);
        EXPECT_NEAR(progress.fill, c.fill, 1e-5);
        EXPECT_NEAR(progress.innerFill, c.inner, 1e-5);
        EXPECT_EQ(progress.unlockedTalents, c.unlocked);
    }
}

// Compares the end of the bar with the icons as they are really laid out, so the arithmetic of the
// tree bar and the positions in the template cannot drift apart unnoticed.
TEST_F(CharacterViewTest, SevenPointsReachPastTheFirstTalentButNotTheSecond) {
    Spend({7, 0, 0, 0, 0});
    Step();
    const engine::ui::Image& bar = *view().trees[0].bar;
    const engine::Rect barRect = engine::ui::RectTransform::Of(bar.gameObject()).WorldRect();
    // The fill amount is a fraction of the bar's width, counted from its left edge, so this is the
    // world position where the filled part ends.
    const float end = barRect.x + barRect.width * bar.fillAmount;
    const auto centre = [&](int talent) {
        return engine::ui::RectTransform::Of(
                   view().trees[0].talentIcons[static_cast<size_t>(talent)]->gameObject())
            .WorldRect()
            .center()
            .x;
    };
    EXPECT_GT(end, centre(0));
    EXPECT_LT(end, centre(1));
    EXPECT_EQ(Text(std::string(kSkills) + "Tree0/Points"), "7");
    EXPECT_EQ(TintedTalents(0), 1);
    EXPECT_EQ(ShownMarks(0), 1);
}

TEST_F(CharacterViewTest, TalentsAreTintedUpToTheirCountAndNeverPastTheLast) {
    // Task mode is the one in which a tree runs on past 30 points, as the last one does here.
    prefs::kTasksOn.Set(1);
    Spend({0, 4, 12, 30, 50});
    // One talent for every five points, rounded down: 4 gives 0 and 12 gives 2. Fifty points would
    // give 10, but a tree has six icons, so the count must stop there and not index past them.
    const int expected[] = {0, 0, 2, 6, 6};
    for (int tree = 0; tree < 5; ++tree) {
        EXPECT_EQ(TintedTalents(tree), expected[tree]) << tree;
        EXPECT_EQ(ShownMarks(tree), expected[tree]) << tree;
    }
}

// --- spending points ---

TEST_F(CharacterViewTest, APlusSpendsOneFreePointAndRedrawsWhatItChanged) {
    int events = 0;
    // Declared after the counter and so destroyed before it, which matters because the handler
    // writes to that local variable.
    const engine::Connection counted = CharController::skillpointChangeEvent().Connect([&] { ++events; });
    // Kept from before the tap, to prove that the attribute side is redrawn too although the tap
    // happens on the skills tab.
    const std::string lifeBefore = Text(std::string(kAttributes) + "CombatStats/LifePanel/Value");
    Tap(Find("Canvas/MainPanel/SkillsTab/Button"));
    Tap(Find(std::string(kSkills) + "Tree4/Increment"));
    EXPECT_EQ(hero().GetPoints(4), 1);
    EXPECT_EQ(prefs::kPlayerSkillpoints.Get(), 2);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(Text(std::string(kSkills) + "Tree4/Points"), "1");
    EXPECT_EQ(Text("Canvas/MainPanel/SkillsTab/Button/Skillpoints/Label"), "2");
    // The life tree adds a percent of life.
    EXPECT_NE(Text(std::string(kAttributes) + "CombatStats/LifePanel/Value"), lifeBefore);
    EXPECT_EQ(Text(std::string(kAttributes) + "CombatStats/LifePanel/Value"),
              std::to_string(hero().skilledCharacter.life));
    // Saves are held back until they are flushed, so the file can be read only after this. Loading
    // falls back to an empty SkillSpec, which has no point in the last tree and so could not pass
    // for the saved one.
    Controller::FlushSaves();
    EXPECT_EQ(Controller::LoadJson(CharController::kSkillSpecPath, SkillSpec()).Points(),
              (std::vector<int>{0, 0, 0, 0, 1}));
}

TEST_F(CharacterViewTest, APlusWithoutAFreePointOnAFullTreeOrInTaskModeChangesNothing) {
    // Each row breaks exactly one condition and meets the others, so each of the three checks is
    // shown to stop the spending by itself.
    const struct {
        const char* name;
        int freePoints;
        int tasksOn;
        std::vector<int> points;
    } cases[] = {
        {"no free point", 0, 0, {0, 0, 0, 0, 0}},
        {"a full tree", 3, 0, {30, 0, 0, 0, 0}},
        {"task mode", 3, 1, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prefs::kPlayerSkillpoints.Set(c.freePoints);
        prefs::kTasksOn.Set(c.tasksOn);
        Spend(c.points);
        int events = 0;
        const engine::Connection counted = CharController::skillpointChangeEvent().Connect([&] { ++events; });
        // Called directly and not through a tap: in task mode the button is not interactable, and
        // a tap could stop there without ever testing the method's own check.
        view().IncrementSubtree(0);
        Controller::FlushSaves();
        EXPECT_EQ(hero().skillSpec.Points(), c.points);
        EXPECT_EQ(prefs::kPlayerSkillpoints.Get(), c.freePoints);
        EXPECT_EQ(events, 0);
        // The flush above would have written any pending save, so a missing file shows that none
        // was requested, neither by the refused plus nor by setting the points in Spend.
        EXPECT_FALSE(std::filesystem::exists(DataPath("JSON/Character/skillSpec.json")));
    }
}

TEST_F(CharacterViewTest, TaskModeShowsHabitProgressAndLocksThePlusButtons) {
    prefs::kTasksOn.Set(1);
    prefs::kPlayerProgress.Set(3);
    // Replaces the rule for the needed progress by a simple one: level 10 needs 12, so a progress
    // of 3 reads "3 / 12" and fills a quarter of the bar.
    Habits().neededProgress = [](int level) { return level + 2; };
    view().DisplayAttributeView();
    view().DisplaySkilltree();
    EXPECT_EQ(Text("Canvas/MainPanel/Header/ProgressBar/ProgressLabel"), "3 / 12");
    EXPECT_NEAR(view().progressBar->fillAmount, 0.25f, 1e-6);
    EXPECT_FALSE(Find("Canvas/MainPanel/SkillsTab/Button/Skillpoints").activeSelf());
    for (const auto& button : view().incrementButtons) {
        EXPECT_FALSE(button->interactable);
        EXPECT_FALSE(button->gameObject().FindChild("Label")->activeSelf());
    }
    // A need of zero would make the fill a division by zero. The bar has to be empty in that case,
    // not full or undefined.
    Habits().neededProgress = [](int) { return 0; };
    view().DisplayAttributeView();
    EXPECT_EQ(view().progressBar->fillAmount, 0.0f);

    // Goes back on the same view, so the redraw must also undo task mode: the label returns to
    // experience points and the plus buttons work again.
    prefs::kTasksOn.Set(0);
    prefs::kPlayerExp.Set(100);
    view().DisplayAttributeView();
    view().DisplaySkilltree();
    EXPECT_EQ(Text("Canvas/MainPanel/Header/ProgressBar/ProgressLabel"),
              engine::Format("100 / {0} XP", CharController::NeededExp(10)));
    EXPECT_EQ(Text("Canvas/MainPanel/Header/Level"), "Level 10");
    EXPECT_TRUE(view().incrementButtons[0]->interactable);
}

// --- the portrait ---

TEST_F(CharacterViewTest, ThePortraitWearsTheChestArmourOrTheHerosOwnClothes) {
    // No armour shows the hero's own clothes without complaint, a file extension is ignored, and
    // an unknown name falls back to the same clothes but leaves a warning.
    const struct {
        const char* image;
        const char* sprite;
        int warnings;
    } cases[] = {
        {"", "bettler", 0},
        {"nightwatch", "nightwatch", 0},
        {"darkArmor.png", "darkArmor", 0},
        {"nosuchArmour", "bettler", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image);
        HeroServices().chestImage = [&] { return std::string(c.image); };
        // Drawn twice on purpose: the unknown armour must be reported once, not again on every
        // redraw.
        view().DisplayAttributeView();
        view().DisplayAttributeView();
        ASSERT_TRUE(view().potraitImage->sprite);
        EXPECT_EQ(view().potraitImage->sprite->name, c.sprite);
        EXPECT_EQ(logs_.Count(engine::LogType::Warning, "nosuchArmour"), c.warnings);
    }
    // Replaces the lambda that captured the loop variable by reference, so that nothing can call
    // it once the loop is over.
    HeroServices().chestImage = [] { return std::string(); };
}

// Every chest armour the game can make dresses the portrait in its own picture.
TEST_F(CharacterViewTest, EveryChestTemplateHasItsPortrait) {
    const std::optional<std::string> text = engine::Resources::ReadText("JSON/Items/armor");
    ASSERT_TRUE(text);
    const engine::json::Document document(*text);
    std::set<std::string> images;
    // The file nests its entries two levels deep, lists inside groups. Templates sharing a picture
    // collapse in the set, so each picture is tried once.
    for (const engine::json::Value rarities : document.root()) {
        for (const engine::json::Value list : rarities) {
            for (const engine::json::Value entry : list)
                images.insert(std::string(entry.Find("image")->AsText()));
        }
    }
    // Without this, an empty or differently nested file would leave nothing to loop over and the
    // test would pass without checking a single picture.
    ASSERT_GT(images.size(), 10u);
    for (const std::string& image : images) {
        HeroServices().chestImage = [&] { return image; };
        view().ShowPortrait();
        EXPECT_EQ(view().potraitImage->sprite->name, image);
    }
    // A picture that cannot be found is replaced and reported as a warning, so silence here
    // confirms that no image took the fallback.
    EXPECT_EQ(logs_.Count(engine::LogType::Warning), 0);
    HeroServices().chestImage = [] { return std::string(); };
}

// --- info panels ---

TEST_F(CharacterViewTest, OneInfoPanelAtATime) {
    // The talents lie on the skills tab, which has to be open before one of them can be tapped.
    view().SwitchTab(Find("Canvas/MainPanel/SkillsTab"));
    GameObject& talent = Find(std::string(kSkills) + "Tree0/Talents/Talent4");
    Tap(talent);
    ASSERT_TRUE(InfoPanel());
    EXPECT_EQ(InfoPanel()->GetComponent<SkillInfo>()->nameLable->text, "Charge");
    EXPECT_TRUE(InfoPanel()->GetComponent<SkillInfo>()->openTrainingButton->gameObject().activeSelf());
    EXPECT_EQ(sounds_.Played().size(), 1u);
    Tap(talent);
    EXPECT_FALSE(InfoPanel());
    // The view lets go of the card at once, but the object leaves the scene only with the next
    // step, so the children are counted after it.
    Step();
    EXPECT_EQ(Find("Canvas/InfoPanels").childCount(), 0u);

    Tap(talent);
    // Switching tabs must close the open card as well, otherwise a talent's card would stay above
    // the attributes.
    view().SwitchTab(Find("Canvas/MainPanel/AttributeTab"));
    EXPECT_FALSE(InfoPanel());
    Tap(Find(std::string(kAttributes) + "Attributes/LuckPanel"));
    GameObject* first = InfoPanel();
    ASSERT_TRUE(first);
    Tap(Find(std::string(kAttributes) + "CombatStats/CritPanel"));
    ASSERT_TRUE(InfoPanel());
    // Only the addresses are compared. The first card has been replaced by now and must not be
    // dereferenced any more.
    EXPECT_NE(InfoPanel(), first);
    Step();
    EXPECT_EQ(Find("Canvas/InfoPanels").childCount(), 1u);
}

TEST_F(CharacterViewTest, TheAttributeListBreaksAValueDownByStage) {
    SetStages(hero(), 500);
    // The flag decides whether the list has an Attributes line. Strength is shown without it, so
    // its list goes from 6 for equipment straight to 12 for the merchant perks and leaves out the
    // 9 of the attributed stage.
    view().ShowAttributeInfo(Find(std::string(kAttributes) + "CombatStats/LifePanel"), true);
    EXPECT_EQ(ShownText(*InfoPanel()),
              "Life|Base value: 100\nEquipment: 200\nAttributes: 300\nMerchant perks: 400\nSkills: 500");
    view().ShowAttributeInfo(Find(std::string(kAttributes) + "Attributes/StrengthPanel"), false);
    EXPECT_EQ(ShownText(*InfoPanel()),
              "Strength|Base value: 3\nEquipment: 6\nMerchant perks: 12\nSkills: 15");
}

TEST_F(CharacterViewTest, TheTreeInfoShowsTheTreesBoost) {
    Spend({7, 0, 0, 0, 0});
    view().DisplayTreeInfoText(0);
    ASSERT_TRUE(InfoPanel());
    const SkillInfo& info = *InfoPanel()->GetComponent<SkillInfo>();
    EXPECT_EQ(info.nameLable->text, "Attack");
    // Seven points give 4.2%, which is 0.6% a point. The card of a whole tree has no training
    // button, unlike the card of a talent such as Charge.
    EXPECT_EQ(info.commandLabel->text, "+4.2% Attack");
    EXPECT_FALSE(info.openTrainingButton->gameObject().activeSelf());
}

// Every card is tapped open where its panel, tree or talent lies, on two screens.
TEST_F(CharacterViewTest, EveryInfoCardLiesInsideTheScreen) {
    // Twelve points unlock two talents in each tree, so the cards of both unlocked and locked
    // talents are measured.
    Spend({12, 12, 12, 12, 12});
    for (const engine::Vec2 size : {engine::Vec2{1280, 720}, engine::Vec2{1024, 768}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        engine().input().SetScreenSize(size);
        // Lets the layout follow the new screen size before anything is tapped or measured.
        Step();
        std::vector<GameObject*> targets;
        for (const char* column : {"CombatStats", "Attributes"}) {
            for (const auto& panel : Find(std::string(kAttributes) + column).children())
                targets.push_back(panel.get());
        }
        for (int tree = 0; tree < 5; ++tree) {
            const std::string path = std::string(kSkills) + "Tree" + std::to_string(tree);
            targets.push_back(&Find(path + "/Title"));
            for (const auto& talent : Find(path + "/Talents").children()) targets.push_back(talent.get());
        }
        for (GameObject* target : targets) {
            SCOPED_TRACE(target->name());
            // Tree titles and talents lie on the skills tab, all other targets on the attribute
            // tab. The right tab must be shown before the tap, or the target could not be hit.
            const bool skills = target->name() == "Title" || target->parent()->name() == "Talents";
            view().SwitchTab(Find(skills ? "Canvas/MainPanel/SkillsTab" : "Canvas/MainPanel/AttributeTab"));
            Step();
            Tap(*target);
            ASSERT_TRUE(InfoPanel());
            // The new card needs a step before its rectangle is final. The limits below allow half
            // a unit for rounding.
            Step();
            const engine::Rect card = engine::ui::RectTransform::Of(*InfoPanel()).WorldRect();
            EXPECT_GE(card.x, -0.5f);
            EXPECT_GE(card.y, -0.5f);
            EXPECT_LE(card.xMax(), size.x + 0.5f);
            EXPECT_LE(card.yMax(), size.y + 0.5f);
            // Every target starts with no card open, so the assertion after the tap cannot be met
            // by a card left from the previous one.
            view().HideActiveInfoPanel();
        }
    }
}

// --- the labels in every language ---

TEST_F(CharacterViewTest, EveryLabelFitsItsBoxInEveryLanguage) {
    // A three-digit level and six digits of experience make the header labels long, since a box
    // that fits short numbers proves little.
    prefs::kPlayerLevel.Set(150);
    prefs::kPlayerExp.Set(999999);
    hero().UpdateAttributeValues();
    SetStages(hero(), 99999);
    hero().skilledCharacter.crit = 99999;
    hero().skilledCharacter.armor = 99999;
    hero().skilledCharacter.life = 9999999;
    hero().skilledCharacter.vitality = 99999;
    Spend({30, 30, 30, 30, 30});
    prefs::kPlayerSkillpoints.Set(99);
    for (const SupportedLanguage& language : LanguageSettings::Languages) {
        SCOPED_TRACE(language.Code);
        // Selecting a language comes before the redraw, because the display calls are what write
        // the texts into the labels. The step after them lets the layout settle before each label
        // is measured.
        LanguageSettings::Select(language.Code);
        for (const char* tab : {"Canvas/MainPanel/AttributeTab", "Canvas/MainPanel/SkillsTab"}) {
            view().SwitchTab(Find(tab));
            view().DisplayAttributeView();
            view().DisplaySkilltree();
            Step();
            for (const auto* label : Find("Canvas/MainPanel").GetComponentsInChildren<engine::ui::Text>())
                ExpectFitsItsBox(*label);
        }
    }
    // The selected language is shared state outside the fixture, so it is set back to English.
    LanguageSettings::Select("en");
}

// --- in the running game ---

using CharacterViewRunTest = testing_support::RunningGameTest;

TEST_F(CharacterViewRunTest, AFreePointIsSpentAndATalentLeadsToItsPractice) {
    // Written before the boot, so the game starts with a hero who already has points to spend.
    prefs::kPlayerLevel.Set(10);
    prefs::kPlayerSkillpoints.Set(4);
    std::vector<TutorialCombatPhase> practised;
    Boot();
    // Installed after the boot, so nothing set during start-up can replace it. It records the
    // requested phase, which lets the test tell which talent's practice was started and that it
    // was started once.
    HeroServices().practiseMove = [&](TutorialCombatPhase phase) { practised.push_back(phase); };
    Tap("SideMenu/CharacterButton");
    // Gives up after 600 steps, so a view that never opens ends in the assertion below and not in
    // an endless wait.
    engine().StepUntil([this] { return ShownView() == "Character"; }, 600);
    ASSERT_EQ(ShownView(), "Character");
    Tap("SkillsTab/Button");
    Tap("Tree0/Increment");
    Tap("Tree0/Talents/Talent4");
    Tap("SkillInfo/Training");
    engine().StepUntil([this] { return ShownView() == "Combat"; }, 600);
    EXPECT_EQ(ShownView(), "Combat");
    EXPECT_THAT(practised, testing::ElementsAre(TutorialCombatPhase::charge));
    EXPECT_EQ(prefs::kPlayerSkillpoints.Get(), 3);
    Controller::FlushSaves();
    // Checks the spent point in the saved file too, not just in the preference, which went from 4
    // to 3.
    EXPECT_EQ(Controller::LoadJson(CharController::kSkillSpecPath, SkillSpec()).GetPoints(0), 1);
    EXPECT_EQ(LoggedErrors(), "");
}

}  // namespace
}  // namespace emberlore
