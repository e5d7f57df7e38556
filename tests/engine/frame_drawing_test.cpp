/*
 * Builds the list of things to draw for a frame and checks which renderers are in it, in what
 * order and at which screen rectangles, then checks the colliders that answer point and circle
 * queries. CurrentFrame makes a fresh list from the scene as it stands, so a test changes objects
 * and asks again, without painting a picture. Where the tests need numbers, they rest on a 1280 by
 * 720 screen with y growing upwards and, under the default camera, the world's origin at (640,
 * 360).
 */
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "support/drawing.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::CurrentFrame;
using testing_support::RectNear;
using testing_support::SpriteOf;

class FrameDrawingTest : public testing_support::EngineTest {
protected:
    // One unit square.
    static SpriteRenderer* AddSprite(std::string name, GameObject* parent = nullptr) {
        auto* renderer = GameObject::Create(std::move(name), parent)->AddComponent<SpriteRenderer>();
        renderer->sprite = SpriteOf(1, {0xFFFFFFFF});
        return renderer;
    }

    static std::vector<std::string> DrawnNames() {
        std::vector<std::string> names;
        const DrawList frame = CurrentFrame();
        // Items without an object come from the backdrop and overlay hooks, so both show up under
        // the same word.
        for (const DrawItem& item : frame.items())
            names.push_back(item.object ? item.object->name() : "hook");
        return names;
    }
};

// Layer outranks order, so "back" stays behind everything but the backdrop in spite of its order
// of 100. Order outranks age, so "high" covers the two sprites made after it, and "front" is last
// of the sprites although it was made first.
TEST_F(FrameDrawingTest, OrdersByLayerThenOrderThenAgeBetweenBackdropAndOverlay) {
    AddSprite("front")->sortingLayer = SortingLayer::Foreground;
    AddSprite("high")->sortingOrder = 5;
    auto* older = AddSprite("older");
    AddSprite("newer");
    auto* back = AddSprite("back");
    back->sortingLayer = SortingLayer::Background;
    back->sortingOrder = 100;
    // Switching an object off and on must not make it the newest: "older" still comes before
    // "newer" afterwards.
    older->gameObject().SetActive(false);
    older->gameObject().SetActive(true);
    const auto addRect = [](DrawList& list) { list.AddRect({}, {0, 0, 1, 1}, Color::White()); };
    // Both connections are held until the end of the test, since a dropped one would take its hook
    // out of the frame.
    const Connection backdrop = Service<DrawEvents>().backdrop.Connect(addRect);
    const Connection overlay = Service<DrawEvents>().overlay.Connect(addRect);

    EXPECT_THAT(DrawnNames(), ElementsAre("hook", "back", "older", "newer", "high", "front", "hook"));
}

TEST_F(FrameDrawingTest, LeavesOutWhatCannotBeSeenAndPaintsNoPicture) {
    AddSprite("disabled")->SetEnabled(false);
    AddSprite("inactive")->gameObject().SetActive(false);
    AddSprite("clear")->color = Color::Clear();
    AddSprite("no sprite")->sprite = nullptr;
    AddSprite("flat")->transform().SetLocalScale({0, 1});
    AddSprite("lost")->transform().SetLocalPosition({std::nanf(""), 0, 0});
    // The view ends 5 units up and the sprite reaches half a unit from its centre. At 5.6 its
    // lower edge is at 5.1, out of view; at 5.4 it is at 4.9, just inside.
    AddSprite("far")->transform().SetLocalPosition({0, 5.6f});
    AddSprite("peeking in")->transform().SetLocalPosition({0, 5.4f});
    GameObject::Destroy(&AddSprite("destroyed")->gameObject());
    auto lazy = SpriteOf(1, {0});
    // The texture is given a function that paints it when needed. Listing the sprite must not call
    // it, or the test fails.
    lazy->texture = std::make_shared<Texture>(1, 1, [](Bitmap&) { ADD_FAILURE() << "painted"; });
    AddSprite("lazy")->sprite = lazy;
    engine().RunFrame();

    EXPECT_THAT(DrawnNames(), ElementsAre("peeking in", "lazy"));
}

