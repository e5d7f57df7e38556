/*
 * Lays out a tree of UI objects in one full walk for each axis, from parent to child, and then
 * commits the result in a last walk. On the way down an object settles its own size first, and its
 * layout group then sizes and places the children. Preferred sizes come from below: a group asks
 * its members, which may be groups that ask theirs. A separate walk gathers the values that layout
 * depends on into one fingerprint, so that two states can be compared without laying anything out.
 */
#include "engine/ui/layout.h"

#include <vector>

namespace engine::ui {

namespace {

// Empty when no enabled fitter covers this axis, so the caller keeps the present size. Otherwise
// minSize is the floor and the largest wish among the object's elements wins: a minimum of 50 and
// a wish of 80 give 80. An element without a wish counts as 0.
std::optional<float> FittedSize(const GameObject& object, Axis axis) {
    const auto* fitter = FindEnabled<ContentSizeFitter>(object);
    if (!fitter || !(axis == Axis::Horizontal ? fitter->horizontal : fitter->vertical)) return std::nullopt;
    float size = Along(fitter->minSize, axis);
    ForEachEnabled<Element>(
        object, [&](const Element& e) { size = std::max(size, e.PreferredSize(axis).value_or(0.0f)); });
    return size;
}

struct Member {
    RectTransform* rect;
    float flexible;

