// The folders of src/ depend one way: engine, then shared, then art and sounds, then frame, world, hero,
// items, habits and services, and app on top. Inside the engine any folder may use another as long as no two
// of them use each other, directly or round a circle. This test reads every quoted include under src/ and
// names the file and line of each one that breaks that.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Include {
    std::string file;  // relative to src/
    int line = 0;
    std::string target;
};

// A folder may include its own files and those of folders of a lower rank. Art and sounds share a rank and
// stay apart.
const std::map<std::string, int, std::less<>> kRank = {
    {"engine", 0}, {"shared", 1}, {"art", 2},    {"sounds", 2},   {"frame", 3}, {"world", 4},
    {"hero", 5},   {"items", 6},  {"habits", 7}, {"services", 8}, {"app", 9},
};

std::string TopFolder(const std::string& path) {
    return path.substr(0, path.find('/'));
}

// "engine/render/frame.h" -> "engine/render"; only engine files have a folder of their own here.
std::string EngineFolder(const std::string& path) {
    const auto first = path.find('/');
    const auto second = path.find('/', first + 1);
    return second == std::string::npos ? path.substr(0, first) : path.substr(0, second);
}

std::vector<std::string> LayerViolations(const std::vector<Include>& includes) {
    std::vector<std::string> violations;
    std::map<std::string, std::map<std::string, const Include*>> engineEdges;
    for (const Include& include : includes) {
        const std::string from = TopFolder(include.file);
        const std::string to = TopFolder(include.target);
        const auto fromRank = kRank.find(from);
        const auto toRank = kRank.find(to);
        const std::string where = include.file + ":" + std::to_string(include.line) + ": " + include.target;
        if (fromRank == kRank.end()) {
            violations.push_back(where + " (src/" + from + " is not a known folder)");
        } else if (toRank == kRank.end()) {
            violations.push_back(where + " (no folder src/" + to + ")");
        } else if (from != to && toRank->second >= fromRank->second) {
            violations.push_back(where + " (" + from + " may not include " + to + ")");
        } else if (from == "engine" && to == "engine") {
            const std::string fromFolder = EngineFolder(include.file);
            const std::string toFolder = EngineFolder(include.target);
            if (fromFolder != toFolder) engineEdges[fromFolder].try_emplace(toFolder, &include);
        }
    }

    // A circle shows as an edge back to a folder still on the depth-first path; each of its edges is named,
    // as any of them may be the one to turn round.
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        state[folder] = 1;
        path.push_back(folder);
        for (const auto& [next, include] : engineEdges[folder]) {
            if (state[next] == 1) {
                std::string circle = "circle:";
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) {
                    const std::string& to = std::next(it) == path.end() ? next : *std::next(it);
                    const Include& edge = *engineEdges[*it][to];
                    circle +=
                        " " + edge.file + ":" + std::to_string(edge.line) + " includes " + edge.target + ";";
                }
                circle.pop_back();
                violations.push_back(circle);
            } else if (state[next] == 0) {
                visit(next);
            }
        }
        path.pop_back();
        state[folder] = 2;
    };
    for (const auto& [folder, edges] : engineEdges) {
        if (state[folder] == 0) visit(folder);
    }
    return violations;
}

std::vector<Include> IncludesOf(const std::string& file, std::istream& text) {
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> includes;
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        if (std::smatch match; std::regex_search(line, match, kInclude)) {
            includes.push_back({file, number, match[1].str()});
        }
    }
    return includes;
}

std::vector<Include> IncludesUnder(const fs::path& src) {
    std::vector<Include> includes;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp" && extension != ".inc"))
            continue;
        std::ifstream in(entry.path());
        auto found = IncludesOf(fs::relative(entry.path(), src).generic_string(), in);
        includes.insert(includes.end(), found.begin(), found.end());
    }
    return includes;
}

struct PlantedCase {
    const char* name;
    std::vector<Include> includes;
    std::vector<std::string> expected;
};

class PlantedIncludes : public testing::TestWithParam<PlantedCase> {};

TEST_P(PlantedIncludes, AreNamedWithTheirFileAndLine) {
    EXPECT_EQ(LayerViolations(GetParam().includes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layers, PlantedIncludes,
    testing::Values(
        PlantedCase{"downward", {{"world/a.cpp", 3, "frame/b.h"}, {"app/c.cpp", 1, "engine/core/d.h"}}, {}},
        PlantedCase{"upward",
                    {{"frame/views/menu.cpp", 7, "world/level.h"}},
                    {"frame/views/menu.cpp:7: world/level.h (frame may not include world)"}},
        PlantedCase{"sideways",
                    {{"art/a.cpp", 2, "sounds/b.h"}},
                    {"art/a.cpp:2: sounds/b.h (art may not include sounds)"}},
        PlantedCase{"engineToGame",
                    {{"engine/ui/a.cpp", 4, "frame/b.h"}},
                    {"engine/ui/a.cpp:4: frame/b.h (engine may not include frame)"}},
        PlantedCase{"unknownFolder",
                    {{"world/a.cpp", 1, "misc/b.h"}},
                    {"world/a.cpp:1: misc/b.h (no folder src/misc)"}},
        PlantedCase{"engineCircle",
                    {{"engine/core/a.h", 5, "engine/render/b.h"},
                     {"engine/render/b.h", 2, "engine/text/c.h"},
                     {"engine/text/c.h", 9, "engine/core/d.h"}},
                    {"circle: engine/core/a.h:5 includes engine/render/b.h; engine/render/b.h:2 includes "
                     "engine/text/c.h; engine/text/c.h:9 includes engine/core/d.h"}},
        PlantedCase{"engineChain",
                    {{"engine/ui/a.h", 1, "engine/render/b.h"}, {"engine/render/b.h", 1, "engine/core/c.h"}},
                    {}}),
    [](const testing::TestParamInfo<PlantedCase>& info) { return info.param.name; });

TEST(Layers, TheSourceTreeKeepsThem) {
    const auto includes = IncludesUnder(fs::path(EMBERLORE_SOURCE_DIR) / "src");
    ASSERT_GT(includes.size(), 1000u);
    std::string report;
    for (const std::string& violation : LayerViolations(includes)) report += violation + "\n";
    EXPECT_EQ(report, "");
}

}  // namespace
