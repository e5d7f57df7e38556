/*
 * Turns the JSON text of a controller into an AnimatorController and keeps one result for each
 * resource path. Load looks in a map held by a service and, on a miss, has the text read and given
 * to Parse, which runs a ControllerReader over the document. The reader resolves names as it goes,
 * so tracks, conditions and transitions end up holding indices into the controller's lists. A
 * fault at any depth ends the whole read with an exception: Parse lets it through, while Load
 * swaps in a controller with a single empty state.
 */
#include "engine/figure/animator_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/json/document.h"
#include "engine/store/paths.h"

namespace engine {
namespace {

using json::Value;
using Kind = AnimatorController::ParameterKind;
using Property = AnimatedProperty;

// The keys are views, so the text behind them must outlive the map: literals for the fixed tables,
// the JSON document for the reader's own maps.
template <class T>
using ByName = std::map<std::string_view, T>;

// Shorter clips are mistakes, and a looping one would spin through thousands of rounds a frame.
constexpr float kShortestClip = 0.001f;

// Relies on Fail throwing, since the optional is read unchecked right after it.
Value Required(Value owner, std::string_view member) {
    const auto value = owner.Find(member);
    if (!value) owner.Fail(fmt::format("lacks '{}'", member));
    return *value;
}

// A member that is left out counts as false.
bool Flag(Value owner, std::string_view member) {
    const auto value = owner.Find(member);
    return value && value->AsBool();
}

float Number(Value value) {
    return static_cast<float>(value.AsReal());
}

// What an object or array holds; nothing when it is left out.
std::vector<Value> Items(std::optional<Value> container, json::Kind kind) {
    std::vector<Value> items;
    if (!container) return items;
    container->Expect(kind);
    for (const Value item : *container) items.push_back(item);
    return items;
}

std::vector<Value> Members(std::optional<Value> object) {
    return Items(object, json::Kind::Object);
}

std::vector<Value> Elements(std::optional<Value> array) {
    return Items(array, json::Kind::Array);
}

// Goes through Elements, so a value that is not an array is refused before the index is looked at.
Value Element(Value array, size_t index) {
    const auto elements = Elements(array);
    if (index >= elements.size()) array.Fail("is too short");
    return elements[index];
}

// A failed search ends at the end of the list, so the index then equals the old size, which is
// where the new item lands: with two items present, a third gets index 2.
template <class T>
size_t IndexOrAdd(std::vector<T>& items, const T& item) {
    const auto index = static_cast<size_t>(std::ranges::find(items, item) - items.begin());
    if (index == items.size()) items.push_back(item);
    return index;
}

// The place is the value that an error is blamed on; it need not be the one that holds the name.
template <class T>
const T& Named(const ByName<T>& known, std::string_view name, Value place) {
    const auto found = known.find(name);
    if (found == known.end()) place.Fail(fmt::format("unknown name '{}'", name));
    return found->second;
}

template <class T>
const T& Named(const ByName<T>& known, Value name) {
    return Named(known, name.AsText(), name);
}

// One JSON name can drive several properties, and a property's position in its list picks its
// number from the value. With "color": [1, 0.5, 0], Green is at position 1 and reads 0.5. A plain
// number goes to all of them, so "scale": 2 sets both axes.
const std::vector<Property>& PropertiesOf(Value track) {
    static const ByName<std::vector<Property>> kProperties = {
        {"x", {Property::X}},
        {"y", {Property::Y}},
        {"rotation", {Property::Rotation}},
        {"scaleX", {Property::ScaleX}},
        {"scaleY", {Property::ScaleY}},
        {"scale", {Property::ScaleX, Property::ScaleY}},
        {"color", {Property::Red, Property::Green, Property::Blue}},
        {"alpha", {Property::Alpha}},
        {"active", {Property::Active}},
    };
    return Named(kProperties, track.key(), track);
}

// A key's value: a flag, a number, or a list with a number for each component.
float ReadValue(Value value, size_t component) {
    if (value.kind() == json::Kind::Bool) return value.AsBool() ? 1.0f : 0.0f;
    return Number(value.kind() == json::Kind::Array ? Element(value, component) : value);
}

std::vector<Curve::Key> ReadKeys(Value track, size_t component) {
    // Only an array that begins with another array holds keys. [1, 0.5, 0] is therefore one
    // constant colour, which becomes a single key at time 0, while [[0, 0], [1, 5]] is two keys.
    // An empty array fails here, as it has no first element.
    const bool hasKeys = track.kind() == json::Kind::Array && Element(track, 0).kind() == json::Kind::Array;
    if (!hasKeys) return {{0.0f, ReadValue(track, component)}};
    std::vector<Curve::Key> keys;
    for (const Value key : track) {
        const float time = Number(Element(key, 0));
        // Equal times are refused too, so no two keys of a curve share a moment.
        if (!keys.empty() && time <= keys.back().time) key.Fail("key times must ascend");
        keys.push_back({time, ReadValue(Element(key, 1), component)});
    }
    return keys;
}

AnimationClip::Event ReadEvent(Value source, float clipLength) {
    AnimationClip::Event event;
    event.time = Number(Required(source, "time"));
    // Both ends belong to the clip: an event may sit at exactly 0 or at exactly the length.
    if (event.time < 0.0f || event.time > clipLength) source.Fail("lies outside its clip");
    event.method = Required(source, "method").AsText();
    if (const auto argument = source.Find("argument")) event.argument = argument->AsText();
    return event;
}

// Keeps views into the document it reads.
class ControllerReader {
public:
    // The order matters, because each section looks names up in earlier ones: clips use the short
    // object names, states copy finished clips, and transitions need the indices of states and
    // parameters. The controller is moved out at the end, so a reader serves for one call.
    AnimatorController Read(Value root) {
        for (const Value kind : Members(root.Find("parameters"))) ReadParameter(kind);
        for (const Value path : Members(root.Find("objects"))) shortNames_[path.key()] = path.AsText();
        for (const Value clip : Members(root.Find("clips"))) clips_[clip.key()] = ReadClip(clip);
        for (const Value state : Members(root.Find("states"))) ReadState(state);
        for (const Value transition : Elements(root.Find("transitions"))) ReadTransition(transition);
        if (controller_.states.empty()) root.Fail("has no states");
        return std::move(controller_);
    }

private:
    void ReadParameter(Value kind) {
        static const ByName<Kind> kKinds = {
            {"bool", Kind::Bool}, {"int", Kind::Int}, {"trigger", Kind::Trigger}};
        controller_.parameters.push_back({std::string(kind.key()), Named(kKinds, kind)});
    }

