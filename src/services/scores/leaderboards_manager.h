#pragma once

#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/platform/game_services.h"
#include "frame/views/scene_behavior.h"
#include "services/scores/leaderboard_controller.h"

namespace engine {
class GameObject;
class TemplateRegistry;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace emberlore {

// The leaderboards view: the player's rank on each board, first as last fetched, then fresh from the service
// (a spinner turns until it comes), and a button per board to its own screen.
class LeaderboardsManager final : public SceneBehavior {
public:
    static void Build(engine::GameObject& root);

    engine::ui::Text* hitStreakLabel = nullptr;
    engine::ui::Text* itemLevelLabel = nullptr;
    engine::ui::Text* playerLevelLabel = nullptr;
    engine::ui::Text* difficultyLevelLabel = nullptr;
    engine::ui::Image* hitStreakSpinner = nullptr;
    engine::ui::Image* itemLevelSpinner = nullptr;
    engine::ui::Image* playerLevelSpinner = nullptr;
    engine::ui::Image* difficultyLevelSpinner = nullptr;
    engine::AudioClipPtr buttonSound;

private:
    void OnEnable() override;
    void Update() override;

    engine::ui::Text* LabelOf(LeaderboardController::Board board) const;
    engine::ui::Image* SpinnerOf(LeaderboardController::Board board) const;
    void ShowEntry(LeaderboardController::Board board, const std::optional<LeaderboardScore>& entry) const;
};

void RegisterLeaderboardsTemplate(engine::TemplateRegistry& templates);

// A board's screen for services that have none of their own: a dialog with the board's name and the player's
// rank and value, or that he has no score yet.
void ShowBoardDialog(const std::string& board, const std::optional<engine::BoardEntry>& entry);

}  // namespace emberlore
