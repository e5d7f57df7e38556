/*
 * Measures the narrator's texts against the box they are shown in, for each supported language.
 * The compiled-in text keys are filtered down to the narrator's tables and put one after another
 * into a single live panel, with a frame stepped before each measurement. The selected language is
 * shared state that Value() follows, so it is switched before the texts are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "engine/platform/device.h"
#include "engine/render/screenshot.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/text.h"
#include "frame/localization/game_text.h"
#include "shared/language_settings.h"
#include "support/screen_test.h"
#include "world/tutorial/tutorial_intro.h"

namespace emberlore {
namespace {

// The key is joined at compile time: an entry (Foo, bar) becomes GameText{"Foo.bar"}, and the
// trailing comma lets the included list expand straight into the array.
#define GAME_TEXT(table, field) GameText{#table "." #field},
constexpr GameText kAllTexts[] = {
#include "frame/localization/game_text_keys.inc"
};
#undef GAME_TEXT

// The narrator speaks the texts of these tables; the quest tutorial is never due and says nothing.
constexpr std::array<std::string_view, 9> kNarratorTables{
    "TutorialStartPhases.",   "TutorialInventoryPhases.", "TutorialEnemyPhases.",
    "TutorialToElderPhases.", "TutorialMovementPhases.",  "TutorialCharacterPhases.",
    "TutorialRestPhases.",    "AppRatingPhases.",         "DifficultyPhases."};

std::vector<GameText> NarratorTexts() {
    std::vector<GameText> texts;
    for (const GameText& text : kAllTexts) {
        if (std::ranges::any_of(kNarratorTables,
                                [&](std::string_view table) { return text.Key.starts_with(table); }))
            texts.push_back(text);
    }
    return texts;
}

class NarratorTextsTest : public testing_support::ScreenTest {};

TEST_F(NarratorTextsTest, EveryTextFitsTheNarratorsBoxInEveryLanguage) {
    const std::vector<GameText> texts = NarratorTexts();
    // The exact count catches a table name that matches nothing, which would otherwise only
    // shorten the loop; it also keeps front() below off an empty list.
    ASSERT_EQ(texts.size(), 42u);
    const std::string shotsFolder = engine::EnvironmentVariable("EMBERLORE_SHOTS");
    auto& panel = engine::Instantiate<TutorialIntro>(TutorialIntro::kTemplate, &canvas());
    panel.Setup(nullptr);
    Step();
    ASSERT_TRUE(panel.skipButton);
    panel.skipButton->SetActive(true);

    for (const SupportedLanguage& language : LanguageSettings::Languages) {
        SCOPED_TRACE(language.Code);
        LanguageSettings::Select(language.Code);
        const GameText* longest = &texts.front();
        for (const GameText& text : texts) {
            SCOPED_TRACE(text.Key);
            // An empty text would fit any box, so a missing translation has to be caught apart
            // from the measuring.
            EXPECT_FALSE(text.Text(language.Code).empty());
            panel.textBox->text = text.Value();
            Step();
            ExpectFitsItsBox(*panel.textBox);
            // Longest by size(), not by drawn width; it only decides which text the screenshot
            // shows.
            if (text.Value().size() > longest->Value().size()) longest = &text;
        }
        for (const auto* label : panel.skipButton->GetComponentsInChildren<engine::ui::Text>())
            ExpectFitsItsBox(*label);
        if (!shotsFolder.empty()) {
            panel.textBox->text = longest->Value();
            Step();
            EXPECT_TRUE(engine::SavePng(engine::RenderFrame(),
                                        shotsFolder + "/narrator_" + std::string(language.Code) + ".png"));
        }
    }
}

}  // namespace
}  // namespace emberlore
