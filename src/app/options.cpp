/*
 * Turns the command line into LaunchOptions and a script file into steps. Neither throws for bad
 * input: both return a result whose error text is empty on success, and the caller has to look at
 * it before using the rest. Parsing goes from left to right and stops at the first error. Numbers
 * pass through ParseValue, which accepts a text only as a whole.
 */
#include "app/options.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>

namespace emberlore {

namespace {

// Far more than any script needs, and little enough to hold in memory.
constexpr size_t kMaxScriptBytes = 16 * 1024 * 1024;

// Succeeds only if the number uses up the entire text: "12" passes, while "12x" stops at the x and
// is refused. Empty text, a leading space or plus sign and a value too large for T fail as well.
template <class T>
bool ParseValue(const std::string& text, T& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}
}  // namespace

std::string UsageText() {
    return "Usage: emberlore [options]\n"
           "  --headless          run without a window (fixed frame step)\n"
           "  --data-dir DIR      folder of saves, preferences and logs\n"
           "                      (default $XDG_DATA_HOME/emberlore or ~/.local/share/emberlore)\n"
           "  --frames N          quit after N frames\n"
           "  --dt S              fixed frame step in seconds (default: real time; 1/60 when headless)\n"
           "  --size WxH          window or screenshot size in pixels (default 1280x720)\n"
           "  --seed N            seed of the game's random sources\n"
           "  --script FILE       scripted input, one step a line (tap, hold, swipe, wait, screenshot, "
           "quit)\n"
           "  --screenshot FILE   write a PNG of the last frame at exit\n"
           "  --report-host HOST  where bug and cheat reports go (host[:port]); none are sent without one\n"
           "  --save-file FILE    back up the save to FILE and restore it from there, without a file chooser\n"
           "  --consent-required true|false\n"
           "                      development builds: whether the consent prompt is required\n"
           "  --reset-consent     development builds: forget the answer to the consent prompt\n"
           "  --help              show this text\n";
}

ParseOptionsResult ParseOptions(const std::vector<std::string>& args) {
    ParseOptionsResult r;
    LaunchOptions& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the value, so the loop does not read it as an option. Whatever follows is
        // taken as it stands: in "--script --headless" the script's name is "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return r;
            // An empty folder is refused because an empty dataDir already means the default
            // folder.
            if (o.dataDir.empty()) r.error = "--data-dir needs a folder";
        } else if (a == "--frames") {
            long long n = 0;
            if (!value(v)) return r;
            if (!ParseValue(v, n) || n < 0)
                r.error = "--frames takes a whole number of frames, not '" + v + "'";
            // Stored even when the value was refused; the check at the end of the loop body then
            // returns with the error set, so a caller must not read options without testing error.
            o.frames = n;
        } else if (a == "--dt") {
            double d = 0;
            if (!value(v)) return r;
            // Written as !(d > 0.0) so that "nan", which from_chars reads as a number, is refused
            // too: every comparison with it is false. Exactly 1 is allowed, 0 is not.
            if (!ParseValue(v, d) || !(d > 0.0) || d > 1.0)
                r.error = "--dt takes seconds between 0 and 1, not '" + v + "'";
            o.dt = d;
        } else if (a == "--size") {
            if (!value(v)) return r;
            auto x = v.find('x');
            int w = 0, h = 0;
            // "1280x720" splits at position 4 into "1280" and "720". A second x, as in
            // "1280x720x2", leaves "x2" unread in the height and is refused. The missing x is
            // tested first, before its position is used to cut the text.
            if (x == std::string::npos || !ParseValue(v.substr(0, x), w) || !ParseValue(v.substr(x + 1), h) ||
                w < 64 || h < 64 || w > 8192 || h > 8192) {
                r.error = "--size takes WIDTHxHEIGHT in pixels (64 to 8192), not '" + v + "'";
            }
            o.width = w;
            o.height = h;
        } else if (a == "--seed") {
            unsigned long long s = 0;
            if (!value(v)) return r;
            // Unsigned parsing knows no minus sign, so "-1" is refused rather than wrapped round
            // to a huge seed.
            if (!ParseValue(v, s)) r.error = "--seed takes a whole number, not '" + v + "'";
            o.seed = s;
        } else if (a == "--script") {
            if (!value(o.script)) return r;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return r;
        } else if (a == "--report-host") {
            if (!value(v)) return r;
            o.reportHost = v;
        } else if (a == "--save-file") {
            if (!value(v)) return r;
            if (v.empty()) r.error = "--save-file needs a file";
            o.saveFile = v;
        } else if (a == "--consent-required") {
            if (!value(v)) return r;
            if (v != "true" && v != "false")
                r.error = "--consent-required takes true or false, not '" + v + "'";
            // Kept as text; an option that was not given stays unset, which differs from "false".
            o.consentRequired = v;
        } else if (a == "--reset-consent") {
            o.resetConsent = true;
        } else {
            r.error = "unknown option '" + a + "'";
        }
        // Runs after each option, so a later mistake cannot replace the first message. An unknown
        // option after --help therefore gives an error and not the usage text.
        if (!r.error.empty()) return r;
    }
    return r;
}

engine::ScriptParseResult ReadScript(const std::string& path) {
    engine::ScriptParseResult result;
    const auto fail = [&](const std::string& why) {
        result.error = why;
        return result;
    };
    // A path that cannot be examined counts as no folder here; the attempt to open it below then
    // reports the failure.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored))
        return fail("cannot read script " + path + ": it is a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot read script " + path);
    std::string text;
    std::array<char, 64 * 1024> chunk{};
    // In pieces, so that a script that is too long, or a device that never ends, is found out in time.
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        // A short last piece makes read() fail, yet gcount() still tells its length, so it is
        // kept. A file of 70,000 bytes arrives as 65,536 and then 4,464.
        text.append(chunk.data(), static_cast<size_t>(in.gcount()));
        // Exactly 16 MB still passes. Checking after each piece means the text exceeds the limit
        // by at most one piece before reading stops.
        if (text.size() > kMaxScriptBytes) return fail("script " + path + " is larger than 16 MB");
    }
    // Reaching the end sets the eof and fail bits but not bad, so this catches only a real read
    // error and not a normal end.
    if (in.bad()) return fail("cannot read script " + path);
    result = engine::ParseScript(text);
    // The parser sees only the text, so the path is put in front here.
    if (!result.ok()) result.error = "script " + path + ": " + result.error;
    return result;
}

}  // namespace emberlore
