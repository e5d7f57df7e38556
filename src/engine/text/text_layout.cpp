/*
 * Sets parsed text into lines within a box and answers questions about carets, points and links.
 * The Typesetter first breaks and places the glyphs in lines hanging down from the origin,
 * repeating this at smaller sizes when best fit is on. The TextLayout constructor then shifts each
 * line to its alignment in the box, so positions are final only after that. Lookups rely on glyphs
 * being in order of their offsets and lines in order of their first glyph.
 */
#include "engine/text/text_layout.h"

#include <span>

#include "engine/core/service.h"
#include "engine/text/font.h"

namespace engine {

namespace {

constexpr float kTabStopEms = 1.0f;
// Each step halves the range of sizes: between 10 and 36 the result ends up within 26 / 128, about
// 0.2, of the limit found.
constexpr int kBestFitSteps = 7;
// A box made from a measured size must hold the text despite rounding.
constexpr float kFitTolerance = 1.0001f;

bool IsSpace(char32_t code) {
    return code == ' ' || code == '\t' || code == '\n';
}

float Share(TextAlign align) {
    return align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? 0.5f : 1.0f;
}

float Share(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0.0f : align == VerticalAlign::Middle ? 0.5f : 1.0f;
}

// Breaks glyphs into lines that hang down from the origin and start at it.
class Typesetter {
public:
    Typesetter(std::vector<PlacedGlyph>& glyphs, std::vector<TextLine>& lines, const TextStyle& style,
               Vec2 room)
        : glyphs_(glyphs), lines_(lines), style_(style), room_(room * kFitTolerance) {}

    // Sets the text at the largest size the style allows that fits, and gives that size.
    float SetBestFit() {
        float tooLarge = style_.fontSize;
        // Set runs before the other conditions are looked at, so the glyphs are placed at full
        // size even when best fit is off.
        if (Set(tooLarge) || style_.minFontSize <= 0.0f || style_.minFontSize >= tooLarge) return tooLarge;
        float best = style_.minFontSize;
        for (int step = 0; step < kBestFitSteps; ++step) {
            const float middle = (best + tooLarge) / 2.0f;
            (Set(middle) ? best : tooLarge) = middle;
        }
        // The last size tried may have been one that did not fit, so the glyphs have to be placed
        // again. When nothing fits, this is the smallest size and the text overflows.
        Set(best);
        return best;
    }

    Vec2 size() const { return size_; }

private:
    // Whether the text fits with all its words whole.
    bool Set(float fontSize) {
        fontSize_ = fontSize;
        lines_.clear();
        size_ = {};
        splitAWord_ = false;
        size_t first = 0;
        // Runs once even for empty text, which gives it one empty line for the caret to stand on.
        do {
            const size_t end = FillLine(first);
            AddLine(first, end);
            first = end;
        } while (first < glyphs_.size());
        // A line feed at the very end opens one more line, with no glyphs in it.
        if (!glyphs_.empty() && glyphs_.back().code == '\n') AddLine(first, first);
        return !splitAWord_ && size_.x <= room_.x && size_.y <= room_.y;
    }

    // Places glyphs side by side from the first, and gives the index of the one that starts the next line.
    size_t FillLine(size_t first) {
        float x = 0.0f;
        size_t wordStart = first;
        for (size_t i = first; i < glyphs_.size(); ++i) {
            PlacedGlyph& glyph = glyphs_[i];
            glyph.size = fontSize_ * glyph.scale;
            if (i > first) x += Kerning(glyphs_[i - 1], glyph);
            // Must be set before Advance, which reads it to find the next tab stop.
            glyph.position.x = x;
            glyph.advance = Advance(glyph);
            x += glyph.advance;
            if (glyph.code == '\n') return i + 1;
            // Spaces may hang over the edge without causing a break. Requiring i > first puts at
            // least one glyph on each line; otherwise a box narrower than a glyph would never let
            // the loop in Set finish.
            if (style_.wrap && x > room_.x && i > first && !IsSpace(glyph.code)) {
                // Glyphs from wordStart on were already placed on this line; the next call places
                // them anew.
                if (wordStart > first) return wordStart;
                splitAWord_ = true;
                return i;
            }
            // A line may break after the hyphen in "well-known", but not after one that begins a
            // word, as in "-5".
            const bool hyphenInWord = glyph.code == '-' && i > wordStart;
            if (IsSpace(glyph.code) || hyphenInWord) wordStart = i + 1;
        }
        return glyphs_.size();
    }

