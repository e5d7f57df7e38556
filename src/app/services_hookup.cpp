/*
 * Fills the hook tables through which the frame, hero, items, quests, map and tutorials call on
 * one another and on the online services. HookUpServices is the entry point and stores functions
 * for later; the helpers each cover one area. Most hooks look up their controller at the moment of
 * the call, since it belongs to the level scene and may be absent, and then fall back to a neutral
 * result such as 0, false or nothing. Code that uses a hook must therefore run after
 * HookUpServices.
 */
#include "app/services_hookup.h"

#include "frame/frame_services.h"
#include "frame/preference_keys.h"
#include "frame/utility.h"
#include "frame/views/view_index.h"
#include "habits/task_controller.h"
#include "habits/tutorial.h"
#include "hero/char_controller.h"
#include "hero/character_manager.h"
#include "hero/combat/combat_hooks.h"
#include "hero/difficulty.h"
#include "hero/difficulty_views.h"
#include "hero/hero_hooks.h"
#include "hero/tutorial/combat_tutorial_manager.h"
#include "items/bonus_manager.h"
#include "items/item_controller.h"
#include "items/skin_collection.h"
#include "services/online/analytics_manager.h"
#include "services/online/app_rating_manager.h"
#include "services/online/attribution_analytics.h"
#include "services/online/consent_manager.h"
#include "services/online/remote_settings_manager.h"
#include "services/online/taiga_api.h"
#include "services/save/save_migration.h"
#include "services/scores/cloud_services_manager.h"
#include "services/scores/leaderboard_controller.h"
#include "services/scores/player_score.h"
#include "services/settings/settings_menu.h"
#include "services/settings/test_settings.h"
#include "world/hexagon_avatar.h"
#include "world/map_encounters.h"
#include "world/map_habits.h"
#include "world/quests/quest.h"
#include "world/reward_controller.h"
#include "world/reward_items.h"
#include "world/tutorial/tutorial_hooks.h"
#include "world/tutorial/tutorial_intro.h"

