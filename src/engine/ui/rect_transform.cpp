/*
 * Works out a rectangle from its anchors, pivot and the parent's rectangle, and keeps it in step
 * with the transform. Sizes and rectangles are computed on demand from the parent chain, while the
 * transform's position is only brought up to date by a sync. The methods that deal in world
 * positions therefore sync the ancestors first, and the layout pass syncs through Commit.
 */
#include "engine/ui/rect_transform.h"

#include <utility>

namespace engine::ui {

RectTransform& RectTransform::Of(GameObject& object) {
    auto* existing = object.GetComponent<RectTransform>();
    return existing ? *existing : *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::Parent() const {
    const GameObject* parent = gameObject().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = Parent();
    return parent ? parent->rect() : Rect{};
}

Vec2 RectTransform::size() const {
    // Anchors at one point span nothing, so the parent need not be asked.
    if (anchorMin == anchorMax) return sizeDelta;
    const Rect parent = ParentRect();
    // In a parent 400 wide, anchors at 0 and 1 with a sizeDelta of -20 give a width of 380.
    return sizeDelta +
           Vec2{parent.width * (anchorMax.x - anchorMin.x), parent.height * (anchorMax.y - anchorMin.y)};
}

Rect RectTransform::rect() const {
    const Vec2 s = size();
    return {-s.x * pivot.x, -s.y * pivot.y, s.x, s.y};
}

void RectTransform::SetSize(Axis axis, float newSize) {
    const float anchorSpan = Along(anchorMax - anchorMin, axis);
    // The reverse of size(): the anchors stay and sizeDelta makes up the difference.
    Along(sizeDelta, axis) = newSize - anchorSpan * Along(ParentRect().size(), axis);
}

void RectTransform::Place(Vec2 anchorPoint, Vec2 offset, Vec2 newSize) {
    anchorMin = anchorMax = pivot = anchorPoint;
    anchoredPosition = offset;
    sizeDelta = newSize;
}

void RectTransform::Stretch(Insets margin) {
    anchorMin = anchor::kBottomLeft;
    anchorMax = anchor::kTopRight;
    sizeDelta = -margin.total();
    // Margins of 10 left and 30 right with a centred pivot give sizeDelta.x = -40 and x = 10 - 20
    // = -10, so the middle moves 10 to the left.
    anchoredPosition = {margin.left + sizeDelta.x * pivot.x, margin.bottom + sizeDelta.y * pivot.y};
}

// Where the pivot would lie with a zero anchoredPosition, in the parent's space, whose origin is
// the parent's pivot.
Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    return {parent.x + parent.width * Lerp(anchorMin.x, anchorMax.x, pivot.x),
            parent.y + parent.height * Lerp(anchorMin.y, anchorMax.y, pivot.y)};
}

Rect RectTransform::RectInParent() const {
    return Affine::Translation(AnchorPoint() + anchoredPosition).Bounds(rect());
}

void RectTransform::SyncPosition() {
    const Vec2 anchorPoint = AnchorPoint();
    const Vec2 position = transform().localPosition().xy();
    // A position other than the one last written means that the transform was moved directly. That
    // move then wins, even if anchoredPosition has changed too; otherwise the transform follows
    // the anchors.
    if (position != syncedPosition_) anchoredPosition = position - anchorPoint;
    syncedPosition_ = anchorPoint + anchoredPosition;
    transform().SetLocalPosition(Vec3(syncedPosition_));
}

void RectTransform::SyncWithAncestors() {
    // Outermost first, up to the first ancestor without a rectangle, since a world position builds
    // on the positions above it.
    if (RectTransform* parent = Parent()) parent->SyncWithAncestors();
    SyncPosition();
}

void RectTransform::SetWorldPosition(Vec2 world) {
    SyncWithAncestors();
    transform().SetPosition(Vec3(world));
    // Carries the new position over to anchoredPosition at once, before a change of anchors or
    // parent size can mix with it.
    SyncPosition();
}

std::array<Vec2, 4> RectTransform::WorldCorners() {
    SyncWithAncestors();
    const Affine toWorld = transform().LocalToWorld() * Affine::Onto(rect());
    return {toWorld.Apply(anchor::kBottomLeft), toWorld.Apply(anchor::kTopLeft),
            toWorld.Apply(anchor::kTopRight), toWorld.Apply(anchor::kBottomRight)};
}

Rect RectTransform::WorldRect() {
    SyncWithAncestors();
    return transform().LocalToWorld().Bounds(rect());
}

Vec2 RectTransform::WorldToLocal(Vec2 world) {
    SyncWithAncestors();
    return transform().InverseTransformPoint(world);
}

void RectTransform::Commit() {
    SyncPosition();
    const Vec2 now = size();
    // Nothing is committed at first, so the first pass raises the signal too. The new size is
    // stored before listeners run.
    if (std::exchange(committedSize_, now) != now) sizeChanged.Raise();
}

}  // namespace engine::ui
