/*
 * Builds small trees of UI objects, runs frames and compares the rectangles that result on screen.
 * Changes made between frames take effect in the next Step, where layout sets sizes and positions
 * before the frame's draw items are read. Rectangles are given as left, bottom, width and height
 * with y pointing up, so the first child of a column has the highest y. Some tests read object
 * rectangles with OnScreen, others read bounds, clips and colours from the draw list.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "support/drawing.h"
#include "support/ui_test.h"

namespace engine::ui {
namespace {

using testing_support::CurrentFrame;
using testing_support::RectNear;
// A column 300 wide that fits its height to a fitted label and a footer 30 high below it.
struct FittedColumn {
    GameObject& column;
    GameObject& label;
    Text* text;
    GameObject& footer;
};

class UiLayoutTest : public testing_support::UiTest {
protected:
    // The label starts 5000 wide on purpose: only after the column has stretched it to 300 does
    // its text wrap and its height become known. Widths must therefore be settled before heights,
    // and the label's height before the column's.
    FittedColumn MakeFittedColumn() {
        GameObject& column = Box({0, 0, 300, 10});
        column.AddComponent<LayoutGroup>()->stretch = true;
        column.AddComponent<ContentSizeFitter>()->vertical = true;
        GameObject& label = Box({0, 0, 5000, 10}, &column);
        label.AddComponent<ContentSizeFitter>()->vertical = true;
        auto* text = label.AddComponent<Text>();
        return {column, label, text, Box({0, 0, 10, 30}, &column)};
    }
};

// Counts the layout passes over its object.
class LayoutSpy final : public Element {
public:
    int passes = 0;
    // Arrange is called for one axis at a time, so counting the horizontal calls alone gives one
    // per pass.
    void Arrange(Axis axis) override { passes += axis == Axis::Horizontal ? 1 : 0; }
};

TEST_F(UiLayoutTest, TheReferenceResolutionFitsEveryScreen) {
    GameObject& corner = Box({});
    RectOf(corner).Place(anchor::kTopRight, {-30, -60}, {300, 150});
    // The scale is the smaller of width / 1920 and height / 1080, and the canvas is the screen
    // divided by it. For 960 x 720 that is 0.5, giving a canvas of 1920 x 1440; the corner is then
    // 150 x 75, and its left edge is 960 - 15 - 150 = 795.
    const struct {
        Vec2 screen;
        Vec2 canvas;
        Rect corner;
    } cases[] = {
        {{1280, 720}, {1920, 1080}, {1060, 580, 200, 100}},
        {{2400, 1080}, {2400, 1080}, {2070, 870, 300, 150}},
        {{960, 720}, {1920, 1440}, {795, 615, 150, 75}},
    };
    for (const auto& c : cases) {
        engine().input().SetScreenSize(c.screen);
        Step();
        EXPECT_LT(Vec2::Distance(RectOf(*canvas_).size(), c.canvas), 0.01f);
        EXPECT_THAT(OnScreen(corner), RectNear(c.corner));
    }
}

TEST_F(UiLayoutTest, AStretchedRectangleFollowsItsParentAndTellsOfEachNewSize) {
    GameObject& parent = Box({100, 100, 400, 200});
    GameObject& child = Box({}, &parent);
    RectOf(child).pivot = {0.2f, 1.0f};
    // The insets are left, bottom, right and top: 400 - 10 - 30 leaves a width of 360, and 200 -
    // 20 - 40 a height of 140. The uneven pivot must not shift this.
    RectOf(child).Stretch({10, 20, 30, 40});
    int notices = 0;
    const Connection listener = RectOf(child).sizeChanged.Connect([&] { ++notices; });
    Step(2);
    EXPECT_THAT(OnScreen(child), RectNear(Rect{110, 120, 360, 140}));
    // The second frame changed no size and so gave no second notice.
    EXPECT_EQ(notices, 1);

    RectOf(parent).SetSize(Axis::Horizontal, 600);
    Step();
    // Corner 2 is the upper right one: 100 + 600 - 30 = 670 and 100 + 200 - 40 = 260.
    EXPECT_LT(Vec2::Distance(RectOf(child).WorldCorners()[2], {670, 260}), 0.01f);
    EXPECT_EQ(notices, 2);
}

TEST_F(UiLayoutTest, AMoveThroughTheTransformSurvivesTheLayout) {
    GameObject& box = Box({0, 0, 50, 50}, &Box({100, 100, 400, 200}));
    RectOf(box).SetWorldPosition({700, 300});
    Step();
    // Writes to the transform and not to the rectangle. The layout has to take the new place over,
    // or it would put the box back at 700; the second frame shows that it stays.
    box.transform().SetLocalPosition(box.transform().localPosition() + Vec3{5, 0, 0});
    Step(2);
    EXPECT_THAT(OnScreen(box), RectNear(Rect{705, 300, 50, 50}));
}

TEST_F(UiLayoutTest, ARowSkipsHiddenChildrenAndGivesTheRestToTheFlexibleOne) {
    GameObject& row = Box({0, 0, 500, 100});
    auto* group = row.AddComponent<LayoutGroup>();
    group->direction = Axis::Horizontal;
    group->spacing = 10;
    group->padding = Insets::All(20);
    GameObject& first = Box({0, 0, 100, 40}, &row);
    Box({0, 0, 100, 40}, &row).SetActive(false);
    GameObject& badge = Box({1, 2, 3, 4}, &row);
    badge.AddComponent<LayoutElement>()->ignoreLayout = true;
    GameObject& last = Box({0, 0, 50, 60}, &row);
    Step();
    // The padding leaves 460, and the two children that count need 100 + 10 + 50 = 160. The spare
    // 300 is split evenly, so the row starts at 20 + 150 = 170. The badge keeps its own place.
    EXPECT_THAT(OnScreen(first), RectNear(Rect{170, 30, 100, 40}));
    EXPECT_THAT(OnScreen(badge), RectNear(Rect{1, 2, 3, 4}));

    first.AddComponent<LayoutElement>()->flexible = 1;
    Step(2);
    // The flexible child takes the whole spare 300 and grows to 400, which moves the last one to
    // 20 + 400 + 10 = 430.
    EXPECT_THAT(OnScreen(first), RectNear(Rect{20, 30, 400, 40}));
    EXPECT_THAT(OnScreen(last), RectNear(Rect{430, 20, 50, 60}));
}

TEST_F(UiLayoutTest, AFittedColumnGrowsWithItsWrappedTextInTheSameFrame) {
    auto [column, label, text, footer] = MakeFittedColumn();
    text->text = "The road winds on over hill and under stone";
    Step();
    EXPECT_GT(text->layout().lines().size(), 2u);
    // A single frame has to carry the wrapped height from the label to the column; the remaining
    // 30 is the footer.
    EXPECT_NEAR(OnScreen(column).height, text->layout().size().y + 30, 1);
    EXPECT_THAT(OnScreen(footer), RectNear(Rect{0, 0, 300, 30}));
}

TEST_F(UiLayoutTest, OnlyACanvasInWhichSomethingChangedIsLaidOutAgain) {
    // One spy on each canvas: the first must see a pass after every change below, the second none.
    auto* here = canvas_->AddComponent<LayoutSpy>();
    auto* there = GameObject::Create("Other canvas")->AddComponent<LayoutSpy>();
    there->gameObject().AddComponent<Canvas>();
    auto [column, label, text, footer] = MakeFittedColumn();
    // The cases run in this order on the same column and build on each other: the footer is hidden
    // before it is shown, and it is the second child until the last case moves it to the front.
    const struct {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"a label's text", [&] { text->text = "The road winds on over hill and under stone"; }},
        {"a label's font size", [&] { text->style.fontSize *= 2; }},
        {"a rectangle's size", [&] { RectOf(footer).sizeDelta.y = 50; }},
        {"a transform",
         [&] {
             footer.transform().SetLocalScale({2, 2, 1});
         }},
        {"a layout setting", [&] { column.GetComponent<LayoutGroup>()->spacing = 8; }},
        {"a component switched off", [&] { label.GetComponent<ContentSizeFitter>()->SetEnabled(false); }},
        {"a component added", [&] { footer.AddComponent<LayoutElement>()->flexible = 1; }},
        {"a child hidden", [&] { footer.SetActive(false); }},
        {"a child shown", [&] { footer.SetActive(true); }},
        {"children reordered", [&] { footer.SetSiblingIndex(0); }},
    };
    // Lets the layout of the newly built objects settle, or the first quiet frame would still
    // count a pass.
    Step(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        here->passes = there->passes = 0;
        Step();
        EXPECT_EQ(here->passes, 0) << "a frame without changes";
        c.make();
        Step();
        EXPECT_EQ(here->passes, 1);
        EXPECT_EQ(there->passes, 0);
        Step();  // what the layout itself moved is laid out once more
    }

    // One of the cases above switched this fitter off, and without it the label would not follow
    // its text.
    label.GetComponent<ContentSizeFitter>()->SetEnabled(true);
    text->text = "A short line";
    Step();
    EXPECT_NEAR(OnScreen(label).height, text->layout().size().y, 1) << "shown in the frame that changed it";

    here->passes = there->passes = 0;
    // A new screen size concerns both canvases, so here the second spy counts as well.
    engine().input().SetScreenSize({1280, 720});
    Step();
    EXPECT_EQ(here->passes, 1);
    EXPECT_EQ(there->passes, 1);
}

TEST_F(UiLayoutTest, AGridWrapsIntoCentredRows) {
    GameObject& grid = Box({0, 0, 250, 0});
    grid.AddComponent<GridLayoutGroup>()->spacing = {10, 10};
    grid.AddComponent<ContentSizeFitter>()->vertical = true;
    for (int i = 0; i < 3; ++i) Box({}, &grid);
    Step();
    // Two cells of 100 with a gap of 10 take 210 of the 250, and a third would need 320. The
    // margin is (250 - 210) / 2 = 20, so the second cell starts at 130. The third begins at the
    // left edge of the block and is not centred in its own row.
    EXPECT_THAT(OnScreen(*grid.GetChild(1)), RectNear(Rect{130, 110, 100, 100}));
    EXPECT_THAT(OnScreen(*grid.GetChild(2)), RectNear(Rect{20, 0, 100, 100}));
}

TEST_F(UiLayoutTest, AFilledImageShowsOnlyItsShare) {
    auto* image = Box({100, 100, 200, 100}).GetComponent<Image>();
    image->fillAmount = 0.25f;
    const struct {
        Image::Fill method;
        bool reversed;
        Rect shown;
    } cases[] = {
        {Image::Fill::Horizontal, false, {100, 100, 50, 100}},
        {Image::Fill::Horizontal, true, {250, 100, 50, 100}},
        {Image::Fill::Vertical, false, {100, 100, 200, 25}},
        {Image::Fill::Radial, false, {200, 150, 100, 50}},
        {Image::Fill::Radial, true, {100, 150, 100, 50}},
    };
    for (const auto& c : cases) {
        image->fillMethod = c.method;
        image->fillReversed = c.reversed;
        Step();
        const DrawItem item = CurrentFrame().items().at(0);
        // What can be seen is the part of the item inside its clip, whichever of the two the fill
        // makes smaller.
        EXPECT_THAT(item.bounds.Intersection(item.clip), RectNear(c.shown));
    }
}

TEST_F(UiLayoutTest, GroupsFadeAndMasksClipWhatIsBelowThemButNotAnInnerCanvas) {
    GameObject& window = Box({0, 0, 100, 100});
    window.AddComponent<RectMask>();
    window.AddComponent<CanvasGroup>()->color.a = 0.5f;
    GameObject& popup = Box({50, 50, 200, 200}, &window);
    // The higher sorting order draws the popup after its later sibling, so it is the third item.
    // As a canvas of its own it is clipped to the screen of 1920 x 1080 and not to the window's
    // 100 x 100.
    popup.AddComponent<Canvas>()->sortingOrder = 1;
    GameObject& inside = Box({50, 50, 200, 200}, &window);
    Step();
    const auto items = CurrentFrame().items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].object, &inside);
    EXPECT_EQ(items[1].color.a, 0.5f);
    EXPECT_THAT(items[1].clip, RectNear(Rect{0, 0, 100, 100}));
    EXPECT_THAT(items[2].clip, RectNear(Rect{0, 0, 1920, 1080}));
}

TEST_F(UiLayoutTest, CurvedTextDropsTowardsItsEnds) {
    auto* text = GameObject::Create("Name", canvas_)->AddComponent<CurvedText>();
    text->text = "OOOOOOOOO";
    text->style = {.align = TextAlign::Center, .wrap = false};
    text->radius = 200;
    Step();
    const auto glyphs = CurrentFrame().items();
    ASSERT_EQ(glyphs.size(), 9u);
    // Glyph 4 is the middle one of nine. On the arc both ends lie at least 20 below it, and
    // centring puts them at about the same height.
    EXPECT_LT(glyphs.front().bounds.center().y, glyphs[4].bounds.center().y - 20);
    EXPECT_NEAR(glyphs.front().bounds.center().y, glyphs.back().bounds.center().y, 2);
}

}  // namespace
}  // namespace engine::ui
