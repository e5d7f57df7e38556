/*
 * Holds fixed interface colours, as a colour value for buttons and as hex strings for text tags,
 * all usable at compile time.
 */
#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace emberlore {

struct Colors {
    enum class ValueColor { red, green, black, greenBright, redBright };

    // Highlighted dialog buttons.
    static constexpr engine::Color buttonRed = engine::Color::Bytes(241, 115, 115);

    // For the colour tags of rich text.
    static constexpr std::string_view GetHexColor(ValueColor color) {
        // No default label, so that compilers can warn of a new value without a case; black leaves
        // the switch for the return below.
        switch (color) {
            case ValueColor::red: return "#A20002";
            case ValueColor::green: return "#00630B";
            case ValueColor::greenBright: return "#00FF1C";
            case ValueColor::redBright: return "#FF2E00";
            case ValueColor::black: break;
        }
        return "#000000";
    }
};

}  // namespace emberlore
