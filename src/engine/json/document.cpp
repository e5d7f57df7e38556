#include "engine/json/document.h"

#include <fmt/format.h>
#include <rapidjson/error/error.h>
#include <rapidjson/reader.h>
#include <rapidjson/stream.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>
#include <variant>

namespace engine::json {
namespace {

constexpr std::string_view kKindNames[] = {"null",   "true or false", "a whole number", "a number",
                                           "a text", "a list",        "an object"};

// Up to here a double holds every whole number exactly.
constexpr double kLargestExactReal = 0x1p53;

constexpr std::string_view kNumberOverflow = "number overflow";

// Compact game files spend about this many characters on a value.
constexpr size_t kCharactersPerValue = 10;

constexpr std::string_view kLoneSurrogate = "invalid string: \\uDC00..\\uDFFF must follow \\uD800..\\uDBFF";

std::string_view KindName(Kind kind) {
    return kKindNames[static_cast<size_t>(kind)];
}

using Number = std::variant<int64_t, double>;

// The reader has checked the number's form. Whole numbers that fit are kept exactly, all others as the
// nearest double.
Number NumberOf(std::string_view text) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    if (std::find_if(begin, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; }) == end) {
        int64_t integer = 0;
        if (std::from_chars(begin, end, integer).ec == std::errc()) return integer;
    }
    double real = 0;
    if (std::from_chars(begin, end, real).ec == std::errc::result_out_of_range) {
        // from_chars leaves both a number too large and one too small for a double unread; the C library
        // tells them apart and turns the small ones into zero.
        static const locale_t kPlainNumbers = newlocale(LC_NUMERIC_MASK, "C", nullptr);
        real = strtod_l(std::string(text).c_str(), nullptr, kPlainNumbers);
    }
    return real;
}

// The reader checks the UTF-8 of the text but lets an unpaired \uDC00..\uDFFF escape through, encoded as
// the bytes ED B0..BF; since the text itself cannot hold those bytes, finding them means such an escape.
bool HoldsLoneSurrogate(std::string_view text) {
    for (size_t at = text.find('\xED'); at != std::string_view::npos; at = text.find('\xED', at + 1)) {
        if (at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) >= 0xA0) return true;
    }
    return false;
}

}  // namespace

// Receives the reader's events; the method names are the reader's. A method that returns false stops the
// reading, and problem() or tooDeep() says why.
class Document::Builder {
public:
    // Game files seldom hold a \u escape, so their texts need not be searched for an unpaired one.
    Builder(Document& document, bool hasUnicodeEscapes)
        : nodes_(document.nodes_), characters_(document.characters_), hasUnicodeEscapes_(hasUnicodeEscapes) {}

    bool Null() { return Add(Kind::Null); }
    bool Bool(bool value) { return Add(Kind::Bool, value); }
    // Numbers come as their text (see kParseFlags), so these are never called, but the reader's code names
    // them all.
    bool Int(int value) { return Add(Kind::Integer, value); }
    bool Uint(unsigned value) { return Add(Kind::Integer, value); }
    bool Int64(int64_t value) { return Add(Kind::Integer, value); }
    bool Uint64(uint64_t value) {
        if (!std::in_range<int64_t>(value)) return Double(static_cast<double>(value));
        return Add(Kind::Integer, static_cast<int64_t>(value));
    }
    bool Double(double value) {
        if (!std::isfinite(value)) return Stop(kNumberOverflow);
        Add(Kind::Real);
        nodes_.back().real = value;
        return true;
    }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        const Number number = NumberOf({text, length});
        if (const auto* integer = std::get_if<int64_t>(&number)) return Add(Kind::Integer, *integer);
        return Double(std::get<double>(number));
    }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        if (HasLoneSurrogate({text, length})) return Stop(kLoneSurrogate);
        Add(Kind::Text);
        nodes_.back().text = Keep({text, length});
        return true;
    }
    bool Key(const char* name, rapidjson::SizeType length, bool) {
        if (HasLoneSurrogate({name, length})) return Stop(kLoneSurrogate);
        key_ = Keep({name, length});
        return true;
    }
    bool StartObject() { return Open(Kind::Object); }
    bool EndObject(rapidjson::SizeType) { return Close(); }
    bool StartArray() { return Open(Kind::Array); }
    bool EndArray(rapidjson::SizeType) { return Close(); }

    // Why a method returned false; the reader knows where.
    std::string_view problem() const { return problem_; }
    bool tooDeep() const { return tooDeep_; }

