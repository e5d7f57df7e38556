#pragma once

#include "engine/core/component.h"
#include "engine/core/enabled_set.h"
#include "engine/core/signal.h"
#include "engine/render/draw_list.h"

namespace engine {

// Where the user interface joins the frame; reached by Service<DrawEvents>().
struct DrawEvents {
    Signal<DrawList&> backdrop;  // drawn behind the world
    Signal<DrawList&> overlay;   // drawn over the world
};

// Fills the list with what the running engine shows now: backdrop, the world through the main camera,
// overlay.
void BuildFrame(DrawList& list);

// Takes the renderers and masks below its object out of the world, for whoever wants to show them elsewhere:
// a figure inside a panel or a scrolling list.
class RenderStage : public Component {
public:
    // stageToScreen takes the object's own units to the screen.
    void Draw(DrawList& list, const Affine& stageToScreen) const;

private:
    void OnEnable() override { membership_.Join(*this); }
    void OnDisable() override { membership_.Leave(); }

    EnabledSet<RenderStage>::Membership membership_;
};

}  // namespace engine
