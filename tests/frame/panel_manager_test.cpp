/*
 * Opens, closes and destroys panels that note each Continue and Pause, then compares the notes
 * with the order in which PanelManager should have called them. The manager keeps one ordered
 * stack: the front panel runs and the ones behind it are paused after each change. It also
 * remembers which panel ran last, so that one is not continued twice. The later tests change the
 * stack from inside those very calls.
 */
#include "frame/panels/panel_manager.h"

#include <gmock/gmock.h>

#include "frame/panels/abstract_panel.h"
#include "support/engine_test.h"

namespace emberlore {
namespace {

using engine::GameObject;
using testing::ElementsAre;
using testing::IsEmpty;

// Notes "+name" when it continues and "-name" when it is paused.
struct NotingPanel final : AbstractPanel {
    void Pause() override { Note("-", onPause); }
    void Continue() override { Note("+", onContinue); }
    PanelType GetPanelType() const override { return type; }
    // The note is taken before the callback runs, so whatever the callback sets off appears after
    // it in the list.
    void Note(const char* sign, const std::function<void()>& then) {
        calls->push_back(sign + gameObject().name());
        if (then) then();
    }

    PanelType type{};
    // The list belongs to the test. It must be set before the panel is handed to the manager,
    // since the first note goes straight through this pointer.
    std::vector<std::string>* calls = nullptr;
    std::function<void()> onPause;
    std::function<void()> onContinue;
};

class PanelManagerTest : public testing_support::EngineTest {
protected:
    // The panels go while calls_ still exists. The members of this class are destroyed before the
    // base class, so a panel left to the base's clean-up could note into a list that is gone.
    ~PanelManagerTest() override { engine().scenes().UnloadAll(); }

    NotingPanel* Make(const char* name, PanelType type) {
        auto* panel = GameObject::Create(name)->AddComponent<NotingPanel>();
        panel->type = type;
        panel->calls = &calls_;
        return panel;
    }
    NotingPanel* Open(const char* name, PanelType type) {
        NotingPanel* panel = Make(name, type);
        PanelManager::AddPanel(panel);
        return panel;
    }
    // Hands over the notes and leaves the list empty, so each expectation covers just the calls
    // since the last one.
    std::vector<std::string> TakeCalls() { return std::exchange(calls_, {}); }

private:
    std::vector<std::string> calls_;
};

TEST_F(PanelManagerTest, TheLowestKindRunsAndEqualKindsWaitInOpeningOrder) {
    Open("narrator", PanelType::tutorialIntro);
    EXPECT_THAT(TakeCalls(), ElementsAre("+narrator"));
    NotingPanel* gold = Open("gold", PanelType::reward);
    EXPECT_THAT(TakeCalls(), ElementsAre("+gold", "-narrator"));
    NotingPanel* item = Open("item", PanelType::reward);
    EXPECT_THAT(TakeCalls(), ElementsAre("-item", "-narrator"));
    // Adding an open panel again neither moves nor doubles it. Gold already runs, so it gets no
    // second "+gold", but the waiting panels are paused once more.
    PanelManager::AddPanel(gold);
    EXPECT_THAT(TakeCalls(), ElementsAre("-item", "-narrator"));
    EXPECT_THAT(PanelManager::PrintPanels(), ElementsAre("gold", "item", "narrator"));

    GameObject::Destroy(&gold->gameObject());
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("+item", "-narrator"));
    PanelManager::RemovePanel(item);
    EXPECT_THAT(TakeCalls(), ElementsAre("+narrator"));
    EXPECT_FALSE(PanelManager::IsOpen(item));
}

TEST_F(PanelManagerTest, APanelThatRanLastIsNotContinuedWhenItOpensAgain) {
    NotingPanel* rest = Open("rest", PanelType::rest);
    PanelManager::RemovePanel(rest);
    PanelManager::AddPanel(rest);
    EXPECT_THAT(TakeCalls(), ElementsAre("+rest"));
    EXPECT_TRUE(PanelManager::IsOpen(rest));
}

TEST_F(PanelManagerTest, PanelsThatAreGoneOrGoingAreDroppedWithoutBeingWoken) {
    // A panel that never woke has no destroy step to take it off the stack.
    auto* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    auto* unwoken = hidden->AddComponent<NotingPanel>();
    std::vector<std::string> unwokenCalls;
    unwoken->calls = &unwokenCalls;
    PanelManager::AddPanel(unwoken);
    NotingPanel* reward = Open("reward", PanelType::reward);
    GameObject::Destroy(hidden);
    Step();
    // There is no step after this, so the panel is marked for destruction but still there when the
    // stack is read, and it must be left out already.
    GameObject::Destroy(&reward->gameObject());
    EXPECT_THAT(PanelManager::PrintPanels(), IsEmpty());

    TakeCalls();
    Open("progress", PanelType::progress);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("+progress"));
}

TEST_F(PanelManagerTest, APanelMayCloseItselfWhenItContinues) {
    Open("rest", PanelType::rest);
    NotingPanel* reward = Make("reward", PanelType::reward);
    reward->onContinue = [reward] { PanelManager::RemovePanel(reward); };
    TakeCalls();
    PanelManager::AddPanel(reward);
    // By the time the panels behind should be paused, reward has taken itself off the stack, so
    // rest is at the front and is continued, with no "-rest" in between.
    EXPECT_THAT(TakeCalls(), ElementsAre("+reward", "+rest"));
    EXPECT_THAT(PanelManager::PrintPanels(), ElementsAre("rest"));
}

TEST_F(PanelManagerTest, APanelMayOpenAndCloseOthersWhenItIsPaused) {
    NotingPanel* rest = Open("rest", PanelType::rest);
    NotingPanel* progress = Open("progress", PanelType::progress);
    // Rest is paused several times below, and the flag lets the callback act on the first pause
    // alone; without it, each pause would open another dialog.
    rest->onPause = [&, once = true]() mutable {
        if (!std::exchange(once, false)) return;
        PanelManager::RemovePanel(progress);
        Open("confirm", PanelType::confirmDialog);
    };
    TakeCalls();
    Open("reward", PanelType::reward);
    // The first "-rest" starts the callback. Closing progress gives the second "-rest", with no
    // "+reward" because reward ran last, and opening confirm gives the final three. The outer
    // round, whose order is out of date by then, must add nothing.
    EXPECT_THAT(TakeCalls(), ElementsAre("+reward", "-rest", "-rest", "+confirm", "-reward", "-rest"));
    EXPECT_THAT(PanelManager::PrintPanels(), ElementsAre("confirm", "reward", "rest"));
}

}  // namespace
}  // namespace emberlore
