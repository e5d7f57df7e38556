#pragma once

#include <string>
#include <vector>

#include "engine/json/json.h"
#include "world/map_fixture.h"
#include "world/quest_controller.h"
#include "world/quest_fixture.h"

namespace testing_support {

// The game booted on a row of three cells, "@.A", with quests taken already; the refresh then opens the view
// of the first due step.
class QuestViewTest : public MapTest {
protected:
    void BootWithTaken(const std::vector<std::string>& quests) {
        MakePlan({"@.A"});
        std::vector<emberlore::QuestPtr> taken;
        for (const std::string& quest : quests) taken.push_back(QuestFrom(quest));
        WriteDataFile("JSON/Quests/quests_00_save.json", engine::json::Write(taken));
        WritePlan();
        Boot();
    }
    emberlore::QuestPtr Taken(int id) {
        for (const emberlore::QuestPtr& quest : emberlore::QuestController::Get()->questList) {
            if (quest->id == id) return quest;
        }
        return nullptr;
    }

    QuestNews news;
};

}  // namespace testing_support
