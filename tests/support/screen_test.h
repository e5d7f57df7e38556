#pragma once

#include <string>

#include <gtest/gtest.h>

#include "frame/audio/game_mixers.h"
#include "frame/ui/kit.h"
#include "frame/utility.h"
#include "support/game_test.h"
#include "support/sound_capture.h"
#include "support/touch.h"

namespace testing_support {

// The least that a dialog or widget needs around it: a canvas, and a game controller that can play sounds.
// A logged error that the test has not taken fails it.
class ScreenTest : public GameTest {
protected:
    ScreenTest() {
        gameController_->SetTag(emberlore::kGameController);
        emberlore::AddSoundSource(*gameController_);
        canvas_->AddComponent<engine::ui::Canvas>();
        Step();
    }
    void TearDown() override { EXPECT_EQ(TakeErrors(), 0); }

    engine::GameObject& canvas() { return *canvas_; }
    engine::GameObject& gameController() { return *gameController_; }

    int TakeErrors() {
        const int errors = logs_.Count(engine::LogType::Error) + logs_.Count(engine::LogType::Exception);
        logs_.Clear();
        return errors;
    }
    static bool IsShown(const engine::Component* component) { return component->isActiveAndEnabled(); }
    // The label's text fits its box; best fit shrinks a text rather than break a word, so one that is broken
    // all the same did not fit.
    static void ExpectFitsItsBox(const engine::ui::Text& label) {
        SCOPED_TRACE(label.gameObject().name() + ": " + label.text);
        const engine::TextLayout& layout = label.layout();
        const engine::Rect box = label.rectTransform().rect();
        EXPECT_LE(layout.size().x, box.width * 1.001f);
        EXPECT_LE(layout.size().y, box.height * 1.001f);
        for (size_t line = 0; line + 1 < layout.lines().size(); ++line) {
            const char32_t last = layout.glyphs()[layout.lines()[line].endGlyph - 1].code;
            EXPECT_TRUE(last == ' ' || last == '\n' || last == '-') << "line " << line;
        }
    }
    // The texts on show in and below an object, with "|" between them.
    static std::string ShownText(const engine::GameObject& object) {
        std::string shown;
        for (const auto* label : object.GetComponentsInChildren<engine::ui::Text>())
            shown += (shown.empty() ? "" : "|") + label->text;
        return shown;
    }

    SoundCapture sounds_;

private:
    engine::GameObject* gameController_ = engine::GameObject::Create(emberlore::kGameController);
    engine::GameObject* canvas_ = engine::GameObject::Create("Canvas");
};

}  // namespace testing_support
