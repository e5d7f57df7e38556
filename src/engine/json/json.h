#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::json {

using Json = nlohmann::ordered_json;

// A JSON text that does not fit the record it is read into; the text names the member's path.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Game files replace the collections a record's constructor made; preference records merge into them.
enum class ReadRule { Replace, Merge };

// Writes a record compact (or indented), members under their names in declaration order.
template <class T>
std::string Write(const T& record, bool indented = false) {
    Json j = record;
    return indented ? j.dump(4) : j.dump();
}

// Reads a record from text under a rule; throws JsonError (bad text or wrong shape, with the member path).
template <class T>
T Read(std::string_view text, ReadRule rule = ReadRule::Replace);

}  // namespace engine::json

#include "engine/json/json_read.inl"
