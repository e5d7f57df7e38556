/*
 * Loads the shipped content of the areas from a folder of JSON files and builds levels from it.
 * Maps and enemies are mandatory, so a failure there throws and ends the load, while a quest list
 * may be absent or broken and is then recorded in the content instead.
 */
#include "areas/area_content.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/json/json.h"
#include "engine/store/file_system.h"
#include "world/level_builder.h"

namespace emberlore::areas {
namespace {

std::string FileOf(const std::string& folder, const std::string& resourcePath) {
    return fmt::format("{}/{}.json", folder, resourcePath);
}

// A parse error is rethrown with the file name in front, since it would not otherwise say which of
// the many files is malformed.
template <class T>
T ReadFile(const std::string& file) {
    try {
        return engine::json::Read<T>(engine::Files::Get().ReadAll(file));
    } catch (const engine::json::JsonError& error) {
        throw std::runtime_error(fmt::format("{}: {}", file, error.what()));
    }
}

}  // namespace

Level AreaContent::Build() const {
    return BuildLevel(static_cast<int>(area), map, enemies, TileTypeAssignments());
}

const Enemy* AreaContent::EnemyOn(const Hexagon& cell) const {
    // A negative index means no enemy; one past the list makes at() throw. The pointer refers into
    // this object's own list and must not outlive it.
    return cell.enemyIndex >= 0 ? &enemies.at(cell.enemyIndex) : nullptr;
}

std::string TemplateFile(const std::string& folder, MapLevel area) {
    return FileOf(folder, area_paths::MapTemplate(static_cast<int>(area)));
}

std::vector<Enemy> ReadEnemies(const std::string& folder, MapLevel area) {
    return ReadFile<std::vector<Enemy>>(FileOf(folder, area_paths::Enemies(static_cast<int>(area))));
}

void ReadQuests(const std::string& folder, AreaContent& content) {
    const std::string file = FileOf(folder, area_paths::Quests(static_cast<int>(content.area)));
    content.hasQuestList = engine::Files::Get().Exists(file);
    // Cleared before the early return, so a content object filled earlier keeps nothing stale.
    content.quests.clear();
    content.questListFault.clear();
    if (!content.hasQuestList) return;
    try {
        content.quests = engine::json::Read<std::vector<QuestPtr>>(engine::Files::Get().ReadAll(file));
    } catch (const std::exception& error) {
        content.questListFault = error.what();
    }
}

std::vector<AreaContent> ReadWorld(const std::string& folder) {
    std::vector<AreaContent> world;
    for (int number = 0; number < kAreaCount; ++number) {
        const auto area = static_cast<MapLevel>(number);
        // The reference holds until the next emplace_back may move the elements, so it is used
        // within this round only.
        AreaContent& content = world.emplace_back(
            AreaContent{area, ReadFile<MapJson>(TemplateFile(folder, area)), ReadEnemies(folder, area)});
        ReadQuests(folder, content);
    }
    return world;
}

}  // namespace emberlore::areas
