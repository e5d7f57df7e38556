#include "engine/json/json.h"

namespace engine::json {

Members::Members(const Value& object) : object_(object), next_(object.begin()) {
    object.Expect(Kind::Object);
}

std::optional<Value> Members::Find(std::string_view name) {
    if (!reading()) return std::nullopt;
    // In a file we wrote ourselves, the member asked for is the one after the last.
    if (*next_ == object_->end() || (**next_).key() != name) return object_->Find(name);
    const Value member = **next_;
    ++*next_;
    return member;
}

}  // namespace engine::json
