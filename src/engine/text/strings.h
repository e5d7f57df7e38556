#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The number that is the whole text; none for anything else, or when it does not fit.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

constexpr bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

// Keeps empty parts, so there is always one more part than there are separators.
std::vector<std::string_view> Split(std::string_view text, char separator);

// Upper-cases the first character by the rules of a language ("tr" has a dotted capital I), or of none.
std::string UpperCaseFirst(std::string_view text, std::string_view languageCode = {});

// Percent-encodes all but the unreserved characters of RFC 3986.
std::string EscapeUrl(std::string_view text);

}  // namespace engine
