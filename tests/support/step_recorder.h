#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace testing_support {

// Writes each lifecycle step it takes, as "id.Awake", to a list the test keeps; Update only the first time.
// A test that follows some steps only names those. The list must outlive the component, so a fixture that
// owns it ends its engine first.
class StepRecorder : public engine::Component {
public:
    enum Steps : unsigned {
        kAwake = 1,
        kOnEnable = 2,
        kStart = 4,
        kUpdate = 8,
        kOnDisable = 16,
        kOnDestroy = 32,
        kEvery = 63,
    };

    StepRecorder(std::vector<std::string>& trace, std::string id, unsigned steps = kEvery)
        : trace_(trace), id_(std::move(id)), steps_(steps) {}

protected:
    void Awake() override { Record(kAwake, "Awake"); }
    void OnEnable() override { Record(kOnEnable, "OnEnable"); }
    void Start() override { Record(kStart, "Start"); }
    void Update() override {
        if (!updated_) Record(kUpdate, "Update");
        updated_ = true;
    }
    void OnDisable() override { Record(kOnDisable, "OnDisable"); }
    void OnDestroy() override { Record(kOnDestroy, "OnDestroy"); }

private:
    void Record(Steps step, const char* name) {
        if ((steps_ & step) != 0) trace_.push_back(id_ + "." + name);
    }

    std::vector<std::string>& trace_;
    std::string id_;
    unsigned steps_;
    bool updated_ = false;
};

}  // namespace testing_support
