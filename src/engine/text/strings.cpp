/*
 * Splits, capitalises and URL-encodes UTF-8 text without changing the text it is given.
 */
#include "engine/text/strings.h"

#include <fmt/format.h>
#include <locale.h>
#include <wctype.h>

#include "engine/text/utf8.h"

namespace engine {
namespace {

char32_t ToUpper(char32_t code, std::string_view languageCode) {
    if (code == U'i' && languageCode == "tr") return U'İ';
    // The process's own locale may know nothing beyond ASCII.
    static const locale_t kUnicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    // newlocale gives null when the system lacks that locale, and then the process's own has to
    // do.
    return kUnicode ? towupper_l(code, kUnicode) : towupper(code);
}

// Explicit ranges keep the answer independent of the locale, and the bytes of multi-byte
// characters fall outside them.
bool IsUnreserved(char c) {
    const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return isLetter || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

}  // namespace

// The parts are views into the given text, which must outlive them. "a,,b" gives "a", "" and "b".
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

std::string UpperCaseFirst(std::string_view text, std::string_view languageCode) {
    if (text.empty()) return {};
    size_t rest = 0;
    const char32_t first = NextCodePoint(text, rest);
    return EncodeUtf8(ToUpper(first, languageCode)).append(text.substr(rest));
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        if (IsUnreserved(character)) {
            escaped += character;
        } else {
            // Without the cast a byte above 0x7F could be negative and print with a minus sign;
            // "é" gives %C3%A9.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return escaped;
}

}  // namespace engine
