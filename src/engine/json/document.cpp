#include "engine/json/document.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace engine::json {
namespace {

constexpr std::string_view kKindNames[] = {"null",   "true or false", "a whole number", "a number",
                                           "a text", "a list",        "an object"};

// Up to here a double holds every whole number exactly.
constexpr double kLargestExactReal = 0x1p53;

// Compact game files spend about this many characters on a value.
constexpr size_t kCharactersPerValue = 10;

std::string_view KindName(Kind kind) {
    return kKindNames[static_cast<size_t>(kind)];
}

}  // namespace

// Receives the parser's events; the method names are the parser's.
class Document::Builder {
public:
    explicit Builder(Document& document) : nodes_(document.nodes_), characters_(document.characters_) {}

    bool null() { return Add(Kind::Null); }
    bool boolean(bool value) { return Add(Kind::Bool, value); }
    bool number_integer(int64_t value) { return Add(Kind::Integer, value); }
    bool number_unsigned(uint64_t value) {
        if (!std::in_range<int64_t>(value)) return number_float(static_cast<double>(value), {});
        return number_integer(static_cast<int64_t>(value));
    }
    bool number_float(double value, const std::string&) {
        Add(Kind::Real);
        nodes_.back().real = value;
        return true;
    }
    bool string(const std::string& value) {
        Add(Kind::Text);
        nodes_.back().text = Keep(value);
        return true;
    }
    bool key(const std::string& name) {
        key_ = Keep(name);
        return true;
    }
    bool binary(const nlohmann::json::binary_t&) { return false; }
    bool start_object(size_t) { return Open(Kind::Object); }
    bool end_object() { return Close(); }
    bool start_array(size_t) { return Open(Kind::Array); }
    bool end_array() { return Close(); }
    bool parse_error(size_t, const std::string&, const std::exception& error) {
        throw JsonError(error.what());
    }

private:
    uint32_t NodeCount() const { return static_cast<uint32_t>(nodes_.size()); }

    bool Add(Kind kind, int64_t integer = 0) {
        nodes_.push_back({kind, NodeCount() + 1, std::exchange(key_, {}), {integer}});
        return true;
    }

    bool Open(Kind kind) {
        if (open_.size() == kMaxDepth)
            throw JsonError(fmt::format("nested deeper than {} levels", kMaxDepth));
        open_.push_back(NodeCount());
        return Add(kind);
    }

    bool Close() {
        nodes_[open_.back()].end = NodeCount();
        open_.pop_back();
        return true;
    }

    Slice Keep(const std::string& text) {
        const Slice slice{static_cast<uint32_t>(characters_.size()), static_cast<uint32_t>(text.size())};
        characters_ += text;
        return slice;
    }

    std::vector<Node>& nodes_;
    std::string& characters_;
    std::vector<uint32_t> open_;
    Slice key_{};
};

Document::Document(std::string_view text, ReadRule rule) : rule_(rule) {
    if (text.size() >= std::numeric_limits<uint32_t>::max()) throw JsonError("the text is too long");
    nodes_.reserve(text.size() / kCharactersPerValue);
    characters_.reserve(text.size());
    Builder builder(*this);
    nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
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

}  // namespace engine::json