private:
    uint32_t NodeCount() const { return static_cast<uint32_t>(nodes_.size()); }

    bool Add(Kind kind, int64_t integer = 0) {
        nodes_.push_back({kind, NodeCount() + 1, std::exchange(key_, {}), {integer}});
        return true;
    }

    bool Open(Kind kind) {
        if (open_.size() == kMaxDepth) {
            tooDeep_ = true;
            return false;
        }
        open_.push_back(NodeCount());
        return Add(kind);
    }

    bool Close() {
        nodes_[open_.back()].end = NodeCount();
        open_.pop_back();
        return true;
    }

    bool Stop(std::string_view problem) {
        problem_ = problem;
        return false;
    }

    bool HasLoneSurrogate(std::string_view text) const { return hasUnicodeEscapes_ && HoldsLoneSurrogate(text); }

    // The reader decodes each text in place, in the copy of the text that characters_ holds.
    Slice Keep(std::string_view text) const {
        return {static_cast<uint32_t>(text.data() - characters_.data()), static_cast<uint32_t>(text.size())};
    }

    std::vector<Node>& nodes_;
    const std::string& characters_;
    std::vector<uint32_t> open_;
    Slice key_{};
    const bool hasUnicodeEscapes_;
    std::string_view problem_;
    bool tooDeep_ = false;
};

namespace {

// Strict JSON in UTF-8, without recursion so that deep nesting cannot overflow the stack. Numbers are handed
// over as text and converted here: the reader's own exact conversion (kParseFullPrecisionFlag) reads out of
// bounds on a fraction with a few hundred leading zeros, and from_chars gives the nearest double anyway, so
// what the writer wrote comes back bit for bit.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag |
                                 rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseInsituFlag;

std::string ProblemOf(rapidjson::ParseErrorCode code, std::string_view text, size_t offset) {
    using enum rapidjson::ParseErrorCode;
    // The reader takes the end of the text, and a zero character, for the end.
    const bool atEnd = offset >= text.size() || text[offset] == '\0';
    switch (code) {
        case kParseErrorStringEscapeInvalid:
            return !atEnd && text[offset] == '\\' ? "invalid string: forbidden character after backslash"
                                                  : "invalid string: control characters must be escaped";
        case kParseErrorStringUnicodeEscapeInvalidHex:
            return "invalid string: '\\u' must be followed by 4 hex digits";
        case kParseErrorStringUnicodeSurrogateInvalid:
            return "invalid string: \\uD800..\\uDBFF must be followed by \\uDC00..\\uDFFF";
        case kParseErrorStringMissQuotationMark: return "invalid string: missing closing quote";
        case kParseErrorStringInvalidEncoding: return "invalid string: ill-formed UTF-8 byte";
        case kParseErrorNumberTooBig: return std::string(kNumberOverflow);
        case kParseErrorNumberMissFraction: return "invalid number: expected a digit after '.'";
        case kParseErrorNumberMissExponent: return "invalid number: expected a digit in the exponent";
        default: break;
    }
    const std::string found = atEnd ? "unexpected end of input"
                              : text[offset] > ' ' && text[offset] < '\x7F'
                                  ? fmt::format("unexpected '{}'", text[offset])
                                  : "unexpected character";
    switch (code) {
        case kParseErrorDocumentRootNotSingular: return found + "; expected end of input";
        case kParseErrorObjectMissName: return found + "; expected a member name";
        case kParseErrorObjectMissColon: return found + "; expected ':'";
        case kParseErrorObjectMissCommaOrCurlyBracket: return found + "; expected ',' or '}'";
        case kParseErrorArrayMissCommaOrSquareBracket: return found + "; expected ',' or ']'";
        default: return found + "; expected a value";
    }
}

// Editors on some systems start a UTF-8 file with a byte order mark.
size_t ByteOrderMarkLength(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    return text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
}

// Says where in the text it went wrong, counted as an editor counts.
[[noreturn]] void ThrowParseError(std::string_view text, size_t offset, std::string_view problem) {
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    const size_t lineStart = before.rfind('\n');
    const size_t column = offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    throw JsonError(fmt::format("parse error at line {}, column {}: {}", line, column, problem));
}

// Why the reader stopped: nesting too deep, a problem a handler named, or the reader's own.
[[noreturn]] void ThrowReadError(const rapidjson::ParseResult& result, std::string_view text, size_t skipped,
                                 bool tooDeep, std::string_view handlerProblem) {
    if (tooDeep) throw JsonError(fmt::format("nested deeper than {} levels", Document::kMaxDepth));
    const size_t offset = skipped + result.Offset();
    const std::string problem = result.Code() == rapidjson::kParseErrorTermination
                                    ? std::string(handlerProblem)
                                    : ProblemOf(result.Code(), text, offset);
    ThrowParseError(text, offset, problem);
}

}  // namespace