    // The fitted size is worked out afresh instead of read from the rectangle, because a parent
    // group arranges its members before ArrangeTree reaches them, when the rectangle may still
    // hold an old size.
    float OwnSize(Axis axis) const {
        return FittedSize(rect->gameObject(), axis).value_or(Along(rect->size(), axis));
    }
    // start counts from the parent's left or top edge.
    void Put(Axis axis, float start, float size) const {
        const bool horizontal = axis == Axis::Horizontal;
        // With both anchors on the same edge, left or top, the anchors' box has no extent and
        // sizeDelta is the size itself.
        Along(rect->anchorMin, axis) = Along(rect->anchorMax, axis) = horizontal ? 0.0f : 1.0f;
        Along(rect->sizeDelta, axis) = size;
        // y points up while start counts downwards, hence the minus signs. Vertically, start 10,
        // size 40 and pivot 0.5 give -10 - 40 + 20 = -30: the pivot lies 30 below the parent's top
        // edge.
        Along(rect->anchoredPosition, axis) =
            (horizontal ? start : -start - size) + size * Along(rect->pivot, axis);
    }
};

// Both sizing and placing go through this list, so they agree on who takes part. Children without
// a rectangle, or told to ignore layout, take up neither room nor a gap.
std::vector<Member> MembersOf(const GameObject& group) {
    std::vector<Member> members;
    ForEachShownChild(group, [&](GameObject& child) {
        auto* rect = child.GetComponent<RectTransform>();
        const auto* wishes = FindEnabled<LayoutElement>(child);
        if (rect && !(wishes && wishes->ignoreLayout))
            members.push_back({rect, wishes ? wishes->flexible : 0.0f});
    });
    return members;
}

float LeadingEdge(const Insets& padding, Axis axis) {
    return axis == Axis::Horizontal ? padding.left : padding.top;
}

float Gaps(size_t count, float spacing) {
    // The test also keeps count - 1 from wrapping around when count is 0, as size_t is unsigned.
    return count > 1 ? static_cast<float>(count - 1) * spacing : 0.0f;
}

// sizedByParent: a layout group has already settled this object's size, its fitter included.
void ArrangeTree(GameObject& object, Axis axis, bool sizedByParent) {
    // The object's size must stand before its elements arrange the children, since they divide up
    // that size. Fitting again after a parent group has set it would undo a stretched or flexible
    // size.
    if (const auto size = sizedByParent ? std::nullopt : FittedSize(object, axis))
        RectTransform::Of(object).SetSize(axis, *size);
    ForEachEnabled<Element>(object, [axis](Element& element) { element.Arrange(axis); });
    const bool group =
        object.childCount() > 0 && (FindEnabled<LayoutGroup>(object) || FindEnabled<GridLayoutGroup>(object));
    ForEachShownChild(object, [&](GameObject& child) {
        const auto* wishes = group ? FindEnabled<LayoutElement>(child) : nullptr;
        // A child that ignores layout was not sized by the group, so its own fitter has to act.
        ArrangeTree(child, axis, group && !(wishes && wishes->ignoreLayout));
    });
}

void CommitTree(GameObject& object) {
    // Elements are told before the children are visited, so a rectangle further down that they
    // move here, such as a slider's handle, is still committed in this same walk.
    ForEachEnabled<Element>(object, [](Element& element) { element.OnLayoutDone(); });
    if (auto* rect = object.GetComponent<RectTransform>()) rect->Commit();
    ForEachShownChild(object, CommitTree);
}

void AddInputs(const GameObject& object, LayoutFingerprint& inputs) {
    const Transform& transform = object.transform();
    inputs.Add(&object, transform.localPosition(), transform.localScale(), transform.localRotation());
    for (const auto& owned : object.components()) {
        Component& component = *owned;
        const bool counts = component.enabled() && !component.IsDestroying();
        inputs.Add(&component, counts);
        // Layout looks only for enabled components, so the settings of the others stay out; the
        // flag added above still records that one was switched on or off.
        if (!counts) continue;
        if (const auto* rect = KindCast<RectTransform>(component))
            inputs.Add(rect->anchorMin, rect->anchorMax, rect->pivot, rect->anchoredPosition,
                       rect->sizeDelta);
        else if (const auto* element = KindCast<Element>(component))
            element->AddLayoutInputs(inputs);
        else if (const auto* fitter = KindCast<ContentSizeFitter>(component))
            inputs.Add(fitter->horizontal, fitter->vertical, fitter->minSize);
        else if (const auto* wishes = KindCast<LayoutElement>(component))
            inputs.Add(wishes->flexible, wishes->ignoreLayout);
    }
    ForEachShownChild(object, [&](const GameObject& child) { AddInputs(child, inputs); });
}

}  // namespace

void RebuildLayout(GameObject& root) {
    // The horizontal pass must be finished for the whole tree before the vertical one starts: a
    // grid derives its number of rows, and so its height, from its settled width.
    for (Axis axis : kAxes) ArrangeTree(root, axis, false);
    CommitTree(root);
}

uint64_t LayoutInputs(const GameObject& root) {
    LayoutFingerprint inputs;
    AddInputs(root, inputs);
    return inputs.value();
}

// Across its direction the group wants the size of its largest member, along it the sum. Flexible
// members add nothing to the sum, but their gaps count: members of 20 and 30 and a flexible one,
// with spacing 5 and padding of 10 in total, give 10 + 50 + 10 = 70.
std::optional<float> LayoutGroup::PreferredSize(Axis axis) const {
    const auto members = MembersOf(gameObject());
    float size = axis == direction ? Gaps(members.size(), spacing) : 0.0f;
    for (const Member& member : members) {
        if (axis != direction)
            size = std::max(size, member.OwnSize(axis));
        else if (member.flexible <= 0.0f)
            size += member.OwnSize(axis);
    }
    return size + Along(padding.total(), axis);
}

void LayoutGroup::Arrange(Axis axis) {
    const auto members = MembersOf(gameObject());
    const float outer = Along(rectTransform().size(), axis);
    // The part of the free room that goes before the members. It is flipped vertically because
    // alignment counts from the bottom and start from the top: alignment.y = 1 gives 0, which puts
    // them at the top.
    const float lead = axis == Axis::Horizontal ? alignment.x : 1.0f - alignment.y;
    float start = LeadingEdge(padding, axis);

    if (axis != direction) {
        const float room = outer - Along(padding.total(), axis);
        for (const Member& member : members) {
            const float size = stretch ? room : member.OwnSize(axis);
            member.Put(axis, start + (room - size) * lead, size);
        }
        return;
    }

    // Negative when the members need more than there is. With a lead of 0.5 they then stick out
    // equally at both ends.
    const float spare = outer - *PreferredSize(axis);
    float shares = 0.0f;
    for (const Member& member : members) shares += member.flexible;
    // Flexible members use up the spare room themselves, which leaves nothing to align.
    if (shares <= 0.0f) start += spare * lead;
    for (const Member& member : members) {
        // With 80 to spare, members of flexible 1 and 3 get 20 and 60. When nothing is to spare
        // they shrink to 0 and do not go negative.
        const float size =
            member.flexible > 0.0f ? std::max(0.0f, spare) * member.flexible / shares : member.OwnSize(axis);
        member.Put(axis, start, size);
        start += size + spacing;
    }
}

int GridLayoutGroup::Columns() const {
    // n cells have only n - 1 gaps; one more spacing added to the room lets a plain division count
    // them. A width of 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns.
    const float room = rectTransform().size().x - padding.total().x + spacing.x;
    // At least one column, even in a grid narrower than a cell, as the callers divide by this
    // number.
    return std::max(1, static_cast<int>(room / std::max(1.0f, cellSize.x + spacing.x)));
}

std::optional<float> GridLayoutGroup::PreferredSize(Axis axis) const {
    // The width is what decides the columns, so the grid has no wish for it.
    if (axis == Axis::Horizontal) return std::nullopt;
    const auto columns = static_cast<size_t>(Columns());
    // Rounds up, so a part-filled last row counts: 7 members in 3 columns make (7 + 2) / 3 = 3
    // rows.
    const size_t rows = (MembersOf(gameObject()).size() + columns - 1) / columns;
    return static_cast<float>(rows) * cellSize.y + Gaps(rows, spacing.y) + padding.total().y;
}

void GridLayoutGroup::Arrange(Axis axis) {
    const int columns = Columns();
    const float step = Along(cellSize + spacing, axis);
    float start = LeadingEdge(padding, axis);
    if (axis == Axis::Horizontal)
        start +=
            (rectTransform().size().x - padding.total().x + spacing.x - static_cast<float>(columns) * step) /
            2;
    int index = 0;
    for (const Member& member : MembersOf(gameObject())) {
        // Members fill row by row: with 3 columns, index 5 lands in column 2 of row 1, both
        // counted from 0.
        const int slot = axis == Axis::Horizontal ? index % columns : index / columns;
        member.Put(axis, start + static_cast<float>(slot) * step, Along(cellSize, axis));
        ++index;
    }
}

}  // namespace engine::ui
