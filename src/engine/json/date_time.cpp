/*
 * Reads and writes a DateTime as a JSON text, failing at the value when the text does not parse.
 */
#include "engine/json/date_time.h"

#include <chrono>

#include "engine/platform/device.h"

namespace engine::json {

void Converter<DateTime>::Read(const Value& source, DateTime& target) {
    const auto time = DateTime::Parse(source.AsText(), Culture());
    if (!time) source.Fail("expected a date and time");
    target = *time;
}

void Converter<DateTime>::Write(Writer& writer, const DateTime& value) {
    // The time 12:00:05 is written without a fraction, 12:00:05.25 with one.
    const bool wholeSeconds = Ticks(value.ticks()) % std::chrono::seconds(1) == Ticks(0);
    writer.Text(value.Format(wholeSeconds ? "yyyy-MM-ddTHH:mm:ss" : "yyyy-MM-ddTHH:mm:ss.fffffff"));
}

}  // namespace engine::json
