#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/json.h"
#include "world/quests/quest.h"

// Quests for tests: read from a text or from a list under tests/fixtures/Quests, and a record of the news
// they tell the player.
namespace testing_support {

inline std::string QuestFixtureText(const std::string& name) {
    const char* root = std::getenv("EMBERLORE_FIXTURES");
    const std::string path = std::string(root ? root : "tests/fixtures") + "/Quests/" + name;
    std::ifstream file(path);
    if (!file) throw std::runtime_error("missing fixture " + path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

inline std::vector<emberlore::QuestPtr> QuestFixture(const std::string& name) {
    return engine::json::Read<std::vector<emberlore::QuestPtr>>(QuestFixtureText(name));
}

inline emberlore::QuestPtr QuestFrom(const std::string& json) {
    return std::make_shared<emberlore::Quest>(engine::json::Read<emberlore::Quest>(json));
}

// The progress messages and the experience the quests hand out while it lives.
struct QuestNews {
    struct Message {
        std::string title, text;
        bool withSound;
        friend bool operator==(const Message&, const Message&) = default;
    };

    QuestNews() {
        emberlore::QuestServices().addActivity = [this](const std::string& title, const std::string& text,
                                                        bool withSound) {
            messages.push_back({title, text, withSound});
        };
        emberlore::QuestServices().gainExpForQuest = [this](int exp) { experience.push_back(exp); };
    }
    ~QuestNews() { emberlore::QuestServices() = {}; }
    QuestNews(const QuestNews&) = delete;
    QuestNews& operator=(const QuestNews&) = delete;

    std::vector<Message> messages;
    std::vector<int> experience;
};

}  // namespace testing_support
