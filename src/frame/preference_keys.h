#pragma once

#include <string>

#include "engine/store/preference_key.h"

// Every preference of the game. The names are in players' saves and must never change.
namespace emberlore::prefs {

using engine::PreferenceKey;

// The current area, a MapLevel. A stored number that is no area reads as the vale, and says so in the log:
// the map of an area that does not exist would be empty, with no way out.
struct AreaKey : PreferenceKey<int> {
    int Get() const;
};

// Where the hero is.
inline constexpr AreaKey kActualLevel{{"actualLevel"}};
inline constexpr PreferenceKey<int> kCheckpoint{"checkpoint"};  // the area he came from
inline constexpr PreferenceKey<int> kSavepoint{"savepoint"};    // his last city cell; -1 after an area move
inline constexpr PreferenceKey<int> kPositionFree{"positionFree"};  // 0 places him at the checkpoint
inline constexpr PreferenceKey<int> kCurrentHexagonDifficulty{
    "currentHexagonDifficulty"};  // of the last cell
inline constexpr PreferenceKey<float> kPlayerX{"playerX"};
inline constexpr PreferenceKey<float> kPlayerY{"playerY"};
inline constexpr PreferenceKey<std::string> kSavedPosition{"savedPosition"};  // JSON; across hell's border

// What he is and has.
inline constexpr PreferenceKey<int> kPlayerLevel{"playerLevel"};
inline constexpr PreferenceKey<int> kPlayerExp{"playerExp"};  // within the level
inline constexpr PreferenceKey<int> kPlayerSkillpoints{"playerSkillpoints"};
inline constexpr PreferenceKey<int> kPlayerGold{"playerGold"};
inline constexpr PreferenceKey<int> kPlayerPots{"playerPots"};
inline constexpr PreferenceKey<float> kPlayerLife{"playerLife"};        // a fraction of the maximum
inline constexpr PreferenceKey<float> kPlayerPower{"playerPower"};      // a fraction, kept between fights
inline constexpr PreferenceKey<std::string> kPlayerBoni{"playerBoni"};  // JSON

// Task mode.
inline constexpr PreferenceKey<int> kTasksOn{"tasksOn"};
inline constexpr PreferenceKey<int> kPlayerProgress{"playerProgress"};  // towards the next level
inline constexpr PreferenceKey<int> kOpenList{"openList"};              // the list the task view shows
inline constexpr PreferenceKey<int> kTutorialTaskFinished{"tutorialTaskFinished"};
// The local day of the last daily habit update plus two days, "yyyy-MM-ddTHH:mm:ss"; older saves hold it in
// the device's date form, which is still read.
inline constexpr PreferenceKey<std::string> kLastTaskUpdate{"lastTaskUpdate"};

// The game as a whole.
inline constexpr PreferenceKey<int> kIsGameStarted{"isGameStarted"};  // 0 runs the first-run steps
inline constexpr PreferenceKey<int> kReloadMap{"reloadMap"};          // 1: when the map is shown next
inline constexpr PreferenceKey<float> kTotalSpentTime{"totalSpentTime"};
inline constexpr PreferenceKey<std::string> kSaveVersion{"saveVersion"};
inline constexpr PreferenceKey<std::string> kVideoRewardReadyTime{"videoRewardReadyTime"};  // local ticks

// Settings.
inline constexpr PreferenceKey<float> kVolumeMusic{"volumeMusic"};
inline constexpr PreferenceKey<float> kVolumeSounds{"volumeSounds"};
inline constexpr PreferenceKey<int> kZoomLevel{"zoomLevel"};  // 0 to 2
inline constexpr PreferenceKey<int> kBatteryMode{"batteryMode"};
inline constexpr PreferenceKey<std::string> kLanguageCode{"languageCode"};  // empty: the device's
inline constexpr PreferenceKey<int> kLanguage{"language"};  // only carried along for old saves

// The texts of the PreferenceRecord kinds.
inline constexpr PreferenceKey<std::string> kDifficulty{"difficulty"};
inline constexpr PreferenceKey<std::string> kRemoteSettings{"remoteSettings"};
inline constexpr PreferenceKey<std::string> kSkins{"skins"};
inline constexpr PreferenceKey<std::string> kRatingData{"ratingData"};
inline constexpr PreferenceKey<std::string> kLeaderboards{"leaderboards"};
inline constexpr PreferenceKey<std::string> kRecords{"records"};
inline constexpr PreferenceKey<std::string> kPlayerScore{"playerScore"};
inline constexpr PreferenceKey<std::string> kTutorialProgress{"tutorialProgress"};

// Developer switches; 0 is off.
inline constexpr PreferenceKey<int> kSkipCombats{"skipCombats"};
inline constexpr PreferenceKey<int> kSkipForcedCombats{"skipForcedCombats"};
inline constexpr PreferenceKey<int> kSkipDialogs{"skipDialogs"};
inline constexpr PreferenceKey<int> kStartLife{"startLife"};
inline constexpr PreferenceKey<int> kEnemyLife{"enemyLife"};
inline constexpr PreferenceKey<int> kPlayerSpeed{"playerSpeed"};
inline constexpr PreferenceKey<int> kDisableDailyCooldown{"disableDailyCooldown"};

// Consent and analytics; kept across a new game.
inline constexpr PreferenceKey<int> kHasUserConsent{"hasUserConsent"};  // 0 none, 1 accepted, 2 refused
inline constexpr PreferenceKey<int> kAttributionShutdown{"attributionShutdown"};
inline constexpr PreferenceKey<int> kAnalyticsCollected{"analyticsCollected"};

// What the first run stores; every other preference starts as missing.
namespace first_run {
inline constexpr int kPlayerLevel = 1;
inline constexpr float kPlayerLife = 1.0f;
inline constexpr int kIsGameStarted = 1;
inline constexpr float kVolumeMusic = 0.5f;
inline constexpr float kVolumeSounds = 0.5f;
inline constexpr int kZoomLevel = 1;
inline constexpr int kZoomLevelOnPhone = 0;
}  // namespace first_run

}  // namespace emberlore::prefs
