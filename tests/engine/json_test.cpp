/*
 * Checks how C++ values are read from JSON and written back, which texts are refused and with what
 * message, and that numbers and text survive exactly. The record types below list their members in
 * JsonMembers, which serves reading and writing alike, and the tests pass them through Read and
 * Write. Document parses a text into values to look at, while Validate checks a text without
 * giving access to them; both must agree on what they accept.
 */
#include "engine/json/json.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "engine/json/date_time.h"

namespace engine::json {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

// As a member's value a side is written as its number and can be read as a number or a name; as a
// key of links it is a name. JsonNames must therefore list the names in the order of the
// enumerators.
enum class Side { top, left, right };
constexpr std::array<std::string_view, 3> JsonNames(Side) {
    return {"top", "left", "right"};
}

struct Cell {
    int64_t id = 0;
    int row = 7;
    Side facing = Side::top;
    OrderedMap<Side, int> links;

    void JsonMembers(Members& members) {
        members("id", id);
        members("row", row);
        members("facing", facing);
        members("links", links);
    }
};

struct Board {
    std::string name = "unnamed";
    std::vector<int> scores = {1};
    std::map<int, bool> flags = {{1, true}, {2, true}};
    std::vector<Cell> cells;
    std::optional<float> zoom = 2.0f;

