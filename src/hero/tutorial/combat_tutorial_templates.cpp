/*
 * Builds the three views of the combat tutorial in code and registers each builder under the name
 * its component declares. A builder gets the root object, stretches it, adds the component and
 * stores in its fields the parts the component later changes. Buttons reach their component
 * through a weak reference, so a click on a view whose component is gone does nothing. The
 * registration has to run before a view is instantiated by its name.
 */
#include <string>

#include "art/lesson_pictures.h"
#include "engine/core/game_object.h"
#include "engine/figure/animator.h"
#include "engine/paint/picture_library.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/localization/game_texts.h"
#include "frame/ui/kit.h"
#include "hero/combat/combat_tutorial_texts.h"
#include "hero/tutorial/combat_new_skill_tutorial.h"
#include "hero/tutorial/combat_tutorial_manager.h"
#include "hero/tutorial/combat_tutorial_selection.h"
#include "hero/tutorial/thumb_controller.h"
#include "hero/tutorial/tutorial_action_label.h"
#include "hero/tutorial/tutorial_combat.h"

namespace emberlore {

namespace {

// In canvas units (1920 x 1080) from the top of the screen: below the bars and signs of both fighters, so
// that the lesson covers neither them nor the potions at the bottom.
constexpr engine::Vec2 kDescriptionAt{0.0f, -235.0f};
// The text inside is inset by 26 on each side, which leaves 1100 - 52 = 1048 by 140 - 52 = 88
// units for the description.
constexpr engine::Vec2 kDescriptionSize{1100.0f, 140.0f};
// The label's own place, 560 - 235 = 325 units below the box's position; it moves up by that much
// while the player watches.
constexpr engine::Vec2 kActionLabelAt{0.0f, -560.0f};
constexpr engine::Vec2 kActionLabelSize{1100.0f, 90.0f};
constexpr engine::Vec2 kButtonSize{380.0f, 110.0f};
// Offset of each lesson button from the middle, one to either side. Their centres are 480 apart
// and each is 380 wide, so 100 units stay free between them.
constexpr float kButtonsApart = 240.0f;
constexpr float kMargin = 36.0f;
constexpr engine::Vec2 kThumbSize{128.0f, 192.0f};
constexpr engine::Vec2 kPanelSize{1100.0f, 700.0f};
constexpr engine::Vec2 kListSize{1300.0f, 900.0f};

// Finds the text inside a button, for a caption that has to change after the button is built.
engine::ui::Text* LabelOf(const Box& button) {
    return button.object().GetComponentInChildren<engine::ui::Text>(true);
}

void BuildLessonView(engine::GameObject& root) {
    const Box view(root);
    view.rect().Stretch();
    auto* lesson = root.AddComponent<TutorialCombat>();

    const auto box = view.WoodPanel("DescriptionBox").At(anchor::kTop, kDescriptionAt, kDescriptionSize);
    // The box is kept apart from its text because TogglePlayerTurn hides the whole box, while
    // StartPhase only replaces the text.
    lesson->descriptionBox = &box.object();
    lesson->infoText = box.Label("InfoText").Stretch(Insets::All(26)).Font(theme::kSmallFont);

    const auto label = view.Label("ActionLabel").At(anchor::kTop, kActionLabelAt, kActionLabelSize);
    label.Font(theme::kBodyFont).Bold().Align(engine::TextAlign::Center);
    label->outline = palette::kInk;
    auto* action = label.object().AddComponent<TutorialActionLabel>();
    action->descriptionBox = &box.object();
    action->textComp = label;
    // Must equal the position given to At above: Redraw puts the label back here after the
    // demonstration.
    action->originalPosition = kActionLabelAt;
    lesson->actionLabel = action;

    const engine::WeakRef<TutorialCombat> self(lesson);
    // The caption is only a first value; SetUp replaces it according to whether the lesson is
    // training.
    const auto next = view.TextButton("NextButton", GameTexts::TutorialCombat::EndPractice,
                                      [self] {
                                          if (TutorialCombat* shown = self.get()) shown->Next();
                                      })
                          .At(anchor::kBottom, {kButtonsApart, kMargin}, kButtonSize);
    lesson->nextButton = &next.object();
    lesson->nextButtonLabel = LabelOf(next);
    // Replaying goes through StartPhase and not SetUp, so the moves already counted stay counted.
    const auto replay = view.TextButton("ReplayButton", GameTexts::UITutorialCombat::ShowMeAgain,
                                        [self] {
                                            if (TutorialCombat* shown = self.get()) shown->StartPhase();
                                        })
                            .At(anchor::kBottom, {-kButtonsApart, kMargin}, kButtonSize);
    lesson->replayButton = &replay.object();

    // The thumb rests out of sight; its clips bring it in where the finger goes.
    const auto thumb = view.Picture("Thumb", lesson_pictures::kThumb).At(anchor::kCenter, {}, kThumbSize);
    // The thumb moves over the view, so its image must not catch touches meant for what lies under
    // it.
    thumb->raycastTarget = false;
    thumb.Picture("Ring", lesson_pictures::kTouchRing).At(anchor::kBottom, {0, -64}, {128, 128});
    // Both hints take the same place above the thumb and start inactive; shown together they would
    // cover each other.
    for (const auto& [name, text] : {std::pair{"Hold", GameTexts::UITutorialCombat::Hold},
                                     std::pair{"Hold2", GameTexts::UITutorialCombat::Hold2}}) {
        const auto hint = thumb.Label(name, text).At(anchor::kTop, {0, 70}, {300, 60});
        hint.Font(theme::kBodyFont).Bold().Align(engine::TextAlign::Center);
        hint->outline = palette::kInk;
        hint->raycastTarget = false;
        hint.object().SetActive(false);
    }
    auto* controller = thumb.object().AddComponent<ThumbController>();
    // The animator is handed over here, so ThumbController::SetUp finds it set and skips its own
    // search.
    controller->anim = thumb.object().AddComponent<engine::Animator>(ThumbController::kAnimator);
    lesson->thumbController = controller;
}

void BuildNewSkillPanel(engine::GameObject& root) {
    const Box view(root);
    view.rect().Stretch();
    auto* panel = root.AddComponent<CombatNewSkillTutorial>();
    // The four icons are fetched once, when the panel is built, so the panel can choose among them
    // without a lookup of its own.
    panel->attackIcon = engine::Pictures().Get(lesson_pictures::kAttackIcon);
    panel->blockIcon = engine::Pictures().Get(lesson_pictures::kBlockIcon);
    panel->dodgeIcon = engine::Pictures().Get(lesson_pictures::kDodgeIcon);
    panel->potionIcon = engine::Pictures().Get(lesson_pictures::kPotionIcon);

    const Box dimmer = view.Dimmer().Stretch();
    const Box sheet = dimmer.Panel("Sheet").At(anchor::kCenter, {}, kPanelSize);
    panel->icon = sheet.Picture("Icon").At(anchor::kTop, {0, -theme::kPanelPadding}, {180, 180});
    // The widths follow the panel: 1100 - 160 = 940 for the header, 1100 - 200 = 900 for the
    // description below it.
    panel->headerLabel = sheet.Title("Header").At(anchor::kTop, {0, -270}, {kPanelSize.x - 160, 80});
    panel->descriptionLabel = sheet.Label("Description")
                                  .At(anchor::kTop, {0, -360}, {kPanelSize.x - 200, 160})
                                  .Font(theme::kBodyFont)
                                  .Align(engine::TextAlign::Center);
    const engine::WeakRef<CombatNewSkillTutorial> self(panel);
    sheet
        .TextButton("Close", GameTexts::UINewSkillTutorial::GotIt,
                    [self] {
                        if (CombatNewSkillTutorial* shown = self.get()) shown->Close();
                    })
        .At(anchor::kBottom, {0, theme::kPanelPadding}, kButtonSize);
}

// The title and the back button stand outside the content grid, because CreateButtons destroys all
// children of the content whenever it fills the list.
void BuildMoveList(engine::GameObject& root) {
    const Box view(root);
    view.rect().Stretch();
    auto* list = root.AddComponent<CombatTutorialSelection>();
    const Box dimmer = view.Dimmer().Stretch();
    const Box sheet = dimmer.Panel("Sheet").At(anchor::kCenter, {}, kListSize);
    sheet.Title("Title", GameTexts::UISelectCombatTutorial::ClickOnASkillToSeeHow)
        .Dock(anchor::kTop, 100.0f, Insets::All(theme::kPanelPadding));
    // The insets leave 1300 - 240 = 1060 by 900 - 400 = 500 units. Two cells of 520 take 1040 of
    // the width, and at most five rows of 96 fit the height.
    const auto content = sheet.Grid("Content", {520.0f, 96.0f})
                             .Stretch(Insets{.left = 120, .bottom = 200, .right = 120, .top = 200});
    list->content = &content.object();
    // Captures nothing, so the component may keep it for as long as it lives; the parent arrives
    // with each call.
    list->buttonTemplate = [](engine::GameObject& parent, TutorialCombatPhase move,
                              std::function<void()> onClick) {
        Box(parent).TextButton("Move", CombatTutorialTexts::GetHeader(move), std::move(onClick));
    };
    const engine::WeakRef<CombatTutorialSelection> self(list);
    sheet
        .TextButton("Back", GameTexts::UISelectCombatTutorial::Back,
                    [self] {
                        if (CombatTutorialSelection* shown = self.get()) shown->Return();
                    })
        .At(anchor::kBottom, {0, theme::kPanelPadding}, kButtonSize);
}

}  // namespace

// The names are the components' own constants, so code that instantiates by kTemplate, as
// CombatTutorialSelection::Initialize does, finds the builder registered here.
void RegisterCombatTutorialTemplates(engine::TemplateRegistry& templates) {
    templates.Register(std::string(TutorialCombat::kTemplate), BuildLessonView);
    templates.Register(std::string(CombatNewSkillTutorial::kTemplate), BuildNewSkillPanel);
    templates.Register(std::string(CombatTutorialSelection::kTemplate), BuildMoveList);
}

}  // namespace emberlore
