#pragma once

// All that a record's header needs; its source includes engine/json/json.h.
namespace engine::json {

class Members;
class Value;
class Writer;

}  // namespace engine::json
