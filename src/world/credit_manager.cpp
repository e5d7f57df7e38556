/*
 * Builds the credits scene and scrolls its list. BuildCreditsScene hands the scroll view to the
 * CreditManager, which needs it from Start on. Update then derives the position from the time
 * passed until the player drags the list.
 */
#include "world/credit_manager.h"

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "frame/localization/game_texts.h"
#include "frame/startup/loading_manager.h"
#include "frame/ui/kit.h"
#include "frame/views/view_frame.h"

namespace emberlore {

using engine::GameObject;

namespace {

constexpr engine::Vec2 kSheetSize{1240.0f, 860.0f};
constexpr float kBelowTitle = 180.0f;

constexpr char kProject[] = "Emberlore";
constexpr char kOwnCode[] = "The game's own code";

struct Credit {
    GameText heading;
    std::vector<Caption> lines;
};

std::vector<Credit> Credits() {
    using namespace GameTexts;
    return {
        {UICredits::CreatedBy, {kProject}},
        {UICredits::MusicSoundsBy, {kOwnCode}},
        {UICredits::WithAdditionalIllustrationsFrom, {kOwnCode, "DejaVu fonts, from Debian"}},
        {UICredits::WithSupportForQuestsBy, {kProject}},
        {UICredits::EnglishTranslation, {kProject}},
        {UICredits::Testers, {kProject}},
        {UICredits::Feedback, {UICredits::EverybodyWhoProvidedFeedbackToImproveThe}},
        {UICredits::Supporters, {kProject}},
    };
}

}  // namespace

void CreditManager::Start() {
    // Without this the list would start part of the way up, by the time the game has already run.
    loadedAt_ = engine::Time::time();
    Track(scrollRect->onBeginDrag.Connect([this] { OnPlayerDrag(); }));
}

void CreditManager::Update() {
    // After a drag the position is the player's; writing it here would pull the list from under
    // the finger.
    if (playerClicked) return;
    engine::ui::RectTransform& content = *scrollRect->content;
    const float height = content.rect().height;
    if (content.anchoredPosition.y >= height) return;
    // Computed from the whole time rather than added up, so the frame rate does not matter: a
    // height of 2000 stands at 1000 after 10 seconds and is through after 20.
    content.anchoredPosition.y = static_cast<float>((engine::Time::time() - loadedAt_) * kSpeed * height);
}

void CreditManager::Back() {
    // Finds the LoadingManager that BuildCreditsScene puts on the same object.
    if (auto* loading = GetComponent<LoadingManager>()) loading->LoadScene(SceneIndex::level, false);
}

void BuildCreditsScene() {
    GameObject* root = GameObject::Create("Credits");
    root->AddComponent<LoadingManager>();
    auto* credits = root->AddComponent<CreditManager>();
    const Box sheet = BuildViewFrame(*root, GameTexts::UISettings::Credits, kSheetSize, 0.0f);
    // The bottom inset leaves room for the Back button with one panel padding below it and one
    // above.
    const auto view =
        sheet.ScrollView("Scroll").Stretch({.left = theme::kPanelPadding,
                                            .bottom = 2 * theme::kPanelPadding + theme::kButtonSize.y,
                                            .right = theme::kPanelPadding,
                                            .top = kBelowTitle});
    credits->scrollRect = view;
    // Room above and below, so that the names rise in from the bottom and leave at the top.
    const auto content = view.Content().Padding({.bottom = 400, .top = 80});
    content.Title("Game", kProject).FitHeight();
    for (const Credit& credit : Credits()) {
        // A label without text serves as the space before each heading.
        content.Label("Gap").Height(36);
        content.Label(std::string(credit.heading.Key), credit.heading)
            .Font(theme::kSmallFont)
            .Tint(palette::kFadedInk)
            .FitHeight();
        for (const Caption& line : credit.lines) content.Label("Line", line).Bold().FitHeight();
    }
    sheet.TextButton("Back", GameTexts::UICredits::Back, [credits] { credits->Back(); })
        .At(anchor::kBottom, {0, theme::kPanelPadding});
}

}  // namespace emberlore
