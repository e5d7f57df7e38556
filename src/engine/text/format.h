#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    FormatArgument(float number);
    FormatArgument(double number) : value(number) {}
    FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

    std::variant<int64_t, double, std::string_view> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

// Fills the placeholders "{index[,width][:style]}" of a catalog text; "{{" and "}}" are braces. Number
// styles: "D2" (at least two digits), "F1" (one decimal), "N0" (thousands separated), and pictures such as
// "00" or "0.#". Digits are the same in every language, and halves round away from zero. A placeholder that
// cannot be filled is logged and stays as it is, so a slip in a translation does not break the screen that
// shows it.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace engine
