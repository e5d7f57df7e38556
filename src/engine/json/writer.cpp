/*
 * Builds JSON in one string, with a single position deciding the punctuation. Names, values and
 * opening brackets pass through Separate, which adds the comma and line break that are due and
 * marks a value as written; Key and Open then change that mark to suit what follows. Callers keep
 * brackets paired and follow each key with one value.
 */
#include "engine/json/writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/text/utf8.h"

namespace engine::json {
namespace {

constexpr size_t kIndentWidth = 2;

// Bytes of multi-byte characters fail this whether char is signed or not, so they are decoded in
// Escaped.
bool IsPlain(char character) {
    return character >= ' ' && character <= '~' && character != '"' && character != '\\';
}

}  // namespace

void Writer::Key(std::string_view name) {
    Text(name);
    text_ += ':';
    if (layout_ == Layout::Indented) text_ += ' ';
    // Keeps Separate from putting a comma or line break between the name and its value.
    position_ = Position::BeforeValue;
}

void Writer::Null() {
    Literal("null");
}

void Writer::Bool(bool value) {
    Literal(value ? "true" : "false");
}

void Writer::Integer(int64_t value) {
    const fmt::format_int digits(value);
    Literal({digits.data(), digits.size()});
}

template <class Float>
void Writer::ShortestReal(Float value) {
    if (std::isnan(value)) return Text("NaN");
    if (std::isinf(value)) return Text(value > 0 ? "Infinity" : "-Infinity");
    const std::string digits = fmt::to_string(value);
    Literal(digits);
    // A whole number such as 3.0 formats as "3"; the suffix keeps it a real in the text, while
    // 1e+20 needs none.
    if (digits.find_first_of(".e") == std::string::npos) text_ += ".0";
}

void Writer::Real(float value) {
    ShortestReal(value);
}

void Writer::Real(double value) {
    ShortestReal(value);
}

void Writer::Text(std::string_view value) {
    Separate();
    text_ += '"';
    if (std::ranges::all_of(value, IsPlain)) {
        text_ += value;
    } else {
        Escaped(value);
    }
    text_ += '"';
}

void Writer::Escaped(std::string_view value) {
    for (size_t offset = 0; offset < value.size();) {
        switch (const char32_t code = NextCodePoint(value, offset)) {
            case '"': text_ += "\\\""; break;
            case '\\': text_ += "\\\\"; break;
            case '\n': text_ += "\\n"; break;
            default: text_ += code < ' ' ? fmt::format("\\u{:04x}", uint32_t{code}) : EncodeUtf8(code);
        }
    }
}

void Writer::Separate() {
    if (position_ == Position::AfterValue) text_ += ',';
    if (position_ != Position::BeforeValue) BreakLine();
    position_ = Position::AfterValue;
}

void Writer::BreakLine() {
    if (layout_ == Layout::Compact) return;
    text_ += '\n';
    text_.append(depth_ * kIndentWidth, ' ');
}

void Writer::Open(char bracket) {
    Separate();
    text_ += bracket;
    ++depth_;
    position_ = Position::AfterOpening;
}

void Writer::Close(char bracket) {
    // Stepping out first lines the bracket up with the line that opened it; an empty container
    // stays together as [].
    --depth_;
    if (position_ == Position::AfterValue) BreakLine();
    text_ += bracket;
    position_ = Position::AfterValue;
}

void Writer::Literal(std::string_view literal) {
    Separate();
    text_ += literal;
}

}  // namespace engine::json
