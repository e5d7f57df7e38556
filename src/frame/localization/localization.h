#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/localization/localization_catalog.h"

namespace emberlore {

// The catalog of fixed texts, loaded by the first lookup. Lookups never throw: a missing key is logged once,
// and a catalog that cannot be loaded counts as empty and is loaded again by the next lookup; each failure is
// logged once for as long as it lasts.
class Localization {
public:
    static constexpr std::string_view ResourcePath = "Localization/texts";

    // Null when there is none; valid until Reset.
    static const LocalizationEntry* Entry(std::string_view key);
    // The text in the current language.
    static std::optional<std::string> TryGet(std::string_view key);
    // The same, or the key itself when it has no entry.
    static std::string Get(std::string_view key);

    // Until a load succeeds, each call tries again.
    static void EnsureLoaded();
    static void Reset();
};

}  // namespace emberlore