    void JsonMembers(Members& members) {
        // An older name for the same field: it is accepted when reading, but writing gives just
        // "name".
        members.ReadOnly("title", name);
        members("name", name);
        members("scores", scores);
        members("flags", flags);
        members("cells", cells);
        members("zoom", zoom);
    }
};

struct Step {
    virtual ~Step() = default;
    // Reading a pointer calls this with the JSON value to choose the object's type, before
    // JsonMembers fills it in.
    static std::unique_ptr<Step> MakeForJson(const Value& source);
    virtual void JsonMembers(Members& members) { members("type", type); }
    std::string type;
};

struct PayStep : Step {
    void JsonMembers(Members& members) override {
        // The base lists its members first, which puts "type" ahead of "gold" in the output
        // whatever the order of the input.
        Step::JsonMembers(members);
        members("gold", gold);
    }
    int gold = 0;
};

std::unique_ptr<Step> Step::MakeForJson(const Value& source) {
    const auto type = source.Find("type");
    // Without a type the pointer stays null, so {} is written back as null. Any type other than
    // "pay" gives a plain Step, which has no place for "gold" and drops it.
    if (!type) return nullptr;
    return type->AsText() == "pay" ? std::make_unique<PayStep>() : std::make_unique<Step>();
}

template <class T>
std::string Rewritten(std::string_view text) {
    return Write(Read<T>(text));
}

TEST(Json, ARecordSurvivesReadingAndWritingWithItsOrder) {
    // The id is 2^53 + 1, which a double cannot hold, so it comes back intact only if integers
    // never pass through one. The links keep "right" before "top", the order of the text and not
    // that of the enumerators.
    const std::string text = R"({"name":"Ü \"x\"\n\u0001\\","scores":[],"flags":{"-3":false},"cells":[)"
                             R"({"id":9007199254740993,"row":-1,"facing":2,"links":{"right":5,"top":4}}],)"
                             R"("zoom":null})";
    EXPECT_EQ(Rewritten<Board>(text), text);
    EXPECT_EQ(Rewritten<std::set<std::string>>(R"(["b","a"])"), R"(["a","b"])");
    EXPECT_EQ((Rewritten<std::array<bool, 2>>("[true]")), "[true,false]");
    const std::string dates = R"(["0001-01-01T00:00:00","2024-03-09T14:05:00.0000001"])";
    EXPECT_EQ(Rewritten<std::vector<DateTime>>(dates), dates);
}

TEST(Json, ReplaceDropsWhatTheConstructorMadeAndMergeKeepsIt) {
    const std::string_view text = R"({"flags":{"2":false},"scores":[5]})";
    const auto replaced = Read<Board>(text, ReadRule::Replace);
    EXPECT_THAT(replaced.scores, ElementsAre(5));
    EXPECT_THAT(replaced.flags, ElementsAre(Pair(2, false)));
    const auto merged = Read<Board>(text, ReadRule::Merge);
    // Merging appends to a list but matches a map by key: 5 joins the constructor's 1, while flag
    // 2 is overwritten and flag 1 is kept.
    EXPECT_THAT(merged.scores, ElementsAre(1, 5));
    EXPECT_THAT(merged.flags, ElementsAre(Pair(1, true), Pair(2, false)));
}

TEST(Json, ReadsOldForeignAndIncompleteTexts) {
    // Unknown members are skipped with all they contain, so the "name" inside "extra" does not
    // count. A null leaves the list as the constructor made it, and missing members keep their
    // defaults, such as the zoom of 2 and the row of 7. A whole number may be written as 3.0.
    const auto board = Read<Board>(
        "\xEF\xBB\xBF"
        R"({"extra":{"name":[1]},"cells":[{"facing":"left","id":3.0}],"title":"old","scores":null})");
    EXPECT_EQ(board.name, "old");
    EXPECT_EQ(board.zoom, 2.0f);
    EXPECT_THAT(board.scores, ElementsAre(1));
    EXPECT_EQ(Write(board.cells), R"([{"id":3,"row":7,"facing":1,"links":{}}])");
}

TEST(Json, TheTypeMemberPicksTheKind) {
    EXPECT_EQ(Rewritten<std::vector<std::shared_ptr<Step>>>(
                  R"([{"gold":5,"type":"pay"},{"gold":5,"type":"end"},{},null])"),
              R"([{"type":"pay","gold":5},{"type":"end"},null,null])");
}

TEST(Json, ErrorsSayWhereTheTextIsWrong) {
    // The path leads to the exact value, with list positions counted from 0, so cells[1] is the
    // second cell. 2147483648 is one more than an int holds. A million open brackets must end in
    // an ordinary error rather than use up the stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"cells":[{},{"links":{},"row":"2"}]})", "$.cells[1].row: expected a whole number, found a text"},
        {R"({"cells":[{"row":1.5}]})", "$.cells[0].row: expected a whole number"},
        {R"({"cells":[{"row":2147483648}]})", "$.cells[0].row: the number is out of range"},
        {R"({"cells":[{"facing":3}]})", "$.cells[0].facing: unknown value 3"},
        {R"({"cells":[{"links":{"up":1}}]})", "$.cells[0].links.up: unknown value 'up'"},
        {R"({"scores":{}})", "$.scores: expected a list, found an object"},
        {"null", "$: expected an object, found null"},
        {"", "parse error"},
        {"{} x", "parse error"},
        {std::string(1'000'000, '['), "nested deeper"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Read<Board>(text); }, ThrowsMessage<JsonError>(HasSubstr(message)));
    }
}