    float Kerning(const PlacedGlyph& left, const PlacedGlyph& right) const {
        return left.bold == right.bold ? font_.Kerning(left.code, right.code, left.bold) * left.size : 0.0f;
    }

    float Advance(const PlacedGlyph& glyph) const {
        if (glyph.sprite) return glyph.SpriteRect().width * glyph.size;
        if (glyph.code == '\t') {
            const float stop = kTabStopEms * fontSize_;
            // At size 20 a tab at 25 reaches the stop at 40, an advance of 15. The tolerance
            // counts a position rounded to just below a stop as being on it, which avoids a tab of
            // almost no width.
            return (std::floor(glyph.position.x / stop * kFitTolerance) + 1.0f) * stop - glyph.position.x;
        }
        return glyph.code < ' ' ? 0.0f : font_.Metrics(glyph.code, glyph.bold).advance * glyph.size;
    }

    void AddLine(size_t first, size_t end) {
        const auto line = std::span(glyphs_).subspan(first, end - first);
        // A line without glyphs takes its height from the font size; otherwise the largest glyph
        // decides, spaces included.
        float em = line.empty() ? fontSize_ : 0.0f;
        float width = 0.0f;
        for (const PlacedGlyph& glyph : line) {
            em = std::max(em, glyph.size);
            if (!IsSpace(glyph.code)) width = glyph.position.x + glyph.advance;
        }
        // Has to come before the push below, because NextBaseline takes the last entry of lines_
        // as the line above.
        baseline_ = NextBaseline(first, Font::kAscent * em);
        for (PlacedGlyph& glyph : line) glyph.position.y = baseline_;
        const Rect rect{0.0f, baseline_ - Font::kDescent * em, width, Font::kLineHeight * em};
        lines_.push_back({first, end, rect});
        size_ = {std::max(size_.x, width), -rect.y};
    }

    float NextBaseline(size_t firstGlyph, float ascent) const {
        if (lines_.empty()) return -ascent;
        // The last glyph of the line above decides, and its tag replaces both glyph sizes and line
        // spacing. That glyph exists, since each earlier line took at least one.
        if (const auto& tagged = glyphs_[firstGlyph - 1].lineHeight) return baseline_ - *tagged * fontSize_;
        const float descentAbove = baseline_ - lines_.back().rect.y;
        // With a descent of 4 above, an ascent of 16 and a spacing of 1.5, the baseline drops by
        // 30.
        return baseline_ - (descentAbove + ascent) * style_.lineSpacing;
    }

