/*
 * Keeps the tree of game objects, in which an attached object is held by one unique_ptr, in its
 * parent's children_ or, for a root, in its scene's roots_. The back pointers parent_ and scene_
 * name that owner, so code that moves an object has to change the list and the pointers together.
 * The effective active state is cached in activeInHierarchy_ and recomputed when a flag or the
 * parent changes. Destruction and waking are handed to the Runtime, while searches by name or tag
 * walk the tree depth first and pass over objects being destroyed.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace engine {

GameObject::GameObject(Runtime& runtime, std::string name)
    : runtime_(&runtime), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Children first, then components, so a component's destructor still finds its object.
    children_.clear();
    // Unregistering comes before clear() because the runtime is given raw pointers that must still
    // be valid here. The life token is cleared later, in ~Object, so weak references to this
    // object still resolve during this body.
    for (auto& c : components_) runtime_->UnregisterComponent(c.get());
    components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    Runtime& runtime = Runtime::Current();
    // The constructor is private, which rules out make_unique. The raw pointer stays valid after
    // the move, since only ownership changes hands.
    std::unique_ptr<GameObject> owned(new GameObject(runtime, std::move(name)));
    GameObject* raw = owned.get();
    if (parent) {
        raw->parent_ = parent;
        // A child starts with its parent's state: under an inactive parent it is inactive although
        // its own activeSelf_ is true, and under a parent being destroyed it counts as destroying
        // too.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        raw->destroying_ = parent->destroying_;
        parent->children_.push_back(std::move(owned));
    } else {
        Scene& scene = runtime.scenes().creationScene();
        raw->scene_ = &scene;
        scene.roots_.push_back(std::move(owned));
    }
    return raw;
}

namespace {

// Preorder search: an object is tested before its children, and a whole branch is finished before
// the next sibling. A skipped object hides its subtree as well.
template <class Pred>
GameObject* FindIn(const std::vector<std::unique_ptr<GameObject>>& list, const Pred& pred,
                   bool includeInactive) {
    for (auto& o : list) {
        if (o->IsDestroying()) continue;
        if (!includeInactive && !o->activeInHierarchy()) continue;
        if (pred(*o)) return o.get();
        if (auto* found = FindIn(o->children(), pred, includeInactive)) return found;
    }
    return nullptr;
}

template <class Pred>
void CollectIn(const std::vector<std::unique_ptr<GameObject>>& list, const Pred& pred,
               std::vector<GameObject*>& out) {
    for (auto& o : list) {
        if (o->IsDestroying() || !o->activeInHierarchy()) continue;
        if (pred(*o)) out.push_back(o.get());
        CollectIn(o->children(), pred, out);
    }
}

// Searches the active scene before the persistent one, so a match in the active scene wins.
// Without a runtime the result is null.
template <class Pred>
GameObject* FindLoaded(const Pred& pred, bool includeInactive) {
    Runtime* runtime = Runtime::CurrentOrNull();
    if (!runtime) return nullptr;
    if (Scene* active = runtime->scenes().activeScene()) {
        if (auto* found = FindIn(active->roots(), pred, includeInactive)) return found;
    }
    return FindIn(runtime->scenes().persistentScene().roots(), pred, includeInactive);
}

}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    return FindLoaded([name](const GameObject& o) { return o.name() == name; }, false);
}

GameObject* GameObject::FindIncludingInactive(std::string_view name) {
    return FindLoaded([name](const GameObject& o) { return o.name() == name; }, true);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FindLoaded([tag](const GameObject& o) { return o.tag() == tag; }, false);
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Runtime* runtime = Runtime::CurrentOrNull();
    if (!runtime) return out;
    auto pred = [tag](const GameObject& o) { return o.tag() == tag; };
    if (Scene* active = runtime->scenes().activeScene()) CollectIn(active->roots(), pred, out);
    CollectIn(runtime->scenes().persistentScene().roots(), pred, out);
    return out;
}

void GameObject::Destroy(GameObject* object) {
    if (object) object->runtime_->QueueDestroy(object);
}

void GameObject::Destroy(Component* component) {
    if (component) component->runtime().QueueDestroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->parent_) object = object->parent_;  // the whole tree goes along
    Scene& persistent = object->runtime_->scenes().persistentScene();
    // A tree that is already persistent keeps its place among the roots.
    if (object->scene_ == &persistent) return;
    auto owned = object->DetachFromOwner();
    object->scene_ = &persistent;
    persistent.roots_.push_back(std::move(owned));
}

// Takes this object out of its owner's list and clears both back pointers. From then on the
// returned pointer alone keeps the object alive, so the caller must store it in a new list and set
// parent_ or scene_ again.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(),
                           [this](const std::unique_ptr<GameObject>& p) { return p.get() == this; });
    if (it == list.end()) return nullptr;
    auto owned = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    scene_ = nullptr;
    return owned;
}

void GameObject::SendMessage(std::string_view method, std::string_view argument) {
    // By index: a receiver may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
        // Size and element are read afresh on each pass, since push_back may move the vector's
        // storage. The component itself does not move, and one added by a receiver gets the
        // message too.
        Component& component = *components_[i];
        if (!component.destroying_) Guard("OnMessage", [&] { component.OnMessage(method, argument); });
    }
}

Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActivation();
}

void GameObject::RefreshActivation() {
    // An object is active only if its own flag and its parent's effective state both are.
    // SetActive(true) under an inactive parent therefore changes activeSelf_ alone, and the return
    // below avoids reporting a change.
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (active == activeInHierarchy_) return;
    // The whole subtree changes before any callback runs, so an OnEnable finds its children active.
    SetActiveInHierarchy(active);
    runtime_->ActivationChanged(*this);
}

void GameObject::SetActiveInHierarchy(bool active) {
    activeInHierarchy_ = active;
    for (auto& child : children_) {
        // A child switched off by its own flag is already inactive with everything below it, so
        // its branch needs no update either way.
        if (child->activeSelf_) child->SetActiveInHierarchy(active);
    }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // The walk starts at the new parent itself, so an object cannot become its own parent either.
    // In A/B/C, moving A under C visits C, B, then A and stops; otherwise the branch would own
    // itself in a cycle.
    for (GameObject* p = parent; p; p = p->parent_) {
        if (p == this) return;  // never under its own descendant
    }
    Vec3 worldPos = transform_.position();
    // Must be read before DetachFromOwner clears parent_ and scene_: a child that becomes a root
    // stays in the scene of its former root.
    Scene* targetScene = parent ? nullptr : scene();
    auto owned = DetachFromOwner();
    if (!owned) return;
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(owned));
    } else {
        scene_ = targetScene ? targetScene : &runtime_->scenes().creationScene();
        scene_->roots_.push_back(std::move(owned));
    }
    transform_.WorldMoved();
    if (worldPositionStays) transform_.SetPosition(worldPos);
    // Needs the new parent_ in place, because the effective state is derived from it.
    RefreshActivation();
    // Moving under an active parent of a loaded scene may wake what had not woken yet.
    if (activeInHierarchy_) runtime_->WakeTree(*this);
}

size_t GameObject::GetSiblingIndex() const {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return i;
    }
    return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    size_t current = GetSiblingIndex();
    auto owned = std::move(list[current]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(current));
    // The index counts positions after the object was taken out. Moving A to 2 in [A, B, C, D]
    // leaves [B, C, D] and gives [B, C, A, D]; a larger index is cut to the end, which
    // SetAsLastSibling relies on.
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

void GameObject::SetAsLastSibling() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    SetSiblingIndex(list.size());
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name_ == name && !c->destroying_) return c.get();
    }
    return nullptr;
}

GameObject* GameObject::FindPath(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // Empty parts stay on the same object, so "a//b" and "/a/b" act like "a/b", and an empty
        // path returns this object. A missing child makes current null and ends the loop.
        current = part.empty() ? current : current->FindChild(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
    std::string out = name_;
    for (const GameObject* p = parent_; p; p = p->parent_) out = p->name_ + "/" + out;
    return out;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    // typeid of the dereferenced pointer gives the dynamic type, here the T built by AddComponent.
    // Owner and kind are set only after T's constructor has finished, so that constructor cannot
    // use gameObject_.
    raw->kind_ = Component::KindOf(typeid(*raw));
    components_.push_back(std::move(component));
    runtime_->RegisterComponent(raw);
    // Waking comes last, when the component is owned, registered and can be found by GetComponent.
    runtime_->TryWake(raw);
}

}  // namespace engine
