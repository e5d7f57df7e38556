#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/json/document.h"
#include "engine/json/fwd.h"
#include "engine/json/writer.h"
#include "engine/text/strings.h"

// Reads and writes records as JSON. A record lists its members once, for both directions:
//
//     void Cell::JsonMembers(json::Members& members) {
//         members("row", row);
//         members("neighbours", neighbours);
//     }
//
// Members may be numbers, flags, texts, enums, other records, optionals, smart pointers, lists, sets, arrays
// and maps (OrderedMap keeps the order of the text). Absent members keep their values; unknown ones are
// ignored. A type can take over parts of the work:
//
//  - `void WriteJson(Writer&) const` or `void ReadJson(const Value&)` replace one direction.
//  - `static Pointer MakeForJson(const Value&)` on a base class picks the kind a smart pointer is read as (or
//    none); the kinds override a virtual JsonMembers.
//  - `JsonNames(Enum)`, next to an enum, returns its names indexed by value. Map keys are then written by
//  name,
//    and reading accepts names and refuses values that have none. Enum values are always written as numbers.
//  - A specialisation of Converter serves a type that cannot be changed.
namespace engine::json {

template <class T>
struct Converter;

template <class T>
void ReadValue(const Value& source, T& target) {
    Converter<T>::Read(source, target);
}

template <class T>
T ReadValue(const Value& source) {
    T target{};
    ReadValue(source, target);
    return target;
}

template <class T>
void WriteValue(Writer& writer, const T& value) {
    Converter<T>::Write(writer, value);
}

template <class T>
void WriteMember(Writer& writer, std::string_view name, const T& value) {
    writer.Key(name);
    WriteValue(writer, value);
}

// Throws JsonError. Read a std::optional to accept a text that is just null.
template <class T>
T Read(std::string_view text, ReadRule rule = ReadRule::Replace) {
    return ReadValue<T>(Document(text, rule).root());
}

template <class T>
std::string Write(const T& record, Layout layout = Layout::Compact) {
    Writer writer(layout);
    WriteValue(writer, record);
    return std::move(writer).Finish();
}

namespace detail {

template <class T>
concept Pointer = requires(T& pointer) {
    typename T::element_type;
    pointer.reset();
};
template <class T>
concept Nullable = requires(T& value) {
    *value;
    value.reset();
};
template <class T>
concept Record = requires(T& record, Members& members) {
    record.JsonMembers(members);
};
template <class T>
concept ReadsItself = requires(T& record, const Value& source) {
    record.ReadJson(source);
};
template <class T>
concept WritesItself = requires(const T& record, Writer& writer) {
    record.WriteJson(writer);
};
template <class T>
concept Mapped = Record<T> || ReadsItself<T> || WritesItself<T>;
template <class T>
concept Collection = !Mapped<T> && requires(T & items) {
    items.begin();
    items.clear();
};
template <class T>
concept Map = Collection<T> && requires {
    typename T::mapped_type;
};
template <class T>
concept Enum = std::is_enum_v<T>;
template <class T>
concept NamedEnum = Enum<T> && requires(T value) {
    JsonNames(value);
};

}  // namespace detail

// What a record lists its members to: it either fills them from an object or writes them.
class Members {
public:
    explicit Members(Writer& writer) : writer_(&writer) {}
    explicit Members(const Value& object);

    // JsonMembers must leave the record as it is unless this is true.
    bool reading() const { return writer_ == nullptr; }

    template <class T>
    void operator()(std::string_view name, T& member) {
        if (reading()) {
            ReadOnly(name, member);
        } else {
            WriteMember(*writer_, name, member);
        }
    }

    // A member of older files, which is read but never written. True when it was read.
    template <class T>
    bool ReadOnly(std::string_view name, T& member) {
        const std::optional<Value> source = Find(name);
        // Files say null for a text, list or record that was never set.
        if (!source || (source->IsNull() && std::is_class_v<T> && !detail::Nullable<T>)) return false;
        ReadValue(*source, member);
        return true;
    }

    // Refuses the object being read, for a record that checks what it was given.
    [[noreturn]] void Fail(std::string_view problem) const { object_.value().Fail(problem); }

private:
    std::optional<Value> Find(std::string_view name);

