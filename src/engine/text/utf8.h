/*
 * Converts between UTF-8 and code points, one character at a time; reading always moves on by at
 * least one byte, so loops over broken text end.
 */
#pragma once

#include <bit>
#include <string>
#include <string_view>

namespace engine {

// Reads the character at an offset and moves the offset past it. Broken input reads as U+FFFD.
constexpr char32_t NextCodePoint(std::string_view text, size_t& offset) {
    constexpr char32_t kReplacement = 0xFFFD;
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    // Reads without a check, so the offset must lie inside the text.
    const auto lead = static_cast<unsigned char>(text[offset++]);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t code = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not belong is not consumed and is read as the next character.
        if (offset == text.size() || (text[offset] & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (static_cast<unsigned char>(text[offset++]) & 0x3Fu);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Refuses overlong forms too: C0 80 decodes to 0, below the 0x80 that two bytes need.
    return code < kSmallestOfLength[length] || code > 0x10FFFF || surrogate ? kReplacement : code;
}

inline std::string EncodeUtf8(char32_t code) {
    if (code < 0x80) return {static_cast<char>(code)};
    const size_t length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    std::string bytes(length, '\0');
    for (size_t i = length - 1; i > 0; --i, code >>= 6) bytes[i] = static_cast<char>(0x80 | (code & 0x3F));
    bytes[0] = static_cast<char>(0xFF00u >> length | code);
    return bytes;
}

}  // namespace engine
