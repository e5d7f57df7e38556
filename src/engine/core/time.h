#pragma once

#include <functional>

namespace engine {

// The clock of one engine: scaled game time (stands still at time scale 0), unscaled real time, the last
// frame's durations and the frame count.
struct TimeState {
    double time = 0.0;                  // scaled game time since start
    double unscaledTime = 0.0;          // real time since start, as stepped by the engine
    double realtimeSinceStartup = 0.0;  // real time, read from the clock when asked
    float deltaTime = 0.0f;             // scaled duration of the last frame
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 0.25f;  // a slow frame advances game time by at most this much
    long long frameCount = 0;
    int targetFrameRate = 60;
};

// Reads the time of the current engine.
class Time {
public:
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static long long frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

// Paces frames to a target rate without catching up: after a slow frame the next deadline is counted from
// when that frame ended, so the game never runs several frames in a burst.
class FramePacer {
public:
    using Now = std::function<double()>;
    using Sleep = std::function<void(double)>;
    FramePacer(Now now, Sleep sleep) : now_(std::move(now)), sleep_(std::move(sleep)) {}

    // Waits until the next frame is due at fps frames a second (0 or less: no wait).
    void WaitForNextFrame(int fps);

private:
    Now now_;
    Sleep sleep_;
    double next_ = -1.0;
};

}  // namespace engine
