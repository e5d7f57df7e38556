#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;
class Input;

// Scripted input: one step a line.
//   tap X Y | tap @Path/To/Object          press and release (released the next frame)
//   hold X Y SECONDS | hold @Path SECONDS   press, keep, release
//   swipe X1 Y1 X2 Y2 SECONDS               press, move in a straight line, release
//   wait FRAMES | wait SECONDSs             e.g. "wait 30" or "wait 1.5s" (real time)
//   screenshot FILE
//   quit
// A # starts a comment, blank lines are skipped, and so is a UTF-8 byte-order mark. Numbers are finite.
// Points are screen pixels, origin bottom left.
struct ScriptStep {
    enum class Kind { Tap, Hold, Swipe, WaitFrames, WaitSeconds, Screenshot, Quit };
    Kind kind = Kind::Quit;
    Vec2 from;
    Vec2 to;
    std::string target;  // object path for "@…" points, else empty
    double seconds = 0.0;
    int frames = 0;
    std::string file;
    int line = 0;
};

struct ScriptParseResult {
    std::vector<ScriptStep> steps;
    std::string error;  // "line N: …" when a line is not understood
    bool ok() const { return error.empty(); }
};

ScriptParseResult ParseScript(std::string_view text);

// Feeds a script into the engine's input, one step after another, frame by frame.
class ScriptRunner {
public:
    using Locator = std::function<std::optional<Vec2>(std::string_view path)>;
    using Screenshot = std::function<bool(const std::string& file)>;

    ScriptRunner(std::vector<ScriptStep> steps, Locator locator, Screenshot screenshot);

    // Call once before each engine frame, with the engine's input. False once the script ended (or asked to
    // quit).
    bool BeforeFrame(Input& input);
    bool finished() const { return index_ >= steps_.size(); }
    bool quitRequested() const { return quit_; }
    bool failed() const { return failed_; }

    static constexpr int kFinger = 20;

private:
    std::optional<Vec2> Resolve(const ScriptStep& step, Vec2 point);

    std::vector<ScriptStep> steps_;
    Locator locator_;
    Screenshot screenshot_;
    size_t index_ = 0;
    bool stepStarted_ = false;
    double stepStart_ = 0.0;
    int framesInStep_ = 0;
    bool quit_ = false;
    bool failed_ = false;
    Vec2 resolvedFrom_;
};

// The first active object whose path ends in these names: "Buttons/Ok" finds "Canvas/Dialog/Buttons/Ok".
GameObject* FindActivePath(std::string_view path);

}  // namespace engine
