/*
 * Draws the lesson's instruction line from four values: the state, the two shortage flags and the
 * moves left. Each setter stores its value and calls Redraw, which works out place, colour and
 * text again from all of them. The label's own place is remembered along the way, since during the
 * demonstration it stands on the description box.
 */
#include "hero/tutorial/tutorial_action_label.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/localization/game_texts.h"

namespace emberlore {

namespace {

// Equals a distance of 0.00001 units, so rounding does not make two equal places differ.
constexpr float kSamePlace = 1e-10f;  // squared distance

// Returns a reference, so that assigning to it moves the object.
engine::Vec2& PositionOf(engine::GameObject& object) {
    return engine::ui::RectTransform::Of(object).anchoredPosition;
}

}  // namespace

void TutorialActionLabel::SetState(ActionLabelState value) {
    state = value;
    Redraw();
}

void TutorialActionLabel::SetNoPower(bool value) {
    noPower = value;
    Redraw();
}

void TutorialActionLabel::SetNoPotions(bool value) {
    noPotions = value;
    Redraw();
}

void TutorialActionLabel::SetMovesLeft(int value) {
    movesLeft = value;
    Redraw();
}

void TutorialActionLabel::Redraw() {
    engine::Vec2& position = PositionOf(gameObject());
    if (engine::GameObject* box = descriptionBox.get()) {
        const engine::Vec2 boxPosition = PositionOf(*box);
        const engine::Vec2 apart{position.x - boxPosition.x, position.y - boxPosition.y};
        // Standing on the box it has already left its own place, which must not be forgotten.
        if (apart.x * apart.x + apart.y * apart.y >= kSamePlace) originalPosition = position;
        // With the label at y -560 and the box at -235 the squared distance is 105625, so -560 is
        // saved before the label moves up. On the next redraw the distance is 0 and -560 stays
        // saved for the way back.
        position = state == ActionLabelState::look ? boxPosition : originalPosition;
    }
    engine::ui::Text* text = textComp.get();
    if (!text) return;
    // A disabled label keeps its last text and colour, as the switch below leaves them alone.
    text->SetEnabled(state != ActionLabelState::disabled);
    switch (state) {
        case ActionLabelState::look:
            text->color = blue;
            text->text = GameTexts::TutorialActionLabel::LookHowItSDone.Value();
            break;
        case ActionLabelState::playerTurn:
            // Missing power outranks missing potions, and both outrank the count.
            if (noPower) {
                text->color = red;
                text->text = GameTexts::TutorialActionLabel::WaitForPower.Value();
            } else if (noPotions) {
                text->color = red;
                text->text = GameTexts::TutorialActionLabel::WaitForPotions.Value();
            } else if (movesLeft < 1) {
                text->color = yellow;
                text->text = GameTexts::TutorialActionLabel::YourTurn.Value();
            } else {
                text->color = yellow;
                text->text = GameTexts::TutorialActionLabel::PerformTimesToContinue.Format(movesLeft);
            }
            break;
        case ActionLabelState::disabled: break;
    }
}

}  // namespace emberlore
