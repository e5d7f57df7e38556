
/*
 * Follows rich text from parser to pixels: tags become styles on single characters, styled
 * characters become lines of placed glyphs, and glyphs become draw items that are rasterized. The
 * earlier tests stop at the parser or at a TextLayout, while the last three go on to a draw list
 * or a rendered frame. Widths that depend on the font are measured with WidthOf, in the style most
 * layouts here use, so the expectations follow the font's own metrics. The y axis points up, so
 * the first line of a text has the highest y.
 */
#include "engine/paint/picture_library.h"
#include "engine/render/screenshot.h"
#include "engine/render/software_renderer.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/text/world_text.h"
#include "support/drawing.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing_support::CurrentFrame;

constexpr Rect kBox{100, 50, 400, 200};
constexpr TextStyle kStyle{.fontSize = 20};

class TextTest : public testing_support::EngineTest {
protected:
    static std::u32string Shown(std::string_view text, const TextStyle& style = kStyle) {
        std::u32string shown;
        for (const StyledChar& styled : ParseRichText(text, style).chars) shown += styled.code;
        return shown;
    }

    // Newlines are glyphs too and stay at the end of the line they close. The cast to char keeps
    // only ASCII intact, so texts passed here must be ASCII.
    static std::vector<std::string> Lines(const TextLayout& layout) {
        std::vector<std::string> lines;
        for (const TextLine& line : layout.lines()) {
            lines.emplace_back();
            for (size_t i = line.firstGlyph; i < line.endGlyph; ++i) {
                lines.back() += static_cast<char>(layout.glyphs()[i].code);
            }
        }
        return lines;
    }

    // The limit of 10000 is far wider than the texts measured here, so no wrap shortens the
    // result.
    static float WidthOf(std::string_view text) { return TextLayout::Measure(text, kStyle, 10000).x; }
};

TEST_F(TextTest, OnlyWellFormedTagsDisappear) {
    // A closing tag without an opening one still disappears, but a tag with a bad or missing value
    // stays as typed. In the third case only <b> goes, and the > after it is text. Broken UTF-8
    // gives replacement characters: the four bytes after the x yield two.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"<b>a</b><color=#fff>b</color></i>", U"ab"},
        {"<link=\"x\"><u>a</u></link>b", U"ab"},
        {"1 < 2 <b>> 0", U"1 < 2 > 0"},
        {"<q>a<><b", U"<q>a<><b"},
        {"<color=#12345><color=#ggg><color=>", U"<color=#12345><color=#ggg><color=>"},
        {"<size=nan><size=1e9><size=-99><size=3pt>", U"<size=nan><size=1e9><size=-99><size=3pt>"},
        {"<align=up><sprite=\"A\"><sprite=\"", U"<align=up><sprite=\"A\"><sprite=\""},
        {"ßЖ€😀", U"ßЖ€😀"},
        {"\x80x\xC0\x80\xE2\x82", U"\uFFFDx\uFFFD\uFFFD"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Shown(text), shown) << text;
    EXPECT_EQ(Shown("<b>mine</b>", {.richText = false}), U"<b>mine</b>");
}

TEST_F(TextTest, ClosingATagBringsBackWhatWasBefore) {
    // Each kind of tag closes on its own, so </b> may come before the inner colour ends. Scales
    // are relative to the font size of 20: 150% gives 1.5, +5 gives 25 / 20 = 1.25, and the first
    // </size> returns to 1.5, not to 1. The final e has no tag colour at all, hence nullopt.
    const auto chars =
        ParseRichText(
            "<color=red><b>a<color=#0f08><size=150%>b</b><size=+5>c</size></color>d</color></size>e", kStyle)
            .chars;
    const Color red = Color::Hex(0xFF0000);
    const Color green = Color::Bytes(0, 255, 0, 0x88);
    const std::tuple<std::optional<Color>, bool, float> expected[] = {{red, true, 1},
                                                                      {green, true, 1.5f},
                                                                      {green, false, 1.25f},
                                                                      {red, false, 1.5f},
                                                                      {std::nullopt, false, 1}};
    ASSERT_EQ(chars.size(), std::size(expected));
    for (size_t i = 0; i < chars.size(); ++i) {
        EXPECT_EQ(std::tie(chars[i].color, chars[i].bold, chars[i].scale), expected[i]) << i;
    }
}

TEST_F(TextTest, AnInlineSpriteTakesRoomAndAMissingOneIsLogged) {
    Pictures().Register(InlineSpritePath("Icons", 2), {.width = 64, .height = 32});
    // The picture is twice as wide as high, so a width of 44 goes with a height of 22 at font size
    // 20.
    EXPECT_NEAR(WidthOf("<sprite=\"Icons\" index=2>"), 44, 0.01);
    // The tag is well formed, so it vanishes from the text even though its picture was never
    // registered; the log is the only trace.
    EXPECT_EQ(Shown("a<sprite=\"Icons\" index=3>"), U"a");
    EXPECT_EQ(logs_.Count(LogType::Error, "Icons_3"), 1);
}

