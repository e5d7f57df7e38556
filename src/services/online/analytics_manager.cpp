#include "services/online/analytics_manager.h"

#include "engine/core/service.h"

namespace emberlore {

void AnalyticsManager::NewGame() {}

void AnalyticsManager::LevelComplete() {}

void AnalyticsManager::LevelUp() {}

void AnalyticsManager::SpendSkillPoint(int) {}

void AnalyticsManager::UnlockDifficulty() {}

void AnalyticsManager::BuyStoreItem(std::string_view) {}

void AnalyticsManager::RatingScreen(std::string_view, int) {}

void AnalyticsManager::ConsentPrompt() {}

namespace {

struct SentEvents {
    std::vector<int> combatTutorialStages;
};

}  // namespace

void AnalyticsManager::CombatTutorialFinished(int stage) {
    engine::Service<SentEvents>().combatTutorialStages.push_back(stage);
}

const std::vector<int>& AnalyticsManager::CombatTutorialStages() {
    return engine::Service<SentEvents>().combatTutorialStages;
}

void AnalyticsManager::ShowNotification(std::string_view) {}

void AnalyticsManager::ClickNotification(std::string_view) {}

}  // namespace emberlore
