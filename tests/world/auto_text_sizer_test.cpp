#include "world/auto_text_sizer.h"

#include <gtest/gtest.h>

#include "engine/text/world_text.h"
#include "support/engine_test.h"
#include "support/named_case.h"

namespace emberlore {
namespace {

// A character is 0.05 × size wide and a line 0.115 × size high.
struct SizerCase : testing_support::NamedCase {
    const char* text;
    float width;
    float height;
    int minFontSize;
    const char* lines;  // the label's text afterwards
    int size;
};

class AutoTextSizerTest : public testing_support::EngineTest,
                          public testing::WithParamInterface<SizerCase> {};

TEST_P(AutoTextSizerTest, BreaksAtSpacesAndShrinksUntilTheLinesFit) {
    const SizerCase& test = GetParam();
    engine::GameObject* object = engine::GameObject::Create("label");
    auto* label = object->AddComponent<engine::WorldText>();
    label->text = test.text;
    label->rect = engine::Rect::Around({}, {test.width, test.height});
    auto* sizer = object->AddComponent<AutoTextSizer>();
    sizer->textMesh = label;
    sizer->minFontSize = test.minFontSize;
    sizer->fontUnit = 0.25f;

    sizer->AdjustText();

    EXPECT_EQ(label->text, test.lines);
    EXPECT_EQ(label->style.fontSize, static_cast<float>(test.size) * 0.25f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoTextSizerTest,
    testing::Values(
        // 9 characters take 27 of 40 at size 60.
        SizerCase{"AShortNameFitsAtTheLargestSize", "Field Rat", 40, 10, 20, "Field Rat", 60},
        // 5 lines at 60 and 56, 4 at 52 and 48; at 44 "Drink a glass" (13 characters, 28.6) fits a line and
        // 3 lines take 15.18 of 20.
        SizerCase{"ALongHabitBreaksAtSpacesWhileTheFontShrinksBy4", "Drink a glass of water every morning",
                  30, 20, 20, "Drink a glass\nof water\nevery morning", 44},
        // The word alone takes 60 of 30 and goes below an empty line; the two lines take 13.8 of 20.
        SizerCase{"AWordTooWideForTheBoxStaysWholeBelowAnEmptyLine", "Supercalifragilistic", 30, 20, 20,
                  "\nSupercalifragilistic", 60},
        // At 24 two lines take 5.52 of 5. Size 20 is not tried: its lines ("Drink a glass of water every",
        // "morning") would have fitted.
        SizerCase{"TextThatNeverFitsEndsAtTheMinimumWithTheLinesOfTheSizeBefore",
                  "Drink a glass of water every morning", 30, 5, 20, "Drink a glass of water\nevery morning",
                  20},
        // From 24 the next step is 20, under the minimum of 22, and it is kept as it is.
        SizerCase{"TheLastStepMayGoUnderTheMinimum", "Drink a glass of water every morning", 30, 5, 22,
                  "Drink a glass of water\nevery morning", 20},
        // 13 characters take 39 of 40; its 25 bytes would take 75.
        SizerCase{"CyrillicIsCountedByCharacters", "Ржавый рыцарь", 40, 10, 20, "Ржавый рыцарь", 60},
        // 12 characters take 36 of 37; its 13 bytes would take 39.
        SizerCase{"UmlautsAreCountedByCharacters", "Übler Kobold", 37, 10, 20, "Übler Kobold", 60}),
    testing_support::CaseName);

}  // namespace
}  // namespace emberlore
