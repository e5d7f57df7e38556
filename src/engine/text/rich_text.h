#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/text/text_style.h"

namespace engine {

// One character, or one inline sprite, with what the tags around it say.
struct StyledChar {
    char32_t code = 0;
    size_t offset = 0;  // of its first byte in the text
    SpritePtr sprite;
    bool bold = false;
    bool italic = false;
    bool underlined = false;
    float scale = 1.0f;  // of the style's font size
    TextAlign align = TextAlign::Left;
    std::optional<Color> color;
    std::optional<float> lineHeight;  // from this line's baseline to the next, in the style's font size
    std::optional<size_t> link;       // index into RichText::links
};

struct RichText {
    std::vector<StyledChar> chars;
    std::vector<std::string> links;
};

// Reads UTF-8 and, when the style allows, these tags, each with its closing form:
//   <b> <i> <u> <color=#rgb|#rgba|#rrggbb|#rrggbbaa|name> <size=40|+4|-4|80%|1.5em> <align=left|center|right>
//   <line-height=40|80%|0.3em> <link="id">, and <sprite="Sheet" index=2> on its own.
// Anything else between angle brackets is text.
RichText ParseRichText(std::string_view text, const TextStyle& style);

// Where sprite tags find their pictures, as the game names it; one per engine (Service<InlineSprites>).
struct InlineSprites {
    std::string folder;
};

// The picture that a sprite tag shows: "Sheet_2" in the folder of the running engine's InlineSprites.
std::string InlineSpritePath(std::string_view sheet, int index);

}  // namespace engine
