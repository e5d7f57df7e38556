/*
 * Moves the carried preferences between the store and a key-value list, and decides whether such a
 * list may be put back. The three key tables say which keys exist, which type each takes, and what
 * Capture reads and Apply replaces. ValidateForeign and Apply rely on Validate having passed
 * first, since both unpack values by the type their key demands.
 */
#include "services/save/save_preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "engine/json/document.h"
#include "engine/store/preference_store.h"
#include "engine/text/utf8.h"
#include "frame/app_version.h"

namespace emberlore {

// The table a key stands in fixes its type. The array sizes are repeated in the header, so adding
// a key changes both places.
const std::array<std::string_view, 26> SavePreferences::IntKeys = {
    "actualLevel",  "batteryMode",       "checkpoint",        "currentHexagonDifficulty",
    "disableDailyCooldown", "enemyLife", "isGameStarted",     "language",
    "openList",     "playerExp",         "playerGold",        "playerLevel",
    "playerPots",   "playerProgress",    "playerSkillpoints", "playerSpeed",
    "positionFree", "reloadMap",         "savepoint",         "skipCombats",
    "skipDialogs",  "skipForcedCombats", "startLife",         "tasksOn",
    "tutorialTaskFinished", "zoomLevel",
};
const std::array<std::string_view, 7> SavePreferences::FloatKeys = {
    "playerLife", "playerPower", "playerX", "playerY", "totalSpentTime", "volumeMusic", "volumeSounds",
};
const std::array<std::string_view, 11> SavePreferences::StringKeys = {
    "lastTaskUpdate", "playerBoni", "savedPosition",    "videoRewardReadyTime", "difficulty", "skins",
    "leaderboards",   "records",    "tutorialProgress", "playerScore",          "saveVersion",
};

namespace {

using engine::Prefs;

constexpr size_t kMaxText = 1024 * 1024;

// Preferences holding a record as JSON.
constexpr std::string_view kRecordKeys[] = {"playerBoni", "savedPosition",    "difficulty", "skins",
                                            "leaderboards", "tutorialProgress", "records",  "playerScore"};

struct Range {
    std::string_view key;
    double lowest;
    double highest;
};
constexpr double kNoLimit = std::numeric_limits<double>::infinity();
// Both ends are allowed, so a checkpoint of 9 passes and 10 does not. Keys missing from the list
// being checked are passed over.
constexpr Range kRanges[] = {
    {"checkpoint", 0, 9},          {"savepoint", -1, kNoLimit},    {"zoomLevel", 0, 2},
    {"batteryMode", 0, 1},         {"tasksOn", 0, 1},              {"positionFree", 0, 1},
    {"playerGold", 0, kNoLimit},   {"playerPots", 0, kNoLimit},    {"playerExp", 0, kNoLimit},
    {"playerSkillpoints", 0, kNoLimit}, {"playerSpeed", 0, kNoLimit}, {"totalSpentTime", 0, kNoLimit},
    {"volumeMusic", 0, 1},         {"volumeSounds", 0, 1},
};

template <size_t N>
bool IsIn(const std::array<std::string_view, N>& keys, std::string_view key) {
    return std::ranges::find(keys, key) != keys.end();
}

[[noreturn]] void Unsupported(std::string_view key) {
    throw SaveDataError("Unsupported preference: " + std::string(key));
}

// An unknown key falls through to the last test and is refused. An int key takes 2147483647 but
// neither 2147483648 nor a double such as 3.0; a float key takes whole numbers too, and refuses
// 1e39, which is infinite once narrowed to float.
bool Accepted(std::string_view key, const PreferenceJson& value) {
    if (IsIn(SavePreferences::IntKeys, key)) {
        const auto* number = std::get_if<int64_t>(&value);
        return number && std::in_range<int>(*number);
    }
    if (IsIn(SavePreferences::FloatKeys, key)) {
        if (const auto* number = std::get_if<int64_t>(&value)) return std::isfinite(static_cast<float>(*number));
        const auto* real = std::get_if<double>(&value);
        return real && std::isfinite(static_cast<float>(*real));
    }
    return IsIn(SavePreferences::StringKeys, key) && std::holds_alternative<std::string>(value);
}

double NumberOf(const PreferenceJson& value) {
    if (const auto* number = std::get_if<int64_t>(&value)) return static_cast<double>(*number);
    return std::get<double>(value);
}

// Empty for a missing key as well as for text or another kind, which keeps NumberOf from throwing
// on them.
std::optional<double> Number(const SavedPreferences& values, std::string_view key) {
    const PreferenceJson* value = SavePreferences::Find(values, key);
    if (!value || std::holds_alternative<std::string>(*value) || std::holds_alternative<std::monostate>(*value))
        return std::nullopt;
    return NumberOf(*value);
}

// A malformed sequence decodes to U+FFFD, but so does a genuine replacement character. The bytes
// consumed tell them apart: EF BF BD passes, a lone FF does not. The decoder advances the offset,
// so the loop has no step of its own.
bool IsUtf8(std::string_view text) {
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        if (engine::NextCodePoint(text, offset) == 0xFFFD && text.substr(start, offset - start) != kReplacement)
            return false;
    }
    return true;
}

// Empty text passes and so does {}, while [] is valid JSON but is refused for its root.
bool IsRecord(std::string_view text) {
    if (text.empty()) return true;
    try {
        return engine::json::Validate(text).rootKind == engine::json::Kind::Object;
    } catch (const engine::json::JsonError&) {
        return false;
    }
}

}  // namespace

