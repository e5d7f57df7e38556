/*
 * Builds the hero from level, difficulty, equipment and skill points and checks the resulting
 * values, along with experience, prices, armour and the strength of enemies. Inputs come from the
 * preferences, from the hooks in HeroServices and from the skill spec; UpdateAttributeValues,
 * called directly or through Spend, then rebuilds the character that FullCharacter returns. Inputs
 * therefore have to be in place before the rebuild. Enemy characters are built from an Enemy and
 * also depend on the tutorial progress at that moment.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/game_object.h"
#include "frame/preference_keys.h"
#include "frame/views/side_menu.h"
#include "hero/char_controller.h"
#include "hero/difficulty.h"
#include "hero/enemy_strength.h"
#include "hero/hero_hooks.h"
#include "shared/enemy.h"
#include "support/game_test.h"
#include "world/tutorial/tutorial_progress.h"

namespace emberlore {
namespace {

// A game controller with the hero's progression on it, and no map.
class ProgressionTest : public testing_support::GameTest {
protected:
    // The level is stored before the component exists and one step is run after, so a test begins
    // with a level 1 hero that is ready for use.
    ProgressionTest() {
        prefs::kPlayerLevel.Set(1);
        controller_ = engine::GameObject::Create("GameController")->AddComponent<CharController>();
        Step();
    }

    CharController& hero() { return *controller_; }
    // Replaces all counters, one per tree, without going through AddSkillPoint, so the stored
    // number of free points is not touched and the cap of a tree is not tested.
    void Spend(std::vector<int> points) {
        hero().skillSpec = SkillSpec(std::move(points));
        hero().UpdateAttributeValues();
    }
    // Writes the preference directly instead of saving through Difficulty, so callers that need
    // new hero values rebuild them with UpdateAttributeValues or Spend.
    static void SetDifficulty(int level) {
        prefs::kDifficulty.Set(R"({"Level":)" + std::to_string(level) + "}");
    }

private:
    // Belongs to the game object it was added to and is not deleted here.
    CharController* controller_ = nullptr;
};

TEST_F(ProgressionTest, TheStagesBuildTheHeroFromLevelDifficultyEquipmentAndSkills) {
    // In the second row difficulty 5 gives 5 luck and the equipment 2, together 7. Strength 54
    // plus 10 equipment attack gives 64, and protection 43 plus 5 defence gives 48.
    const struct {
        int level, difficulty;
        bool equipped;
        std::vector<int> points;
        int strength, protection, vitality, luck, attack, armor, life;
        float powerGeneration;
        double extraCritChance;
        float experienceGain;
    } cases[] = {
        {1, 0, false, {0, 0, 0, 0, 0}, 33, 25, 28, 0, 33, 25, 280, 12.5f, 0.0, 1.0f},
        {10, 5, true, {0, 0, 0, 0, 0}, 54, 43, 62, 7, 64, 48, 620, 12.5f, 0.0, 1.0f},
        {60, 0, false, {7, 10, 5, 0, 0}, 130, 170, 318, 0, 135, 170, 3180, 13.75f, 0.03, 1.0f},
        {61, 0, false, {0, 0, 0, 0, 0}, 133, 175, 328, 0, 133, 175, 3280, 12.5f, 0.0, 1.0f},
        // barricade, masterOfPotions and fastLearning
        {62, 5, true, {0, 0, 0, 30, 30}, 160, 203, 383, 7, 220, 283, 5227, 12.5f, 0.05, 1.05f},
        {62, 0, false, {0, 0, 0, 0, 15}, 136, 180, 338, 0, 136, 180, 3887, 12.5f, 0.0, 1.05f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", difficulty " << c.difficulty);
        prefs::kPlayerLevel.Set(c.level);
        SetDifficulty(c.difficulty);
        // The hook stays in place after this round of the loop, so it keeps its own copy of the
        // flag.
        HeroServices().equipment = [equipped = c.equipped] {
            return equipped ? EquipmentSums{.attack = 10,
                                            .defence = 5,
                                            .vitality = 3,
                                            .crit = 4,
                                            .luck = 2,
                                            .protection = 1,
                                            .strength = 7}
                            : EquipmentSums{};
        };
        Spend(c.points);
        const Character& full = hero().FullCharacter();
        // The base character is the stage before equipment: in the second row 54 less the 7 from
        // equipment is 47.
        EXPECT_EQ(hero().baseCharacter.strength, c.strength - (c.equipped ? 7 : 0));
        EXPECT_EQ(full.strength, c.strength);
        EXPECT_EQ(full.protection, c.protection);
        EXPECT_EQ(full.vitality, c.vitality);
        EXPECT_EQ(full.luck, c.luck);
        // Points in the first tree raise attack by 0.6% each: in the third row 7 points give 4.2%,
        // and 130 becomes 135.
        EXPECT_EQ(full.attack, c.attack);
        EXPECT_EQ(full.armor, c.armor);
        // Life is ten per point of vitality, 280 for 28. In the last row the 15 points of the
        // fifth tree add 15%, so 3380 becomes 3887.
        EXPECT_EQ(full.life, c.life);
        EXPECT_EQ(full.crit, c.equipped ? 4 : 0);
        EXPECT_FLOAT_EQ(full.powerGeneration, c.powerGeneration);
        EXPECT_NEAR(full.extraCritChance, c.extraCritChance, 1e-9);
        EXPECT_EQ(full.experienceGain, c.experienceGain);
    }
}

TEST_F(ProgressionTest, ADifficultySaveRebuildsTheHero) {
    const int before = hero().FullCharacter().strength;
    // No rebuild is called here: saving through Difficulty has to trigger it.
    Difficulty::GetDifficulty().SetUnlockLevel(20);
    EXPECT_GT(hero().FullCharacter().strength, before);
    EXPECT_EQ(hero().FullCharacter().luck, 20);
}

TEST_F(ProgressionTest, ExperienceLevelsUpAtTheThresholdAndOverSeveralLevelsAtOnce) {
    int gains = 0;
    const engine::Connection counting = CharController::OnExpGain().Connect([&] { ++gains; });
    // Level 1 needs 543 points. With 542 the hero stays, and one more reaches the threshold
    // exactly and leaves 0.
    hero().GainExp(542);
    EXPECT_EQ(prefs::kPlayerLevel.Get(), 1);
    hero().GainExp(1);
    EXPECT_EQ(prefs::kPlayerLevel.Get(), 2);
    EXPECT_EQ(prefs::kPlayerExp.Get(), 0);
    EXPECT_EQ(prefs::kPlayerSkillpoints.Get(), 3);

    gains = 0;
    prefs::kPlayerLife.Set(0.3f);
    hero().GainExp(692 + 820 + 50);  // through levels 2 and 3
    EXPECT_EQ(prefs::kPlayerLevel.Get(), 4);
    // The 692 complete level 2; what remains pays for level 3, and the rest carries over into
    // level 4.
    EXPECT_EQ(prefs::kPlayerExp.Get(), 50 + 820 - CharController::NeededExp(3));
    EXPECT_EQ(prefs::kPlayerSkillpoints.Get(), 3 + 2 + 2);
    EXPECT_EQ(prefs::kPlayerLife.Get(), 1.0f);
    // Experience is announced once per gain, even when the gain crosses two levels.
    EXPECT_EQ(gains, 1);
}

TEST_F(ProgressionTest, FromLevelOneToElevenTheHeroEarnsTwentyPoints) {
    int all = 0;
    for (int level = 1; level <= 10; ++level) all += CharController::NeededExp(level);
    int rebuilds = 0;
    const engine::Connection badge = SideMenu::SkillpointsChanged().Connect([&] { ++rebuilds; });
    // The sum of the ten thresholds is given at once and must end at level 11 with nothing left
    // over. The skill point signal, unlike the one for experience, fires once for each of the ten
    // level-ups.
    hero().GainExp(all);
    EXPECT_EQ(prefs::kPlayerLevel.Get(), 11);
    EXPECT_EQ(prefs::kPlayerExp.Get(), 0);
    EXPECT_EQ(prefs::kPlayerSkillpoints.Get(), 20);
    EXPECT_EQ(rebuilds, 10);
    EXPECT_EQ(CharController::NeededExp(20), 4243);
}

TEST_F(ProgressionTest, QuestExperienceIsTruncatedInSinglePrecisionAndQueued) {
    Spend({0, 0, 0, 0, 15});  // fastLearning
    hero().GainExpForQuest(100);
    // The talent adds 5%, but 1.05f lies just below 1.05, so 100 becomes 104.99999 and is cut to
    // 104.
    EXPECT_EQ(prefs::kPlayerExp.Get(), 104);
    std::vector<int> shown;
    hero().RemoveExpProgressAndShow([&](int exp) { shown.push_back(exp); });
    EXPECT_EQ(shown, std::vector<int>{104});
    // The first call emptied the queue, so the second has nothing to show and the size stays 1.
    hero().RemoveExpProgressAndShow([&](int exp) { shown.push_back(exp); });
    EXPECT_EQ(shown.size(), 1u);

    // In task mode quest experience is neither added nor queued.
    prefs::kTasksOn.Set(1);
    hero().GainExpForQuest(100);
    EXPECT_EQ(prefs::kPlayerExp.Get(), 104);
    EXPECT_TRUE(hero().receivedExp.empty());
}

TEST_F(ProgressionTest, AnEnemyGivesExperienceByItsRealLevel) {
    prefs::kCurrentHexagonDifficulty.Set(1);
    Enemy enemy;
    enemy.level = -1;  // raised to real level 1
    EXPECT_EQ(hero().GainExpForEnemy(enemy), 19);
    enemy.elite = true;
    EXPECT_EQ(hero().GainExpForEnemy(enemy), 58);
    EXPECT_EQ(prefs::kPlayerExp.Get(), 77);
    EXPECT_TRUE(hero().receivedExp.empty());  // the map shows it on the enemy's cell
}

TEST_F(ProgressionTest, PricesFollowCharisma) {
    EXPECT_EQ(hero().DiscountedBuyPrice(100), 70);
    HeroServices().merchantPerks = [] { return MerchantPerks{.charismaBonus = 10}; };
    hero().UpdateAttributeValues();
    // A charisma bonus of 10 takes a tenth off the buying price, from 70 to 63, and adds a tenth
    // to the selling price, from 100 to 110.
    EXPECT_EQ(hero().DiscountedBuyPrice(100), 63);
    EXPECT_EQ(hero().DiscountedSellPrice(100), 110);
}

TEST_F(ProgressionTest, ArmorTakesAtMostFourFifthsOfAHit) {
    Character character = Character::Blank();
    character.armor = 100;
    EXPECT_FLOAT_EQ(static_cast<float>(character.GetDamageReduction(1000)), 0.03f);
    // A small hit reaches the cap of 0.8. Hits of zero or less get the cap too, so the damage
    // cannot simply serve as a divisor.
    EXPECT_FLOAT_EQ(static_cast<float>(character.GetDamageReduction(10)), 0.8f);
    EXPECT_FLOAT_EQ(static_cast<float>(character.GetDamageReduction(0)), 0.8f);
    EXPECT_FLOAT_EQ(static_cast<float>(character.GetDamageReduction(-5)), 0.8f);
    // Without armour the result is 0 even for a hit of 0, so this case takes precedence over the
    // cap.
    character.armor = 0;
    EXPECT_EQ(character.GetDamageReduction(0), 0.0);
    // Enemies that outgrow the items make armour worth more.
    SetDifficulty(1);
    character.armor = 100;
    // Difficulty 1 raises enemy attack by 30% and the basis by 2.5%; the reduction grows by the
    // ratio of the two.
    EXPECT_NEAR(character.GetDamageReduction(1000), 0.03 * 1.3 / 1.025, 1e-6);
}

TEST_F(ProgressionTest, PointsAreSpentOneAtATimeAndReturnedTogether) {
    prefs::kPlayerSkillpoints.Set(2);
    EXPECT_TRUE(hero().AddSkillPoint(1));
    EXPECT_FALSE(hero().AddSkillPoint(5));
    EXPECT_EQ(prefs::kPlayerSkillpoints.Get(), 2);  // the caller pays
    EXPECT_EQ(hero().GetPoints(1), 1);
    // Saves are deferred, so they must be flushed before the file is read back.
    Controller::FlushSaves();
    EXPECT_EQ(Controller::LoadJson(CharController::kSkillSpecPath, SkillSpec()).GetPoints(1), 1);
    int badges = 0;
    const engine::Connection badge = SideMenu::SkillpointsChanged().Connect([&] { ++badges; });
    hero().ResetSpec();
    // The two unpaid points plus the one returned by the reset.
    EXPECT_EQ(prefs::kPlayerSkillpoints.Get(), 3);
    EXPECT_EQ(hero().GetTotalSpentPoints(), 0);
    EXPECT_EQ(badges, 1);
    Controller::FlushSaves();
    // The fallback holds a 9, so a file that could not be loaded would not pass for one with five
    // zeros.
    EXPECT_EQ(Controller::LoadJson(CharController::kSkillSpecPath, SkillSpec(std::vector<int>{9})).Points(),
              std::vector<int>(5, 0));
}

TEST_F(ProgressionTest, TheSkillListHoldsLearnedMovesThenSkilledTalents) {
    TutorialProgress::SetFinished(TutorialType::combat, false);
    TutorialProgress::SaveTutorialCombatProgress(TutorialCombatPhase::chain, 0);
    // Fifteen points unlock three talents of the first tree. improvedThirdStrike lies between the
    // two moves and adds no entry to the list.
    Spend({15, 0, 0, 0, 0});  // fastAttack and jumpStrike
    EXPECT_EQ(hero().GetSkillList(),
              (std::vector{TutorialCombatPhase::light, TutorialCombatPhase::chain,
                           TutorialCombatPhase::jumpStrike, TutorialCombatPhase::treacherous}));
}

TEST_F(ProgressionTest, EnemiesAreFrailUntilTheHeroHasLearnedToChainAndBlock) {
    prefs::kCurrentHexagonDifficulty.Set(10);
    const Enemy enemy;
    TutorialProgress::SetFinished(TutorialType::combat, true);
    // The tutorial state is read while the character is built, so a new one is made after each
    // change: all learned, then chain without block, then neither.
    const int full = Character(enemy).life;
    TutorialProgress::SetFinished(TutorialType::combat, false);
    TutorialProgress::SaveTutorialCombatProgress(TutorialCombatPhase::chain, 0);
    const int withoutBlock = Character(enemy).life;
    TutorialProgress::SaveTutorialCombatProgress(TutorialCombatPhase::idle, 0);
    const Character frail(enemy);
    EXPECT_EQ(frail.life, EnemyStrength::Of(enemy, 10, {.chainLearned = false}).life);
    EXPECT_LT(frail.life, withoutBlock);
    EXPECT_LT(withoutBlock, full);
    EXPECT_EQ(frail.powerGeneration, 12.5f);
    EXPECT_EQ(frail.experienceGain, 1.0f);
}

TEST_F(ProgressionTest, AnEndlessDifficultyStopsTheValuesAtTheirLimits) {
    // Extreme inputs must end at the largest int. A floating-point value beyond that range has no
    // defined conversion to int in C++, so the limit has to apply before the cast.
    SetDifficulty(std::numeric_limits<int>::max());
    prefs::kPlayerLevel.Set(1000);
    hero().UpdateAttributeValues();
    EXPECT_EQ(hero().FullCharacter().life, std::numeric_limits<int>::max());
    prefs::kCurrentHexagonDifficulty.Set(50);
    EXPECT_EQ(Character(Enemy(CombatSkin::guard)).attack, std::numeric_limits<int>::max());
}

TEST_F(ProgressionTest, ALevelOfOneHundredAndTenIsReportedAsCheating) {
    testing_support::LogCapture log;
    CharController::CheckCheating(109);
    CharController::CheckCheating(110);
    // "Level 1" is also the beginning of "Level 109" and "Level 110", so a count of 1 shows that
    // 109 logged nothing.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Level 1"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Level 110"), 1);
}

}  // namespace
}  // namespace emberlore
