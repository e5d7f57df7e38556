/*
 * Exercises the widgets that Box builds, through simulated touches, wheel turns and typed keys,
 * and judges them by their callbacks, values and world rectangles. Each test builds its widgets on
 * the fixture's canvas, acts on them, and calls Step where the engine has to catch up before a
 * result is read. World y grows upwards, so yMax is a top edge, and a normalised scroll position
 * of 1 is the top of a list and 0 its end. The last test draws one view holding many kinds of
 * widget and checks the rendered pixels.
 */
#include <gmock/gmock.h>

#include <set>

#include "art/ui_pictures.h"
#include "engine/render/screenshot.h"
#include "frame/ui/kit.h"
#include "frame/utility.h"
#include "support/game_test.h"
#include "support/touch.h"

namespace emberlore {
namespace {

using namespace testing_support;
using engine::EditKey;
using engine::Vec2;
using testing::ElementsAre;

class UiKitTest : public GameTest {
protected:
    // Twenty rows of 100 in a view 400 high.
    Widget<engine::ui::ScrollRect> LongList() {
        const auto view = screen_.ScrollView("List").Size({600, 400});
        // Without gaps the content is exactly 20 x 100 = 2000 high, which leaves 2000 - 400 = 1600
        // to scroll and a bar size of 400 / 2000 = 0.2. The expected positions in the tests rest
        // on these numbers.
        view.Content()->spacing = 0;
        for (int i = 0; i < 20; ++i)
            view.Content().TextButton(std::to_string(i), "Row", [this] { ++rowClicks_; }).Height(100);
        Step();
        return view;
    }
    void Press(std::initializer_list<EditKey> keys) {
        for (EditKey key : keys) engine().input().Type(key);
        Step();
    }