Document::Document(std::string_view text, ReadRule rule) : rule_(rule) {
    if (text.size() >= std::numeric_limits<uint32_t>::max()) throw JsonError("the text is too long");
    nodes_.reserve(text.size() / kCharactersPerValue);
    const size_t skipped = ByteOrderMarkLength(text);
    // Reading in place spares copying every text and number out of the reader; the copy ends in a zero
    // character, which the reader takes for the end, as it takes one inside the text.
    characters_.assign(text.substr(skipped));
    rapidjson::InsituStringStream stream(characters_.data());
    Builder builder(*this, text.find("\\u") != std::string_view::npos);
    rapidjson::Reader reader;
    const rapidjson::ParseResult result = reader.Parse<kParseFlags>(stream, builder);
    if (!result) ThrowReadError(result, text, skipped, builder.tooDeep(), builder.problem());
}

Value Document::root() const {
    return {*this, 0};
}

bool Value::AsBool() const {
    Expect(Kind::Bool);
    return node().integer != 0;
}

int64_t Value::AsInteger() const {
    if (kind() == Kind::Real) {
        const double real = node().real;
        if (real == std::trunc(real) && std::abs(real) <= kLargestExactReal)
            return static_cast<int64_t>(real);
    }
    Expect(Kind::Integer);
    return node().integer;
}

