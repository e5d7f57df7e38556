/*
 * Registers templates for views made of a frame and a title, and fills the settings view with a
 * language selector and a difficulty button below it. A template's function runs when its view is
 * built, not at registration. From then on the button's component keeps its label in step with the
 * difficulty and the language.
 */
#include "app/empty_frames.h"

#include <utility>

#include "engine/audio/sound_library.h"
#include "engine/scene/templates.h"
#include "engine/text/format.h"
#include "engine/ui/text.h"
#include "frame/localization/game_texts.h"
#include "frame/ui/kit.h"
#include "frame/utility.h"
#include "frame/views/scene_behavior.h"
#include "frame/views/side_menu.h"
#include "frame/views/view_frame.h"
#include "frame/widgets/language_selector.h"
#include "hero/difficulty.h"
#include "hero/difficulty_views.h"
#include "services/settings/settings_menu.h"
#include "sounds/sound_paths.h"

namespace emberlore {

using engine::GameObject;

namespace {

struct EmptyView {
    ViewIndex view;
    GameText title;
};

// A further row is enough to give another view its plain frame; controls are added in
// RegisterEmptyViews by view.
constexpr EmptyView kEmptyViews[] = {
    {ViewIndex::settings, GameTexts::UISettings::Settings},
};

constexpr engine::Vec2 kSheetSize{1240.0f, 760.0f};
constexpr float kTitleHeight = 100.0f;
constexpr float kDifficultyButtonWidth = 760.0f;

Box BuildFrame(GameObject& root, GameText title, float margin) {
    return BuildViewFrame(root, title, kSheetSize, margin);
}

void AddLanguageSelector(const Box& sheet) {
    // Measured from the top of the sheet: the title's height and one and a half paddings.
    const float belowTitle = 1.5f * theme::kPanelPadding + kTitleHeight;
    const Box place = sheet.Group("Options").Dock(anchor::kTop, theme::kControlSize.y, {.top = belowTitle});
    LanguageSelector::Build(place.object());
}

// The settings view's way to the difficulty panel, open once a difficulty above normal is unlocked.
class DifficultyButton final : public engine::Component {
public:
    // Both are set by AddDifficultyButton after the component is added. Relabel uses them
    // unchecked, so they must be in place before OnEnable runs.
    engine::ui::Button* button = nullptr;
    engine::ui::Text* label = nullptr;

private:
    void Start() override {
        // The label holds both the level and translated words, so either change makes it out of
        // date.
        Track(Difficulty::difficultyChanged().Connect([this](const Difficulty&) { Relabel(); }));
        Track(LanguageSettings::Changed().Connect([this] { Relabel(); }));
    }
    void OnEnable() override {
        Relabel();
        // Reading the request also clears it, so the panel opens once for each request and not
        // again at the next enabling.
        if (std::exchange(SettingsMenu::ShowDifficultyOnOpen(), false)) DifficultySettings::Initialize();
    }
    void Relabel() {
        const Difficulty difficulty = Difficulty::GetDifficulty();
        // At level 2 the text ends in "(2", the hard mode icon and ")".
        label->text = engine::Format("{0}: {1} ({2}{3})", GameTexts::SettingsMenu::Difficulty.Value(),
                                     difficulty.GetDisplayLevel(), difficulty.Level(),
                                     DifficultyDisplay::kHardModeIcon);
        // With 0 unlocked there is nothing to choose and the button is disabled; from 1 on it can
        // be pressed.
        button->interactable = difficulty.UnlockedLevel() > 0;
    }
};

void AddDifficultyButton(const Box& sheet) {
    // The selector ends at 1.5 paddings plus the title and one control height. One more padding as
    // a gap makes the 2.5.
    const float belowSelector = 2.5f * theme::kPanelPadding + kTitleHeight + theme::kControlSize.y;
    const Box place =
        sheet.Group("Difficulty").Dock(anchor::kTop, theme::kButtonSize.y, {.top = belowSelector});
    // The text starts empty because Relabel writes it.
    const auto button = place.TextButton("DifficultyButton", "", [] {
        SceneBehavior::PlaySound(engine::Sounds().Get(sound_paths::kButton));
        DifficultySettings::Initialize();
    });
    button.Width(kDifficultyButtonWidth);
    auto* component = place.object().AddComponent<DifficultyButton>();
    component->button = button;
    // Found by name: the button's text object must be called "Label" and carry a Text, as the
    // result is used unchecked.
    component->label = Utility::FindRecursive(&button.object(), "Label")->GetComponent<engine::ui::Text>();
}

}  // namespace

void RegisterEmptyViews(engine::TemplateRegistry& templates) {
    for (const EmptyView& empty : kEmptyViews) {
        // The row is captured by value, so the template does not depend on the loop variable,
        // which is gone when it runs.
        templates.Register(ViewTemplatePath(empty.view), [empty](GameObject& root) {
            // Views with the side menu give up its width as a margin; the others use the full
            // width.
            const Box sheet =
                BuildFrame(root, empty.title, ShowsSideMenu(empty.view) ? SideMenu::kWidth : 0.0f);
            if (empty.view == ViewIndex::settings) {
                AddLanguageSelector(sheet);
                AddDifficultyButton(sheet);
            }
        });
    }
}

}  // namespace emberlore
