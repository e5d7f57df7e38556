#include "services/online/analytics_manager.h"

namespace emberlore {

void AnalyticsManager::NewGame() {}

void AnalyticsManager::LevelComplete() {}

void AnalyticsManager::LevelUp() {}

void AnalyticsManager::SpendSkillPoint(int) {}

void AnalyticsManager::UnlockDifficulty() {}

void AnalyticsManager::BuyStoreItem(std::string_view) {}

void AnalyticsManager::RatingScreen(std::string_view, int) {}

void AnalyticsManager::ConsentPrompt() {}

void AnalyticsManager::CombatTutorialFinished(int) {}

void AnalyticsManager::ShowNotification(std::string_view) {}

void AnalyticsManager::ClickNotification(std::string_view) {}

}  // namespace emberlore