double Value::AsReal() const {
    if (kind() == Kind::Integer) return static_cast<double>(node().integer);
    if (kind() == Kind::Text) {
        // How the writer spells what JSON has no numbers for.
        if (AsText() == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (AsText() == "Infinity") return std::numeric_limits<double>::infinity();
        if (AsText() == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    Expect(Kind::Real);
    return node().real;
}

std::string_view Value::AsText() const {
    Expect(Kind::Text);
    return document_->View(node().text);
}

size_t Value::size() const {
    size_t count = 0;
    for (auto item = begin(); item != end(); ++item) ++count;
    return count;
}

std::optional<Value> Value::Find(std::string_view name) const {
    Expect(Kind::Object);
    for (const Value member : *this) {
        if (member.key() == name) return member;
    }
    return std::nullopt;
}

void Value::Expect(Kind expected) const {
    if (kind() != expected) Fail(fmt::format("expected {}, found {}", KindName(expected), KindName(kind())));
}

void Value::Fail(std::string_view problem) const {
    throw JsonError(fmt::format("{}: {}", Path(), problem));
}

// Found from the root when something went wrong, so that reading does not pay for keeping track.
std::string Value::Path() const {
    std::string path = "$";
    for (Value owner = document_->root(); owner.index_ != index_;) {
        size_t position = 0;
        auto child = owner.begin();
        for (; (*child).node().end <= index_; ++child) ++position;
        path +=
            owner.kind() == Kind::Object ? fmt::format(".{}", (*child).key()) : fmt::format("[{}]", position);
        owner = *child;
    }
    return path;
}

namespace {

// The reader's events of Validate: the same checks as the Builder's, without keeping a value.
class Checker {
public:
    explicit Checker(std::string_view member) : member_(member) {}

    bool Null() { return Add(Kind::Null); }
    bool Bool(bool) { return Add(Kind::Bool); }
    bool Int(int) { return Add(Kind::Integer); }
    bool Uint(unsigned) { return Add(Kind::Integer); }
    bool Int64(int64_t) { return Add(Kind::Integer); }
    bool Uint64(uint64_t) { return Add(Kind::Integer); }
    bool Double(double value) { return std::isfinite(value) ? Add(Kind::Real) : Stop(kNumberOverflow); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        const Number number = NumberOf({text, length});
        return std::holds_alternative<int64_t>(number) ? Add(Kind::Integer) : Double(std::get<double>(number));
    }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        if (HoldsLoneSurrogate({text, length})) return Stop(kLoneSurrogate);
        if (atMember_) outline_.memberText.emplace(text, length);
        return Add(Kind::Text);
    }
    bool Key(const char* name, rapidjson::SizeType length, bool) {
        if (HoldsLoneSurrogate({name, length})) return Stop(kLoneSurrogate);
        // The first of several members of the name counts, as Value::Find gives it.
        atMember_ = depth_ == 1 && !memberSeen_ && !member_.empty() && std::string_view(name, length) == member_;
        memberSeen_ |= atMember_;
        return true;
    }
    bool StartObject() { return Open(Kind::Object); }
    bool EndObject(rapidjson::SizeType) { return Close(); }
    bool StartArray() { return Open(Kind::Array); }
    bool EndArray(rapidjson::SizeType) { return Close(); }

    const Outline& outline() const { return outline_; }
    std::string_view problem() const { return problem_; }
    bool tooDeep() const { return tooDeep_; }

private:
    bool Add(Kind kind) {
        if (depth_ == 0) outline_.rootKind = kind;
        atMember_ = false;
        return true;
    }
    bool Open(Kind kind) {
        if (depth_ == Document::kMaxDepth) {
            tooDeep_ = true;
            return false;
        }
        Add(kind);
        ++depth_;
        return true;
    }
    bool Close() {
        --depth_;
        return true;
    }
    bool Stop(std::string_view problem) {
        problem_ = problem;
        return false;
    }

    const std::string_view member_;
    Outline outline_;
    size_t depth_ = 0;
    bool atMember_ = false;
    bool memberSeen_ = false;
    std::string_view problem_;
    bool tooDeep_ = false;
};

// Reads a text where it lies; its end, like a zero character, is the end for the reader.
class ViewStream {
public:
    using Ch = char;
    explicit ViewStream(std::string_view text) : begin_(text.data()), at_(begin_), end_(begin_ + text.size()) {}

    Ch Peek() const { return at_ == end_ ? '\0' : *at_; }
    Ch Take() { return at_ == end_ ? '\0' : *at_++; }
    size_t Tell() const { return static_cast<size_t>(at_ - begin_); }
    // Never written to: the reader copies what it decodes.
    Ch* PutBegin() { return nullptr; }
    void Put(Ch) {}
    void Flush() {}
    size_t PutEnd(Ch*) { return 0; }

private:
    const char* begin_;
    const char* at_;
    const char* end_;
};

}  // namespace

Outline Validate(std::string_view text, std::string_view rootMember) {
    const size_t skipped = ByteOrderMarkLength(text);
    ViewStream stream(text.substr(skipped));
    Checker checker(rootMember);
    rapidjson::Reader reader;
    constexpr unsigned kCheckFlags = kParseFlags & ~rapidjson::kParseInsituFlag;
    const rapidjson::ParseResult result = reader.Parse<kCheckFlags>(stream, checker);
    if (!result) ThrowReadError(result, text, skipped, checker.tooDeep(), checker.problem());
    return checker.outline();
}

}  // namespace engine::json