TEST(Json, OnlyStrictJsonInUtf8IsRead) {
    // Positions count from 1, and a comma before a closing bracket is reported at the bracket. In
    // "01" the 0 is a complete number and the 1 is left over. -18e307 has a modest exponent but
    // still exceeds the largest double.
    const std::pair<std::string, std::string> refused[] = {
        {"[1,]", "line 1, column 4: unexpected ']'"},
        {"{\n\"a\":1,\n}", "line 3, column 1: unexpected '}'"},
        {"{\"a\" 1}", "expected ':'"},
        {"[1 2]", "expected ',' or ']'"},
        {"// a note\n1", "parse error"},
        {"'a'", "parse error"},
        {"01", "expected end of input"},
        {"1.", "expected a digit after '.'"},
        {"NaN", "parse error"},
        {"-Infinity", "parse error"},
        {"1e309", "number overflow"},
        {"-18e307", "number overflow"},
        {"\"tab\t\"", "control characters must be escaped"},
        {"\"\\x\"", "forbidden character after backslash"},
        {"\"\\u12\"", "4 hex digits"},
        {"\"\\uD800\"", "\\uD800..\\uDBFF must be followed by \\uDC00..\\uDFFF"},
        {"\"\\uD800\\u0041\"", "\\uD800..\\uDBFF must be followed by \\uDC00..\\uDFFF"},
        {"\"\\uDC00\"", "\\uDC00..\\uDFFF must follow \\uD800..\\uDBFF"},
        {"{\"\\uDFFF\":1}", "\\uDC00..\\uDFFF must follow \\uD800..\\uDBFF"},
        {"\"cut \xC3\"", "ill-formed UTF-8"},
        {"\"\xC0\xAF\"", "ill-formed UTF-8"},          // overlong '/'
        {"\"\xED\xA0\x80\"", "ill-formed UTF-8"},      // an encoded surrogate
        {"\"\xF4\x90\x80\x80\"", "ill-formed UTF-8"},  // beyond U+10FFFF
        {"\xEF\xBB", "parse error"},
        {"\"open", "missing closing quote"},
        {"[[]", "unexpected end of input"},
        {std::string(Document::kMaxDepth + 1, '[') + std::string(Document::kMaxDepth + 1, ']'),
         "nested deeper"},
    };
    for (const auto& [text, message] : refused) {
        EXPECT_THAT([&] { Document document(text); }, ThrowsMessage<JsonError>(HasSubstr(message))) << text;
    }

    // The limit itself is still allowed; one level more is refused above.
    const Document deepest(std::string(Document::kMaxDepth, '[') + std::string(Document::kMaxDepth, ']'));
    EXPECT_EQ(deepest.root().kind(), Kind::Array);
    using namespace std::string_view_literals;
    // The raw literal hands the escapes to the parser untouched. The expected text needs the sv
    // suffix because it ends in a zero character, which a plain C string would lose.
    EXPECT_EQ(Read<std::string>(R"("\u00e9\u20AC\ud83d\udd25\/\b\f\n\r\t\"\\\u0000")"),
              "é€🔥/\b\f\n\r\t\"\\\0"sv);
    EXPECT_EQ(Read<std::string>("\"é \x7F\""), "é \x7F");
    // Both members stay, and the first is the one found.
    const Document twice(R"({"a":1,"a":2})");
    EXPECT_EQ(twice.root().size(), 2u);
    EXPECT_EQ(twice.root().Find("a")->AsInteger(), 1);
}

TEST(Json, NumbersAreReadExactly) {
    const std::pair<std::string_view, int64_t> integers[] = {
        {"0", 0},
        {"-0", 0},
        {"4294967296", 4294967296},
        {"-2147483649", -2147483649},
        {"9223372036854775807", std::numeric_limits<int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
    };
    for (const auto& [text, value] : integers) {
        const Document document(text);
        EXPECT_EQ(document.root().kind(), Kind::Integer) << text;
        EXPECT_EQ(document.root().AsInteger(), value) << text;
    }
    // Whole numbers just outside the range of int64_t become reals instead of failing, rounded to
    // the nearest double: 2^64 - 1 becomes 2^64. A value too small for a double becomes zero,
    // whereas one too large is refused.
    const std::pair<std::string, double> reals[] = {
        {"9223372036854775808", 0x1p63},
        {"18446744073709551615", 0x1p64},
        {"-9223372036854775809", -0x1p63},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"-0.0", -0.0},
        {"1e2", 100.0},
        {"0.1", 0.1},
        {"2.2250738585072011e-308", 2.2250738585072011e-308},
        {"4.9e-324", 4.9e-324},
        {"1e-400", 0.0},
        {"0." + std::string(400, '0') + "1", 0.0},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"1" + std::string(308, '0'), 1e308},
    };
    for (const auto& [text, value] : reals) {
        const Document document(text);
        EXPECT_EQ(document.root().kind(), Kind::Real) << text;
        EXPECT_EQ(document.root().AsReal(), value) << text;
        // Needed as well because -0.0 == 0.0 holds, so the comparison above would not notice a
        // lost sign.
        EXPECT_EQ(std::signbit(document.root().AsReal()), std::signbit(value)) << text;
    }
    for (const double value : {0.1, 1.0 / 3, -2.5e-310, 5e-324, 6.02214076e23, 1.7976931348623157e308}) {
        EXPECT_EQ(Read<double>(Write(value)), value);
    }
}