    Writer* writer_ = nullptr;
    std::optional<Value> object_;
    std::optional<Value::Iterator> next_;
};

namespace detail {

template <std::integral T>
T Narrow(const Value& source, int64_t number) {
    if (!std::in_range<T>(number)) source.Fail("the number is out of range");
    return static_cast<T>(number);
}

template <NamedEnum T>
std::string_view NameOf(T value) {
    const auto& names = JsonNames(value);
    const auto index = static_cast<size_t>(value);
    return index < std::size(names) ? names[index] : std::string_view();
}

template <class T>
T FromNumber(const Value& source, int64_t number) {
    if constexpr (Enum<T>) {
        const auto value = static_cast<T>(Narrow<std::underlying_type_t<T>>(source, number));
        if constexpr (NamedEnum<T>) {
            if (NameOf(value).empty()) source.Fail("unknown value " + std::to_string(number));
        }
        return value;
    } else {
        return Narrow<T>(source, number);
    }
}

// An integer or an enum from its digits or its name.
template <class T>
T FromText(const Value& source, std::string_view text) {
    if constexpr (NamedEnum<T>) {
        const auto& names = JsonNames(T{});
        for (size_t i = 0; i < std::size(names); ++i) {
            if (!text.empty() && names[i] == text) return static_cast<T>(i);
        }
    }
    const auto number = ParseNumber<int64_t>(text);
    if (!number) source.Fail("unknown value '" + std::string(text) + "'");
    return FromNumber<T>(source, *number);
}

template <class Key>
Key ReadKey(const Value& member) {
    if constexpr (std::same_as<Key, std::string>) {
        return std::string(member.key());
    } else {
        return FromText<Key>(member, member.key());
    }
}

template <class Key>
void WriteKey(Writer& writer, const Key& key) {
    if constexpr (std::same_as<Key, std::string>) {
        writer.Key(key);
    } else {
        if constexpr (NamedEnum<Key>) {
            if (const auto name = NameOf(key); !name.empty()) return writer.Key(name);
        }
        writer.Key(std::to_string(static_cast<int64_t>(key)));
    }
}

template <class T>
void PrepareCollection(const Value& source, Kind kind, T& items) {
    source.Expect(kind);
    if (source.rule() == ReadRule::Replace) items.clear();
    if constexpr (requires { items.reserve(0); }) items.reserve(items.size() + source.size());
}

template <class T>
void WriteItems(Writer& writer, const T& items) {
    writer.BeginArray();
    for (const auto& item : items) WriteValue<typename T::value_type>(writer, item);
    writer.EndArray();
}

}  // namespace detail

template <>
struct Converter<bool> {
    static void Read(const Value& source, bool& target) { target = source.AsBool(); }
    static void Write(Writer& writer, bool value) { writer.Bool(value); }
};

template <class T>
requires std::integral<T> || detail::Enum<T>
struct Converter<T> {
    static void Read(const Value& source, T& target) {
        const bool byName = detail::NamedEnum<T> && source.kind() == Kind::Text;
        target = byName ? detail::FromText<T>(source, source.AsText())
                        : detail::FromNumber<T>(source, source.AsInteger());
    }
    static void Write(Writer& writer, T value) { writer.Integer(static_cast<int64_t>(value)); }
};

template <std::floating_point T>
struct Converter<T> {
    static void Read(const Value& source, T& target) { target = static_cast<T>(source.AsReal()); }
    static void Write(Writer& writer, T value) { writer.Real(value); }
};

template <>
struct Converter<std::string> {
    static void Read(const Value& source, std::string& target) {
        target = source.IsNull() ? std::string_view() : source.AsText();
    }
    static void Write(Writer& writer, const std::string& value) { writer.Text(value); }
};

template <detail::Nullable T>
struct Converter<T> {
    static void Read(const Value& source, T& target) {
        if (source.IsNull()) return target.reset();
        if constexpr (!detail::Pointer<T>) {
            if (!target) target.emplace();
        } else if constexpr (requires { T::element_type::MakeForJson(source); }) {
            target = T::element_type::MakeForJson(source);
        } else {
            target = std::make_unique<typename T::element_type>();
        }
        if (target) ReadValue(source, *target);
    }
    static void Write(Writer& writer, const T& value) { value ? WriteValue(writer, *value) : writer.Null(); }
};

template <detail::Collection T>
struct Converter<T> {
    static void Read(const Value& source, T& items) {
        detail::PrepareCollection(source, Kind::Array, items);
        for (const Value item : source) items.insert(items.end(), ReadValue<typename T::value_type>(item));
    }
    static void Write(Writer& writer, const T& items) { detail::WriteItems(writer, items); }
};

template <class T, size_t Count>
struct Converter<std::array<T, Count>> {
    static void Read(const Value& source, std::array<T, Count>& items) {
        source.Expect(Kind::Array);
        if (source.size() > Count) source.Fail("more than " + std::to_string(Count) + " items");
        auto target = items.begin();
        for (const Value item : source) *target++ = ReadValue<T>(item);
    }
    static void Write(Writer& writer, const std::array<T, Count>& items) {
        detail::WriteItems(writer, items);
    }
};

template <detail::Map T>
struct Converter<T> {
    static void Read(const Value& source, T& entries) {
        detail::PrepareCollection(source, Kind::Object, entries);
        for (const Value member : source) {
            entries[detail::ReadKey<typename T::key_type>(member)] =
                ReadValue<typename T::mapped_type>(member);
        }
    }
    static void Write(Writer& writer, const T& entries) {
        writer.BeginObject();
        for (const auto& [key, value] : entries) {
            detail::WriteKey(writer, key);
            WriteValue(writer, value);
        }
        writer.EndObject();
    }
};

template <detail::Mapped T>
struct Converter<T> {
    static void Read(const Value& source, T& record) {
        if constexpr (detail::ReadsItself<T>) {
            record.ReadJson(source);
        } else {
            Members members(source);
            record.JsonMembers(members);
        }
    }
    static void Write(Writer& writer, const T& record) {
        if constexpr (detail::WritesItself<T>) {
            record.WriteJson(writer);
        } else {
            writer.BeginObject();
            Members members(writer);
            // One listing serves both directions, so it cannot be const; writing changes nothing.
            const_cast<T&>(record).JsonMembers(members);
            writer.EndObject();
        }
    }
};

}  // namespace engine::json
