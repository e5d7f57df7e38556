#pragma once

#include "engine/json/json.h"
#include "engine/platform/date_time.h"

namespace engine::json {

// A date and time is a text: "2024-03-09T14:05:00", with the fraction of a second when it has one. Reading
// accepts what DateTime::Parse does.
template <>
struct Converter<DateTime> {
    static void Read(const Value& source, DateTime& target);
    static void Write(Writer& writer, const DateTime& value);
};

}  // namespace engine::json
