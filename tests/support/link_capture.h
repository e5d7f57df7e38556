#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/links.h"

namespace testing_support {

// Records the addresses the game opens from now on. Make it after the engine.
class LinkCapture {
public:
    LinkCapture() {
        engine::Links::Install([opened = opened_](const std::string& url) {
            opened->push_back(url);
            return true;
        });
    }

    const std::vector<std::string>& Opened() const { return *opened_; }

private:
    std::shared_ptr<std::vector<std::string>> opened_ = std::make_shared<std::vector<std::string>>();
};

}  // namespace testing_support