    AnimationClip ReadClip(Value source) {
        AnimationClip clip;
        clip.length = Number(Required(source, "length"));
        if (clip.length < kShortestClip) source.Fail("the length must be positive");

        const auto shape = Flag(source, "linear") ? Curve::Shape::Linear : Curve::Shape::Smooth;
        for (const Value tracks : Members(source.Find("tracks"))) ReadTracks(clip, tracks, shape);
        for (const Value event : Elements(source.Find("events")))
            clip.events.push_back(ReadEvent(event, clip.length));
        // Events with equal times keep their order from the file.
        std::ranges::stable_sort(clip.events, {}, &AnimationClip::Event::time);
        return clip;
    }

    // A key that is not among the short names is taken as the path itself. Paths and channels are
    // shared by all clips: two clips that rotate the same arm get the same channel index, and so
    // one binding in Pose.
    void ReadTracks(AnimationClip& clip, Value tracks, Curve::Shape shape) {
        const std::string path(shortNames_.contains(tracks.key()) ? shortNames_[tracks.key()] : tracks.key());
        const size_t object = IndexOrAdd(controller_.objectPaths, path);
        for (const Value track : Members(tracks)) {
            const auto& properties = PropertiesOf(track);
            for (size_t i = 0; i < properties.size(); ++i) {
                // A flag has no values in between. Pose switches an object on for any value but 0,
                // so a smooth curve from 0 to 1 would switch it on too early.
                const bool isFlag = properties[i] == Property::Active;
                const Curve curve(ReadKeys(track, i), isFlag ? Curve::Shape::Steps : shape);
                clip.tracks.push_back({IndexOrAdd(controller_.channels, {object, properties[i]}), curve});
            }
        }
    }