// The child's square covers x 1 to 2 and y 0 to 1 in the parent's space. Scaling makes x 2 to 4,
// the quarter turn anticlockwise makes that the height, and the parent's position shifts it to x 0
// to 1, y 2 to 4. At 72 pixels a unit this starts at 360 + 144 = 504. Flipped about its pivot, the
// square covers x 0 to 1 instead, so it starts at 360.
TEST_F(FrameDrawingTest, PlacesASpriteByPivotFlipAndParents) {
    auto* parent = GameObject::Create("parent");
    parent->transform().SetLocalPosition({1, 0});
    parent->transform().SetLocalRotation(90);
    parent->transform().SetLocalScale({2, 1});
    auto* renderer = AddSprite("child", parent);
    auto sprite = SpriteOf(1, {0});
    sprite->pivot = {0, 0};
    renderer->sprite = sprite;
    renderer->transform().SetLocalPosition({1, 0});

    // The default camera gives a unit 72 pixels.
    EXPECT_THAT(CurrentFrame().items().at(0).bounds, RectNear({640, 504, 72, 144}));
    renderer->flipX = true;
    EXPECT_THAT(CurrentFrame().items().at(0).bounds, RectNear({640, 360, 72, 144}));
}

TEST_F(FrameDrawingTest, TheCameraEnabledLastShowsTheWorld) {
    EXPECT_EQ(Camera::Main(), nullptr);
    auto* first = GameObject::Create("first")->AddComponent<Camera>();
    auto* second = GameObject::Create("second")->AddComponent<Camera>();
    // The size is half the view's height, so 720 pixels show 20 units at 36 pixels each. The
    // sprite's left edge is 2.5 units left of the camera, 640 - 90 = 550, and its lower edge 1.5
    // below, 360 - 54 = 306. The top of the screen is at 1 + 10 = 11.
    second->orthographicSize = 10;
    second->backgroundColor = Color::Black();
    second->transform().SetLocalPosition({2, 1, -10});
    AddSprite("sprite");

    EXPECT_THAT(CurrentFrame().items().at(0).bounds, RectNear({550, 306, 36, 36}));
    EXPECT_EQ(CurrentFrame().background(), Color::Black());
    EXPECT_LT(Vec2::Distance(second->ScreenToWorldPoint({640, 720}), {2, 11}), 0.001f);
    second->gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), first);
}

TEST_F(FrameDrawingTest, AStageShowsItsRenderersOnlyWhereItIsDrawn) {
    auto* stage = GameObject::Create("stage")->AddComponent<RenderStage>();
    stage->transform().SetLocalPosition({3, 3});
    AddSprite("actor", &stage->gameObject())->transform().SetLocalPosition({1, 0});
    EXPECT_THAT(DrawnNames(), IsEmpty());

    DrawList list = CurrentFrame();
    // The unit square of the stage's own space is laid onto the given rectangle, and the stage's
    // position in the world plays no part. The actor's left edge at 0.5 lands on 100 + 5 = 105 and
    // its lower edge at -0.5 on 95.
    stage->Draw(list, Affine::Onto({100, 100, 10, 10}));
    EXPECT_THAT(list.ItemsOf(stage->gameObject()).at(0).bounds, RectNear({105, 95, 10, 10}));
}

// A kind that says nothing when its bounds change.
class Patch : public Renderer {
public:
    // A plain field: writing to it calls nothing, so a change can be noticed only by asking
    // LocalBounds again.
    Rect bounds;
    Rect LocalBounds() const override { return bounds; }
    void Draw(DrawList& list, const Affine& localToScreen) override {
        list.AddRect(localToScreen, bounds, color);
    }
};

