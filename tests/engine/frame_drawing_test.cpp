#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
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
        for (const DrawItem& item : frame.items())
            names.push_back(item.object ? item.object->name() : "hook");
        return names;
    }
};

TEST_F(FrameDrawingTest, OrdersByLayerThenOrderThenAgeBetweenBackdropAndOverlay) {
    AddSprite("front")->sortingLayer = SortingLayer::Foreground;
    AddSprite("high")->sortingOrder = 5;
    auto* older = AddSprite("older");
    AddSprite("newer");
    auto* back = AddSprite("back");
    back->sortingLayer = SortingLayer::Background;
    back->sortingOrder = 100;
    older->gameObject().SetActive(false);
    older->gameObject().SetActive(true);
    const auto addRect = [](DrawList& list) { list.AddRect({}, {0, 0, 1, 1}, Color::White()); };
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
    AddSprite("far")->transform().SetLocalPosition({0, 5.6f});
    AddSprite("peeking in")->transform().SetLocalPosition({0, 5.4f});
    GameObject::Destroy(&AddSprite("destroyed")->gameObject());
    auto lazy = SpriteOf(1, {0});
    lazy->texture = std::make_shared<Texture>(1, 1, [](Bitmap&) { ADD_FAILURE() << "painted"; });
    AddSprite("lazy")->sprite = lazy;
    engine().RunFrame();

    EXPECT_THAT(DrawnNames(), ElementsAre("peeking in", "lazy"));
}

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
    stage->Draw(list, Affine::Onto({100, 100, 10, 10}));
    EXPECT_THAT(list.ItemsOf(stage->gameObject()).at(0).bounds, RectNear({105, 95, 10, 10}));
}

TEST_F(FrameDrawingTest, ABrokenMeshIsLoggedAndTheFrameGoesOn) {
    auto* mesh = GameObject::Create("mesh")->AddComponent<MeshRenderer>();
    mesh->vertices = {{{0, 0}}, {{1, 0}}, {{0, 1}}};
    mesh->indices = {0, 1, 3};
    AddSprite("sprite");

    EXPECT_THAT(DrawnNames(), ElementsAre("sprite"));
    EXPECT_EQ(logs_.Count(LogType::Exception, "mesh"), 1);
}

TEST_F(FrameDrawingTest, CollidersFollowTheirShapeAndTransform) {
    auto* object = GameObject::Create("shapes");
    object->transform().SetLocalPosition({10, 0});
    object->transform().SetLocalScale({-2, 2});
    auto* box = object->AddComponent<BoxCollider>();
    box->offset = {1, 0};
    auto* circle = object->AddComponent<CircleCollider>();
    auto* notched = object->AddComponent<PolygonCollider>();
    notched->points = {{-1, -1}, {1, -1}, {1, 1}, {0, 0}, {-1, 1}};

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
        AddSprite("picture", owner)->sortingOrder = order;
        return owner->AddComponent<BoxCollider>();
    };
    auto* unseen = GameObject::Create("unseen")->AddComponent<BoxCollider>();
    auto* cell = addAtOrder(-1, GameObject::Create("cell"));
    addAtOrder(9, GameObject::Create("hidden"))->SetEnabled(false);
    auto* marker = addAtOrder(7, GameObject::Create("marker"));

    EXPECT_THAT(OverlapPoint({0.4f, 0}), ElementsAre(marker, cell, unseen));
    EXPECT_THAT(OverlapPoint({0.6f, 0}), IsEmpty());
}

}  // namespace
}  // namespace engine
