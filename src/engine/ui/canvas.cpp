/*
 * Keeps the enabled canvases in one shared list, lays them out when a frame ends, and draws and
 * hit-tests the object trees below them. The list's owner also holds the connections that trigger
 * the layout and the two drawing passes, one behind the world and one over it. Drawing and hit
 * tests walk the trees in the same order and multiply transforms on the way down, so what is
 * painted last is what a touch finds first. World space here is screen pixels, which is why
 * LocalToWorld serves directly as the transform to the screen.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "engine/input/input.h"
#include "engine/render/frame.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine::ui {

namespace {

void DrawCanvases(DrawList& list, bool behindWorld) {
    for (Canvas* canvas : Canvas::Sorted()) {
        if (canvas->behindWorld == behindWorld) canvas->Draw(list);
    }
}

// Joins the canvases to the frame when the first of them is enabled.
struct Canvases {
    // In the order of enabling, which Sorted() relies on to break ties.
    std::vector<Canvas*> enabled;
    Connection layout = Runtime::Current().events().frameEnded.Connect(Canvas::LayOutAll);
    Connection backdrop =
        Service<DrawEvents>().backdrop.Connect([](DrawList& list) { DrawCanvases(list, true); });
    Connection overlay =
        Service<DrawEvents>().overlay.Connect([](DrawList& list) { DrawCanvases(list, false); });
};

Rect ScreenRect(GameObject& object, const Affine& toScreen) {
    return toScreen.Bounds(RectTransform::Of(object).rect());
}

// Shade is passed by value, so an object's tint reaches its children but not its siblings. Both
// early returns come before PushClip, which keeps pushes and pops paired.
void DrawTree(GameObject& object, DrawList& list, const Affine& toScreen, Color shade) {
    if (const auto* stage = FindEnabled<RenderStage>(object)) return stage->Draw(list, toScreen);
    ForEachEnabled<Element>(object, [&](const Element& element) { shade = shade * element.Shade(); });
    if (shade.a <= 0.0f) return;

    const bool masked = FindEnabled<RectMask>(object);
    if (masked) list.PushClip(ScreenRect(object, toScreen));
    list.SetObject(&object);
    ForEachEnabled<Graphic>(
        object, [&](Graphic& graphic) { Guard("Draw", [&] { graphic.Draw(list, toScreen, shade); }); });
    ForEachShownChild(object, [&](GameObject& child) {
        // A nested canvas has its own entry in Sorted(). Drawing it here too would paint it twice,
        // and under this tree's masks.
        if (!FindEnabled<Canvas>(child))
            DrawTree(child, list, toScreen * child.transform().LocalToParent(), shade);
    });
    if (masked) list.PopClip();
}

// Later hits replace earlier ones, since children are drawn over their parent and later siblings
// over earlier ones. A group that blocks no raycasts, or a mask that misses the point, rules out
// the whole subtree.
GameObject* RaycastTree(GameObject& object, const Affine& toScreen, Vec2 point) {
    if (const auto* group = FindEnabled<CanvasGroup>(object); group && !group->blocksRaycasts) return nullptr;
    if (FindEnabled<RectMask>(object) && !ScreenRect(object, toScreen).Contains(point)) return nullptr;

    GameObject* hit = nullptr;
    ForEachEnabled<Graphic>(object, [&](const Graphic& graphic) {
        // An object scaled to zero has no inverse transform, so it is ruled out before Inverse()
        // is called.
        if (graphic.raycastTarget && toScreen.Determinant() != 0.0f &&
            graphic.rectTransform().rect().Contains(toScreen.Inverse().Apply(point)))
            hit = &object;
    });
    ForEachShownChild(object, [&](GameObject& child) {
        if (FindEnabled<Canvas>(child)) return;
        if (auto* above = RaycastTree(child, toScreen * child.transform().LocalToParent(), point))
            hit = above;
    });
    return hit;
}

}  // namespace

// The smaller ratio wins, so both reference dimensions fit: 2560x1080 gives min(1.33, 1.0) = 1.0.
float Canvas::ScaleFactor() {
    const Vec2 screen = Input::Current().screenSize();
    return std::min(screen.x / kReferenceResolution.x, screen.y / kReferenceResolution.y);
}

std::vector<Canvas*> Canvas::Sorted() {
    std::vector<Canvas*> canvases = Service<Canvases>().enabled;
    std::erase_if(canvases, [](const Canvas* c) { return c->gameObject().IsDestroying(); });
    // False sorts before true, so a backdrop of order 5 still comes before an overlay of order 0.
    // The sort must be stable to keep equals in the order of enabling.
    std::ranges::stable_sort(canvases, {},
                             [](const Canvas* c) { return std::pair(!c->behindWorld, c->sortingOrder); });
    return canvases;
}

void Canvas::LayOutAll() {
    for (Canvas* canvas : Sorted()) {
        if (&canvas->rootCanvas() != canvas) continue;
        canvas->CoverScreen();
        // Compared before the layout, so that what the layout itself changes is laid out once more, as it
        // used to be when every frame was laid out.
        const uint64_t inputs = LayoutInputs(canvas->gameObject());
        // After OnEnable the stored value is empty, which differs from any number, so the first
        // pass lays out in any case.
        if (std::exchange(canvas->laidOutInputs_, inputs) != inputs) RebuildLayout(canvas->gameObject());
    }
}

Canvas& Canvas::rootCanvas() {
    const GameObject* parent = gameObject().parent();
    Canvas* outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->rootCanvas() : *this;
}

void Canvas::Draw(DrawList& list) {
    DrawTree(gameObject(), list, transform().LocalToWorld(), Color::White());
}

GameObject* Canvas::Raycast(Vec2 screenPoint) {
    return RaycastTree(gameObject(), transform().LocalToWorld(), screenPoint);
}

void Canvas::OnEnable() {
    laidOutInputs_.reset();
    Service<Canvases>().enabled.push_back(this);
    EventSystem::Install();
    if (&rootCanvas() == this) CoverScreen();
}

void Canvas::OnDisable() {
    std::erase(Service<Canvases>().enabled, this);
}

// Dividing by the inherited scale makes the resulting world scale equal to ScaleFactor(), whatever
// the parents' scale. The size is in canvas units: a 2560x1080 screen at scale 1 gives 2560x1080
// units, a 1280x720 screen at scale 2/3 gives 1920x1080.
void Canvas::CoverScreen() {
    const Vec2 screen = Input::Current().screenSize();
    const float scale = ScaleFactor();
    const Vec3 inherited = transform().parent() ? transform().parent()->lossyScale() : Vec3::One();
    transform().SetLocalScale({scale / inherited.x, scale / inherited.y, 1.0f});
    RectTransform& rect = rectTransform();
    rect.Place(anchor::kCenter, rect.anchoredPosition, screen / scale);
    rect.SetWorldPosition(screen / 2);
}

}  // namespace engine::ui
