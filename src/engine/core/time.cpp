#include "engine/core/time.h"

#include "engine/core/engine.h"

namespace engine {

double Time::time() {
    return Engine::Current().time().time;
}
double Time::unscaledTime() {
    return Engine::Current().time().unscaledTime;
}
double Time::realtimeSinceStartup() {
    return Engine::Current().RealNow();
}
float Time::deltaTime() {
    return Engine::Current().time().deltaTime;
}
float Time::unscaledDeltaTime() {
    return Engine::Current().time().unscaledDeltaTime;
}
float Time::timeScale() {
    return Engine::Current().time().timeScale;
}
void Time::SetTimeScale(float scale) {
    Engine::Current().time().timeScale = scale < 0.0f ? 0.0f : scale;
}
long long Time::frameCount() {
    return Engine::Current().time().frameCount;
}
int Time::targetFrameRate() {
    return Engine::Current().time().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    Engine::Current().time().targetFrameRate = fps;
}

void FramePacer::WaitForNextFrame(int fps) {
    double now = now_();
    if (fps <= 0) {
        next_ = now;
        return;
    }
    double period = 1.0 / fps;
    if (next_ < 0.0) next_ = now;
    if (now < next_) sleep_(next_ - now);
    // A late frame does not bank time: the next deadline then counts from now.
    next_ = std::max(next_, now) + period;
}

}  // namespace engine