// With duplicate keys the first one counts. The pointer leads into the list and is good until the
// list changes.
const PreferenceJson* SavePreferences::Find(const SavedPreferences& values, std::string_view key) {
    const auto found = std::ranges::find(values, key, &SavedPreferences::value_type::first);
    return found == values.end() ? nullptr : &found->second;
}

// A missing text is left out, so Apply later deletes it; a missing number is captured as 0 and
// will be stored as 0.
SavedPreferences SavePreferences::Capture() {
    SavedPreferences values;
    for (const std::string_view key : IntKeys) values.emplace_back(key, int64_t{Prefs::GetInt(key)});
    for (const std::string_view key : FloatKeys) values.emplace_back(key, double{Prefs::GetFloat(key)});
    for (const std::string_view key : StringKeys) {
        if (Prefs::HasKey(key)) values.emplace_back(key, Prefs::GetString(key));
    }
    return values;
}

void SavePreferences::Validate(const SavedPreferences& values) {
    for (const auto& [key, value] : values) {
        if (!Accepted(key, value)) Unsupported(key);
    }
    // An absent value compares unequal to 1, so a missing isGameStarted is refused just like a 0.
    // A playerLevel of 1 with an actualLevel of 9 passes; a playerLevel of 0 or an actualLevel of
    // 10 does not.
    const auto started = Number(values, "isGameStarted");
    const auto level = Number(values, "playerLevel");
    const auto area = Number(values, "actualLevel");
    if (started != 1 || !level || *level <= 0 || !area || *area < 0 || *area > 9)
        throw SaveDataError("Missing or invalid game progress.");
}

void SavePreferences::ValidateForeign(const SavedPreferences& values, std::string_view runningVersion) {
    std::set<std::string_view> seen;
    for (const auto& [key, value] : values) {
        // A second value of a key would leave it open which one counts.
        if (!seen.insert(key).second) Unsupported(key);
        if (const auto* text = std::get_if<std::string>(&value)) {
            if (text->size() > kMaxText || !IsUtf8(*text)) Unsupported(key);
            if (std::ranges::find(kRecordKeys, key) != std::end(kRecordKeys) && !IsRecord(*text))
                Unsupported(key);
        }
    }
    for (const Range& range : kRanges) {
        const auto number = Number(values, range.key);
        if (number && (*number < range.lowest || *number > range.highest)) Unsupported(range.key);
    }
    // A save without this key passes. With the game at 1.3.20, a save of 1.3.20 passes too, and
    // one of 1.4 gets the version exception, which lets callers tell a newer save from a broken
    // one.
    if (const PreferenceJson* version = Find(values, "saveVersion")) {
        const auto parsed = AppVersion::TryParse(std::get<std::string>(*version));
        if (!parsed) throw SaveDataError("Invalid game version.");
        if (parsed->Compare(AppVersion(runningVersion)) > 0)
            throw SaveArchiveVersionException("Save requires game version " + std::get<std::string>(*version));
    }
}

void SavePreferences::Apply(const SavedPreferences& values) {
    Apply(values, Journal::end);
}

void SavePreferences::Apply(const SavedPreferences& values, Journal journal) {
    // Deleting first means that a key absent from the list ends up absent in the store instead of
    // keeping the old save's value.
    const auto set = [&values](std::string_view key, auto store) {
        Prefs::DeleteKey(key);
        if (const PreferenceJson* value = Find(values, key)) store(*value);
    };
    for (const std::string_view key : IntKeys) {
        set(key, [key](const PreferenceJson& value) {
            Prefs::SetInt(key, static_cast<int>(std::get<int64_t>(value)));
        });
    }
    for (const std::string_view key : FloatKeys) {
        set(key, [key](const PreferenceJson& value) { Prefs::SetFloat(key, static_cast<float>(NumberOf(value))); });
    }
    for (const std::string_view key : StringKeys) {
        set(key, [key](const PreferenceJson& value) { Prefs::SetString(key, std::get<std::string>(value)); });
    }
    // Removing the backup key before the single durable write lets the new values and the end of
    // the import reach the disk together. With Journal::keep the key stays in the store.
    if (journal == Journal::end) Prefs::DeleteKey(kReplaceBackupKey);
    Prefs::SaveDurably();
}

}  // namespace emberlore
