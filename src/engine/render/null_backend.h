#pragma once

#include "engine/render/backend.h"
#include "engine/render/frame.h"
#include "engine/render/screenshot.h"

namespace engine {

// Needs no display. It keeps what the last frame would have drawn, and makes pixels only for a screenshot.
class NullBackend : public RenderBackend {
public:
    explicit NullBackend(Vec2 screenSize = {1280.0f, 720.0f}) : screenSize_(screenSize) {}

    bool PollEvents(Input&) override { return true; }
    void Present() override { BuildFrame(lastFrame_); }
    bool SaveScreenshot(const std::string& path) override { return SavePng(RenderFrame(), path); }
    Vec2 ScreenSize() const override { return screenSize_; }

    const DrawList& lastFrame() const { return lastFrame_; }

private:
    Vec2 screenSize_;
    DrawList lastFrame_;
};

}  // namespace engine
