/*
 * Maps the hero's purchased bonuses and timed boosts to and from JSON. Boni names its members
 * once, in VisitMembers, and both the plain mapping and the tolerant reader walk that list, so a
 * member added there reaches both. The tolerant reader parses the text first, then reads member by
 * member and boost by boost, which keeps one bad value from costing the others.
 */
#include "items/boni.h"

#include <fmt/format.h>

#include <type_traits>

#include "engine/core/log.h"
#include "engine/json/date_time.h"

namespace emberlore {

namespace json = engine::json;

void BoostBonus::JsonMembers(json::Members& members) {
    members("date", date);
    members("duration", duration);
    members("value", value);
}

void Boni::JsonMembers(json::Members& members) {
    VisitMembers([&](std::string_view name, auto& member) { members(name, member); });
}

namespace {

// The assignment runs only once ReadValue has returned, so a value that throws leaves the target
// as it was. An absent member is no error and is not logged.
template <class T>
void ReadMember(const json::Value& record, std::string_view name, T& target) {
    const std::optional<json::Value> member = record.Find(name);
    if (!member) return;
    try {
        target = json::ReadValue<T>(*member);
    } catch (const std::exception& error) {
        engine::Log::Warning(fmt::format(
            "The bonus record's \"{}\" is unreadable and stays at its default: {}", name, error.what()));
    }
}

// Each boost has its own try: of three with an unreadable second, the first and third are kept in
// order.
void ReadBoosts(const json::Value& record, std::string_view name, std::vector<BoostBonus>& target) {
    const std::optional<json::Value> list = record.Find(name);
    if (!list) return;
    if (list->kind() != json::Kind::Array) {
        engine::Log::Warning(fmt::format("The bonus record's \"{}\" is no list; it reads as empty", name));
        return;
    }
    for (const json::Value item : *list) {
        try {
            target.push_back(json::ReadValue<BoostBonus>(item));
        } catch (const std::exception& error) {
            engine::Log::Warning(
                fmt::format("A boost of \"{}\" is unreadable and dropped: {}", name, error.what()));
        }
    }
}

}  // namespace

Boni Boni::ReadTolerantly(std::string_view text) {
    // Parsing stands outside the try blocks, so broken syntax reaches the caller.
    const json::Document document(text, json::ReadRule::Merge);
    const json::Value root = document.root();
    if (root.IsNull()) return {};
    root.Expect(json::Kind::Object);
    Boni boni;
    boni.VisitMembers([&](std::string_view name, auto& member) {
        // Boost lists take their own path because ReadMember would give up a whole list for one
        // bad boost.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(member)>, std::vector<BoostBonus>>) {
            ReadBoosts(root, name, member);
        } else {
            ReadMember(root, name, member);
        }
    });
    return boni;
}

}  // namespace emberlore
