#include "frame/widgets/language_selector.h"

#include "shared/language_settings.h"
#include "support/screen_test.h"

namespace emberlore {
namespace {

using testing_support::Tap;

class LanguageSelectorTest : public testing_support::ScreenTest {
protected:
    std::string Caption() {
        Step();
        return list_.captionText->text;
    }

    LanguageSelector& selector_ = LanguageSelector::Build(canvas());
    engine::ui::Dropdown& list_ = *selector_.dropdown;
};

TEST_F(LanguageSelectorTest, ATappedLanguageIsChosenOnceAndAnIndexOutOfRangeIsIgnored) {
    int changes = 0;
    const engine::Connection counting = LanguageSettings::Changed().Connect([&] { ++changes; });
    EXPECT_EQ(Caption(), "English");
    Tap(list_);
    Tap("Content/Français");
    for (int index : {-1, 11}) selector_.Choose(index);
    EXPECT_EQ(LanguageSettings::Current().Code, "fr");
    EXPECT_EQ(Caption(), "Français");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list_.options.size(), LanguageSettings::Languages.size());
}

TEST_F(LanguageSelectorTest, FollowsAChoiceMadeElsewhereAlsoAfterBeingHidden) {
    LanguageSettings::Select("uk");
    EXPECT_EQ(Caption(), "Українська");
    selector_.gameObject().SetActive(false);
    LanguageSettings::Select("de");
    EXPECT_EQ(list_.onValueChanged.HandlerCount(), 0u);
    selector_.gameObject().SetActive(true);
    EXPECT_EQ(Caption(), "Deutsch");
}

TEST_F(LanguageSelectorTest, ThePopupTakesTheRoomItNeedsAndStaysOnTheScreen) {
    struct Case {
        engine::Vec2 screen;
        engine::Vec2 place;
        float height;  // in canvas units
    };
    constexpr float kAllRows = 11 * 80 + 40;
    constexpr float kHalfScreenLessControlAndGaps = (1080 - 88) / 2 - 16;
    const Case cases[] = {{{1280, 720}, anchor::kTop, kAllRows},
                          {{1280, 720}, anchor::kBottom, kAllRows},
                          {{1280, 720}, anchor::kCenter, kHalfScreenLessControlAndGaps},
                          {{2400, 1080}, anchor::kCenter, kHalfScreenLessControlAndGaps},
                          {{720, 1280}, anchor::kCenter, kAllRows}};
    for (const Case& c : cases) {
        engine().input().SetScreenSize(c.screen);
        list_.rectTransform().Place(c.place, {}, theme::kControlSize);
        Tap(list_);
        const engine::Rect popup = list_.popup->WorldRect();
        EXPECT_NEAR(list_.popup->size().y, c.height, 0.01f);
        EXPECT_GE(popup.y, 0.0f);
        EXPECT_LE(popup.yMax(), c.screen.y);
        list_.Hide();
    }
}

}  // namespace
}  // namespace emberlore
