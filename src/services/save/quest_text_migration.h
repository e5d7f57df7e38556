#pragma once

#include <string>
#include <string_view>

namespace emberlore {

// Refreshes the texts of taken quests from the quests the game ships, for quests whose content version is
// unchanged: names, dialog partners, dialog lines, choices and the names of the enemies at places to visit.
// Everything the player did with a quest stays as saved. Works on the files' JSON texts.
class QuestTextMigration {
public:
    // Every "JSON/Quests/quests_NN_save.json" of the data folder root, from "JSON/Quests/quests_NN".
    static void Apply(const std::string& root);
    // Writes the file again only when a text changed. Throws when the shipped list cannot be read.
    static void ApplyFile(const std::string& file, const std::string& templateResource);
    // The saved list refreshed from the templates, both JSON arrays of quests; written compactly. Throws
    // JsonError.
    static std::string Apply(std::string_view savedQuests, std::string_view templates);
};

}  // namespace emberlore
