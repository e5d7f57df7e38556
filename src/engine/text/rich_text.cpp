/*
 * Turns tagged UTF-8 text into a flat list of characters, each stamped with the style that the
 * tags around it add up to. The parser walks the text once: a bracketed piece that reads as a
 * known tag changes the parser's state or adds a sprite, and the rest is added as characters under
 * the state at that point. Nothing is reported as an error, since a tag that cannot be read simply
 * stays in the text. Links are stored once per opening tag, and characters refer to them by index.
 */
#include "engine/text/rich_text.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/service.h"
#include "engine/paint/picture_library.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

// Limit for tagged sizes and line heights alike, in font sizes; a tag that asks for more is
// refused and shows as text.
constexpr float kLargestScale = 100.0f;

constexpr std::pair<std::string_view, uint32_t> kColorNames[] = {
    {"black", 0x000000},  {"blue", 0x0000FF}, {"green", 0x00FF00}, {"grey", 0x808080},   {"orange", 0xFF8000},
    {"purple", 0xA020F0}, {"red", 0xFF0000},  {"white", 0xFFFFFF}, {"yellow", 0xFFEB04},
};

// Takes a number off the front of the text.
template <class T, class... Base>
std::optional<T> TakeNumber(std::string_view& text, Base... base) {
    // On failure the text is left as it was. On success the unread remainder stays in it, so
    // callers can check for a unit or for leftovers. from_chars skips no leading space and takes
    // no plus sign.
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    if (error != std::errc{}) return std::nullopt;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return value;
}

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : kColorNames) {
        if (text == name) return Color::Hex(rgb);
    }
    if (!text.starts_with('#')) return std::nullopt;
    std::string digits;
    // Up to five characters, counting the #, is the short form, whose digits are doubled: #f80
    // becomes ff8800, and then ff8800FF with full alpha. Whatever does not end up with eight
    // digits is refused below.
    for (const char digit : text.substr(1)) digits.append(text.size() <= 5 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "FF";
    std::string_view rest = digits;
    const auto rgba = TakeNumber<uint32_t>(rest, 16);
    if (digits.size() != 8 || !rgba || !rest.empty()) return std::nullopt;
    return Color::Hex(*rgba >> 8, static_cast<float>(*rgba & 0xFF) / 255.0f);
}

// A length as a multiple of the font size; 100% is `whole` such multiples.
std::optional<float> ParseLength(std::string_view text, float fontSize, float whole) {
    // A sign makes the length an offset from `whole`. With a font size of 40 and a whole of 1,
    // "+4" gives 4 / 40 + 1 = 1.1 and "-4" gives 0.9, while "80%" gives 0.8. Only the plus is
    // stripped, because from_chars reads the minus itself.
    const bool relative = text.starts_with('+') || text.starts_with('-');
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto number = TakeNumber<float>(text);
    if (!number || !(text.empty() || text == "%" || text == "em")) return std::nullopt;
    const float unit = text == "%" ? whole / 100.0f : text == "em" ? 1.0f : 1.0f / fontSize;
    const float length = *number * unit + (relative ? whole : 0.0f);
    // NaN fails both comparisons, so it is refused along with negative and huge lengths.
    return length >= 0.0f && length <= kLargestScale ? std::optional(length) : std::nullopt;
}

std::optional<TextAlign> ParseAlign(std::string_view text) {
    if (text == "left") return TextAlign::Left;
    if (text == "center") return TextAlign::Center;
    if (text == "right") return TextAlign::Right;
    return std::nullopt;
}

// <name=value rest>, the value perhaps in quotes.
struct Tag {
    explicit Tag(std::string_view text) : name(text.substr(0, text.find('='))) {
        if (name.size() == text.size()) return;
        text.remove_prefix(name.size() + 1);
        const bool quoted = text.starts_with('"');
        if (quoted) text.remove_prefix(1);
        // The rest keeps the space in front of it, quoted value or not: sprite="Sheet" index=2
        // gives the value Sheet and the rest " index=2". When the closing quote is missing, the
        // value runs to the end and std::min keeps substr within range.
        value = text.substr(0, text.find(quoted ? '"' : ' '));
        rest = text.substr(std::min(text.size(), value.size() + (quoted ? 1 : 0)));
    }

    std::string_view name;
    std::string_view value;
    std::string_view rest;
};

// One attribute under nested tags: closing a tag brings back the value from before it.
template <class T>
class Nested {
public:
    // An unreadable value pushes nothing and gives false, which makes the parser show the tag as
    // text.
    bool Open(std::optional<T> value) {
        if (value) values_.push_back(*value);
        return value.has_value();
    }
    // Closing with nothing open also counts as success, so a stray closing tag vanishes from the
    // text.
    bool Close() {
        if (!values_.empty()) values_.pop_back();
        return true;
    }
    std::optional<T> current() const {
        return values_.empty() ? std::nullopt : std::optional<T>(values_.back());
    }

private:
    std::vector<T> values_;
};

