#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/script.h"

namespace emberlore {

// The command line of the desktop game. Kept stable: the end-to-end tests drive the game through it.
struct LaunchOptions {
    bool headless = false;
    std::string dataDir;  // empty: the default under the XDG data home
    std::optional<long long> frames;
    std::optional<double> dt;
    int width = 1280;
    int height = 720;
    std::optional<unsigned long long> seed;
    std::string script;
    std::string screenshot;
    // Replaces the configured report host; checked at start.
    std::optional<std::string> reportHost;
    // The document that save backups go to and are restored from, in place of a file chooser.
    std::optional<std::string> saveFile;
    // Development builds only: overrides of the consent decision.
    std::optional<std::string> consentRequired;
    bool resetConsent = false;
    bool help = false;
};

struct ParseOptionsResult {
    LaunchOptions options;
    std::string error;  // set when the command line is not understood
};

ParseOptionsResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

// The steps of a --script file. The error names the file, and the line when one is not understood.
engine::ScriptParseResult ReadScript(const std::string& path);

}  // namespace emberlore