    Font& font_ = Service<Font>();
    std::vector<PlacedGlyph>& glyphs_;
    std::vector<TextLine>& lines_;
    const TextStyle& style_;
    Vec2 room_;
    float fontSize_ = 0.0f;
    float baseline_ = 0.0f;
    Vec2 size_;
    bool splitAWord_ = false;
};

}  // namespace

// Needs a sprite to be set. The height is fixed and the width follows the picture's proportions:
// 64 by 32 pixels gives 2.2 by 1.1 ems, from 0.2 below the baseline to 0.9 above.
Rect PlacedGlyph::SpriteRect() const {
    constexpr float kHeight = 1.1f;
    constexpr float kBottom = -0.2f;
    return {0.0f, kBottom, kHeight * sprite->rect.width / sprite->rect.height, kHeight};
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Rect box) : textLength_(text.size()) {
    RichText parsed = ParseRichText(text, style);
    links_ = std::move(parsed.links);
    glyphs_.reserve(parsed.chars.size());
    for (StyledChar& styled : parsed.chars) glyphs_.push_back({std::move(styled)});

    Typesetter typesetter(glyphs_, lines_, style, box.size());
    fontSize_ = typesetter.SetBestFit();
    size_ = typesetter.size();

    // In a box 100 high, middle-aligned text 40 high starts 30 below the top; at 140 high it
    // starts 20 above, so it overflows evenly.
    const float top = box.yMax() - (box.height - size_.y) * Share(style.verticalAlign);
    for (TextLine& line : lines_) {
        // The first glyph's alignment holds for its whole line; an align tag further along has no
        // effect until the next line.
        const TextAlign align =
            line.firstGlyph < line.endGlyph ? glyphs_[line.firstGlyph].align : style.align;
        const Vec2 shift{box.x + (box.width - line.rect.width) * Share(align), top};
        line.rect.x += shift.x;
        line.rect.y += shift.y;
        for (size_t i = line.firstGlyph; i < line.endGlyph; ++i) glyphs_[i].position += shift;
    }
}

Vec2 TextLayout::Measure(std::string_view text, TextStyle style, float width) {
    // Turns best fit off, so the zero height of the box cannot shrink the text.
    style.minFontSize = 0.0f;
    return TextLayout(text, style, {0.0f, 0.0f, width, 0.0f}).size();
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
    for (const TextLine& line : lines_) {
        if (!line.rect.Contains(point)) continue;
        // From the right, so that the gaps that kerning opens belong to the glyph before them.
        for (size_t i = line.endGlyph; i-- > line.firstGlyph;) {
            if (glyphs_[i].position.x > point.x) continue;
            if (glyphs_[i].link) return links_[*glyphs_[i].link];
            // Leaves only the glyph loop; another line whose rectangle overlaps this one may still
            // have a link here.
            break;
        }
    }
    return std::nullopt;
}

Rect TextLayout::CaretAt(size_t offset) const {
    if (lines_.empty()) return {};
    // An offset inside a tag or a multi-byte character finds the next character: in "<b>x", offset
    // 1 leads to the x at 3.
    const auto index = static_cast<size_t>(
        std::ranges::lower_bound(glyphs_, offset, {}, &PlacedGlyph::offset) - glyphs_.begin());
    // The first line starts at glyph 0, so there is always a line to step back to.
    const TextLine& line = *std::prev(std::ranges::upper_bound(lines_, index, {}, &TextLine::firstGlyph));
    float x = line.rect.x;
    if (index < line.endGlyph) {
        x = glyphs_[index].position.x;
    } else if (index > line.firstGlyph) {
        // Past the last glyph. After a final line feed neither branch applies, and the caret stays
        // at the start of the empty line.
        x = glyphs_.back().position.x + glyphs_.back().advance;
    }
    return {x, line.rect.y, 0.0f, line.rect.height};
}

size_t TextLayout::OffsetAt(Vec2 point) const {
    if (lines_.empty()) return 0;
    const auto last = std::prev(lines_.end());
    const auto line =
        std::find_if(lines_.begin(), last, [&](const TextLine& l) { return point.y >= l.rect.y; });
    for (size_t i = line->firstGlyph; i < line->endGlyph; ++i) {
        // The middle of a glyph is the border: one at 10 with an advance of 8 gives its own offset
        // for any x below 14.
        if (point.x < glyphs_[i].position.x + glyphs_[i].advance / 2.0f) return glyphs_[i].offset;
    }
    // The caret after the glyph that ends a wrapped line would show on the next line, so the one
    // in front of it is given.
    return line == last ? textLength_ : glyphs_[line->endGlyph - 1].offset;
}

// The reference is to the one layout kept here, which a later call with other input replaces.
const TextLayout& TextLayoutCache::Get(std::string_view text, const TextStyle& style, Rect box) {
    if (!layout_ || text != text_ || style != style_ || box != box_) {
        layout_ = TextLayout(text, style, box);
        text_ = text;
        style_ = style;
        box_ = box;
    }
    return *layout_;
}

}  // namespace engine
