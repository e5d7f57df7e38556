#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/platform/online_services.h"

namespace emberlore {

// The events sent to the analytics service, each with the common values, and only with the player's consent:
// until the decision is known and the service has started they wait in memory, at most MaxPendingEvents.
// Nothing is sent while the save looks modified.
class AnalyticsManager {
public:
    static constexpr size_t MaxPendingEvents = 50;
    static constexpr int kMaxHonestGold = 200000;
    static constexpr int kMaxHonestWeaponTraining = 500;

    static void SetTrackingAllowed(bool allowed);
    // The online services have started.
    static void OnServicesInitialized();
    static bool IsAnalyticsEnabled();
    static bool IsPlayerUsingMods();

    static void NewGame();
    static void LevelComplete();
    static void LevelUp();
    static void SpendSkillPoint(int treeIndex);
    static void UnlockDifficulty();
    static void BuyStoreItem(std::string_view itemName);
    static void RatingScreen(std::string_view ratingResult, int ratingScore);
    // Once the attribution service has told how the game was installed.
    static void ConsentPrompt();
    static void CombatTutorialFinished(int stage);
    static void ShowNotification(std::string_view notificationName);
    static void ClickNotification(std::string_view notificationName);

    static std::optional<bool>& trackingAllowed();
    static std::vector<engine::AnalyticsEvent>& pendingEvents();

    // What a new game keeps: the collection flag and the service's own keys.
    static const std::vector<std::string_view>& PreservedIntKeys();
    static const std::vector<std::string_view>& PreservedStringKeys();

    // Adds the common values and sends the event, keeps it for later or drops it.
    static void SendAnalytics(engine::AnalyticsEvent event);

private:
    static void SendPendingEvents();
};

}  // namespace emberlore
