/*
 * Fills the placeholders of a text with numbers and strings. FormatList walks the pattern and
 * hands the inside of each placeholder to Fill, which splits it into index, width and style;
 * FormatValue lays out the value and Pad brings it to its width. A part that cannot be read comes
 * back as nullopt through these steps, and FormatList then logs it and keeps the placeholder's own
 * text.
 */
#include "engine/text/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/text/strings.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr size_t kNone = std::string_view::npos;
constexpr size_t kGroupSize = 3;
constexpr uint8_t kDefaultDecimals = 2;

// Decimals between the least and the most are shown only as far as they are not trailing zeros:
// "0.0#" gives 1.5 as "1.5" and 1.25 as "1.25".
struct NumberStyle {
    size_t wholeDigits = 1;
    size_t leastDecimals = 0;
    size_t mostDecimals = 0;
    bool grouped = false;
};

// The text before the first separator and the text after it.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    if (at == kNone) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

std::optional<NumberStyle> ParseStyle(std::string_view style) {
    // A picture: "0" is a digit always shown, "#" one shown when needed. "00.0#" means two whole
    // digits, at least one decimal and at most two. An empty style also ends here, so front()
    // below has a letter to read.
    if (style.find_first_not_of("0#.") == kNone) {
        const auto zeros = [](std::string_view part) {
            return static_cast<size_t>(std::ranges::count(part, '0'));
        };
        const auto [whole, decimals] = Cut(style, '.');
        return NumberStyle{zeros(whole), zeros(decimals), decimals.size()};
    }
    const char letter = style.front();
    const uint8_t defaultCount = letter == 'D' ? 1 : kDefaultDecimals;
    const auto count = style.size() == 1 ? defaultCount : ParseNumber<uint8_t>(style.substr(1));
    // No decimals are allowed for, so a real number is rounded to a whole one: 3.7 as "D2" gives
    // "04".
    if (count && letter == 'D') return NumberStyle{.wholeDigits = *count};
    if (count && (letter == 'F' || letter == 'N')) return NumberStyle{1, *count, *count, letter == 'N'};
    return std::nullopt;
}

// Lays out digits of the form "-123.450".
std::string ApplyStyle(std::string_view digits, const NumberStyle& style) {
    const bool negative = digits.starts_with('-');
    const auto [wholePart, decimalPart] = Cut(digits.substr(negative ? 1 : 0), '.');

    std::string whole = fmt::format("{:0>{}}", wholePart, style.wholeDigits);
    // Commas go in from the right, so the positions still to come do not shift: "1234567" becomes
    // "1234,567", then "1,234,567".
    for (size_t end = whole.size(); style.grouped && end > kGroupSize; end -= kGroupSize) {
        whole.insert(end - kGroupSize, 1, ',');
    }
    std::string decimals(decimalPart);
    // With nothing but zeros, or no decimals, the search gives npos, and adding 1 wraps it to 0.
    // "450" is cut to "45", then filled up with zeros if the style asks for more.
    decimals.resize(std::max(decimals.find_last_not_of('0') + 1, style.leastDecimals), '0');
    return fmt::format("{}{}{}{}", negative ? "-" : "", whole, decimals.empty() ? "" : ".", decimals);
}

std::optional<std::string> FormatValue(const FormatArgument& argument, std::string_view styleText) {
    const auto* real = std::get_if<double>(&argument.value);
    const auto* integer = std::get_if<int64_t>(&argument.value);
    // Strings, infinities and NaN have no digits to lay out, so their style is ignored rather than
    // refused.
    if (styleText.empty() || !(integer || (real && std::isfinite(*real)))) {
        return std::visit([](auto value) { return fmt::format("{}", value); }, argument.value);
    }
    const auto style = ParseStyle(styleText);
    if (!style) return std::nullopt;
    if (integer) return ApplyStyle(fmt::to_string(*integer), *style);

    const double scale = std::pow(10.0, static_cast<double>(style->mostDecimals));
    // Rounded here because fmt takes an exact half to the even digit: 0.25 with one decimal would
    // print as 0.2, not 0.3. The test for zero below also drops the sign of a negative zero, so
    // -0.04 shows as "0.0".
    const double rounded = std::round(*real * scale) / scale;
    return ApplyStyle(fmt::format("{:.{}f}", rounded == 0.0 ? 0.0 : rounded, style->mostDecimals), *style);
}

// A negative width pads on the right.
std::string Pad(const std::string& text, int width) {
    int missing = std::abs(width);
    // Width counts code points, not bytes. A text that is already wide enough is left whole, never
    // cut.
    for (size_t offset = 0; offset < text.size() && missing > 0; --missing) NextCodePoint(text, offset);
    const std::string padding(static_cast<size_t>(missing), ' ');
    return width < 0 ? text + padding : padding + text;
}

std::optional<std::string> Fill(std::string_view placeholder,
                                std::initializer_list<FormatArgument> arguments) {
    // The style is cut off first, then the width: "0,-5:N0" gives index 0, width -5 and style
    // "N0". The width must fit an int8_t.
    const auto [position, style] = Cut(placeholder, ':');
    const auto [indexText, widthText] = Cut(position, ',');
    const auto index = ParseNumber<size_t>(indexText);
    const auto width = widthText.empty() ? int8_t{0} : ParseNumber<int8_t>(widthText);
    if (!index || *index >= arguments.size() || !width) return std::nullopt;
    const auto text = FormatValue(arguments.begin()[*index], style);
    if (!text) return std::nullopt;
    return Pad(*text, *width);
}

}  // namespace

// By way of its shortest digits, or 0.1f would show as 0.10000000149.
FormatArgument::FormatArgument(float number)
    : value(ParseNumber<double>(fmt::to_string(number)).value_or(number)) {}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    // Doubled braces are tested before placeholders, so "{{{0}}}" with 7 gives "{7}". Filled text
    // is not scanned again, so braces inside an argument stay as they are. A single brace that
    // opens no closed placeholder is copied like any other character.
    for (std::string_view rest = pattern; !rest.empty();) {
        size_t used = 1;
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            result += rest.front();
            used = 2;
        } else if (const size_t close = rest.starts_with('{') ? rest.find('}') : kNone; close != kNone) {
            used = close + 1;
            const auto filled = Fill(rest.substr(1, close - 1), arguments);
            if (!filled) Log::Error(fmt::format("Cannot fill {} in \"{}\"", rest.substr(0, used), pattern));
            result += filled ? *filled : rest.substr(0, used);
        } else {
            result += rest.front();
        }
        rest.remove_prefix(used);
    }
    return result;
}

}  // namespace engine
