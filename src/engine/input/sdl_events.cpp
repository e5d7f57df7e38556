/*
 * Drains SDL's event queue and turns mouse, touch and keyboard events into calls on Input, and
 * focus and pause changes into notices to the current Runtime. Poll first matches SDL's text input
 * to whether the game is typing and measures the window, then passes the events to Handle, which
 * picks a helper by type. Mouse, Space and touches share one range of finger ids, so Input sees a
 * single kind of pointer. The slots in fingers_ outlive a Poll, since a touch can span many
 * frames.
 */
#include "engine/input/sdl_events.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/core/runtime.h"
#include "engine/input/input.h"

namespace engine {

namespace {

// From fractions of the window, counted from the top left.
Vec2 ScreenPoint(const Input& input, float x, float y) {
    // The y axis is flipped to count from the bottom: on a screen 800 high, y = 0.25 gives 600.
    return {x * input.screenSize().x, (1.0f - y) * input.screenSize().y};
}

void HandleMouse(const SDL_Event& event, Input& input, Vec2 windowSize) {
    const auto at = [&](int x, int y) {
        return ScreenPoint(input, static_cast<float>(x) / windowSize.x, static_cast<float>(y) / windowSize.y);
    };
    // SDL also reports each touch as a mouse; those copies are dropped.
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            input.PointerMove(SdlEvents::kMouseFinger, at(event.motion.x, event.motion.y));
        return;
    }
    // Other buttons are ignored, since they would press and release the same finger id as the left
    // one.
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
    const Vec2 point = at(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN)
        input.PointerDown(SdlEvents::kMouseFinger, point);
    else
        input.PointerUp(SdlEvents::kMouseFinger, point);
}

std::optional<EditKey> EditKeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Enter;
        case SDLK_ESCAPE: return EditKey::Escape;
        default: return std::nullopt;
    }
}

void HandleKey(const SDL_KeyboardEvent& key, Input& input) {
    const bool down = key.type == SDL_KEYDOWN;
    if (key.keysym.sym == SDLK_SPACE) {
        const Vec2 rest = ScreenPoint(input, 0.25f, 0.5f);
        // A release goes through even while typing, so a finger pressed before typing began does
        // not stay down.
        if (!down)
            input.PointerUp(SdlEvents::kSpaceFinger, rest);
        else if (!key.repeat && !input.typing())
            input.PointerDown(SdlEvents::kSpaceFinger, rest);
    } else if (const auto editKey = EditKeyOf(key.keysym.sym); editKey && down) {
        // Repeats pass here, unlike for Space, so holding Backspace sends it again and again.
        input.Type(*editKey);
    }
}

void HandleWindow(const SDL_WindowEvent& window, Input& input) {
    Runtime& runtime = Runtime::Current();
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: runtime.NotifyFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The releases will go to another window.
            input.CancelTouches();
            runtime.NotifyFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED: runtime.NotifyPause(true); break;
        case SDL_WINDOWEVENT_RESTORED: runtime.NotifyPause(false); break;
        default: break;
    }
}

void OfferKeyboard(bool wanted) {
    // Poll asks on each call, so SDL is told only when the state has to change.
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace

bool SdlEvents::Poll(Input& input, SDL_Window* window) {
    OfferKeyboard(input.typing());
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // At least 1, because HandleMouse divides by it.
    const Vec2 windowSize{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events queued behind the quit stay unhandled.
        if (event.type == SDL_QUIT) return false;
        Handle(event, input, windowSize);
    }
    return true;
}

void SdlEvents::Handle(const SDL_Event& event, Input& input, Vec2 windowSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: HandleMouse(event, input, windowSize); break;
        case SDL_MOUSEWHEEL: input.Scroll(static_cast<float>(event.wheel.y)); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event, input); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key, input); break;
        case SDL_TEXTINPUT: input.Type(std::string(event.text.text)); break;
        case SDL_WINDOWEVENT: HandleWindow(event.window, input); break;
        case SDL_APP_WILLENTERBACKGROUND: Runtime::Current().NotifyPause(true); break;
        case SDL_APP_DIDENTERFOREGROUND: Runtime::Current().NotifyPause(false); break;
        default: break;
    }
}

void SdlEvents::HandleFinger(const SDL_Event& event, Input& input) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A finger keeps the slot that holds its id; a new one takes the first lifted slot, and the
    // list grows only when all are down. With fingers in slots 0 and 1, lifting the first and
    // touching again under a new id reuses slot 0, so ids stay small.
    auto slot = std::ranges::find(fingers_, finger.fingerId, &FingerSlot::sdlId);
    if (slot == fingers_.end()) slot = std::ranges::find(fingers_, false, &FingerSlot::down);
    if (slot == fingers_.end()) slot = fingers_.emplace(slot);
    *slot = {finger.fingerId, event.type != SDL_FINGERUP};

    const int id = kFirstTouchFinger + static_cast<int>(slot - fingers_.begin());
    // SDL gives touches as fractions of the window already, so its size is not needed.
    const Vec2 point = ScreenPoint(input, finger.x, finger.y);
    switch (event.type) {
        case SDL_FINGERDOWN: input.PointerDown(id, point); break;
        case SDL_FINGERMOTION: input.PointerMove(id, point); break;
        default: input.PointerUp(id, point); break;
    }
}

}  // namespace engine
