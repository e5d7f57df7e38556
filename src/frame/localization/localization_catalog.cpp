/*
 * Looks up one language in an entry, and ties the fields of the entry and its catalog to their
 * JSON names, which must match those in the catalog file.
 */
#include "frame/localization/localization_catalog.h"

#include "engine/json/json.h"

namespace emberlore {

std::string LocalizationEntry::Text(std::string_view code) const {
    const auto found = texts.find(code);
    return found == texts.end() ? std::string() : found->second;
}

void LocalizationEntry::JsonMembers(engine::json::Members& members) {
    members("key", key);
    members("context", context);
    members("texts", texts);
}

void LocalizationCatalog::JsonMembers(engine::json::Members& members) {
    members("version", version);
    members("entries", entries);
}

}  // namespace emberlore
