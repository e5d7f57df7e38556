/*
 * Makes the links inside a label's text tappable; the label needs its Text component before AddTo
 * runs, because AddTo and the click handler both use it directly.
 */
#include "frame/widgets/link_opener.h"

#include "engine/platform/links.h"
#include "engine/ui/text.h"

namespace emberlore {

LinkOpener& LinkOpener::AddTo(engine::GameObject& label) {
    label.GetComponent<engine::ui::Text>()->raycastTarget = true;
    return *label.AddComponent<LinkOpener>();
}

void LinkOpener::OnPointerClick(const engine::ui::PointerEvent& event) {
    if (const auto link = GetComponent<engine::ui::Text>()->LinkAt(event.position))
        engine::Links::OpenUrl(*link);
}

}  // namespace emberlore
