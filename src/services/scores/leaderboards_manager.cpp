/*
 * Builds the leaderboards view from one table of rows, kRows, and keeps its ranks current. While
 * building, each row stores its label and spinner in the manager's fields through member pointers,
 * and the later lookups reach the widgets through the same table. On enabling, every board shows
 * its stored entry and asks LeaderboardController for a newer one, whose callback replaces the
 * text and hides the spinner. ShowBoardDialog reuses the table's titles and the rank text for a
 * dialog that needs no manager.
 */
#include "services/scores/leaderboards_manager.h"

#include <cmath>

#include "art/icon_pictures.h"
#include "art/ui_pictures.h"
#include "engine/audio/sound_library.h"
#include "engine/core/time.h"
#include "engine/scene/templates.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/core/log.h"
#include "frame/localization/game_texts.h"
#include "frame/panels/confirm_panel_controller.h"
#include "frame/ui/kit.h"
#include "frame/views/reference_scene.h"
#include "frame/views/side_menu.h"
#include "frame/views/view_frame.h"
#include "frame/views/view_index.h"
#include "sounds/sound_paths.h"

namespace emberlore {

namespace {

using Board = LeaderboardController::Board;

constexpr engine::Vec2 kSheetSize{1240.0f, 760.0f};
constexpr float kTitleHeight = 100.0f;
constexpr float kRowGap = 16.0f;
// Used twice: as the width of the rank label and as part of the right margin that keeps the title
// and description clear of it.
constexpr float kRankWidth = 300.0f;
constexpr float kSpinnerSize = 56.0f;
constexpr float kButtonSize = 96.0f;
constexpr float kBoardFont = 46.0f;
// At 300 degrees a second a full turn takes 1.2 seconds.
constexpr float kDegreesPerSecond = 300.0f;

// The member pointers name fields of the manager, not widgets, so the table can be constant while
// each manager holds its own label and spinner.
struct BoardRow {
    Board board;
    // Not translated: it names the row's panel and, with "Button" appended, its button, as in
    // HitStreakButton.
    const char* name;
    GameText title;
    GameText description;
    engine::ui::Text* LeaderboardsManager::* label;
    engine::ui::Image* LeaderboardsManager::* spinner;
    void (*show)();
};

// The order must match the values of Board, because RowOf uses the value as an index: playerLevel
// is 2 and finds the third row. That row's empty description is allowed; BuildRow then leaves the
// line out.
const BoardRow kRows[] = {
    {Board::hitStreak, "HitStreak", GameTexts::UILeaderboards::HitStreak,
     GameTexts::UILeaderboards::SeriesOfHitsWithoutGettingHitYourself, &LeaderboardsManager::hitStreakLabel,
     &LeaderboardsManager::hitStreakSpinner, LeaderboardController::ShowHitStreakLeaderboard},
    {Board::itemLevel, "ItemLevel", GameTexts::UILeaderboards::EquipmentValue,
     GameTexts::UILeaderboards::ConsistingOfSpriteAttributeIconsLightIndexAnd,
     &LeaderboardsManager::itemLevelLabel, &LeaderboardsManager::itemLevelSpinner,
     LeaderboardController::ShowItemLevelLeaderboard},
    {Board::playerLevel, "PlayerLevel", GameTexts::UILeaderboards::CharacterLevel, {},
     &LeaderboardsManager::playerLevelLabel, &LeaderboardsManager::playerLevelSpinner,
     LeaderboardController::ShowPlayerLevelLeaderboard},
    {Board::difficultyLevel, "DifficultyLevel", GameTexts::UILeaderboards::Difficulty,
     GameTexts::UILeaderboards::DifficultyLevelSpriteHardModeIconIndex, &LeaderboardsManager::difficultyLevelLabel,
     &LeaderboardsManager::difficultyLevelSpinner, LeaderboardController::ShowDifficultyLevelLeaderboard},
};

// The index is not checked, so a new Board value needs its row in kRows before anything looks it
// up.
const BoardRow& RowOf(Board board) {
    return kRows[static_cast<size_t>(board)];
}

// Places the texts on the left and, from the right edge inwards, the button, the spinner and the
// rank. The manager must already exist, since its label and spinner fields are filled here.
void BuildRow(const Box& column, LeaderboardsManager& manager, const BoardRow& row) {
    const Box body = column.Panel(row.name).Flexible();
    // The four gaps are the one at the row's edge, the two between button, spinner and rank, and
    // the one between the rank and the texts.
    const float textRight = kButtonSize + kRankWidth + kSpinnerSize + 4 * theme::kGap;
    // With a description the title takes the part of the row above 0.45 and the description the
    // lower half; without one the title spans the full height.
    const bool described = !row.description.Key.empty();
    body.Title("Title", row.title)
        .Span({0, described ? 0.45f : 0.0f}, {1, 1}, {.left = 48, .right = textRight, .top = 10})
        .Font(kBoardFont)
        .Align(engine::TextAlign::Left);
    if (described) {
        body.Label("Description", row.description)
            .Span({0, 0}, {1, 0.5f}, {.left = 48, .bottom = 10, .right = textRight})
            .Font(theme::kSmallFont - 4)
            .Tint(palette::kFadedInk)
            .Align(engine::TextAlign::Left)
            ->style.minFontSize = theme::kSmallestFont;
    }
    // Offset from the row's right edge, negative to the left. After each widget its width and a
    // gap are subtracted, so the order of these blocks decides the order on screen.
    float right = -theme::kGap;
    // The handler refers to the manager, which must therefore live as long as the button can be
    // pressed; the board's function is copied out of the row.
    body.IconButton(std::string(row.name) + "Button", icon_pictures::kLeaderboards,
                    [&manager, show = row.show] {
                        SceneBehavior::PlaySound(manager.buttonSound);
                        show();
                    })
        .At(anchor::kRight, {right, 0}, {kButtonSize, kButtonSize});
    right -= kButtonSize + theme::kGap;
    manager.*row.spinner =
        body.Picture("Spinner", ui_pictures::kSpinner).At(anchor::kRight, {right, 0}, {kSpinnerSize, kSpinnerSize});
    right -= kSpinnerSize + theme::kGap;
    const auto rank = body.Label("Rank")
                          .At(anchor::kRight, {right, 0}, {kRankWidth, 80})
                          .Font(theme::kBodyFont)
                          .Bold()
                          .Align(engine::TextAlign::Right);
    rank->style.minFontSize = theme::kSmallestFont;
    rank->style.wrap = false;
    manager.*row.label = rank;
}

}  // namespace

// The component is added before the rows because BuildRow writes into it.
void LeaderboardsManager::Build(engine::GameObject& root) {
    const Box sheet =
        BuildViewFrame(root, GameTexts::UILeaderboards::Leaderboards, kSheetSize, SideMenu::kWidth);
    auto* manager = root.AddComponent<LeaderboardsManager>();
    manager->buttonSound = engine::Sounds().Get(sound_paths::kButton);
    // The top inset also leaves room for the frame's title and one more gap, so the first row
    // starts below it.
    const auto column = sheet.Column("Boards", kRowGap)
                            .Stretch({.left = theme::kPanelPadding,
                                      .bottom = theme::kPanelPadding,
                                      .right = theme::kPanelPadding,
                                      .top = theme::kPanelPadding + kTitleHeight + kRowGap});
    for (const BoardRow& row : kRows) BuildRow(column, *manager, row);
}

// Null until BuildRow has filled the field, which is why callers test the result.
engine::ui::Text* LeaderboardsManager::LabelOf(Board board) const {
    return this->*RowOf(board).label;
}

engine::ui::Image* LeaderboardsManager::SpinnerOf(Board board) const {
    return this->*RowOf(board).spinner;
}

namespace {

// Rank 12 with value 340 reads "#12 (340)". The plain value is used rather than formattedValue,
// which ShowBoardDialog leaves empty.
std::string RankText(const std::optional<LeaderboardScore>& entry) {
    return entry ? engine::Format("#{0} ({1})", entry->rank, entry->value)
                 : GameTexts::LeaderboardsManager::NoScoreAvailable.Value();
}

}  // namespace

void LeaderboardsManager::ShowEntry(Board board, const std::optional<LeaderboardScore>& entry) const {
    if (engine::ui::Text* label = LabelOf(board)) label->text = RankText(entry);
}

void LeaderboardsManager::OnEnable() {
    for (const Board board : LeaderboardController::kBoards) {
        ShowEntry(board, LeaderboardController::StoredScoreOf(board));
        // Switched on before the request: if the callback ran at once, a later switch would undo
        // its hiding and the spinner would turn on with no answer to come.
        if (engine::ui::Image* spinner = SpinnerOf(board)) spinner->gameObject().SetActive(true);
        // The answer may come after the view is gone.
        LeaderboardController::ShowScore(
            board, [view = engine::WeakRef<LeaderboardsManager>(this),
                    board](const std::optional<LeaderboardScore>& entry) {
                // The board was copied into the callback, so every answer updates its own row, in
                // whatever order the answers arrive.
                LeaderboardsManager* manager = view.get();
                if (!manager) return;
                manager->ShowEntry(board, entry);
                // Hidden for an empty entry too: the wait is over, and the label then says that
                // there is no score.
                if (engine::ui::Image* spinner = manager->SpinnerOf(board)) spinner->gameObject().SetActive(false);
            });
    }
}

// Uses unscaled time, so the spinners keep their pace when the game's time is slowed or stopped.
void LeaderboardsManager::Update() {
    const float turn = kDegreesPerSecond * engine::Time::unscaledDeltaTime();
    for (const BoardRow& row : kRows) {
        engine::ui::Image* spinner = this->*row.spinner;
        if (!spinner || !spinner->gameObject().activeSelf()) continue;
        engine::Transform& place = spinner->transform();
        // The remainder keeps the angle from growing without bound: -350 less 15 gives -365, which
        // becomes -5.
        place.SetLocalRotation(std::fmod(place.localRotation() - turn, 360.0f));
    }
}

void ShowBoardDialog(const std::string& board, const std::optional<engine::BoardEntry>& entry) {
    const ReferenceScene* scene = ReferenceScene::Instance();
    engine::GameObject* canvas = scene ? scene->menuCanvas.get() : nullptr;
    const std::optional<Board> known = LeaderboardController::BoardOf(board);
    // Both are needed: the canvas as the dialog's parent and the board for its title.
    if (!canvas || !known) {
        engine::Log::Warning(engine::Format("The board {0} cannot be shown here", board));
        return;
    }
    // Stays empty without an entry, which RankText turns into the no-score text.
    std::optional<LeaderboardScore> shown;
    if (entry) shown = LeaderboardScore{.value = entry->value, .rank = entry->rank};
    ConfirmPanelController::Initialize(ConfirmPanelController::kTemplate, *canvas, RowOf(*known).title.Value(),
                                       RankText(shown), {{.Text = GameTexts::LoadingDialog::Ok.Value()}});
}

void RegisterLeaderboardsTemplate(engine::TemplateRegistry& templates) {
    templates.Register(ViewTemplatePath(ViewIndex::leaderboards), LeaderboardsManager::Build);
}

}  // namespace emberlore