    // Member initialisers run after the GameTest base is constructed and before SetUp, so creating
    // the object here relies on what the base constructor has prepared.
    Box screen_ = Box(*engine::GameObject::Create("View")).Canvas();
    int rowClicks_ = 0;
};

TEST_F(UiKitTest, AGroupKeepsExactlyOneToggleOn) {
    std::string changes;
    const auto group = screen_.Column("Tabs").Add<engine::ui::ToggleGroup>();
    const auto a = group.Toggle("A", "A", [&](bool on) { changes += on ? "+a" : "-a"; });
    const auto b = group.Toggle("B", "B", [&](bool on) { changes += on ? "+b" : "-b"; });
    // C sits in the same column but is never added to the group, so it switches on and off by
    // itself and leaves B alone.
    const auto alone = group.Toggle("C", "C", [&](bool on) { changes += on ? "+c" : "-c"; });
    group->Add(*a);
    group->Add(*b);
    for (const auto& toggle : {a, a, b, alone, alone}) Tap(*toggle);
    EXPECT_EQ(changes, "+a-a+b+c-c");

    // Setting A silently still applies the group's rule: B, the last one switched on, goes dark,
    // and neither change reaches the callbacks.
    a->SetIsOnWithoutNotify(true);
    Step();
    EXPECT_EQ(changes, "+a-a+b+c-c");
    EXPECT_TRUE(a->graphic->enabled());
    EXPECT_FALSE(b->graphic->enabled());
}

TEST_F(UiKitTest, ASliderSnapsToWholeNumbersAndStopsAtItsEnds) {
    std::vector<float> values;
    const auto slider = screen_.Slider("Zoom", [&](float value) { values.push_back(value); });
    slider->maxValue = 2;
    slider->wholeNumbers = true;
    // The value is clamped to the range, here from -3 up to 0, even when it is set from code.
    slider->SetValueWithoutNotify(-3);
    EXPECT_EQ(slider->value(), 0);
    Drag(*slider, Vec2{1270, 100});
    EXPECT_THAT(values, ElementsAre(1, 2));
    EXPECT_NEAR(slider->handleRect->WorldRect().xMax(), slider.rect().WorldRect().xMax(), 0.5);
}

TEST_F(UiKitTest, ADropdownNotifiesOnlyOfThePlayersNewChoice) {
    const auto dropdown = screen_.Dropdown("Language", {"One", "Two", "Three"}).At(anchor::kBottom);
    screen_.TextButton("Behind", "", [] { ADD_FAILURE(); }).At(anchor::kTop);
    std::vector<int> chosen;
    const auto listener = dropdown->onValueChanged.Connect([&](int value) { chosen.push_back(value); });
    // An index past the end is clamped: 7 becomes 2, the last of three options.
    dropdown->SetValueWithoutNotify(7);
    Tap(*dropdown);
    EXPECT_EQ(dropdown->captionText->text, "Three");
    EXPECT_GE(dropdown->popup->WorldRect().y, dropdown.rect().WorldRect().yMax()) << "no room below";

    // Three is already chosen, so picking it closes the list without a notice. A tap on Behind
    // only closes the list and must not reach the button, whose handler fails the test. Two is a
    // real change and gives the single notice, index 1.
    for (const char* target : {"Content/Three", "Behind", "Content/Two"}) {
        dropdown->Show();
        Step();
        Tap(target);
        EXPECT_FALSE(dropdown->IsExpanded()) << target;
    }
    EXPECT_THAT(chosen, ElementsAre(1));
    EXPECT_EQ(dropdown->captionText->text, "Two");
}

TEST_F(UiKitTest, AnInputFieldEditsAndCountsWholeCharacters) {
    const auto field = screen_.InputField("Name");
    field->characterLimit = 5;
    TypeText("unheard");
    Tap(*field);
    // The line break is dropped and the limit counts characters, not bytes: Grüße is 5 characters
    // but 7 bytes in UTF-8. The exclamation marks find no room.
    TypeText("Gr\nüße!!");
    EXPECT_EQ(field->text(), "Grüße");
    // Left puts the caret before e, Backspace removes ß, Left steps over ü and Delete removes it.
    // That leaves Gre with the caret after r, so only two of the four typed letters fit.
    Press({EditKey::Left, EditKey::Backspace, EditKey::Left, EditKey::Delete});
    TypeText("яяяя");
    EXPECT_EQ(field->text(), "Grяяe");
    // Backspace at the start and Delete at the end have nothing to remove. Enter ends the editing,
    // so the Backspace after it is not heard.
    Press({EditKey::Home, EditKey::Backspace, EditKey::End, EditKey::Delete, EditKey::Enter,
           EditKey::Backspace});
    EXPECT_EQ(field->text(), "Grяяe");

    field->Focus();
    // Escape gives up the edit and brings back the text from before the focus.
    Press({EditKey::Backspace, EditKey::Escape});
    EXPECT_EQ(field->text(), "Grяяe");
}

TEST_F(UiKitTest, TypedTagsStayTextAndTheCaretStaysInSight) {
    const auto field = screen_.InputField("Name");
    const std::string typed = "<size=300><b>a line much longer than the field is wide";
    field->Focus();
    TypeText(typed);
    // The text is plain ASCII, so bytes and characters agree. Tags read as markup would leave
    // fewer glyphs than typed characters.
    EXPECT_EQ(field->textComponent->layout().glyphs().size(), typed.size());
    EXPECT_TRUE(field.rect().Contains(field->caret->rectTransform().WorldRect().center()));
}

TEST_F(UiKitTest, OneFieldAtATimeHoldsTheKeyboardUntilItIsLeftOrGone) {
    const Box column = screen_.Column("Form");
    const auto first = column.InputField("First");
    const auto second = column.InputField("Second");
    int ended = 0;
    const auto listener = first->onEndEdit.Connect([&](const std::string&) { ++ended; });
    first->Focus();
    Tap(Vec2{5, 5});
    EXPECT_FALSE(engine().input().typing());
    first->Focus();
    second->Focus();
    TypeText("x");
    EXPECT_EQ(first->text() + "|" + second->text(), "|x");
    EXPECT_EQ(ended, 2);
    // Destroying the focused field must release the keyboard too, or the input would go on
    // reporting that someone types.
    engine::GameObject::Destroy(&second.object());
    Step();
    EXPECT_FALSE(engine().input().typing());
}

TEST_F(UiKitTest, AFlungListCoastsWithoutClickingAndStopsUnderAFingerOrAtItsEnd) {
    const auto view = LongList();
    int notices = 0;
    const auto listener = view->onValueChanged.Connect([&](Vec2) { ++notices; });
    // The list starts at its top, so pulling it down moves nothing and reports nothing.
    Drag(Vec2{640, 400}, Vec2{640, 300});
    EXPECT_EQ(view->normalizedPosition().y, 1);
    EXPECT_EQ(notices, 0);

    Drag(Vec2{640, 300}, Vec2{640, 400});
    const float released = view->normalizedPosition().y;
    Step(5);
    EXPECT_LT(view->normalizedPosition().y, released);
    EXPECT_GT(notices, 5);
    EXPECT_EQ(rowClicks_, 0);
    // This touch lands while the list still coasts. It stops the movement and also counts as a
    // click on the row beneath.
    Tap(*view);
    EXPECT_EQ(view->velocity, Vec2{});
    EXPECT_EQ(rowClicks_, 1);

    view->velocity.y = 1e5f;
    Step(30);
    EXPECT_NEAR(view->content->WorldRect().y, view.rect().WorldRect().y, 0.5);
}

TEST_F(UiKitTest, WheelScrollbarAndCodeAllMoveTheSameList) {
    const auto view = LongList();
    engine::ui::Scrollbar& bar = *view->verticalScrollbar;
    EXPECT_FLOAT_EQ(bar.size, 0.2f);
    engine().input().PointerMove(0, {640, 360});
    engine().input().Scroll(-2);
    Step();
    // From 1 to 0.85 is 0.15 x 1600 = 240 units for two wheel steps, so 120 for each.
    EXPECT_NEAR(bar.value(), 0.85, 0.001);
    Tap(bar.handleRect);
    EXPECT_NEAR(view->normalizedPosition().y, 0.85, 0.001) << "taking hold of the handle must not move it";
    Drag(bar.handleRect, Vec2{640, 0});
    EXPECT_NEAR(view->normalizedPosition().y, 0, 0.001);

    view.Content().Panel("New").Height(900);
    // Called before a step has followed the new panel, yet the list must end at the bottom of the
    // longer content.
    view->ScrollToBottom();
    Step();
    EXPECT_NEAR(view->normalizedPosition().y, 0, 0.001);

    // Only row 0 stays visible. Its 100 fit into 400, so the content lies against the top of the
    // view and the bar switches itself off.
    for (const auto& row : view.Content().object().children()) row->SetActive(row->name() == "0");
    Step();
    EXPECT_NEAR(view->content->WorldRect().yMax(), view.rect().WorldRect().yMax(), 0.5);
    EXPECT_FALSE(bar.gameObject().activeSelf());
}

TEST_F(UiKitTest, ADialogHoldsItsContentAndShieldsWhatIsBehindIt) {
    screen_.TextButton("Behind", "", [] { ADD_FAILURE(); }).At(anchor::kTopLeft);
    const Box dialog = screen_.Dialog(900);
    const auto title = dialog.Title("Header", "A header that is too long for a single line");
    bool confirmed = false;
    const auto ok = dialog.Row("Buttons").TextButton("Ok", "Ok", [&] { confirmed = true; });
    Tap("Behind");
    Tap(*ok);
    EXPECT_TRUE(confirmed);
    // The long header keeps its font size instead of shrinking to fit one line.
    EXPECT_EQ(title->layout().fontSize(), theme::kTitleFont);
    EXPECT_GT(ok.rect().WorldRect().y, dialog.rect().WorldRect().y);
    EXPECT_LT(title.rect().WorldRect().yMax(), dialog.rect().WorldRect().yMax());
}

TEST_F(UiKitTest, OnlyPanelsAndControlsKeepATouchFromTheMap) {
    const Box row = screen_.Row("Hud");
    // Pairs each widget with whether a touch on it counts as being on the interface. Labels and
    // bare pictures let the touch through to the map.
    const std::pair<Box, bool> cases[] = {
        {row.Label("Label", "Gold"), false},
        {row.Picture("Picture", ui_pictures::kCross), false},
        {row.WoodPanel("Panel").Size({200, 200}), true},
        {row.IconButton("Button", ui_pictures::kCross), true},
    };
    for (const auto& [box, covers] : cases)
        EXPECT_EQ(Utility::IsPointerOverUIElement(TouchPoint(box.object()).point()), covers)
            << box.object().name();
}

void BuildEveryWidget(Box screen) {
    screen.Backdrop("Backdrop", ui_pictures::kSideFiller);
    screen.CurvedLabel("Name", 700, "The Elder of the Vale").Dock(anchor::kTop, 110);
    const Box halves = screen.Row("Halves").Stretch({40, 40, 40, 140});

    const Box left =
        halves.Panel("Left").Flexible().Height(900).MakeColumn().Padding(Insets::All(theme::kPanelPadding));
    left.Title("Title", "Settings");
    left.Label("Body", "The <b>old road</b> winds on, <color=#B0451C>over hill</color> and under stone.");
    left.Toggle("Toggle", "Battery mode")->SetIsOn(true);
    left.Slider("Slider")->SetValue(0.6f);
    left.InputField("Field", "Name of the habit");
    left.Bar("Bar")->fillAmount = 0.7f;
    const Box buttons = left.Row("Buttons");
    buttons.TextButton("Ok", "Continue");
    buttons.TextButton("Off", "Spielstand übertragen")->interactable = false;

    const Box right = halves.WoodPanel("Right").Flexible().Height(900).MakeColumn().Padding(
        Insets::All(theme::kPanelPadding));
    const Box icons = right.Row("Icons");
    icons.IconButton("Icon", ui_pictures::kCheckMark).Badge("Badge", "12");
    icons.Picture("Spinner", ui_pictures::kSpinner)->fillAmount = 0.7f;
    icons.InputField("Filled").Flexible()->SetText("<b>typed</b>");
    right.Dropdown("Dropdown", {"English", "Deutsch", "Русский"})->Show();
    const Box grid = right.ScrollView("List").Flexible().Content().Grid("Grid", {200, 200});
    for (int i = 0; i < 12; ++i) grid.Inset("Cell").Label("Label", std::to_string(i));
}

TEST_F(UiKitTest, AViewOfEveryWidgetIsDrawnAtEachScreenSize) {
    BuildEveryWidget(screen_);
    for (const Vec2 size : {Vec2{1280, 720}, Vec2{1920, 1080}}) {
        engine().input().SetScreenSize(size);
        Step();
        const engine::Bitmap frame = engine::RenderFrame();
        std::set<uint32_t> colours;
        // Samples every 37th pixel, about 24,900 of the 921,600 in a 1280 x 720 frame. A blank or
        // mostly flat frame has too few different values to pass 200.
        for (size_t i = 0; i < frame.pixels.size(); i += 37) colours.insert(frame.pixels[i]);
        EXPECT_GT(colours.size(), 200u);
    }
    EXPECT_THAT(logs_.messages(), testing::IsEmpty());
}

}  // namespace
}  // namespace emberlore