// The view of the default camera reaches 8.9 units to either side and 5 up and down; the grid's cells are
// 4 units wide, so some of these cross several of them on the way.
TEST_F(FrameDrawingTest, WhatComesIntoViewIsDrawnAndWhatLeavesItIsNot) {
    struct Scene {
        Camera* camera;
        GameObject* parent;  // at the origin
        Renderer* target;    // a unit sprite at (20, 0) under the parent unless the case makes another
    };
    // Neither this cast nor the one below is checked, so a case may use it only while its target
    // is of that type.
    const auto sprite = [](Scene& scene) { return static_cast<SpriteRenderer*>(scene.target); };
    const auto label = [](Scene& scene) { return static_cast<WorldText*>(scene.target); };
    const struct {
        const char* what;
        std::function<void(Scene&)> arrange;
        std::function<void(Scene&)> change;
        bool drawnBefore;
        bool drawnAfter;
    } cases[] = {
        {"moved into view",
         {},
         [](Scene& s) {
             s.target->transform().SetLocalPosition({3, 0});
         },
         false,
         true},
        {"moved out of view",
         [](Scene& s) {
             s.target->transform().SetLocalPosition({0, 1});
         },
         [](Scene& s) {
             // The sprite's upper edge is then at -5.5, half a unit below the view.
             s.target->transform().SetLocalPosition({0, -6});
         },
         true, false},
        {"scaled into view about a far pivot",
         [&](Scene& s) {
             auto offCenter = SpriteOf(1, {0});
             // The sprite starts ten widths to the right of its pivot, covering x 10 to 11.
             // Halving the scale about that pivot brings it to 5 to 5.5, although its position
             // never changes.
             offCenter->pivot = {-10, 0.5f};
             sprite(s)->sprite = offCenter;
             s.target->transform().SetLocalPosition({0, 0});
         },
         [](Scene& s) {
             s.target->transform().SetLocalScale({0.5f, 1});
         },
         false, true},
        {"stretched into view",
         {},
         [&](Scene& s) {
             // Centred at 20, a width of 25 reaches back to 7.5, inside the view's edge at 8.9.
             // The sprite 30 units wide in the next case reaches back to 5.
             sprite(s)->size = {25, 1};
         },
         false,
         true},
        {"given a larger sprite",
         {},
         [&](Scene& s) { sprite(s)->sprite = SpriteOf(30, std::vector<uint32_t>(30)); },
         false,
         true},
        {"given its first sprite",
         [&](Scene& s) {
             sprite(s)->sprite = nullptr;
             s.target->transform().SetLocalPosition({});
         },
         [&](Scene& s) { sprite(s)->sprite = SpriteOf(1, {0}); }, false, true},
        {"flipped into view",
         [&](Scene& s) {
             auto fromItsLeft = SpriteOf(1, {0});
             // With the pivot on its left edge the sprite covers 9.2 to 10.2, just out of view;
             // flipped, it covers 8.2 to 9.2.
             fromItsLeft->pivot = {0, 0.5f};
             sprite(s)->sprite = fromItsLeft;
             s.target->transform().SetLocalPosition({9.2f, 0});
         },
         [&](Scene& s) { sprite(s)->flipX = true; }, false, true},
        {"enabled",
         [](Scene& s) {
             s.target->transform().SetLocalPosition({});
             s.target->SetEnabled(false);
         },
         [](Scene& s) { s.target->SetEnabled(true); }, false, true},
        {"disabled", [](Scene& s) { s.target->transform().SetLocalPosition({}); },
         [](Scene& s) { s.target->SetEnabled(false); }, true, false},
        {"carried in by its parent",
         {},
         [](Scene& s) {
             s.parent->transform().SetLocalPosition({-19, 0});
         },
         false,
         true},
        {"shrunk into view by its parent",
         {},
         [](Scene& s) {
             s.parent->transform().SetLocalScale({0.2f, 0.2f});
         },
         false,
         true},
        {"taken to a parent in view", [](Scene& s) { s.target->gameObject().SetParent(nullptr); },
         [](Scene& s) {
             auto* holder = GameObject::Create("holder");
             // SetParent has to keep the local position: the sprite's 20 added to the holder's -18
             // puts it at (2, 2). Had it kept its place in the world, it would stay out of view.
             holder->transform().SetLocalPosition({-18, 2});
             s.target->gameObject().SetParent(holder);
         },
         false, true},
        {"reached by the camera",
         {},
         [](Scene& s) {
             // The view now runs from about 8.1 to 25.9, so the sprite at 20 is seen without
             // having moved itself.
             s.camera->transform().SetLocalPosition({17, 1, -10});
         },
         false,
         true},
        {"seen when zoomed out", {}, [](Scene& s) { s.camera->orthographicSize = 12; }, false, true},
        {"lost when zoomed in",
         [](Scene& s) {
             // At a size of 1 the view reaches only about 1.8 units sideways, while the sprite
             // starts at 3.5.
             s.target->transform().SetLocalPosition({4, 0});
         },
         [](Scene& s) { s.camera->orthographicSize = 1; }, true, false},
        {"far larger than a cell and centred out of view",
         [&](Scene& s) {
             // Around 190 the sprite covers -10 to 390 and fills the view although its centre is
             // far outside it; around 210 it starts at 10 and is out.
             sprite(s)->size = {400, 400};
             s.target->transform().SetLocalPosition({190, 0});
         },
         [](Scene& s) {
             s.target->transform().SetLocalPosition({210, 0});
         },
         true, false},
        {"a mesh given vertices in view",
         [](Scene& s) {
             s.target = GameObject::Create("mesh")->AddComponent<MeshRenderer>();
             static_cast<MeshRenderer*>(s.target)->indices = {0, 1, 2};
         },
         [](Scene& s) {
             static_cast<MeshRenderer*>(s.target)->vertices = {{{0, 0}}, {{1, 0}}, {{0, 1}}};
         },
         false, true},
        {"a label whose box is moved in place",
         [&](Scene& s) {
             s.target = GameObject::Create("label")->AddComponent<WorldText>();
             label(s)->text = "Ember";
             label(s)->rect.x = 20;
         },
         [&](Scene& s) { label(s)->rect.x = -2; }, false, true},
        {"a label written through a pointer",
         [&](Scene& s) { s.target = GameObject::Create("label")->AddComponent<WorldText>(); },
         [&](Scene& s) {
             // The write goes through a plain pointer, so no call on the label marks the moment
             // its text changes.
             std::string* text = &label(s)->text;
             *text = "Ember";
         },
         false, true},
        {"a label whose font grows",
         [&](Scene& s) {
             s.target = GameObject::Create("label")->AddComponent<WorldText>();
             s.target->transform().SetLocalPosition({20, 0});
             label(s)->text = "Ember";
             label(s)->style.wrap = false;
             label(s)->style.align = TextAlign::Right;  // grows to the left, into view
         },
         [&](Scene& s) { label(s)->style.fontSize = 8; }, false, true},
        {"a kind that tells nothing, its bounds moved",
         [](Scene& s) {
             auto* patch = GameObject::Create("patch")->AddComponent<Patch>();
             patch->bounds = {30, 0, 1, 1};
             s.target = patch;
         },
         [](Scene& s) { static_cast<Patch*>(s.target)->bounds.x = 0; }, false, true},
    };
    // Far out of view, enough of them that the grid looks up cells rather than going through all it holds.
    for (int i = 0; i < 64; ++i) {
        // The fillers stand 4 units apart from -128 to 124, one to a column of cells. At a height
        // of -50 they stay below even the widest view here, which ends at -12.
        AddSprite("filler")->transform().SetLocalPosition({static_cast<float>(i) * 4.0f - 128.0f, -50.0f});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene{.camera = GameObject::Create("camera")->AddComponent<Camera>(),
                    .parent = GameObject::Create("parent")};
        scene.camera->transform().SetLocalPosition({0, 0, -10});
        scene.target = AddSprite("sprite", scene.parent);
        scene.target->transform().SetLocalPosition({20, 0});
        if (c.arrange) c.arrange(scene);
        const auto drawn = [&] {
            const DrawList frame = CurrentFrame();
            return !frame.ItemsOf(scene.target->gameObject()).empty();
        };

        // This frame has to be built before the change, so that the renderer is already known at
        // its old place and the change itself must be noticed.
        EXPECT_EQ(drawn(), c.drawnBefore);
        c.change(scene);
        EXPECT_EQ(drawn(), c.drawnAfter);
        // Asked again with nothing changed, to catch a result that holds for one frame and is then
        // lost.
        EXPECT_EQ(drawn(), c.drawnAfter) << "a frame later";
        // Destroying the parent also takes along the first sprite when a case has put another
        // target in its place. Switching the objects off first and running a frame keeps this
        // camera and target out of the next case.
        for (GameObject* object : {&scene.camera->gameObject(), scene.parent, &scene.target->gameObject()}) {
            object->SetActive(false);
            GameObject::Destroy(object);
        }
        engine().RunFrame();
    }
}

