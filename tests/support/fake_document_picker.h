#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/document_picker.h"

namespace testing_support {

// A document picker that follows a script: each call takes the next step, which answers at once, throws, or
// holds its answer until the test gives it. Install it with DocumentPicker::Install after the engine.
class FakeDocumentChooser : public engine::DocumentPicker::Chooser {
public:
    struct Step {
        enum class Kind { Answer, Throw, Hold };
        Kind kind = Kind::Hold;
        std::string text;  // the answer, or the error's text
        // Runs before an answer, as the real picker copies its document: importing writes the path here.
        std::function<void(const std::string& path, bool exporting)> act;
    };
    struct Call {
        std::string path;
        bool exporting = false;
    };

    static Step Answer(std::string text, std::function<void(const std::string&, bool)> act = {}) {
        return {Step::Kind::Answer, std::move(text), std::move(act)};
    }
    static Step Throw(std::string text) { return {Step::Kind::Throw, std::move(text), {}}; }
    static Step Hold() { return {}; }

    void Choose(const std::string& path, bool exporting, std::function<void(std::string)> answer) override {
        calls.push_back({path, exporting});
        Step step = script.empty() ? Hold() : std::move(script.front());
        if (!script.empty()) script.pop_front();
        if (step.kind == Step::Kind::Throw) throw std::runtime_error(step.text);
        if (step.kind == Step::Kind::Hold) {
            held.push_back(std::move(answer));
            return;
        }
        if (step.act) step.act(path, exporting);
        answer(step.text);
    }

    // Gives the oldest held answer.
    void Give(const std::string& text) {
        auto answer = std::move(held.front());
        held.pop_front();
        answer(text);
    }

    std::deque<Step> script;
    std::vector<Call> calls;
    std::deque<std::function<void(std::string)>> held;
};

}  // namespace testing_support
