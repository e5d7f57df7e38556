/*
 * Boots a small map, opens reward panels on the menu canvas and checks which one shows, what is
 * stored and what is drawn. Item creation is replaced in the fixture, so a test picks the result
 * through a stored template and can read back the arguments that reached the factory. A test opens
 * a panel, fills it with an operation and closes it again; stepping the engine lets the queue move
 * on, sounds play and views change. Stored gains and filled labels are checked without a step,
 * because an operation must have finished both when it returns.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "art/drawing.h"
#include "art/reward_pictures.h"
#include "engine/paint/picture_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/constants.h"
#include "frame/localization/game_texts.h"
#include "frame/preference_keys.h"
#include "frame/views/reference_scene.h"
#include "engine/text/format.h"
#include "support/named_case.h"
#include "support/sound_capture.h"
#include "world/map_fixture.h"
#include "world/quest_controller.h"
#include "world/quest_fixture.h"
#include "world/quests/activity.h"
#include "world/reward_controller.h"
#include "world/reward_items.h"

namespace emberlore {
namespace {

using testing_support::SoundCapture;

// The image name carries a .png ending on purpose: the weapon test registers the picture as
// Images/Weapons/Sword_3, so the panel has to drop the ending before it looks the picture up. With
// two attributes and the value, the sword fills all three lines of the item display.
const RewardItemView kSword{.name = "Old sword",
                            .color = engine::Color::Bytes(30, 144, 255),
                            .highlightColor = engine::Color::Bytes(200, 230, 255),
                            .image = "Sword_3.png",
                            .type = ItemType::weapon,
                            .value = 42,
                            .attributes = {{ItemAttribute::strength, 5}, {ItemAttribute::crit, 2}}};
// The counterpart to the sword: an image name without an ending, and a single attribute, so that
// the third line has nothing to show.
const RewardItemView kHelm{.name = "Helm",
                           .color = engine::Color::White(),
                           .highlightColor = engine::Color::White(),
                           .image = "Helm_1",
                           .type = ItemType::helm,
                           .value = 12,
                           .attributes = {{ItemAttribute::luck, 3}}};

// Shared by the queue, operation and item tests. The base class supplies the map and menu; this
// one adds control over the items that rewards hand out.
class RewardPanelTest : public testing_support::MapTest {
protected:
    void SetUp() override {
        BootOn({"@.", " .."});
        // Stands in for the real item creation, so no random roll decides what a test sees. The
        // requested type overwrites the template's own, which lets the default sword answer a
        // request for a chest piece.
        RewardItemServices().createItem = [this](int rarity, int itemLevel, ItemType type) -> std::optional<RewardItemView> {
            // Noted before the check for a template, so a request that yields no item is recorded
            // as well.
            made.push_back({rarity, itemLevel, static_cast<int>(type)});
            if (!nextItem) return std::nullopt;
            // Works on a copy, so the template stays as it was and can serve several requests in
            // one test.
            RewardItemView item = *nextItem;
            item.type = type;
            return item;
        };
    }

    engine::GameObject* Canvas() { return ReferenceScene::Instance()->menuCanvas.get(); }
    // With changeScene true, closing the last panel leads back to the map or to a due quest step.
    // False marks a panel that stays off the map, and such a panel also overtakes the waiting
    // ones.
    RewardController& Open(bool changeScene = true) { return *RewardController::OpenRewardPanel(Canvas(), changeScene); }
    // Asks for the state in the hierarchy, so a part counts as hidden when it or a parent is
    // switched off. Checks that use activeSelf look at the object's own switch alone.
    static bool Shown(const RewardController& panel) { return panel.gameObject().activeInHierarchy(); }
    static bool Shown(const engine::Component* part) { return part->gameObject().activeInHierarchy(); }

    // An empty value makes the factory fail, as the test for the bare template needs.
    std::optional<RewardItemView> nextItem = kSword;
    std::vector<std::array<int, 3>> made;  // rarity, level, type
};

// --- the queue ---

TEST_F(RewardPanelTest, RewardsOfOneFrameShowInTurnEachWithItsSoundAndTheMapReturnsAfterTheLast) {
    // Starting from another view makes the return to the map observable; from the map itself the
    // final check would prove nothing.
    OpenView(ViewIndex::character);
    SoundCapture sounds;
    // The three panels are opened and filled with no step between them, so they compete within one
    // frame and the order of opening has to decide.
    RewardController& potion = Open();
    potion.RewardPotion("A potion");
    RewardController& item = Open();
    item.RewardItem(2, 5, ItemType::weapon);
    RewardController& levelUp = Open();
    levelUp.RewardLevelUp(7, "Level");
    Step();

    EXPECT_TRUE(Shown(potion));
    EXPECT_FALSE(Shown(item));
    EXPECT_FALSE(Shown(levelUp));
    // Just one sound so far: a waiting panel must keep its sound until its own turn, although its
    // operation has already run.
    EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Sounds/Reward/Potion"});

    potion.CloseRewardScreen();
    Step();
    EXPECT_TRUE(Shown(item));
    EXPECT_FALSE(Shown(levelUp));
    item.CloseRewardScreen();
    Step();
    EXPECT_TRUE(Shown(levelUp));
    // The last panel is still up here, so the view must not have changed yet. Closing the earlier
    // two may not bring the map back.
    EXPECT_EQ(menu().GetOpenScene(), ViewIndex::character);
    levelUp.CloseRewardScreen();
    Step();
    EXPECT_EQ(sounds.Played(),
              (std::vector<std::string>{"Sounds/Reward/Potion", "Sounds/Reward/Item", "Sounds/Reward/LevelUp"}));
    EXPECT_EQ(menu().GetOpenScene(), ViewIndex::level);
}

TEST_F(RewardPanelTest, APanelThatStaysOffTheMapGoesBeforeThoseThatWait) {
    RewardController& shown = Open();
    shown.RewardPotion("first");
    RewardController& waiting = Open();
    waiting.RewardPotion("second");
    // Opened last but shown second: the order becomes first, urgent, second. The panel already on
    // screen is not pushed aside; only the waiting ones are overtaken.
    RewardController& urgent = Open(false);
    urgent.LoseMoney({});
    Step();

    shown.CloseRewardScreen();
    Step();
    EXPECT_TRUE(Shown(urgent));
    EXPECT_FALSE(Shown(waiting));
    urgent.CloseRewardScreen();
    Step();
    EXPECT_TRUE(Shown(waiting));
}

TEST_F(RewardPanelTest, TheLastPanelClosedOpensADueQuestStepOnceInsteadOfTheMap) {
    OpenView(ViewIndex::character);
    // A decision as the first step of the quest is what makes a quest step due when the panel
    // closes.
    QuestController::Get()->questList.push_back(
        testing_support::QuestFrom(R"({"id":1,"process":[{"type":"decision"}]})"));
    // Listening starts after the character view was opened, so the list holds just the views that
    // the closing brings up.
    std::vector<ViewIndex> opened;
    const auto listening = Menu::ChangeSceneEvent().Connect([&](Menu&, ViewIndex view) { opened.push_back(view); });
    RewardController& panel = Open();
    panel.RewardPotion("A potion");
    Step();
    panel.CloseRewardScreen();
    // The repeated close comes before any step, like two quick taps, and must not open the
    // decision a second time.
    panel.CloseRewardScreen();
    // More than one step, so that a late second opening, or a late return to the map, would still
    // land in the list.
    Step(3);

    // Comparing the whole list checks two things: the decision came once, and the level view was
    // not opened before or after it.
    EXPECT_EQ(opened, std::vector{ViewIndex::decision});
}

TEST_F(RewardPanelTest, ASecondCloseOfTheShownPanelDoesNotSkipTheNextOne) {
    RewardController& first = Open();
    first.RewardPotion("first");
    RewardController& second = Open();
    second.RewardPotion("second");
    RewardController& third = Open();
    third.RewardPotion("third");
    Step();
    first.CloseRewardScreen();
    // If this close counted for the queue and not for the panel, it would use up the turn of the
    // second panel and the third would show after the step.
    first.CloseRewardScreen();
    Step();

    EXPECT_TRUE(Shown(second));
    EXPECT_FALSE(Shown(third));
}

// --- the operations ---

struct OperationCase {
    // Names the case in the test name and in failure messages.
    const char* name;
    int gold = 0;
    // Half a life unless a case says otherwise; the life case starts below zero.
    float life = 0.5f;
    int points = 0;
    // With 1 here the hint about skill points stays hidden even when points are left, as the case
    // with three points in task mode shows.
    int tasksOn = 0;
    std::function<void(RewardController&)> operation;
    // Runs right after the operation, on a panel that has not been stepped.
    std::function<void(const RewardController&)> check;
    // Compared in each case, so a case that leaves gold alone also proves that its operation does
    // not touch it: 0 before, 0 after.
    int goldAfter = 0;

    // GoogleTest prints parameters with this operator; without it a failure would show the raw
    // bytes of the struct.
    friend std::ostream& operator<<(std::ostream& out, const OperationCase& test) { return out << test.name; }
};

class RewardOperationTest : public RewardPanelTest, public testing::WithParamInterface<OperationCase> {};

TEST_P(RewardOperationTest, StoresItsGainAtOnceAndShowsIt) {
    const OperationCase& test = GetParam();
    // All four preferences are written for each case, also those it does not care about, so that
    // the result rests on the case's own values.
    prefs::kPlayerGold.Set(test.gold);
    prefs::kPlayerLife.Set(test.life);
    prefs::kPlayerSkillpoints.Set(test.points);
    prefs::kTasksOn.Set(test.tasksOn);
    RewardController& panel = Open();
    test.operation(panel);

    // No step lies between the operation and this check. A gain stored only when the panel shows
    // or closes would fail here.
    EXPECT_EQ(prefs::kPlayerGold.Get(), test.goldAfter);
    test.check(panel);
}

// A loss is shown as a plain amount without a minus sign, so the red of title and label is what
// tells it from a gain.
void ExpectLoss(const RewardController& panel, const std::string& amount) {
    EXPECT_EQ(panel.moneyLabel->text, amount);
    EXPECT_EQ(panel.moneyLabel->color, RewardController::RED_COLOR);
    EXPECT_EQ(panel.title->color, RewardController::RED_COLOR);
    EXPECT_TRUE(panel.moneyPanel->activeSelf());
}

// An empty hint means that the hint object must be switched off. The level is fixed at 7 because
// each case that uses this helper passes 7.
void ExpectHint(const RewardController& panel, const std::optional<std::string>& hint) {
    EXPECT_EQ(panel.levelLabel->text, "7");
    EXPECT_EQ(panel.skillPointHint->gameObject().activeSelf(), hint.has_value());
    // The text of a hidden hint is left unchecked, since it does not matter what a switched-off
    // label holds.
    if (hint) {
        EXPECT_EQ(panel.skillPointHint->text, *hint);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Operations, RewardOperationTest,
    testing::Values(
        OperationCase{.name = "LoseMoneyAtNoGold",
                      .gold = 0,
                      .operation = [](RewardController& panel) { panel.LoseMoney({}); },
                      .check = [](const RewardController& panel) { ExpectLoss(panel, "0"); },
                      .goldAfter = 0},
        OperationCase{.name = "LoseMoneyAt100",
                      .gold = 100,
                      .operation = [](RewardController& panel) { panel.LoseMoney({}); },
                      .check =
                          [](const RewardController& panel) {
                              // The loss is seven in a hundred: 100 gold loses 7 and keeps 93.
                              // With no gold the panel still opens and shows 0, and the stored
                              // gold does not go below zero.
                              ExpectLoss(panel, "7");
                              EXPECT_EQ(panel.title->text, GameTexts::RewardController::YouLoseMoney.Value());
                          },
                      .goldAfter = 93},
        OperationCase{.name = "LoseMoneyAt200WithAText",
                      .gold = 200,
                      .operation = [](RewardController& panel) { panel.LoseMoney("Caught!"); },
                      .check =
                          [](const RewardController& panel) {
                              // 200 gold loses 14 and keeps 186. A text passed in does not replace
                              // the standard title but stands on a line above it.
                              ExpectLoss(panel, "14");
                              EXPECT_EQ(panel.title->text,
                                        "Caught!\n" + GameTexts::RewardController::YouLoseMoney.Value());
                          },
                      .goldAfter = 186},
        OperationCase{.name = "RewardLife",
                      .life = -1.0f,
                      .operation = [](RewardController& panel) { panel.RewardLife(0.25f); },
                      .check =
                          [](const RewardController& panel) {
                              // Life starts at -1 and ends at 0.25, not at -0.75: a negative life
                              // counts as zero before the gain is added. Exact comparison works
                              // because 0.25 has an exact float value.
                              EXPECT_EQ(prefs::kPlayerLife.Get(), 0.25f);
                              EXPECT_EQ(panel.potionLabel->text, "+25%");
                              EXPECT_TRUE(panel.potionPanel->activeSelf());
                          }},
        OperationCase{.name = "RewardMoneyInPlace",
                      .gold = 10,
                      .operation = [](RewardController& panel) { panel.RewardMoney(50, "Gold", false); },
                      .check =
                          [](const RewardController& panel) {
                              EXPECT_EQ(panel.moneyLabel->text, "50");
                              // Without transposing, the first child of the panel must lie away
                              // from the origin. The next case passes true and expects the same
                              // child exactly at the origin, so the two together pin down the
                              // flag.
                              EXPECT_NE(engine::ui::RectTransform::Of(*panel.gameObject().children().front())
                                            .anchoredPosition,
                                        engine::Vec2{});
                          },
                      .goldAfter = 60},
        OperationCase{.name = "RewardMoneyTransposed",
                      .gold = 10,
                      .operation = [](RewardController& panel) { panel.RewardMoney(50, "Gold", true); },
                      .check =
                          [](const RewardController& panel) {
                              EXPECT_EQ(engine::ui::RectTransform::Of(*panel.gameObject().children().front())
                                            .anchoredPosition,
                                        engine::Vec2{});
                          },
                      .goldAfter = 60},
        OperationCase{.name = "LevelUpWithoutPoints",
                      .operation = [](RewardController& panel) { panel.RewardLevelUp(7, "Level"); },
                      .check = [](const RewardController& panel) { ExpectHint(panel, std::nullopt); }},
        OperationCase{.name = "LevelUpWithOnePoint",
                      .points = 1,
                      .operation = [](RewardController& panel) { panel.RewardLevelUp(7, ""); },
                      .check =
                          [](const RewardController& panel) {
                              // One point takes the singular text and several take the plural one,
                              // each with the number filled in.
                              ExpectHint(panel, engine::Format(
                                                    GameTexts::RewardController::DistributeSkillPoint.Value(), 1));
                              // An empty category hides its label instead of leaving a blank one.
                              EXPECT_FALSE(panel.categoryLabel->gameObject().activeSelf());
                          }},
        OperationCase{.name = "LevelUpWithThreePoints",
                      .points = 3,
                      .operation = [](RewardController& panel) { panel.RewardLevelUp(7, "Level"); },
                      .check =
                          [](const RewardController& panel) {
                              ExpectHint(panel, engine::Format(
                                                    GameTexts::RewardController::DistributeSkillPoints.Value(), 3));
                              EXPECT_EQ(panel.categoryLabel->text, "Level");
                          }},
        OperationCase{.name = "LevelUpInTaskMode",
                      .points = 3,
                      .tasksOn = 1,
                      .operation = [](RewardController& panel) { panel.RewardLevelUp(7, "Level"); },
                      .check = [](const RewardController& panel) { ExpectHint(panel, std::nullopt); }},
        OperationCase{.name = "QuestGold",
                      .gold = 5,
                      .operation =
                          [](RewardController& panel) {
                              // The activity carries the kind and the base amount of 100; the
                              // second argument, 10, scales it. The expected gold is worked out
                              // with the same scaling function, so this case checks that the panel
                              // uses it, not the formula itself.
                              panel.RewardLoot(RewardActivity("", "money", 100), 10);
                          },
                      .check =
                          [](const RewardController& panel) {
                              EXPECT_EQ(panel.title->text, GameTexts::RewardController::YouGotGold.Value());
                          },
                      .goldAfter = 5 + Constants::GetScaledGoldRounded(100, 10)}),
    testing_support::CaseName);

// --- the item display ---

TEST_F(RewardPanelTest, AWeaponShowsItsAttackAndBothAttributesAndItsPictureFromTheWeapons) {
    // The drawing paints nothing, because the test compares which picture is used and not how it
    // looks.
    engine::Pictures().Register("Images/Weapons/Sword_3", art::Framed({-8, -8, 16, 16}, [](engine::Painter&) {}));
    RewardController& panel = Open();
    const auto item = panel.RewardItem(2, 5, ItemType::weapon);

    ASSERT_TRUE(item);
    EXPECT_EQ(panel.title->text, "Old sword");
    EXPECT_EQ(panel.title->color, kSword.color);
    EXPECT_EQ(panel.circleBackground->color, kSword.highlightColor);
    // The icon follows the item's type: entry 0 for a weapon here, entry 2 for the helm below.
    EXPECT_EQ(panel.itemIcon->sprite, panel.itemIcons[0]);
    // The first line belongs to the item's value, 42, with an icon that depends on the type. The
    // attributes follow in their given order from the second line on.
    EXPECT_EQ(panel.attributeIcon[0]->sprite, panel.weaponIcon);
    EXPECT_EQ(panel.attributeLabel[0]->text, "42");
    // Attribute icons are picked by the kind of attribute and not by the line: strength takes
    // entry 1, crit entry 4 and, in the helm test, luck entry 3.
    EXPECT_EQ(panel.attributeIcon[1]->sprite, panel.attributeIcons[1]);
    EXPECT_EQ(panel.attributeLabel[1]->text, "5");
    EXPECT_EQ(panel.attributeIcon[2]->sprite, panel.attributeIcons[4]);
    EXPECT_EQ(panel.itemImage->sprite, engine::Pictures().Get("Images/Weapons/Sword_3"));
    EXPECT_TRUE(panel.itemPanel->activeSelf());
}

TEST_F(RewardPanelTest, AHelmWithOneAttributeHidesTheThirdLineAndLooksForItsPictureAmongTheEnemies) {
    // Registered under the enemies' folder, not the weapons' one: the type decides where the panel
    // looks.
    engine::Pictures().Register("Images/Enemies/Helm_1", art::Framed({-8, -8, 16, 16}, [](engine::Painter&) {}));
    nextItem = kHelm;
    RewardController& panel = Open();
    panel.RewardItem(1, 3, ItemType::helm);

    EXPECT_EQ(panel.attributeIcon[0]->sprite, panel.armorIcon);
    EXPECT_EQ(panel.attributeLabel[0]->text, "12");
    EXPECT_TRUE(Shown(panel.attributeIcon[1]));
    EXPECT_EQ(panel.attributeIcon[1]->sprite, panel.attributeIcons[3]);
    // The icon's parent is switched off, so the whole line goes and not just the icon.
    EXPECT_FALSE(panel.attributeIcon[2]->gameObject().parent()->activeSelf());
    EXPECT_EQ(panel.itemIcon->sprite, panel.itemIcons[2]);
    EXPECT_EQ(panel.itemImage->sprite, engine::Pictures().Get("Images/Enemies/Helm_1"));
}

TEST_F(RewardPanelTest, QuestArmourRollsItsTypeAndABadRarityIsReadAsOne) {
    std::vector<std::string> kinds;
    // Turns the kind named by the quest into a type and notes each call, so the test can see that
    // the kind arrives unchanged.
    RewardItemServices().rollForType = [&kinds](const std::string& kind) -> std::optional<ItemType> {
        kinds.push_back(kind);
        return ItemType::chest;
    };
    // The first rarity is valid; the others are out of range, not whole, not a number, or empty.
    // 2.5 has to become 1 and not 2, so cutting off the fraction is not enough.
    for (const char* rarity : {"3", "0", "5", "2.5", "x", ""}) {
        RewardController& panel = Open();
        panel.RewardLoot(RewardActivity(rarity, "armor", 0), 12);
    }

    EXPECT_EQ(kinds, std::vector<std::string>(6, "armor"));
    // Stops the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(made.size(), 6u);
    EXPECT_EQ(made[0], (std::array{3, 12, static_cast<int>(ItemType::chest)}));
    // Starts at 1 to pass over the valid entry. The index is printed so that a failure tells which
    // rarity was misread.
    for (size_t bad = 1; bad < made.size(); ++bad) EXPECT_EQ(made[bad][0], 1) << bad;
    // A bad rarity is replaced quietly, without an error in the log.
    EXPECT_EQ(LoggedErrors(), "");
}

TEST_F(RewardPanelTest, WhenNoItemCanBeMadeThePanelShowsTheBareTemplateAndItsSound) {
    nextItem.reset();
    RewardItemServices().rollForType = [](const std::string&) -> std::optional<ItemType> { return std::nullopt; };
    SoundCapture sounds;
    RewardController& panel = Open();
    // Two ways to fail, one after the other on the same panel: here the kind yields no type, and
    // in the next call the type is known but the factory returns nothing.
    EXPECT_FALSE(panel.RewardItem(2, 5, "item")) << "no type";
    EXPECT_FALSE(panel.RewardItem(2, 5, ItemType::shoes)) << "no item";
    Step();

    // No content panel may be left on from the template, or an empty frame of another reward would
    // show.
    for (const engine::GameObject* content :
         {panel.itemPanel, panel.moneyPanel, panel.levelPanel, panel.potionPanel, panel.fameChestPanel})
        EXPECT_FALSE(content->activeSelf()) << content->name();
    EXPECT_FALSE(Shown(panel.title));
    // The item sound plays although no item came, and once only, although two operations ran on
    // this panel.
    EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Sounds/Reward/Item"});
}

}  // namespace
}  // namespace emberlore
