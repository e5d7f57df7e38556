#pragma once

#include "engine/core/affine.h"
#include "engine/core/tinted.h"
#include "engine/ui/element.h"

namespace engine {
class DrawList;
}

namespace engine::ui {

// Something drawn in its object's rectangle.
class Graphic : public Element, public Tinted {
public:
    bool raycastTarget = true;  // the whole rectangle takes touches, transparent or not

    // shade comes from the groups and controls above, and multiplies the graphic's own colours.
    virtual void Draw(DrawList& list, const Affine& toScreen, Color shade) = 0;
};

}  // namespace engine::ui
