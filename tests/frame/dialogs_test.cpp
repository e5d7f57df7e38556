/*
 * Checks the dialogs and floating labels through what a player would see, hear and touch. Panels
 * are opened on the fixture's canvas or loaded from templates, time is stepped, and the visible
 * texts are compared as one string joined with "|". Callbacks made by Note leave their names in
 * calls_, which shows both whether and in what order they ran. Several panels depend on
 * PanelManager: while another panel is open they hide and wait, and RewardPanel is there to play
 * that other panel.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/platform/device.h"
#include "engine/render/screenshot.h"
#include "engine/scene/instantiate.h"
#include "engine/text/world_text.h"
#include "frame/colors.h"
#include "frame/localization/game_texts.h"
#include "frame/panels/block_action_panel.h"
#include "frame/panels/confirm_panel_controller.h"
#include "frame/panels/fading_text_controller.h"
#include "frame/panels/info_list_panel_controller.h"
#include "frame/panels/loading_dialog.h"
#include "frame/panels/panel_manager.h"
#include "frame/panels/progress_window_controller.h"
#include "frame/views/reference_scene.h"
#include "shared/language_settings.h"
#include "sounds/sound_paths.h"
#include "support/screen_test.h"

namespace emberlore {
namespace {

using engine::GameObject;
using engine::WeakRef;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::Tap;

// Does nothing when paused or continued; it merely has to be registered as an open panel.
struct RewardPanel final : AbstractPanel {
    void Pause() override {}
    void Continue() override {}
    PanelType GetPanelType() const override { return PanelType::reward; }
};

class DialogsTest : public testing_support::ScreenTest {
protected:
    GameObject* OpenReward() {
        GameObject* reward = GameObject::Create("Reward");
        PanelManager::AddPanel(reward->AddComponent<RewardPanel>());
        return reward;
    }
    void Close(GameObject* panel) {
        GameObject::Destroy(panel);
        // The step lets the destruction take effect, so that waiting panels can appear again.
        Step();
    }
    std::function<void()> Note(std::string call) {
        // The name is copied into the callback, but the fixture is held by pointer, so the
        // callback must not run after the test has ended.
        return [this, call] { calls_.push_back(call); };
    }
    // As the side menu's, it lies on a canvas above the one that the panels open under.
    Box AddMenuButton() {
        return Box(*GameObject::Create("Menu"))
            .Canvas("MenuCanvas", 10)
            .TextButton("MenuButton", "Menu", Note("menu"))
            .At(anchor::kTop);
    }
    GameObject& Ask(std::string header, std::string description,
                    const std::vector<ConfirmButtonSpecification>& buttons) {
        return ConfirmPanelController::Initialize(ConfirmPanelController::kTemplate, canvas(),
                                                  std::move(header), std::move(description), buttons)
            .gameObject();
    }
    static void Fail() { throw std::runtime_error("broken"); }

    std::vector<std::string> calls_;
};

TEST_F(DialogsTest, ATemplateThatIsMissingOrOfAnotherKindThrowsAndLeavesNothing) {
    EXPECT_THROW(engine::Instantiate<LoadingDialog>("Prefabs/None", &canvas()), std::runtime_error);
    // This template exists but carries a different component. The half-made object must be gone
    // from the canvas after the next step.
    EXPECT_THROW(engine::Instantiate<LoadingDialog>(BlockActionPanel::kTemplate, &canvas()),
                 std::runtime_error);
    Step();
    EXPECT_EQ(canvas().childCount(), 0u);
    EXPECT_EQ(TakeErrors(), 1);
}

// --- confirm dialog ---

TEST_F(DialogsTest, AnAnswerSoundsRunsItsOwnCallbackAndClosesTheQuestion) {
    const Box menuButton = AddMenuButton();
    GameObject& dialog =
        Ask("Sure?", "It is final.", {{"No", false, Note("no")}, {"Yes", true, Note("yes")}});
    EXPECT_EQ(ShownText(dialog), "Sure?|It is final.|No|Yes");
    EXPECT_THAT(PanelManager::PrintPanels(), ElementsAre("ConfirmPanel"));
    GameObject* no = dialog.FindPath("Dialog/Buttons/Button0");
    GameObject* yes = dialog.FindPath("Dialog/Buttons/Button1");
    // The flag in a button's specification decides its color: false leaves it white, true makes it
    // red.
    EXPECT_EQ(no->GetComponent<engine::ui::Image>()->color, engine::Color::White());
    EXPECT_EQ(yes->GetComponent<engine::ui::Image>()->color, Colors::buttonRed);

    // The menu button lies on a higher canvas, yet the open question must keep this tap from
    // reaching it: "menu" is missing from the calls below.
    Tap(menuButton.object());
    Tap(yes);
    EXPECT_THAT(calls_, ElementsAre("yes"));
    EXPECT_THAT(sounds_.Played(), ElementsAre(sound_paths::kButton));
    EXPECT_EQ(canvas().childCount(), 0u);
}

TEST_F(DialogsTest, TwoFingersCannotGiveTwoAnswers) {
    Ask("Sure?", "", {{"No", false, Note("no")}, {"Yes", true, Note("yes")}});
    const testing_support::TouchPoint answers[] = {"Buttons/Button0", "Buttons/Button1"};
    // Both fingers are down before either is lifted, and both lifts happen without a step between
    // them. Only one of the two answers may count.
    for (int finger : {0, 1}) testing_support::FingerDown(answers[finger], finger);
    for (int finger : {0, 1}) engine().input().PointerUp(finger, answers[finger].point());
    Step();
    EXPECT_EQ(calls_.size(), 1u);
}

TEST_F(DialogsTest, AnAnswerMayAskAgainFailOrDoNothing) {
    // The callback opens a new question while the first is being answered. Closing the first must
    // not take the second with it.
    Ask("First", "", {{"Go", false, [this] { Ask("Second", "", {{"Fail", false, Fail}}); }}});
    // An empty description gets no label at all.
    EXPECT_FALSE(GameObject::Find("Description"));
    Tap("Buttons/Button0");
    EXPECT_EQ(ShownText(canvas()), "Second|Fail");
    // This callback throws. The error is logged, and the dialog has to close all the same, or the
    // canvas would not be empty at the end.
    Tap("Buttons/Button0");
    EXPECT_EQ(TakeErrors(), 1);
    // A button without a callback simply closes the question.
    Ask("Third", "", {{"Cancel"}});
    Tap("Buttons/Button0");
    EXPECT_EQ(canvas().childCount(), 0u);
}

// The consent question has the longest text of the catalog. With EMBERLORE_SHOTS set, each language's
// picture is written there, to be looked at by eye.
TEST_F(DialogsTest, TheLongestQuestionFitsTheScreenAndItsBoxesInEveryLanguage) {
    const std::string shotsFolder = engine::EnvironmentVariable("EMBERLORE_SHOTS");
    const engine::Vec2 screen = engine().input().screenSize();
    // Holds the pixels of each language's picture. Equal pictures merge into one entry, so the
    // final size falls short if two languages show the same text.
    std::set<std::vector<uint32_t>> pictures;
    for (const SupportedLanguage& language : LanguageSettings::Languages) {
        SCOPED_TRACE(language.Code);
        LanguageSettings::Select(language.Code);
        namespace texts = GameTexts::ConsentManager;
        GameObject& question = Ask(texts::AllowDataCollection.Value(),
                                   texts::SomeDataIsCollectedForTheOperation.Format(
                                       "<link=\"https://emberlore.example/privacy\">", "</link>"),
                                   {{texts::Reject.Value()}, {texts::Accept.Value(), true}});
        // The layout has to be brought up to date before the rectangles are measured and the
        // picture is taken.
        Step();

        const engine::Rect dialog = engine::ui::RectTransform::Of(*question.FindPath("Dialog")).WorldRect();
        EXPECT_TRUE(dialog.x >= 0 && dialog.y >= 0 && dialog.xMax() <= screen.x && dialog.yMax() <= screen.y);
        for (const auto* label : question.GetComponentsInChildren<engine::ui::Text>())
            ExpectFitsItsBox(*label);

        const engine::Bitmap picture = engine::RenderFrame();
        pictures.insert(picture.pixels);
        if (!shotsFolder.empty()) {
            EXPECT_TRUE(
                engine::SavePng(picture, shotsFolder + "/consent_" + std::string(language.Code) + ".png"));
        }
        // Otherwise this question would still be in the next language's picture.
        Close(&question);
    }
    EXPECT_EQ(pictures.size(), LanguageSettings::Languages.size()) << "two languages look the same";
}

// --- input block ---

TEST_F(DialogsTest, TheBlockTakesAllTouchesThenRunsItsFirstCallbackOnce) {
    const Box menuButton = AddMenuButton();
    auto& block = BlockActionPanel::Initialize(canvas(), Note("first"));
    // While a block is open, asking for another returns the same one and drops the new callback,
    // so "second" never runs.
    EXPECT_EQ(&BlockActionPanel::Initialize(canvas(), Note("second")), &block);
    Tap(menuButton.object());
    // After 0.6 s the block still holds: neither the menu tap nor the callback has come through.
    // Another 0.2 s end it, and the same tap then works.
    StepSeconds(0.6);
    EXPECT_THAT(calls_, IsEmpty());

    StepSeconds(0.2);
    EXPECT_THAT(PanelManager::PrintPanels(), IsEmpty());
    Tap(menuButton.object());
    StepSeconds(1);
    EXPECT_THAT(calls_, ElementsAre("first", "menu"));
}

TEST_F(DialogsTest, TheBlockWaitsHiddenForAnotherPanelAndThenCountsAnew) {
    auto& block = BlockActionPanel::Initialize(canvas(), Note("done"));
    // The block is 0.5 s old when the reward panel hides it. If that time counted, it would be
    // over soon after the reward closes; instead it is still shown 0.7 s later and ends within the
    // next 0.1 s.
    StepSeconds(0.5);
    GameObject* reward = OpenReward();
    StepSeconds(2);
    EXPECT_FALSE(IsShown(&block));

    Close(reward);
    StepSeconds(0.7);
    EXPECT_TRUE(IsShown(&block));
    EXPECT_THAT(calls_, IsEmpty());
    StepSeconds(0.1);
    EXPECT_THAT(calls_, ElementsAre("done"));
}

TEST_F(DialogsTest, TheBlockGoesWhenItsCallbackFailsAndLetsItOpenAnother) {
    // The old block must no longer count as open when its callback runs, or the inner call would
    // get that same block back and "next" would be lost. The exception that follows must not keep
    // either block on the canvas.
    BlockActionPanel::Initialize(canvas(), [this] {
        BlockActionPanel::Initialize(canvas(), Note("next"));
        Fail();
    });
    // Long enough for two blocks in a row, each lasting less than 0.8 s.
    StepSeconds(1.7);
    EXPECT_THAT(calls_, ElementsAre("next"));
    EXPECT_EQ(canvas().childCount(), 0u);
    EXPECT_EQ(TakeErrors(), 1);
}

// --- wait, success and failure dialog ---

TEST_F(DialogsTest, TheOneLoadingDialogShowsEachStateWithItsSignAndButton) {
    struct Case {
        std::function<void(LoadingDialog&)> set;
        std::string header;
        // Points to the member holding the one sign that this state shows; the loop below expects
        // the other two to be hidden.
        engine::ui::Image* LoadingDialog::*sign;
        std::string button;
    };
    const Case cases[] = {
        {[](auto& d) { d.SetFail("Failed", {}); }, "Failed", &LoadingDialog::cross, "OK"},
        {[](auto& d) { d.SetLoading("Wait"); }, "Wait", &LoadingDialog::loadingSpinner, ""},
        {[](auto& d) { d.SetSuccess("Sent", {}); }, "Sent", &LoadingDialog::checkmark, "OK"},
        {[](auto& d) { d.SetLoadingWithCancel("Busy", {}); }, "Busy", &LoadingDialog::loadingSpinner,
         "Cancel"},
    };
    // All cases go through the same dialog, so each state also has to undo the one before: the
    // wait after the failure must hide the cross and the button.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        const LoadingDialog& dialog = LoadingDialog::Initialize(canvas(), c.set);
        EXPECT_EQ(dialog.header->text, c.header);
        for (auto* sign : {dialog.loadingSpinner, dialog.checkmark, dialog.cross})
            EXPECT_EQ(IsShown(sign), sign == dialog.*c.sign);
        EXPECT_EQ(ShownText(dialog.button->gameObject()), c.button);
    }
    EXPECT_EQ(canvas().childCount(), 1u);
    // Unlike the confirm dialog, this one is not listed among the open panels.
    EXPECT_THAT(PanelManager::PrintPanels(), IsEmpty());
}

TEST_F(DialogsTest, TheLoadingDialogsButtonRunsTheLatestCallbackAndCloses) {
    auto& dialog = LoadingDialog::Initialize(
        canvas(), [this](auto& d) { d.SetLoadingWithCancel("Busy", Note("cancel")); });
    // Replaces the cancel callback as well as the texts, so the tap must not run "cancel".
    dialog.SetSuccess("Sent", Note("ok"));
    Tap(dialog.button);
    EXPECT_THAT(calls_, ElementsAre("ok"));
    EXPECT_EQ(canvas().childCount(), 0u);

    // An empty callback is allowed; the button then just closes the dialog.
    Tap(LoadingDialog::Initialize(canvas(), [](auto& d) { d.SetFail("Failed", {}); }).button);
    EXPECT_EQ(canvas().childCount(), 0u);
}

TEST_F(DialogsTest, TheLoadingDialogCanBeOpenedAgainFromItsOwnButton) {
    // The callback reuses the dialog whose button is being handled. The dialog must not close
    // after the callback has given it a new state, or "Again" would vanish.
    const auto retry = [this] {
        LoadingDialog::Initialize(canvas(), [](auto& d) { d.SetLoading("Again"); });
    };
    Tap(LoadingDialog::Initialize(canvas(), [&](auto& d) { d.SetFail("Failed", retry); }).button);
    EXPECT_EQ(ShownText(canvas()), "Again");
}

// --- progress window ---

class ProgressWindowTest : public DialogsTest {
protected:
    // AddActivity takes no canvas, so the window needs the scene's menuCanvas to know where to
    // open.
    ProgressWindowTest() { gameController().AddComponent<ReferenceScene>()->menuCanvas = &canvas(); }

    static void Add(const char* title, const char* message, bool withSound = false) {
        ProgressWindowController::AddActivity(title, message, withSound);
    }
    std::string ShownAfter(double seconds) {
        StepSeconds(seconds);
        return ShownText(canvas());
    }
};

TEST_F(ProgressWindowTest, ShowsEachMessageForThreeSecondsAndThenGoes) {
    Add("Wolves", "1/3");
    StepSeconds(1);
    Add("Herbs", "Go north", true);
    // At 2.9 s the first message is still up, and at 3.1 s the second has taken over. That one
    // lasts until about 6 s: it is there at 5.9 and gone at 6.1.
    EXPECT_EQ(ShownAfter(1.9), "Wolves|1/3");
    // The sound belongs to the moment a message appears, not to the moment it is queued.
    EXPECT_THAT(sounds_.Played(), IsEmpty());
    EXPECT_EQ(ShownAfter(0.2), "Herbs|Go north");
    EXPECT_EQ(ShownAfter(2.8), "Herbs|Go north");
    EXPECT_THAT(sounds_.Played(), ElementsAre(sound_paths::kProgressMessage));
    StepSeconds(0.2);
    EXPECT_EQ(canvas().childCount(), 0u);
}

TEST_F(ProgressWindowTest, LetsTouchesThrough) {
    Add("Wolves", "1/3");
    EXPECT_FALSE(
        Utility::IsPointerOverUIElement(testing_support::TouchPoint("ProgressWindow/Window").point()));
}

TEST_F(ProgressWindowTest, AQueuedTitleSkipsTheMessageOnShow) {
    Add("Wolves", "1/3");
    StepSeconds(2);
    // The same title is on show, so the new message replaces it at once instead of waiting for the
    // third second, and gets three full seconds of its own.
    Add("Wolves", "2/3");
    EXPECT_EQ(ShownAfter(0), "Wolves|2/3");
    EXPECT_EQ(ShownAfter(2.9), "Wolves|2/3");
    EXPECT_EQ(ShownAfter(0.2), "");
}

TEST_F(ProgressWindowTest, MessagesWaitInSilenceForOtherPanelsAndThenGetTheirFullTime) {
    GameObject* reward = OpenReward();
    Add("Wolves", "1/3", true);
    // The first message is not on show yet, so one with the same title does not skip it; both
    // appear in turn.
    Add("Wolves", "2/3");
    EXPECT_EQ(ShownAfter(4), "");
    EXPECT_THAT(sounds_.Played(), IsEmpty());
    Close(reward);
    EXPECT_EQ(ShownAfter(2), "Wolves|1/3");
    EXPECT_THAT(sounds_.Played(), ElementsAre(sound_paths::kProgressMessage));

    // Interrupts the first message after 2 s. Once the reward closes it is shown for three full
    // seconds again, not just for the one that was left.
    reward = OpenReward();
    EXPECT_EQ(ShownAfter(4), "");
    Close(reward);
    EXPECT_EQ(ShownAfter(2.9), "Wolves|1/3");
    EXPECT_EQ(ShownAfter(0.2), "Wolves|2/3");
}

TEST_F(ProgressWindowTest, AMessageRightAfterClearingGetsANewWindow) {
    Add("Wolves", "1/3");
    Add("Herbs", "Go north");
    // No step lies between clearing and adding, so the new message must not end up in the window
    // that is going away. "Herbs" must not return either.
    ProgressWindowController::ClearAll();
    Add("Wolves", "2/3");
    EXPECT_EQ(ShownAfter(2.9), "Wolves|2/3");
    EXPECT_EQ(ShownAfter(0.2), "");
}

// --- labels ---

TEST_F(DialogsTest, AFloatingLabelRisesStaysOpaqueForASecondAndFadesAway) {
    // Lets the clock run first, so a label that measured its age from the engine's start would
    // already have faded.
    StepSeconds(2);
    // The weak reference turns false once the label has destroyed itself. The text reference below
    // is valid only until then.
    const WeakRef<FadingTextController> label =
        &engine::Instantiate<FadingTextController>(FadingTextController::kTemplate, nullptr);
    label->InitializeExpLabel(40);
    const engine::WorldText& text = *label->textObject;
    StepSeconds(0.95);
    EXPECT_EQ(text.text, "40 XP");
    EXPECT_EQ(text.color, (engine::Color{1, 1, 0, 1}));
    EXPECT_GT(text.transform().position().y, 0.5f);

    StepSeconds(0.3);
    // At 1.25 s the label is halfway through a fade from 1 s to 1.5 s. The tolerance allows for
    // the length of a frame.
    EXPECT_NEAR(text.color.a, 0.5f, 0.07f);
    // Red and green sink together with the alpha value, not the alpha value alone.
    EXPECT_EQ(text.color, (engine::Color{text.color.a, text.color.a, 0, text.color.a}));
    StepSeconds(0.3);
    EXPECT_FALSE(label);
}

TEST_F(DialogsTest, AHabitsLabelShowsItsNameAsItWasTyped) {
    auto& label = engine::Instantiate<FadingTextController>(FadingTextController::kTemplate, nullptr);
    // The name contains a size tag and a placeholder. Both must appear as plain characters,
    // neither applied as markup nor filled in.
    label.InitializeTaskLabel("<size=900>Run {0}");
    EXPECT_EQ(label.textObject->text, "1 x <size=900>Run {0}");
    EXPECT_EQ(label.textObject->color, (engine::Color{1, 0, 0, 1}));
    EXPECT_FALSE(label.textObject->style.richText);
}

TEST_F(DialogsTest, TheInfoListGrowsWithItsLines) {
    auto& list = engine::Instantiate<InfoListPanelController>(InfoListPanelController::kTemplate, &canvas());
    const engine::ui::RectTransform& card = Box(list.gameObject()).rect();
    list.Initialize("Attack", {});
    Step();
    // The height without lines is the base for the comparison below.
    const float emptyHeight = card.size().y;
    list.Initialize("Attack", {"Base 10", "", "Skills 14"});
    Step();
    // The empty entry is kept as a blank line between the other two.
    EXPECT_EQ(ShownText(list.gameObject()), "Attack|Base 10\n\nSkills 14");
    EXPECT_GT(card.size().y, emptyHeight + theme::kSmallFont);
}

}  // namespace
}  // namespace emberlore
