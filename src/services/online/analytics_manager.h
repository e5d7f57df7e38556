#pragma once

#include <string_view>
#include <vector>

namespace emberlore {

// The events sent to the analytics service. No service is connected yet.
class AnalyticsManager {
public:
    static void NewGame();
    static void LevelComplete();
    static void LevelUp();
    static void SpendSkillPoint(int treeIndex);
    static void UnlockDifficulty();
    static void BuyStoreItem(std::string_view itemName);
    static void RatingScreen(std::string_view ratingResult, int ratingScore);
    static void ConsentPrompt();
    // Kept in CombatTutorialStages until a service takes it.
    static void CombatTutorialFinished(int stage);
    static const std::vector<int>& CombatTutorialStages();
    static void ShowNotification(std::string_view notificationName);
    static void ClickNotification(std::string_view notificationName);
};

}  // namespace emberlore
