#include "app/options.h"

#include <charconv>

namespace emberlore {

namespace {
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
           "  --help              show this text\n";
}

ParseOptionsResult ParseOptions(const std::vector<std::string>& args) {
    ParseOptionsResult r;
    LaunchOptions& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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
            if (o.dataDir.empty()) r.error = "--data-dir needs a folder";
        } else if (a == "--frames") {
            long long n = 0;
            if (!value(v)) return r;
            if (!ParseValue(v, n) || n < 0)
                r.error = "--frames takes a whole number of frames, not '" + v + "'";
            o.frames = n;
        } else if (a == "--dt") {
            double d = 0;
            if (!value(v)) return r;
            if (!ParseValue(v, d) || !(d > 0.0) || d > 1.0)
                r.error = "--dt takes seconds between 0 and 1, not '" + v + "'";
            o.dt = d;
        } else if (a == "--size") {
            if (!value(v)) return r;
            auto x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !ParseValue(v.substr(0, x), w) || !ParseValue(v.substr(x + 1), h) ||
                w < 64 || h < 64 || w > 8192 || h > 8192) {
                r.error = "--size takes WIDTHxHEIGHT in pixels (64 to 8192), not '" + v + "'";
            }
            o.width = w;
            o.height = h;
        } else if (a == "--seed") {
            unsigned long long s = 0;
            if (!value(v)) return r;
            if (!ParseValue(v, s)) r.error = "--seed takes a whole number, not '" + v + "'";
            o.seed = s;
        } else if (a == "--script") {
            if (!value(o.script)) return r;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return r;
        } else {
            r.error = "unknown option '" + a + "'";
        }
        if (!r.error.empty()) return r;
    }
    return r;
}

}  // namespace emberlore