TEST(Json, WhateverIsWrittenCanBeReadBack) {
    for (const float value : {0.1f, -100000.0f, 1e-30f, 3.4028235e38f, -INFINITY}) {
        EXPECT_EQ(Read<float>(Write(value)), value);
    }
    // Tested apart from the others because NaN is not equal to itself.
    EXPECT_TRUE(std::isnan(Read<float>(Write(NAN))));
    // The incomplete byte is replaced by U+FFFD on writing, since the reader refuses ill-formed
    // UTF-8.
    EXPECT_EQ(Read<std::string>(Write(std::string("cut \xC3"))), "cut \uFFFD");
    EXPECT_EQ(Read<std::string>(Write(std::string("é € 🔥"))), "é € 🔥");
}

TEST(Json, IndentedLayout) {
    const OrderedMap<std::string, std::vector<float>> lists = {{"b", {1.0f, 0.1f}}, {"a", {}}};
    // A whole float keeps its ".0", and an empty list stays on one line.
    EXPECT_EQ(Write(lists, Layout::Indented), "{\n  \"b\": [\n    1.0,\n    0.1\n  ],\n  \"a\": []\n}");
}

TEST(Json, TheCheckingPassReadsByTheDocumentsRules) {
    const std::string deep = std::string(65, '[') + std::string(65, ']');
    // The last text has an explicit length because it contains a zero character; without the 5 it
    // would end there and pass as a valid "[1]".
    const std::string_view texts[] = {
        R"({"versionNumber":"1.2.5","a":[1,2.5,"x"]})", "[1,2]", "5", "\"text\"", "null",
        "\xEF\xBB\xBF{}", "{", "[1,]", "{\"a\":1}x", "\"\\uDC00\"", "1e400", "\"\xC3\"", deep,
        std::string_view("[1]\0[", 5),
    };
    for (const std::string_view text : texts) {
        SCOPED_TRACE(text);
        std::string readError;
        std::optional<Kind> read;
        try {
            read = Document(text).root().kind();
        } catch (const JsonError& error) {
            readError = error.what();
        }
        std::string checkError;
        std::optional<Kind> checked;
        try {
            checked = Validate(text).rootKind;
        } catch (const JsonError& error) {
            checkError = error.what();
        }
        // A pass that throws leaves its kind empty and sets its message, so the two comparisons
        // also catch a text that one pass accepts and the other refuses.
        EXPECT_EQ(checked, read);
        EXPECT_EQ(checkError, readError);
    }
}

TEST(Json, TheCheckingPassGivesTheRootsFirstMemberOfANameWhenItIsAText) {
    // The "0.1" is nested and does not count, and the first of the two root members wins over "3".
    // A number, or a root that is a list, gives no text. Escapes in the text found are resolved.
    EXPECT_EQ(Validate(R"({"a":{"versionNumber":"0.1"},"versionNumber":"1.2","versionNumber":"3"})", "versionNumber")
                  .memberText,
              "1.2");
    EXPECT_EQ(Validate(R"({"versionNumber":12})", "versionNumber").memberText, std::nullopt);
    EXPECT_EQ(Validate(R"(["versionNumber","1.0"])", "versionNumber").memberText, std::nullopt);
    EXPECT_EQ(Validate(R"({"versionNumber":"a\"b"})", "versionNumber").memberText, "a\"b");
}

}  // namespace
}  // namespace engine::json