TEST_F(FrameDrawingTest, ABrokenMeshIsLoggedAndTheFrameGoesOn) {
    auto* mesh = GameObject::Create("mesh")->AddComponent<MeshRenderer>();
    mesh->vertices = {{{0, 0}}, {{1, 0}}, {{0, 1}}};
    // Three vertices allow indices 0 to 2, so 3 is out of range. The mesh adds no item, and the
    // single frame built here logs it once.
    mesh->indices = {0, 1, 3};
    AddSprite("sprite");

    EXPECT_THAT(DrawnNames(), ElementsAre("sprite"));
    EXPECT_EQ(logs_.Count(LogType::Exception, "mesh"), 1);
}

TEST_F(FrameDrawingTest, CollidersFollowTheirShapeAndTransform) {
    auto* object = GameObject::Create("shapes");
    object->transform().SetLocalPosition({10, 0});
    // The negative x scale mirrors the shapes about x = 10 and doubles them. The box's offset of 1
    // therefore puts it at x 7 to 9 and y -1 to 1, not at 11 to 13, and the circle gets a radius
    // of 1 around (10, 0).
    object->transform().SetLocalScale({-2, 2});
    auto* box = object->AddComponent<BoxCollider>();
    box->offset = {1, 0};
    auto* circle = object->AddComponent<CircleCollider>();
    auto* notched = object->AddComponent<PolygonCollider>();
    // The fourth point cuts a notch into the top, with its tip at (10, 0) in the world. The
    // mirroring also reverses the direction in which the points run round the shape, which must
    // not change what counts as inside.
    notched->points = {{-1, -1}, {1, -1}, {1, 1}, {0, 0}, {-1, 1}};

    // Several cases tell the true shape from a simpler one. The point near the box's corner is
    // 0.15 off on both axes but 0.21 away, more than the radius of 0.2. The point (10.8, 0.8) is
    // in the circle's bounding square, yet 1.13 from its centre. The notch's sides are 0.71 from
    // (10, 1), within a radius of 0.8.
    const struct {
        const char* what;
        const Collider* collider;
        Vec2 center;
        float radius;
        bool hit;
    } cases[] = {
        {"in the mirrored box", box, {7.1f, 0.9f}, 0, true},
        {"where the box would be unmirrored", box, {12, 0}, 0, false},
        {"reaching the box's side", box, {6.9f, 0}, 0.2f, true},
        {"short of the box's corner", box, {6.85f, 1.15f}, 0.2f, false},
        {"in the scaled circle", circle, {10.9f, 0}, 0, true},
        {"beside the circle", circle, {10.8f, 0.8f}, 0, false},
        {"reaching the circle", circle, {11.1f, 0}, 0.2f, true},
        {"level with a corner of the polygon", notched, {9, 0}, 0, true},
        {"in the polygon's notch", notched, {10, 1}, 0, false},
        {"reaching out of the notch", notched, {10, 1}, 0.8f, true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.collider->Overlaps(c.center, c.radius), c.hit) << c.what;
}

TEST_F(FrameDrawingTest, OverlapQueriesGiveEnabledCollidersTopmostFirst) {
    const auto addAtOrder = [](int order, GameObject* owner) {
        // The sprite sits on a child, so the collider's place in the order has to come from a
        // renderer below its own object.
        AddSprite("picture", owner)->sortingOrder = order;
        return owner->AddComponent<BoxCollider>();
    };
    auto* unseen = GameObject::Create("unseen")->AddComponent<BoxCollider>();
    auto* cell = addAtOrder(-1, GameObject::Create("cell"));
    addAtOrder(9, GameObject::Create("hidden"))->SetEnabled(false);
    auto* marker = addAtOrder(7, GameObject::Create("marker"));

    // A collider with no picture comes last, even after an order of -1. The one at order 9 would
    // be first if it were enabled. The boxes reach 0.5 from the centre, so 0.6 misses them all.
    EXPECT_THAT(OverlapPoint({0.4f, 0}), ElementsAre(marker, cell, unseen));
    EXPECT_THAT(OverlapPoint({0.6f, 0}), IsEmpty());
}

}  // namespace
}  // namespace engine
