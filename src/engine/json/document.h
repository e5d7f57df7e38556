#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::json {

// A text that is not JSON, or does not fit the record it is read into; the message names the member's path.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What happens to a collection that a record's constructor filled: the stored one replaces it, or is merged
// into it (list items are appended, map entries are set).
enum class ReadRule { Replace, Merge };

enum class Kind : uint8_t { Null, Bool, Integer, Real, Text, Array, Object };

class Value;

// What Validate found of a text.
struct Outline {
    Kind rootKind = Kind::Null;
    // The root object's member of the name asked for, when it is a text.
    std::optional<std::string> memberText;
};

// Checks a text by the rules and limits a Document reads it with, keeping only the root's kind and the text
// of one of its members, so that a large text costs no more than itself. Throws JsonError as Document does.
Outline Validate(std::string_view text, std::string_view rootMember = {});

// A parsed text. Its values lie in one array in the order of the text, so even a large map costs only a
// handful of allocations.
class Document {
public:
    // Records are read recursively, so deeper nesting is refused.
    static constexpr size_t kMaxDepth = 64;

    // Throws JsonError.
    explicit Document(std::string_view text, ReadRule rule = ReadRule::Replace);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    Value root() const;

private:
    friend class Value;
    class Builder;

    struct Slice {
        uint32_t offset;
        uint32_t length;
    };
    struct Node {
        Kind kind;
        uint32_t end;  // the index after this value and all it holds
        Slice key;
        union {
            int64_t integer;
            double real;
            Slice text;
        };
    };

    std::string_view View(Slice slice) const { return {characters_.data() + slice.offset, slice.length}; }

    std::vector<Node> nodes_;
    std::string characters_;
    ReadRule rule_;
};

// A view of one value of a document, valid while the document lives. Asking for the wrong kind throws.
class Value {
public:
    // Walks the items of an array or the members of an object.
    class Iterator {
    public:
        Value operator*() const { return {*document_, index_}; }
        Iterator& operator++() {
            index_ = document_->nodes_[index_].end;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        friend class Value;
        Iterator(const Document& document, uint32_t index) : document_(&document), index_(index) {}

        const Document* document_;
        uint32_t index_;
    };

    Kind kind() const { return node().kind; }
    bool IsNull() const { return kind() == Kind::Null; }
    ReadRule rule() const { return document_->rule_; }
    // The name of this member in its object.
    std::string_view key() const { return document_->View(node().key); }

    bool AsBool() const;
    int64_t AsInteger() const;
    double AsReal() const;
    std::string_view AsText() const;

    Iterator begin() const { return {*document_, index_ + 1}; }
    Iterator end() const { return {*document_, node().end}; }
    size_t size() const;
    std::optional<Value> Find(std::string_view name) const;

    void Expect(Kind expected) const;
    // Throws a JsonError that says where this value is, as in "$.hexagons[3].row: problem".
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class Document;
    Value(const Document& document, uint32_t index) : document_(&document), index_(index) {}

    const Document::Node& node() const { return document_->nodes_[index_]; }
    std::string Path() const;

    const Document* document_;
    uint32_t index_;
};

}  // namespace engine::json