namespace emberlore {

namespace {

// Looked up afresh on each call and not cached, because the game controller is replaced with the
// level scene. The hooks below test the result for null.
CharController* Hero() {
    return Utility::GetGameControllerComponent<CharController>();
}

// Same rule as Hero(): use the pointer within the call and do not store it.
ItemController* Items() {
    return Utility::GetGameControllerComponent<ItemController>();
}

void HookUpItems() {
    // Without an item controller the hero counts as having no equipment, so the caller gets
    // default sums.
    HeroServices().equipment = [] {
        const ItemController* items = Items();
        return items ? items->GetEquipmentSums() : EquipmentSums{};
    };
    // -1 means that no level is known because there is no item controller; 0 would look like a
    // real average.
    Encounters().averageItemLevel = [] {
        const ItemController* items = Items();
        return items ? items->inventory.CalculateAverageItemLevel() : -1;
    };
    ItemHooks& itemHooks = ItemServices();
    itemHooks.addItemLevel = [](int score) { LeaderboardController::AddItemLevel(score); };
    itemHooks.boostDurationInMinutes = [] { return RemoteSettingsManager::remoteSettings().BoostDuration(); };
    itemHooks.buyStoreItem = [](const std::string& offer) { AnalyticsManager::BuyStoreItem(offer); };
    // This hook and the next point straight at static functions, so they need no controller lookup
    // here.
    HeroServices().merchantPerks = BonusManager::GetMerchantPerks;
    HeroServices().secondHitChances = BonusManager::SecondHitChanceStock;

    CombatHooks& fight = CombatServices();
    // With no controller the reward is 0, so a fight can still end without money.
    fight.rollMoneyReward = [](int luck, int level) {
        ItemController* items = Items();
        return items ? items->RollMoneyReward(luck, level) : 0;
    };
    // A missing controller counts as a failed roll, whatever the probability.
    fight.roll = [](double probability, int luck) {
        ItemController* items = Items();
        return items && items->Roll(probability, luck);
    };
    fight.rollForItem = [](const Enemy& enemy, int luck) {
        ItemController* items = Items();
        return items ? items->RollForItem(enemy, luck) : 0;
    };
    // The fight, the character view and the dialogs show the hero in his chest armour.
    HeroServices().chestImage = []() -> std::string {
        const ItemController* items = Items();
        // Two things can be missing, the controller and the chest piece; either one leads to the
        // empty string below.
        const ItemPtr chest = items ? items->inventory.GetEquippedItem(ItemType::chest) : nullptr;
        return chest ? chest->image : std::string();
    };
    HeroServices().practiseMove = [](TutorialCombatPhase phase) {
        // The function on the left returns a reference, so this assignment sets the phase that the
        // combat tutorial holds.
        CombatTutorialManager::NextTutorialCombatPhase() = phase;
    };
    // Takes over the function assigned just above, so it has to stay after that assignment.
    QuestServices().chestImage = HeroServices().chestImage;

    RewardItems& rewards = RewardItemServices();
    // No controller gives an empty optional, the same answer type as the roll itself, so callers
    // need a single test.
    rewards.rollForType = [](const std::string& kind) -> std::optional<ItemType> {
        ItemController* items = Items();
        if (!items) return std::nullopt;
        return items->RollForType(std::string_view(kind));
    };
    // Does more than create: the item is also added to the player's items, so each successful call
    // hands one out. It must not be used just to preview a reward.
    rewards.createItem = [](int rarity, int itemLevel, ItemType type) -> std::optional<RewardItemView> {
        ItemController* items = Items();
        if (!items) return std::nullopt;
        const ItemPtr item = items->CreateItem(rarity, itemLevel, type);
        // Tested before AddItem, so a failed creation adds nothing.
        if (!item) return std::nullopt;
        items->AddItem(item);
        // Value and attributes depend on the difficulty, so the view shows the item as it stands
        // under the present one and does not follow a later change.
        const Difficulty& difficulty = Difficulty::GetDifficulty();
        return RewardItemView{.name = item->Name(),
                              .color = item->Color(),
                              .highlightColor = item->HighlightColor(),
                              .image = item->image,
                              .type = item->type,
                              .value = item->GetValue(difficulty),
                              .attributes = item->GetAttributes(difficulty)};
    };
}

void HookUpHero() {
    MapEncounters& map = Encounters();
    // Gives the caller the experience gained, or 0 while there is no hero.
    map.gainExpForEnemy = [](const Enemy& enemy) {
        CharController* hero = Hero();
        return hero ? hero->GainExpForEnemy(enemy) : 0;
    };
    map.addDifficultyProgress = [] { Difficulty::GetDifficulty().AddProgress(); };
    map.resetDifficultyProgress = [] { Difficulty::GetDifficulty().ResetProgress(); };
    TutorialHooks& tutorials = TutorialServices();
    // The result tells the caller whether there was an unlock to show. It is true as soon as
    // ShowUnlock() agrees, whatever TryInitialize() then does.
    tutorials.announceUnlockedDifficulty = [] {
        if (!Difficulty::GetDifficulty().ShowUnlock()) return false;
        UnlockDifficultyPanel::TryInitialize();
        return true;
    };
    tutorials.combatTutorialFinished = AnalyticsManager::CombatTutorialFinished;
    tutorials.trackFirstCombat = AttributionAnalytics::TrackFirstCombat;

    HeroHooks& hero = HeroServices();
    hero.spentSkillPoint = AnalyticsManager::SpendSkillPoint;
    // One event feeds two services: analytics is told that a level was gained, the leaderboard
    // which level it is.
    hero.leveledUp = [](int newLevel) {
        AnalyticsManager::LevelUp();
        LeaderboardController::AddPlayerLevel(newLevel);
    };
    hero.reportCheating = [](const std::string& text) { TaigaAPI::ReportCheating(text); };
    // The leaderboard receives the unlocked level itself, analytics only the fact.
    hero.unlockedDifficulty = [](int unlockedLevel) {
        LeaderboardController::AddDifficultyLevel(unlockedLevel);
        AnalyticsManager::UnlockDifficulty();
    };
    // Sets a flag through the returned reference and opens nothing by itself.
    hero.showDifficultyOnOpen = [] { SettingsMenu::ShowDifficultyOnOpen() = true; };
    hero.showLevelUpReward = [](engine::GameObject* canvas, int newLevel) {
        // The panel may not open, in which case no level-up reward is started from here.
        if (RewardController* panel = RewardController::OpenRewardPanel(canvas, true))
            panel->RewardLevelUp(newLevel, "Level");
    };
    // Without a hero the quest's experience is dropped; it is not kept for later.
    QuestServices().gainExpForQuest = [](int exp) {
        if (CharController* character = Hero()) character->GainExpForQuest(exp);
    };
}

void HookUpSkins() {
    HeroHooks& hero = HeroServices();
    // The equipped skin is asked for at each call, so a change of skin counts from the next call
    // on.
    hero.applySkinBonus = [](Character& character) {
        SkinCollection::Instance().GetEquipped().ApplyBonus(character);
    };
    hero.hasFreeSkin = SkinCollection::HasFreeSkin;
    // The result is dropped on purpose: the hook only has to reach the collection once, not to
    // read from it.
    hero.loadSkins = [] { SkinCollection::Instance(); };
    hero.addFreeSkinCredits = [](int minimum) { SkinCollection::Instance().AddFreeCredits(minimum); };
    HeroLookServices().equippedSkin = [] { return SkinCollection::Instance().GetEquipped().Skin; };
}

// The same lookup as Hero() and Items(), for the habits' controller.
TaskController* Tasks() {
    return Utility::GetGameControllerComponent<TaskController>();
}

void HookUpHabits() {
    MapHabits& map = Habits();
    map.setUpDifficultyList = [] {
        if (TaskController* tasks = Tasks()) tasks->SetUpDifficultyList();
    };
    // A null habit is a valid answer that the map has to handle. The random source comes from the
    // caller and is passed by reference, so a draw can advance the caller's sequence.
    map.getRandomTask = [](engine::Random& pseudoRandom) -> MapHabitPtr {
        TaskController* tasks = Tasks();
        return tasks ? tasks->GetRandomTask(pseudoRandom) : nullptr;
    };
    map.saveTasks = [] {
        if (TaskController* tasks = Tasks()) tasks->SaveTasks();
    };
    map.neededProgress = TaskController::NeededProgress;
    // The tutorial is tried only while no intro is open, which keeps the two from appearing
    // together after a map refresh.
    map.mapRefreshed = [] {
        if (!TutorialIntro::openedInstance()) Tutorial::TryOpen();
    };
}

// The character view while it exists; the narrator's lesson may outlive it.
CharacterManager* CharacterView() {
    // Found by its path at each call, so a closed view simply gives null and the tutorial hooks
    // below do nothing.
    engine::GameObject* view = Utility::FindRecursive(ViewTemplatePath(ViewIndex::character));
    return view ? view->GetComponent<CharacterManager>() : nullptr;
}

void HookUpTutorials() {
    TutorialHooks& tutorials = TutorialServices();
    tutorials.hasUnequippedItem = [] {
        const ItemController* items = Items();
        return items && items->HasItems();
    };
    // Level 0 means that no further difficulty is unlocked, so the first unlock, level 1, already
    // gives true.
    tutorials.difficultyUnlocked = [] { return Difficulty::GetDifficulty().UnlockedLevel() > 0; };
    tutorials.openUnlockDifficulty = UnlockDifficultyPanel::Initialize;
    tutorials.minRatingLevel = [] { return RemoteSettingsManager::remoteSettings().MinRatingLevel(); };
    // Each step depends on the one before: view, then its "Canvas/MainPanel", then the child with
    // the given name. A tab can only be found when the view exists, so the call on view needs no
    // further test. An unknown name changes nothing.
    tutorials.switchCharacterTab = [](std::string_view name) {
        CharacterManager* view = CharacterView();
        engine::GameObject* tabs =
            view ? Utility::FindRecursive(&view->gameObject(), "Canvas/MainPanel") : nullptr;
        if (engine::GameObject* tab = tabs ? tabs->FindChild(name) : nullptr) view->SwitchTab(*tab);
    };
    tutorials.displayTreeInfoText = [](int index) {
        if (CharacterManager* view = CharacterView()) view->DisplayTreeInfoText(index);
    };
    tutorials.displayTalentInfo = [](int index) {
        if (CharacterManager* view = CharacterView()) view->DisplayTalentInfoText(index);
    };
    // The narrator may still call this after the character view has closed; then there is no panel
    // to hide.
    tutorials.hideActiveInfoPanel = [] {
        if (CharacterManager* view = CharacterView()) view->HideActiveInfoPanel();
    };
}

}  // namespace

void HookUpServices() {
    // Hands over a function rather than the record itself, so PlayerScore::Instance() is first
    // reached when the record is asked for and not during hook-up.
    HitStreakRecord::Install([]() -> HitStreakRecord& { return PlayerScore::Instance(); });
    FrameServices& frame = Services();
    // Nothing starts during hook-up; both setups wait until the frame calls this hook.
    frame.startServices = [] {
        CloudServicesManager::Setup();
        RemoteSettingsManager::Setup();
    };
    frame.applyTestSettings = TestSettings::ApplyTestSettings;
    // Analytics hears of the new game at once, while the leaderboard entry goes through
    // ExecuteWhenLoggedIn because it needs a login.
    frame.newGame = [] {
        AnalyticsManager::NewGame();
        CloudServicesManager::ExecuteWhenLoggedIn(
            [] { LeaderboardController::AddPlayerLevel(prefs::first_run::kPlayerLevel); });
    };
    frame.levelComplete = [] {
        AnalyticsManager::LevelComplete();
        AttributionAnalytics::TrackLevelComplete();
    };
    frame.waitForConsentRegion = ConsentManager::WaitForRegion;
    frame.checkConsent = ConsentManager::CheckConsent;
    frame.ensureSaveUpToDate = SaveMigration::EnsureUpToDate;
    Encounters().tryShowRating = [](bool forceShow) { AppRatingManager::TryShowRating(forceShow); };
    // The helpers share tables such as HeroServices() and TutorialServices() but set different
    // fields, so none overwrites another's. Keep it so when adding a hook, or the later call wins.
    HookUpHero();
    HookUpItems();
    HookUpSkins();
    HookUpHabits();
    HookUpTutorials();
}

}  // namespace emberlore
