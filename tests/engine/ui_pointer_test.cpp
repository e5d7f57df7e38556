/*
 * Sends simulated touches through the event system and checks which objects receive them and in
 * what order. Listener appends a word for each callback, so a whole gesture is compared as one
 * string, such as "enter down up click ". The tests read the result after a Step or a touch helper
 * has let the engine process the input.
 */
#include <gmock/gmock.h>

#include "engine/input/script.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "support/touch.h"
#include "support/ui_test.h"

namespace engine::ui {
namespace {

using namespace testing_support;

struct Listener : Component, PressHandler, HoverHandler {
    std::string heard;
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
};

class UiPointerTest : public UiTest {
protected:
    // The collider gives the cell an area to touch, and sortingOrder ranks cells that overlap.
    static Listener& Cell(const char* name, Vec2 position, int sortingOrder) {
        auto* cell = GameObject::Create(name);
        cell->transform().SetLocalPosition(Vec3(position));
        cell->AddComponent<SpriteRenderer>()->sortingOrder = sortingOrder;
        cell->AddComponent<BoxCollider>();
        return *cell->AddComponent<Listener>();
    }
};

TEST_F(UiPointerTest, TheRaycastFindsWhatIsDrawnTopmost) {
    const Rect area{0, 0, 100, 100};
    const auto hit = [&] {
        Step();
        return Raycast({50, 50});
    };
    GameObject& first = Box(area);
    GameObject& child = Box(area, &first);
    EXPECT_EQ(hit(), &child);
    GameObject& second = Box(area);
    EXPECT_EQ(hit(), &second);
    // The nested canvas lifts the child above second, which was drawn later and so covered it a
    // moment ago.
    child.AddComponent<Canvas>()->sortingOrder = 1;
    EXPECT_EQ(hit(), &child);
    child.GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(hit(), &second);
    second.AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(hit(), &first);

    // The mask cuts the 100 by 100 child down to 20 by 20, so the point (50, 50) lies outside its
    // visible part, and the box scaled to zero covers no point. Neither may hide first, though
    // both are newer.
    GameObject& window = Box({0, 0, 20, 20});
    window.AddComponent<RectMask>();
    Box(area, &window);
    Box(area).transform().SetLocalScale({0, 0, 0});
    EXPECT_EQ(hit(), &first);
    first.SetActive(false);
    EXPECT_EQ(hit(), nullptr);
}

TEST_F(UiPointerTest, ATouchOnAChildRisesToItsHandlerAndClicksOnlyWhenLiftedThere) {
    GameObject& button = Box({100, 100, 200, 100});
    GameObject& icon = Box({0, 0, 50, 50}, &button);
    std::string& heard = button.AddComponent<Listener>()->heard;
    Tap(icon);
    EXPECT_EQ(heard, "enter down up click ");
    Step();
    // The exit comes one step after the click. std::exchange empties the string, so the next
    // gesture starts from a blank record.
    EXPECT_EQ(std::exchange(heard, {}), "enter down up click exit ");

    Drag(icon, Vec2{900, 900});
    EXPECT_EQ(std::exchange(heard, {}), "enter down exit up ");

    FingerDown(icon);
    engine().input().CancelTouches();
    Step();
    EXPECT_EQ(std::exchange(heard, {}), "enter down exit up ");

    // A finger that went down elsewhere merely hovers here: no press, so no click either.
    Drag(Vec2{900, 900}, icon);
    EXPECT_EQ(heard, "enter ");
}

TEST_F(UiPointerTest, AButtonMayVanishUnderTheFingerOrRefuse) {
    auto* button = Box({0, 0, 100, 100}).AddComponent<Button>();
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    button->interactable = false;
    Tap(button);
    button->interactable = true;
    Tap(button);
    EXPECT_EQ(clicks, 1);

    FingerDown(button);
    EXPECT_NE(button->Shade(), Color::White());
    // The button is destroyed while pressed, and the finger then lifts where it stood. The count
    // must stay at 1.
    GameObject::Destroy(&button->gameObject());
    Step();
    FingerUp(Vec2{50, 50});
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointerTest, OnlyTheTopmostColliderHearsATouchEvenUnderAControl) {
    Listener& top = Cell("Top", {2, 1}, 5);
    Listener& below = Cell("Below", {2, 1}, 4);
    auto* control = Box({0, 0, 1920, 1080}).AddComponent<Listener>();
    FingerDown(top);
    EXPECT_EQ(top.heard, "enter down ");
    EXPECT_EQ(control->heard, "enter down ");
    EXPECT_EQ(below.heard, "");
}

TEST_F(UiPointerTest, AScriptTapsControlsAndWorldObjectsByPath) {
    GameObject::Create("Camera")->AddComponent<Camera>()->transform().SetLocalPosition({40, -20});
    Listener& cell = Cell("Cell", {42, -21}, 0);
    // Two objects share the path Views/Map and only the second has an Ok child, so the lookup must
    // not stop at the first.
    Box({500, 0, 10, 10}, nullptr, "Views/Map");
    auto* button =
        Box({0, 0, 80, 40}, &Box({100, 100, 400, 400}, nullptr, "Views/Map"), "Ok").AddComponent<Listener>();
    ScriptRunner runner(ParseScript("wait 1\ntap @Cell\ntap @Views/Map/Ok\nwait 1").steps, LocatePath,
                        nullptr);
    while (runner.BeforeFrame(engine().input())) Step();
    EXPECT_FALSE(runner.failed());
    EXPECT_EQ(cell.heard, "enter down up click exit ");
    EXPECT_EQ(button->heard, "enter down up click exit ");
    EXPECT_FALSE(LocatePath("k"));
}

TEST_F(UiPointerTest, ALinkIsFoundUnderAScreenPointOnAScaledCanvas) {
    // At half scale the box starts at (100, 100) on the screen. The point 20 pixels into the text
    // hits the link, the one 100 pixels in lies past it.
    engine().input().SetScreenSize({960, 540});
    auto* text = Box({200, 200, 800, 50}).AddComponent<Text>();
    text->text = "<link=\"terms\">Terms</link> and more";
    Step();
    EXPECT_EQ(text->LinkAt({120, 115}), "terms");
    EXPECT_EQ(text->LinkAt({200, 115}), std::nullopt);
}

}  // namespace
}  // namespace engine::ui