TEST_F(TextTest, BreaksLinesBetweenWordsWhereItCan) {
    // The box is made exactly as wide as widestLine. Spaces at a line's end may hang over the
    // edge, a hyphen allows a break after it but not before a digit, and a word is split only when
    // it cannot fit by itself. Even at width zero a line takes one glyph, which keeps the layout
    // from looping. A final newline opens one more, empty line, and empty text still has one line.
    const struct {
        std::string_view text;
        std::string_view widestLine;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", "one two", {"one two ", "three"}},
        {"one   two", "one ", {"one   ", "two"}},
        {"well-known", "well-kno", {"well-", "known"}},
        {"gold -50", "gold -5", {"gold ", "-50"}},
        {"mmmmm", "mm", {"mm", "mm", "m"}},
        {"ab", "", {"a", "b"}},
        {"a\n\nb\n", "wide", {"a\n", "\n", "b\n", ""}},
        {"", "wide", {""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Lines(TextLayout(c.text, kStyle, {0, 0, WidthOf(c.widestLine), 100})), c.lines) << c.text;
    }
    // Without wrapping, even an empty box leaves the text on one line.
    EXPECT_THAT(Lines(TextLayout("one two", {.wrap = false}, {})), ElementsAre("one two"));
}

TEST_F(TextTest, AlignsEachLineAndTheWholeBlock) {
    TextStyle style = kStyle;
    style.verticalAlign = VerticalAlign::Bottom;
    const TextLayout layout("left\n<align=center>middle \n<align=right>right", style, kBox);
    EXPECT_FLOAT_EQ(layout.lines()[0].rect.x, kBox.x);
    // The space after "middle" is left out of the centring: the line starts at 300 minus half the
    // width of the bare word.
    EXPECT_NEAR(layout.lines()[1].rect.x, kBox.center().x - WidthOf("middle") / 2, 0.01);
    EXPECT_FLOAT_EQ(layout.lines()[2].rect.xMax(), kBox.xMax());
    // With bottom alignment the last line rests on the lower edge of the box, y = 50.
    EXPECT_NEAR(layout.lines()[2].rect.y, kBox.y, 0.01);
}

TEST_F(TextTest, LineHeightTagsAndTabStopsPlaceWhatFollows) {
    // From a to b there are two line steps: a normal one and one of 0.3 em, which is 6 units at
    // size 20.
    const TextLayout spaced("a\n<line-height=0.3em>\n</line-height>b", kStyle, kBox);
    EXPECT_NEAR(spaced.glyphs().front().position.y - spaced.glyphs().back().position.y,
                (Font::kLineHeight + 0.3f) * kStyle.fontSize, 0.01);
    // Tabs jump to fixed stops, so the differing widths of i and o do not shift the x.
    EXPECT_FLOAT_EQ(WidthOf("i\t\tx"), WidthOf("o\t\tx"));
}

TEST_F(TextTest, BestFitShrinksOnlyAsFarAsNeededAndAllowed) {
    const TextStyle style{.fontSize = 40, .minFontSize = 10};
    // The box is as wide as the word at size 20, so starting from 40 the fit should end near 20. A
    // larger size would be possible by splitting the word, which the single line rules out.
    const Rect box{0, 0, WidthOf("Schwierigkeit"), 200};
    EXPECT_EQ(TextLayout("fits", style, box).fontSize(), 40);
    const TextLayout wholeWord("Schwierigkeit", style, box);
    EXPECT_NEAR(wholeWord.fontSize(), kStyle.fontSize, 0.3);
    EXPECT_EQ(wholeWord.lines().size(), 1u);
    // The 51 lines would need less than 4 units each to fit into 200, so the minimum size wins and
    // the text overflows.
    EXPECT_EQ(TextLayout(std::string(50, '\n'), style, box).fontSize(), 10);
}

TEST_F(TextTest, FindsTheLinkUnderAPointAlsoAcrossALineBreak) {
    const TextLayout layout("a <link=\"my terms\">b\nc</link> d <link=2>e</link>", kStyle, kBox);
    // Looks up the first glyph with this code, so a letter must be in the visible text and should
    // occur there once. The shift moves the point from the glyph's origin on the baseline into its
    // body.
    const auto linkAt = [&](char32_t code, Vec2 shift = {3, 3}) {
        return layout.LinkAt(std::ranges::find(layout.glyphs(), code, &PlacedGlyph::code)->position + shift);
    };
    EXPECT_EQ(linkAt('a'), std::nullopt);
    EXPECT_EQ(linkAt('b'), "my terms");
    EXPECT_EQ(linkAt('c'), "my terms");
    EXPECT_EQ(linkAt('d'), std::nullopt);
    EXPECT_EQ(linkAt('e'), "2");
    EXPECT_EQ(linkAt('e', {30, 3}), std::nullopt);
    EXPECT_EQ(linkAt('e', {3, -10}), std::nullopt);
}

TEST_F(TextTest, CaretsAndPointsFindEachOther) {
    const TextLayout layout("aä\nb \n", kStyle, kBox);
    // Offsets count UTF-8 bytes. The ä takes bytes 1 and 2, so 2 lies inside a character and is
    // left out; 7 is the empty line after the last newline.
    for (const size_t offset : {0, 1, 3, 4, 5, 6, 7}) {
        EXPECT_EQ(layout.OffsetAt(layout.CaretAt(offset).center()), offset);
    }
    // A point far outside goes to the nearest line and then to its nearest end: offset 3 is before
    // the first newline, not after it.
    EXPECT_EQ(layout.OffsetAt({9999, 9999}), 3u);
    EXPECT_EQ(layout.OffsetAt({0, -9999}), 7u);
    EXPECT_NEAR(TextLayout("ab", kStyle, kBox).CaretAt(2).x, kBox.x + WidthOf("ab"), 0.01);
    EXPECT_EQ(TextLayout("", {.align = TextAlign::Center}, kBox).CaretAt(0).x, kBox.center().x);
}

TEST_F(TextTest, GlyphsArePaintedWholeAndInPlaceAtTheirSizeOnScreen) {
    // Overhangs to the left, above the ascent and below the baseline.
    for (const std::string_view letter : {"H", "j", "Ẫ", "Щ"}) {
        for (const float scale : {0.7f, 3.0f, 10.0f}) {
            const TextLayout layout(letter, kStyle, {5, 0, 30, 27});
            const Affine toScreen = Affine::Scale({scale, scale});
            DrawList list;
            list.Reset(Vec2{30, 30} * scale, Color::Black());
            layout.Draw(list, toScreen, {});
            Bitmap bitmap;
            Rasterize(list, bitmap);

            std::vector<Vertex> lit;
            for (int y = 0; y < bitmap.height; ++y) {
                for (int x = 0; x < bitmap.width; ++x) {
                    // Only clearly lit pixels count, so faint smoothed edges do not widen the
                    // measured box. Row 0 of the bitmap is the top one, hence the flip to y up,
                    // and 0.5 takes the pixel's centre.
                    if ((bitmap.at(x, y) & 0xFF) > 64)
                        lit.push_back({Vec2(x + 0.5f, bitmap.height - y - 0.5f)});
                }
            }
            const PlacedGlyph& glyph = layout.glyphs()[0];
            // The ink box is in units of the font size. It is scaled to 20 at the glyph's origin
            // and then to the screen, which gives the pixels that should be lit.
            const Rect expected = (toScreen * Affine::Onto({glyph.position.x, glyph.position.y, 20, 20}))
                                      .Bounds(Service<Font>().Metrics(glyph.code, false).ink);
            EXPECT_LT(Vec2::Distance(BoundsOf(lit).center(), expected.center()), 1.5f) << letter << scale;
            EXPECT_LT(Vec2::Distance(BoundsOf(lit).size(), expected.size()), 3.0f) << letter << scale;
        }
    }
}

TEST_F(TextTest, AWorldLabelFollowsItsTextAndFadesAsAWhole) {
    auto* label = GameObject::Create("label")->AddComponent<WorldText>();
    label->text = "a b";
    // The space produces no draw item.
    EXPECT_EQ(CurrentFrame().items().size(), 2u);

    label->text = "<color=red>a</color>";
    label->color.a = 0.5f;
    label->outline = Color::Black();
    const DrawList frame = CurrentFrame();
    // The outline comes first so that the letter covers it. The tag replaces the label's colour,
    // but the label's alpha of 0.5 still applies to both.
    EXPECT_THAT(frame.items(), ElementsAre(testing::Field(&DrawItem::color, Color{0, 0, 0, 0.5f}),
                                           testing::Field(&DrawItem::color, Color{1, 0, 0, 0.5f})));
}

TEST_F(TextTest, TextLooksTheSameAfterManySizesHaveFloodedTheAtlas) {
    auto* label = GameObject::Create("label")->AddComponent<WorldText>();
    label->text = "WMQBDGHKwm";
    label->style.wrap = false;
    const Bitmap before = RenderFrame();
    // A weak pointer watches the atlas page without keeping it alive.
    const std::weak_ptr<const Texture> firstPage = CurrentFrame().items().at(0).texture->weak_from_this();
    // The scale runs from 4.75 down to exactly 1, so the last frame asks for the same glyph size
    // as the first picture and the two can be compared pixel by pixel.
    for (int frame = 300; frame >= 0; --frame) {
        const float scale = 1.0f + static_cast<float>(frame) / 80.0f;
        label->transform().SetLocalScale({scale, scale});
        engine().RunFrame();
    }
    EXPECT_TRUE(firstPage.expired());
    EXPECT_TRUE(RenderFrame().pixels == before.pixels);
}

}  // namespace
}  // namespace engine
