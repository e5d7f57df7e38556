#pragma once

#include <string>
#include <vector>

#include "engine/render/backend.h"
#include "engine/render/draw_list.h"

namespace engine {

// Draws nothing, but keeps what the last frame would have drawn so tests can look at it.
class NullBackend : public RenderBackend {
public:
    explicit NullBackend(Vec2 screenSize = {1280.0f, 720.0f}) { view_.screenSize = screenSize; }

    bool PollEvents(Engine& engine) override {
        (void)engine;
        return true;
    }
    void Present(Engine& engine) override {
        lastFrame_ = CollectDrawList(engine, view_);
        ++presented_;
    }
    bool SaveScreenshot(const std::string& path) override;
    Vec2 ScreenSize() const override { return view_.screenSize; }
    const char* Name() const override { return "null"; }

    const std::vector<DrawItem>& lastFrame() const { return lastFrame_; }
    long long presentedFrames() const { return presented_; }
    ViewTransform& view() { return view_; }

private:
    ViewTransform view_;
    std::vector<DrawItem> lastFrame_;
    long long presented_ = 0;
};

}  // namespace engine
