#pragma once

#include "engine/ui/scroll_rect.h"

namespace emberlore {

// A scroll view whose handles keep their smallest size, however long the content is. Build it with
// Box::ScrollView<ScrollRectFixedHandle>.
class ScrollRectFixedHandle final : public engine::ui::ScrollRect {
public:
    // The base sizes the handles nowhere else.
    void OnLayoutDone() override {
        ScrollRect::OnLayoutDone();
        for (engine::ui::Scrollbar* bar : {horizontalScrollbar, verticalScrollbar}) {
            if (bar) bar->size = 0.0f;
        }
    }
};

}  // namespace emberlore
