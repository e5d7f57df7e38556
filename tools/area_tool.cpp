// Makes, checks and draws the maps of the ten areas; see README.md.

#include <fmt/format.h>

#include <exception>
#include <string>
#include <vector>

#include "app/game.h"
#include "areas/area_preview.h"
#include "areas/content_check.h"
#include "areas/template_text.h"
#include "engine/app/engine.h"
#include "engine/render/screenshot.h"
#include "engine/store/file_system.h"

namespace emberlore::areas {
namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

// Prints one fault per line to the error stream; the exit code tells a script whether there were
// any.
int Check(const std::string& folder) {
    const std::vector<std::string> faults = CheckWorld(ReadWorld(folder));
    for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    return faults.empty() ? 0 : kFailed;
}

// All templates are written before the check, because the check reads the whole world and needs
// every area's map. The enemy lists are input here and must already exist.
int Generate(const std::string& folder) {
    for (int number = 0; number < kAreaCount; ++number) {
        const auto area = static_cast<MapLevel>(number);
        engine::Files::Get().WriteAll(TemplateFile(folder, area),
                                      MakeTemplateText(PlanOf(area), ReadEnemies(folder, area)));
    }
    return Check(folder);
}

int Preview(const std::string& folder, const std::string& outFolder) {
    for (const AreaContent& content : ReadWorld(folder)) {
        const std::string file = fmt::format("{}/map_{:02}.png", outFolder, static_cast<int>(content.area));
        // Stops at the first picture that cannot be saved; those written before it remain. Area 3,
        // for example, goes to map_03.png.
        if (!engine::SavePng(PreviewOf(content), file)) return kFailed;
    }
    return 0;
}

int Run(const std::vector<std::string>& arguments) {
    // Declared before the commands run, so it outlives whatever they do.
    engine::Engine engine;
    InstallGame(engine);
    if (arguments.size() == 2 && arguments[0] == "generate") return Generate(arguments[1]);
    if (arguments.size() == 2 && arguments[0] == "check") return Check(arguments[1]);
    if (arguments.size() == 3 && arguments[0] == "preview") return Preview(arguments[1], arguments[2]);
    fmt::print(stderr, "usage: area_tool generate CONTENT | check CONTENT | preview CONTENT OUT_FOLDER\n");
    return kBadUsage;
}

}  // namespace
}  // namespace emberlore::areas

int main(int argc, char** argv) {
    try {
        // The two pointers form a range that skips the program name, so a command with its folder
        // counts as two arguments. An exception ends with the same exit code as a found fault.
        return emberlore::areas::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return emberlore::areas::kFailed;
    }
}
