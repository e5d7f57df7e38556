/*
 * Boots the game with chosen quests and drives its dialog view by taps, reading back the bubble,
 * the line, the portraits and the quest stages. The bubble choice itself is a static function and
 * is checked first, without a running game. The fixture's helpers look the controller up again on
 * every call and build on one another: the shown bubble gives the line, and the lines give the
 * whole conversation. A tap needs a step after it before its effect is read.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/store/preference_store.h"
#include "frame/preference_keys.h"
#include "frame/views/menu.h"
#include "hero/difficulty.h"
#include "support/touch.h"
#include "world/dialog_controller.h"
#include "world/quest_view_fixture.h"

namespace emberlore {
namespace {

using testing::ElementsAre;
using testing_support::ScreenFraction;
using testing_support::Tap;

// The lengths lie on both sides of each limit: 30 and 31, 75 and 76, 110 and 111 characters. The
// narrator gets bubble 4 at 5 and at 200 characters, so length does not matter for him.
TEST(DialogBubbleTest, TheSpeakerAndTheLengthOfALineChooseItsBubble) {
    struct Case {
        const char* speaker;
        size_t length;
        int bubble;
    };
    for (const Case& line : {Case{"partner", 30, 0}, Case{"me", 31, 1}, Case{"me", 75, 1},
                             Case{"partner", 76, 2}, Case{"me", 110, 2}, Case{"me", 111, 3},
                             Case{"narrator", 5, 4}, Case{"narrator", 200, 4}, Case{"thoughts", 200, 5}}) {
        EXPECT_EQ(DialogController::BubbleFor(line.speaker, std::string(line.length, 'a')), line.bubble)
            << line.speaker << " " << line.length;
    }
    // Characters count, not bytes: thirty umlauts are a short line.
    std::string umlauts;
    // In UTF-8 each of these takes two bytes, so a byte count would see 60 and choose bubble 1.
    for (int i = 0; i < 30; ++i) umlauts += "ä";
    EXPECT_EQ(DialogController::BubbleFor("me", umlauts), 0);
}

class DialogViewTest : public testing_support::QuestViewTest {
protected:
    DialogController& dialog() {
        return *menu().scenes->FindChild("Dialog")->GetComponent<DialogController>();
    }
    // The bubble shown, or -1.
    int ShownBubble() {
        int shown = -1;
        // The scan goes on after a hit, so that a second active bubble is reported.
        for (size_t index = 0; index < dialog().speechBubbles.size(); ++index) {
            if (dialog().speechBubbles[index]->activeSelf()) {
                EXPECT_EQ(shown, -1) << "two bubbles at once";
                shown = static_cast<int>(index);
            }
        }
        return shown;
    }
    std::string ShownLine() {
        const int bubble = ShownBubble();
        // Without this return, -1 would become a huge index in the cast below.
        if (bubble < 0) return {};
        return dialog()
            .speechBubbles[static_cast<size_t>(bubble)]
            ->GetChild(1)
            ->GetComponent<engine::ui::Text>()
            ->text;
    }
    // The lines shown until the map is back, a tap after each.
    std::vector<std::string> TapThrough() {
        std::vector<std::string> lines;
        // The cap ends the loop if the view never closes; the caller's check of the open view then
        // fails.
        for (int taps = 0; taps < 20 && ShownView() == "Dialog"; ++taps) {
            const std::string line = ShownLine();
            // The line is read before the tap, so the one already on show when the helper is
            // called comes first in the result.
            if (!line.empty()) lines.push_back(line);
            Tap(ScreenFraction(0.5f, 0.5f));
            Step();
        }
        return lines;
    }
    int Stage(int id) {
        const QuestPtr quest = Taken(id);
        // -1 tells a quest that was not taken from one still at stage 0.
        return quest ? quest->stage : -1;
    }
};

// Two dialogs stand before the location, so the quest rests at stage 2 once both are played.
constexpr char kFirst[] = R"({"id":1,"QuestLevel":0,"process":[
    {"type":"text","dialogPartner":"Bauer","translation":"Farmer","partnerImage":"Images/Enemies/craftsman.png",
     "dialog":[{"message":"eins","translation":"one","speaker":"partner"},{"message":"zwei","translation":"two","speaker":"me"}]},
    {"type":"text","dialog":[{"message":"drei","translation":"three","speaker":"narrator"}]},
    {"type":"location","tiles":[2]}]})";
// A single dialog stands before the location, so this quest rests at stage 1.
constexpr char kSecond[] = R"({"id":2,"process":[
    {"type":"text","dialog":[{"message":"vier","translation":"four","speaker":"thoughts"}]},
    {"type":"location","tiles":[2]}]})";

TEST_F(DialogViewTest, TheDueDialogsOfTwoQuestsPlayInOneOpeningInListOrder) {
    BootWithTaken({kFirst, kSecond});
    ASSERT_EQ(ShownView(), "Dialog");
    EXPECT_EQ(dialog().actualPartner, "Farmer");
    EXPECT_EQ(dialog().partnerPotrait->sprite->name, "craftsman");
    EXPECT_EQ(dialog().partnerLabel->text, "Farmer");

    // The partner's line points at him, the hero's at the hero; the text reads the right way round.
    EXPECT_EQ(ShownLine(), "one");
    // Both lines have three characters and so share bubble 0, which lets one pointer serve before
    // and after the tap.
    engine::GameObject* bubble = dialog().speechBubbles[0];
    EXPECT_LT(bubble->transform().localScale().x, 0.0f);
    // The text is a child of the mirrored bubble, so it must be mirrored too: two negative scales
    // multiply to a positive one.
    EXPECT_LT(bubble->GetChild(1)->transform().localScale().x, 0.0f);
    Tap(ScreenFraction(0.5f, 0.5f));
    Step();
    EXPECT_EQ(ShownLine(), "two");
    EXPECT_GT(bubble->transform().localScale().x, 0.0f);
    EXPECT_GT(bubble->GetChild(1)->transform().localScale().x, 0.0f);
    EXPECT_EQ(Stage(1), 0) << "a quest goes on only after the tap past its last line";

    // "two" is still on show here, so it is collected again.
    EXPECT_THAT(TapThrough(), ElementsAre("two", "three", "four"));
    EXPECT_EQ(ShownView(), "Level");
    EXPECT_EQ(Stage(1), 2);
    EXPECT_EQ(Stage(2), 1);
    EXPECT_EQ(LoggedErrors(), "");
}

TEST_F(DialogViewTest, SkippedDialogsPassEveryDueDialogInTheFirstFrame) {
    prefs::kSkipDialogs.Set(1);
    BootWithTaken({kFirst, kSecond});
    EXPECT_EQ(ShownView(), "Level");
    EXPECT_EQ(Stage(1), 2);
    EXPECT_EQ(Stage(2), 1);
}

// A hero who died with 1000 gold on his way to the next difficulty level.
TEST_F(DialogViewTest, TheElderBringsBackAFallenHeroForGoldAndHisProgress) {
    BootWithTaken({});
    prefs::kPlayerGold.Set(1000);
    prefs::kPlayerLife.Set(0.0f);
    engine::Prefs::SetString("difficulty",
                             R"({"Level":1,"UnlockedLevel":1,"AutoIncrement":true,"Progress":4})");
    // No quest is due, so the view is opened by hand, after gold, life and difficulty are in
    // place.
    OpenView(ViewIndex::dialog);
    EXPECT_EQ(ShownLine(), "I think you failed!");
    EXPECT_EQ(dialog().partnerLabel->text, "The Elder");
    EXPECT_EQ(dialog().partnerPotrait->sprite->name, "Alter_Mann");
    EXPECT_EQ(dialog().heroPotrait->sprite->name, "bettler");

    Tap(ScreenFraction(0.5f, 0.5f));
    Step();
    // The return costs 70 of the 1000 gold and sets the progress from 4 back to 0.
    EXPECT_EQ(prefs::kPlayerGold.Get(), 930);
    EXPECT_EQ(Difficulty::GetDifficulty().Progress(), 0);
    Tap("Buttons/Close");
    Step();
    EXPECT_FLOAT_EQ(prefs::kPlayerLife.Get(), 0.25f);
    EXPECT_EQ(ShownView(), "Dialog") << "the second panel is still open";
    Tap("Buttons/Close");
    StepSeconds(1);
    EXPECT_EQ(ShownView(), "Level");
    EXPECT_EQ(LoggedErrors(), "");
}

}  // namespace
}  // namespace emberlore
