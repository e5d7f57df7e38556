/*
 * Turns the running scene into a draw list, back to front: the backdrop event, the world through
 * the main camera, then the overlay event. A RenderPass gathers mask pieces and visible renderers,
 * sorts the renderers by draw order and has each draw itself. The world pass gets its candidates
 * from a grid and skips what belongs to a stage; RenderStage::Draw runs the same kind of pass over
 * its own object's renderers, with the caller's view.
 */
#include "engine/render/frame.h"

#include "engine/core/game_object.h"
#include "engine/core/service.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/renderer_grid.h"
#include "engine/render/sprite_mask.h"

namespace engine {

namespace {

// Sorts and draws the renderers seen through one view: those of the world or those of one stage.
class RenderPass {
public:
    // Transforms count from below the root; a null root is the world.
    RenderPass(DrawList& list, const Affine& view, const GameObject* root)
        : list_(list), view_(view), root_(root) {}

    void Draw(const std::vector<Renderer*>& renderers, const std::vector<SpriteMask*>& masks) {
        for (SpriteMask* mask : masks) Add(*mask);
        for (Renderer* renderer : renderers) {
            const Rect bounds = renderer->LocalBounds();
            if (!bounds.IsEmpty()) Add(*renderer, bounds);
        }
        DrawVisible();
    }

    // The world's renderers, asking only those that the grid finds near what the view shows.
    void DrawWorld(RendererGrid& grid, const std::vector<SpriteMask*>& masks) {
        for (SpriteMask* mask : masks) Add(*mask);
        // The clip taken back to world units: 1280 by 720 pixels at 72 a unit cover about 17.8 by
        // 10 units.
        const Rect seen = view_.Inverse().Bounds(list_.clip());
        grid.ForEachNear(seen, [&](Renderer& renderer, Rect bounds) { Add(renderer, bounds); });
        DrawVisible();
    }

private:
    struct Visible {
        DrawOrder order;
        Renderer* renderer;
        Affine toScreen;
    };

    Affine ToScreen(const Component& component) const {
        if (!root_) return view_ * component.transform().LocalToWorld();
        Affine toRoot;
        // Stops before the root, so the root's own transform does not count. The component must be
        // on the root or below it, or the walk would miss its end.
        for (const GameObject* o = &component.gameObject(); o != root_; o = o->parent()) {
            toRoot = o->transform().LocalToParent() * toRoot;
        }
        return view_ * toRoot;
    }

    bool TakesPart(const Component& component) const {
        if (!component.enabled()) return false;
        // A stage's pass takes everything enabled that it is given; the world's leaves out what
        // has a stage above it. With no stage enabled, the search up the parents is skipped.
        return root_ || !anyStage_ || !component.gameObject().GetComponentInParent<RenderStage>();
    }

    void Add(SpriteMask& mask) {
        if (!TakesPart(mask)) return;
        const Affine toScreen = ToScreen(mask);
        // Only upright bounds are kept, so a rotated mask covers the whole box around each piece.
        for (const Rect piece : mask.Shape()) stencil_.push_back(toScreen.Bounds(piece));
    }

    void Add(Renderer& renderer, Rect bounds) {
        const Affine toScreen = ToScreen(renderer);
        if (toScreen.Bounds(bounds).Overlaps(list_.clip()) && TakesPart(renderer)) {
            visible_.push_back({renderer.drawOrder(), &renderer, toScreen});
        }
    }

    void DrawVisible() {
        std::ranges::sort(visible_, {}, &Visible::order);
        for (const Visible& visible : visible_) Guard("Draw", [&] { Draw(visible); });
    }

    void Draw(const Visible& visible) {
        Renderer& renderer = *visible.renderer;
        list_.SetObject(&renderer.gameObject());
        if (renderer.maskInteraction == MaskInteraction::None) {
            renderer.Draw(list_, visible.toScreen);
            return;
        }
        const Rect area = visible.toScreen.Bounds(renderer.LocalBounds());
        // A masked renderer draws once for each part left visible, clipped to it, so two parts can
        // give two sets of items.
        for (const Rect part : VisibleParts(area, stencil_, renderer.maskInteraction)) {
            list_.PushClip(part);
            Guard("Draw", [&] { renderer.Draw(list_, visible.toScreen); });
            list_.PopClip();
        }
    }

    DrawList& list_;
    Affine view_;
    const GameObject* root_;
    bool anyStage_ = !EnabledSet<RenderStage>::All().empty();
    // Neither this list nor the next is cleared after drawing, so a pass serves for one drawing
    // only.
    std::vector<Rect> stencil_;
    std::vector<Visible> visible_;
};

}  // namespace

void BuildFrame(DrawList& list) {
    const Camera* camera = Camera::Main();
    list.Reset(Input::Current().screenSize(), camera ? camera->backgroundColor : Camera::kDefaultBackground);
    auto& events = Service<DrawEvents>();
    events.backdrop.Raise(list);
    Guard("Draw", [&] {
        RenderPass(list, Camera::MainView(), nullptr)
            .DrawWorld(Service<RendererGrid>(), EnabledSet<SpriteMask>::All());
    });
    // Otherwise overlay items would count as drawn by the last renderer of the world.
    list.SetObject(nullptr);
    events.overlay.Raise(list);
}

// Draws within the list's current clip, and leaves the list's object set to the last renderer
// drawn.
void RenderStage::Draw(DrawList& list, const Affine& stageToScreen) const {
    const GameObject& root = gameObject();
    RenderPass(list, stageToScreen, &root)
        .Draw(root.GetComponentsInChildren<Renderer>(), root.GetComponentsInChildren<SpriteMask>());
}

}  // namespace engine
