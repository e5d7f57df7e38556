/*
 * Reads a small text language of input steps and plays it into Input frame by frame. ParseScript
 * turns the text into steps or an error, and ScriptRunner::BeforeFrame carries them out, returning
 * whenever a step needs a frame to pass. The runner keeps its place, the step's start time and its
 * frame count between calls, so one step can span many frames. An "@" target is looked up only
 * when its step begins, so it may name an object that earlier steps brought up.
 */
#include "engine/input/script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace engine {

namespace {

// Never gives an empty word; ParseScript counts on that when it looks at a word's last character.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// Positions and seconds; "nan" and "inf" would leave the pointer nowhere or the step running for ever.
bool ParseNumber(const std::string& s, double& out) {
    auto* begin = s.data();
    auto* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    // The whole word must be used up, so "1.5x" is refused and not read as 1.5.
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool ParseInt(const std::string& s, int& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

// Reads a point at words[i] ("X Y" or "@path"); advances i.
bool ParsePoint(const std::vector<std::string>& w, size_t& i, Vec2& point, std::string& target) {
    if (i < w.size() && !w[i].empty() && w[i][0] == '@') {
        target = w[i].substr(1);
        ++i;
        return !target.empty();
    }
    double x = 0, y = 0;
    if (i + 1 >= w.size() || !ParseNumber(w[i], x) || !ParseNumber(w[i + 1], y)) return false;
    point = {static_cast<float>(x), static_cast<float>(y)};
    i += 2;
    return true;
}

// Goes depth first and tests an object before its children, so the first match in that order wins.
// An inactive or dying object is passed over with everything below it.
GameObject* FindBySuffix(const std::vector<std::unique_ptr<GameObject>>& objects,
                         const std::string& parentPath, const std::string& suffix) {
    for (const auto& object : objects) {
        if (!object->activeSelf() || object->IsDestroying()) continue;
        const std::string path = parentPath + "/" + object->name();
        if (path.ends_with(suffix)) return object.get();
        if (GameObject* found = FindBySuffix(object->children(), path, suffix)) return found;
    }
    return nullptr;
}

}  // namespace

// All or nothing: the first faulty line ends the parsing, and the steps read so far are thrown
// away.
ScriptParseResult ParseScript(std::string_view text) {
    ScriptParseResult result;
    // Some editors begin a UTF-8 file with a byte-order mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int lineNo = 0;
    size_t pos = 0;
    // A position equal to the size is still a line, an empty one; the last line sets the position
    // one past that, which ends the loop.
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        // A comment may follow a step on its line, so file names and paths can't contain a '#'.
        line = line.substr(0, line.find('#'));
        auto w = Words(line);
        if (w.empty()) continue;
        ScriptStep step;
        step.line = lineNo;
        const std::string& cmd = w[0];
        size_t i = 1;
        bool ok = true;
        std::string why;
        if (cmd == "tap") {
            step.kind = ScriptStep::Kind::Tap;
            // Comparing with the word count refuses anything left over after the point.
            ok = ParsePoint(w, i, step.from, step.target) && i == w.size();
            why = "expected: tap X Y | tap @Path";
        } else if (cmd == "hold") {
            step.kind = ScriptStep::Kind::Hold;
            ok = ParsePoint(w, i, step.from, step.target) && i + 1 == w.size() &&
                 ParseNumber(w[i], step.seconds) && step.seconds >= 0;
            why = "expected: hold X Y SECONDS | hold @Path SECONDS";
        } else if (cmd == "swipe") {
            step.kind = ScriptStep::Kind::Swipe;
            std::string unused;
            // The start may be an "@" target, but the end must be coordinates, as a step has room
            // for one target. Zero seconds are refused because BeforeFrame divides by them.
            ok = ParsePoint(w, i, step.from, step.target) && ParsePoint(w, i, step.to, unused) &&
                 unused.empty() && i + 1 == w.size() && ParseNumber(w[i], step.seconds) && step.seconds > 0;
            why = "expected: swipe X1 Y1 X2 Y2 SECONDS";
        } else if (cmd == "wait") {
            why = "expected: wait FRAMES | wait SECONDSs";
            if (w.size() != 2) {
                ok = false;
            } else if (w[1].back() == 's') {
                // The last letter decides: "wait 0.5s" loses its s and waits half a second, while
                // "wait 5" counts frames and takes whole numbers only.
                step.kind = ScriptStep::Kind::WaitSeconds;
                ok = ParseNumber(w[1].substr(0, w[1].size() - 1), step.seconds) && step.seconds >= 0;
            } else {
                step.kind = ScriptStep::Kind::WaitFrames;
                ok = ParseInt(w[1], step.frames) && step.frames >= 0;
            }
        } else if (cmd == "screenshot") {
            step.kind = ScriptStep::Kind::Screenshot;
            ok = w.size() == 2;
            if (ok) step.file = w[1];
            why = "expected: screenshot FILE";
        } else if (cmd == "quit") {
            step.kind = ScriptStep::Kind::Quit;
            ok = w.size() == 1;
            why = "expected: quit";
        } else {
            ok = false;
            why = "unknown step '" + cmd + "'";
        }
        if (!ok) {
            result.error = "line " + std::to_string(lineNo) + ": " + why;
            result.steps.clear();
            return result;
        }
        result.steps.push_back(std::move(step));
    }
    return result;
}

ScriptRunner::ScriptRunner(std::vector<ScriptStep> steps, Locator locator, Screenshot screenshot)
    : steps_(std::move(steps)), locator_(std::move(locator)), screenshot_(std::move(screenshot)) {}

// Coordinates pass straight through. A target gives nothing when there is no locator or it finds
// no object.
std::optional<Vec2> ScriptRunner::Resolve(const ScriptStep& step, Vec2 point) {
    if (step.target.empty()) return point;
    auto p = locator_ ? locator_(step.target) : std::nullopt;
    if (!p) Log::Error("script line " + std::to_string(step.line) + ": no active object at @" + step.target);
    return p;
}

// To be called once before each frame. True means that the frame should run and more calls follow;
// false means that the script is over. Steps that need no frame are passed within one call, so
// several can finish in it.
bool ScriptRunner::BeforeFrame(Input& input) {
    while (index_ < steps_.size() && !quit_) {
        const ScriptStep& step = steps_[index_];
        const double now = Time::unscaledTime();
        if (!stepStarted_) {
            stepStarted_ = true;
            stepStart_ = now;
            framesInStep_ = 0;
        }
        auto next = [&] {
            ++index_;
            stepStarted_ = false;
        };
        switch (step.kind) {
            case ScriptStep::Kind::Tap:
            case ScriptStep::Kind::Hold:
            case ScriptStep::Kind::Swipe: {
                if (framesInStep_ == 0) {
                    auto p = Resolve(step, step.from);
                    if (!p) {
                        // A missing target marks the run as failed but does not stop it; the next
                        // step starts in this same call.
                        failed_ = true;
                        next();
                        continue;
                    }
                    resolvedFrom_ = *p;
                    input.PointerDown(kFinger, resolvedFrom_);
                    ++framesInStep_;
                    // The press gets a frame to itself, and the release comes in the next call at
                    // the earliest. Even a tap, with its length of 0, therefore takes two calls.
                    return true;
                }
                double held = now - stepStart_;
                double length = step.kind == ScriptStep::Kind::Tap ? 0.0 : step.seconds;
                if (step.kind == ScriptStep::Kind::Swipe) {
                    // A swipe of 0.5 seconds that has run for 0.2 gives 0.4, so from x 100 to 200
                    // the finger is at 140. The cap keeps a late frame from carrying it past the
                    // end.
                    float t = static_cast<float>(std::min(1.0, held / step.seconds));
                    input.PointerMove(kFinger, resolvedFrom_ + (step.to - resolvedFrom_) * t);
                }
                ++framesInStep_;
                if (held >= length) {
                    Vec2 end = step.kind == ScriptStep::Kind::Swipe ? step.to : resolvedFrom_;
                    input.PointerUp(kFinger, end);
                    next();
                }
                // True even after the last step, so that a frame still runs and sees the release.
                return true;
            }
            case ScriptStep::Kind::WaitFrames:
                // "wait 3" lets three calls return, and the fourth goes on to the next step at
                // once. "wait 0" takes no frame.
                if (framesInStep_ < step.frames) {
                    ++framesInStep_;
                    return true;
                }
                next();
                continue;
            case ScriptStep::Kind::WaitSeconds:
                if (now - stepStart_ < step.seconds) return true;
                next();
                continue;
            case ScriptStep::Kind::Screenshot:
                // A runner without a screenshot function counts as failed too, and the script goes
                // on.
                if (!screenshot_ || !screenshot_(step.file)) failed_ = true;
                next();
                continue;
            case ScriptStep::Kind::Quit:
                // Remembered, so that later calls skip the loop and the steps after this one never
                // run.
                quit_ = true;
                next();
                return false;
        }
    }
    // Either reason for leaving the loop makes this false.
    return !quit_ && index_ < steps_.size();
}

// The active scene goes first, so its objects win over persistent ones of the same path. The slash
// in front makes the match begin at a whole name: "Door" finds "/Room/Door" but not
// "/Room/BigDoor".
GameObject* FindActivePath(std::string_view path) {
    const SceneSet& scenes = Runtime::Current().scenes();
    for (const Scene* scene : {scenes.activeScene(), &scenes.persistentScene()}) {
        if (!scene) continue;
        if (GameObject* found = FindBySuffix(scene->roots(), "", "/" + std::string(path))) return found;
    }
    return nullptr;
}

}  // namespace engine