    // The state gets its own copy of the clip, so two states may name the same one. Without a clip
    // it keeps a default one.
    void ReadState(Value source) {
        AnimatorController::State state;
        state.name = source.key();
        if (const auto clip = source.Find("clip")) state.clip = Named(clips_, *clip);
        state.loop = Flag(source, "loop");
        for (const Value name : Elements(source.Find("behaviours")))
            state.behaviours.emplace_back(name.AsText());
        // Taken before the state is added, so the size is the index the state is about to get.
        stateIndices_[source.key()] = controller_.states.size();
        controller_.states.push_back(std::move(state));
    }

    // Transitions keep their order from the file, which is their order of precedence. An absent
    // "from" stays empty rather than becoming state 0, as that is a real state.
    void ReadTransition(Value source) {
        AnimatorController::Transition transition;
        if (const auto from = source.Find("from")) transition.from = Named(stateIndices_, *from);
        transition.to = Named(stateIndices_, Required(source, "to"));
        if (const auto trigger = source.Find("trigger")) {
            transition.trigger = ParameterIndex(trigger->AsText(), Kind::Trigger, *trigger);
        }
        for (const Value wanted : Members(source.Find("when")))
            transition.conditions.push_back(ReadCondition(wanted));
        transition.atEnd = Flag(source, "atEnd");
        if (const auto fade = source.Find("fade")) transition.fade = Number(*fade);
        controller_.transitions.push_back(std::move(transition));
    }

    // The JSON type of the wanted value picks the kind of parameter: true looks for a bool and is
    // stored as 1, while 2 looks for an int. A trigger can't be named here, since neither branch
    // searches for one.
    AnimatorController::Condition ReadCondition(Value wanted) const {
        if (wanted.kind() == json::Kind::Bool)
            return {ParameterIndex(wanted.key(), Kind::Bool, wanted), wanted.AsBool()};
        return {ParameterIndex(wanted.key(), Kind::Int, wanted), static_cast<int>(wanted.AsInteger())};
    }

    size_t ParameterIndex(std::string_view name, Kind kind, Value place) const {
        const auto index = controller_.FindParameter(name, kind);
        if (!index) place.Fail(fmt::format("no parameter '{}' of this kind", name));
        return *index;
    }

    AnimatorController controller_;
    ByName<std::string_view> shortNames_;
    ByName<AnimationClip> clips_;
    ByName<size_t> stateIndices_;
};

// Holds a share in each controller, so one stays loaded even when no animator uses it. The
// transparent comparison lets Load search with a string_view without building a string.
struct LoadedControllers {
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> byPath;
};

// Never returns null and lets no standard exception out. The substitute has one default state,
// which keeps the rule that states is never empty, so an animator's start index 0 stays valid.
std::shared_ptr<const AnimatorController> ReadResource(std::string_view path) {
    try {
        const auto text = Resources::ReadText(path);
        if (!text) throw std::runtime_error("not found");
        return AnimatorController::Parse(*text);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Animator controller {}: {}", path, error.what()));
        auto idle = std::make_shared<AnimatorController>();
        idle->states.emplace_back();
        return idle;
    }
}

}  // namespace

// The document must live until Read returns, because the reader's maps point into it. The
// controller copies its state and parameter names into strings of its own.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text) {
    const json::Document document(text);
    return std::make_shared<AnimatorController>(ControllerReader().Read(document.root()));
}

// A substitute for a faulty resource is stored as well, so the error is logged on the first
// request and later ones get the same idle controller.
std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view resourcePath) {
    auto& loaded = Service<LoadedControllers>().byPath;
    auto found = loaded.find(resourcePath);
    if (found == loaded.end()) found = loaded.emplace(resourcePath, ReadResource(resourcePath)).first;
    return found->second;
}

// The kind is part of the match: a name declared as an int is not found when asked for as a bool.
std::optional<size_t> AnimatorController::FindParameter(std::string_view name, ParameterKind kind) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].kind == kind && parameters[i].name == name) return i;
    }
    return std::nullopt;
}

}  // namespace engine