class Parser {
public:
    explicit Parser(const TextStyle& style) : style_(style) {}

    RichText Parse(std::string_view text) && {
        // Each character or sprite uses up at least one byte, so this is room enough for the whole
        // result.
        result_.chars.reserve(text.size());
        for (size_t next = 0; next < text.size();) {
            offset_ = next;
            const char32_t code = NextCodePoint(text, next);
            // Stopping at a second < as well means that in "a < b <i>" the first bracket is text
            // and the tag is still found.
            const size_t end = style_.richText && code == '<' ? text.find_first_of("<>", next) : text.npos;
            if (end != text.npos && text[end] == '>' && Apply(Tag(text.substr(next, end - next)))) {
                next = end + 1;
            } else {
                // For a refused tag only the < is added here; the rest of it is read as ordinary
                // characters in the next rounds.
                Add(code, nullptr);
            }
        }
        return std::move(result_);
    }

private:
    // False when it is not a tag after all.
    bool Apply(const Tag& tag) {
        const bool closing = tag.name.starts_with('/');
        const std::string_view name = tag.name.substr(closing ? 1 : 0);
        const auto nest = [closing](auto& attribute, auto value) {
            return closing ? attribute.Close() : attribute.Open(value);
        };
        if (name == "b") return nest(bold_, true);
        if (name == "i") return nest(italic_, true);
        if (name == "u") return nest(underlined_, true);
        if (name == "color") return nest(color_, ParseColor(tag.value));
        if (name == "size") return nest(scale_, ParseLength(tag.value, style_.fontSize, 1.0f));
        if (name == "align") return nest(align_, ParseAlign(tag.value));
        if (name == "line-height")
            return nest(lineHeight_, ParseLength(tag.value, style_.fontSize, Font::kLineHeight));
        if (name == "link") return closing ? link_.Close() : OpenLink(tag);
        // Compares the full name, slash included, so a closing sprite tag stays in the text.
        return tag.name == "sprite" && AddSprite(tag);
    }

    bool OpenLink(const Tag& tag) {
        result_.links.emplace_back(tag.value);
        return link_.Open(result_.links.size() - 1);
    }

    bool AddSprite(const Tag& tag) {
        constexpr std::string_view kIndex = " index=";
        if (!tag.rest.starts_with(kIndex)) return false;
        std::string_view digits = tag.rest.substr(kIndex.size());
        const auto index = TakeNumber<int>(digits);
        if (!index) return false;
        // With no sprite from the library nothing is added, yet the tag counts as read and does
        // not show as text.
        if (SpritePtr sprite = Pictures().Get(InlineSpritePath(tag.value, *index))) {
            Add(kObjectReplacement, std::move(sprite));
        }
        return true;
    }

    void Add(char32_t code, SpritePtr sprite) {
        // Colour, line height and link stay empty when no tag sets them, so that drawing can fall
        // back on the paint and layout on the line spacing.
        result_.chars.push_back({.code = code,
                                 .offset = offset_,
                                 .sprite = std::move(sprite),
                                 .bold = bold_.current().value_or(style_.bold),
                                 .italic = italic_.current().value_or(style_.italic),
                                 .underlined = underlined_.current().value_or(false),
                                 .scale = scale_.current().value_or(1.0f),
                                 .align = align_.current().value_or(style_.align),
                                 .color = color_.current(),
                                 .lineHeight = lineHeight_.current(),
                                 .link = link_.current()});
    }

    static constexpr char32_t kObjectReplacement = 0xFFFC;

    const TextStyle& style_;
    RichText result_;
    size_t offset_ = 0;
    Nested<bool> bold_;
    Nested<bool> italic_;
    Nested<bool> underlined_;
    Nested<float> scale_;
    Nested<TextAlign> align_;
    Nested<Color> color_;
    Nested<float> lineHeight_;
    Nested<size_t> link_;
};

}  // namespace

RichText ParseRichText(std::string_view text, const TextStyle& style) {
    return Parser(style).Parse(text);
}

std::string InlineSpritePath(std::string_view sheet, int index) {
    // An empty folder leaves out the slash: "Sheet_2" rather than "/Sheet_2".
    const std::string& folder = Service<InlineSprites>().folder;
    return folder.empty() ? fmt::format("{}_{}", sheet, index)
                          : fmt::format("{}/{}_{}", folder, sheet, index);
}

}  // namespace engine
