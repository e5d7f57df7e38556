/*
 * Gives static access to the current engine's clock and holds frames back to a target rate. The
 * Time methods look up the current Runtime on each call and keep nothing themselves, while a
 * FramePacer carries its deadline from one call to the next.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace engine {

double Time::time() {
    return Runtime::Current().time().time;
}
double Time::unscaledTime() {
    return Runtime::Current().time().unscaledTime;
}
double Time::realtimeSinceStartup() {
    return Runtime::Current().RealNow();
}
float Time::deltaTime() {
    return Runtime::Current().time().deltaTime;
}
float Time::unscaledDeltaTime() {
    return Runtime::Current().time().unscaledDeltaTime;
}
float Time::timeScale() {
    return Runtime::Current().time().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, so game time can stop but not run backwards.
    Runtime::Current().time().timeScale = scale < 0.0f ? 0.0f : scale;
}
long long Time::frameCount() {
    return Runtime::Current().time().frameCount;
}
int Time::targetFrameRate() {
    return Runtime::Current().time().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    Runtime::Current().time().targetFrameRate = fps;
}

void FramePacer::WaitForNextFrame(int fps) {
    double now = now_();
    if (fps <= 0) {
        next_ = now;
        return;
    }
    double period = 1.0 / fps;
    // A negative next_ marks the first call, which therefore does not wait.
    if (next_ < 0.0) next_ = now;
    if (now < next_) sleep_(next_ - now);
    // A late frame does not bank time: the next deadline then counts from now.
    next_ = std::max(next_, now) + period;
}

}  // namespace engine
