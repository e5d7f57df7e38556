/*
 * Builds one object with a small family of component kinds and checks that lookups by kind return
 * the right components in the order they were added. The same kinds are asked before and after
 * components are added, disabled and destroyed, so an answer kept from an earlier lookup shows up
 * if it has gone stale. Results are turned into plain Component pointers, which lets lookups of
 * different types be compared in one table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/element.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class Shape : public Component {};
class Circle : public Shape {};
class Ring final : public Circle {};
class Square final : public Shape {};
class Unused final : public Component {};
// Not a component: something that some components also are.
class Labelled {
public:
    // Makes the class polymorphic, which the dynamic_cast in Found depends on.
    virtual ~Labelled() = default;
};
class Sign final : public Component, public Labelled {};
// Labelled comes first, so the Component part need not lie at the start of the object. A lookup
// that reused the raw address without a proper cast would return a wrong pointer.
class Plaque final : public Labelled, public Shape {};

// Each found one as the component it is.
template <class T>
std::vector<const Component*> Found(const std::vector<T*>& found) {
    std::vector<const Component*> out;
    // Labelled and Component are unrelated classes, so only a dynamic_cast can cross from one to
    // the other within the same object.
    for (T* each : found) out.push_back(dynamic_cast<const Component*>(each));
    return out;
}

// Gathers what ui::ForEachEnabled visits, in the order visited, in the same form as Found.
template <class T>
std::vector<const Component*> EnabledOn(const GameObject& object) {
    std::vector<T*> found;
    ui::ForEachEnabled<T>(object, [&](T& each) { found.push_back(&each); });
    return Found(found);
}

using ComponentLookupTest = testing_support::EngineTest;

TEST_F(ComponentLookupTest, FindsEachKindWithWhatDerivesFromItAndLeavesOutWhatIsGone) {
    GameObject& object = *GameObject::Create("Object");
    const Component* circle = object.AddComponent<Circle>();
    const Component* square = object.AddComponent<Square>();
    const Component* sign = object.AddComponent<Sign>();
    const Component* plaque = object.AddComponent<Plaque>();
    // Every kind is asked once here, and answered from what was kept below.
    EXPECT_EQ(Found(object.GetComponents<Shape>()), (std::vector{circle, square, plaque}));
    EXPECT_EQ(Found(object.GetComponents<Circle>()), std::vector{circle});
    EXPECT_EQ(Found(object.GetComponents<Labelled>()), (std::vector{sign, plaque}));
    EXPECT_EQ(object.GetComponent<Unused>(), nullptr);

    // These two arrive after Shape and Circle have been asked for, so the kept answers must take
    // them in, behind the older components. Labelled must stay as it was.
    Component* ring = object.AddComponent<Ring>();
    Component* laterCircle = object.AddComponent<Circle>();
    GameObject& child = *GameObject::Create("Child", &object);
    const Component* childSquare = child.AddComponent<Square>();
    // The lookups run while the table is being filled, so all of them see the object before
    // anything is disabled or destroyed below.
    const struct {
        const char* lookup;
        std::vector<const Component*> found;
        std::vector<const Component*> expected;
    } cases[] = {
        {"a kind", Found(object.GetComponents<Square>()), {square}},
        {"a kind and those derived from it",
         Found(object.GetComponents<Shape>()),
         {circle, square, plaque, ring, laterCircle}},
        {"a kind between two others", Found(object.GetComponents<Circle>()), {circle, ring, laterCircle}},
        {"a kind that is not a component", Found(object.GetComponents<Labelled>()), {sign, plaque}},
        {"the first of a kind", {object.GetComponent<Circle>()}, {circle}},
        {"the first of a kind found above", {child.GetComponentInParent<Circle>()}, {circle}},
        {"every component",
         Found(object.GetComponents<Component>()),
         {circle, square, sign, plaque, ring, laterCircle}},
        {"below", Found(object.GetComponentsInChildren<Square>()), {square, childSquare}},
        {"a kind that no component has", Found(object.GetComponents<Unused>()), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.found, c.expected) << c.lookup;

    ring->SetEnabled(false);
    GameObject::Destroy(laterCircle);
    // The destroyed circle is left out at once, before any step has run. The cast is needed
    // because std::vector deduces its element type and ring is not a pointer to const.
    EXPECT_EQ(Found(object.GetComponents<Circle>()),
              (std::vector{circle, static_cast<const Component*>(ring)}))
        << "a switched-off component is still there; one being destroyed is not";
    EXPECT_EQ(EnabledOn<Circle>(object), std::vector{circle}) << "only the switched-on ones";
    // Lets the pending destruction finish. After this laterCircle must not be dereferenced; the
    // lookups are repeated to show that the others are still found.
    Step();
    EXPECT_EQ(Found(object.GetComponents<Shape>()),
              (std::vector{circle, square, plaque, static_cast<const Component*>(ring)}));
    EXPECT_EQ(EnabledOn<Shape>(object), (std::vector{circle, square, plaque}));
}

}  // namespace
