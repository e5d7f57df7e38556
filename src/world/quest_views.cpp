/*
 * Builds and runs three views: the choices of a due decision step, the request for gold, and the
 * quest log. The static Build methods put a component on the view's root and wire the widgets to
 * it; each OnEnable then fills them from the running QuestController. The decision and gold views
 * take the first waiting quest at their kind of step, and their answers either move it on with
 * UpdateQuest or put it off with AddLocationStageToQuest. After that, CheckDialog may open the
 * next due step, and otherwise the map returns. The controller's cached quest carries the
 * selection into the log.
 */
#include "world/quest_views.h"

#include <algorithm>
#include <string>

#include "art/icon_pictures.h"
#include "art/inventory_pictures.h"
#include "art/ui_pictures.h"
#include "engine/audio/sound_library.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "frame/constants.h"
#include "frame/localization/game_texts.h"
#include "frame/preference_keys.h"
#include "frame/ui/kit.h"
#include "frame/utility.h"
#include "frame/views/menu.h"
#include "frame/views/side_menu.h"
#include "frame/views/view_frame.h"
#include "frame/views/view_index.h"
#include "sounds/sound_paths.h"
#include "world/quest_controller.h"

namespace emberlore {

using engine::GameObject;

namespace {

constexpr engine::Vec2 kSheetSize{1240.0f, 760.0f};
constexpr float kBelowTitle = 190.0f;
constexpr float kChoiceWidth = 1040.0f;

// Does nothing when the game controller has no Menu.
void SwitchTo(ViewIndex view) {
    if (Menu* menu = Utility::GetGameControllerComponent<Menu>()) menu->ChangeScene(view);
}

void ShowMap() {
    SwitchTo(ViewIndex::level);
}

// The first taken quest that waits at a step of that type.
QuestPtr FirstQuestAt(const QuestController& quests, std::string_view type) {
    // The finished test must come first, because the current step is used without a null check.
    for (const QuestPtr& quest : quests.questList) {
        if (!quest->finished && quest->GetCurrentActivity()->isType(type)) return quest;
    }
    return nullptr;
}

// Leaves the first `keep` children in place. The index only moves forward, which relies on Destroy
// leaving a child in the parent's list until later; removal at once would make the loop skip every
// second child.
void DestroyChildren(GameObject& parent, size_t keep = 0) {
    for (size_t index = keep; index < parent.childCount(); ++index)
        GameObject::Destroy(parent.GetChild(index));
}

}  // namespace

// --- the decision view ---

void DecisionManager::OnEnable() {
    // The lock is set anew at each opening. OnDisable cancels the pending call, so a timer from an
    // earlier opening cannot unlock this one too soon.
    isClickable = false;
    Invoke("AllowClick", kClickDelay, [this] { isClickable = true; });
    questController = QuestController::Get();
    quest = questController ? FirstQuestAt(*questController, ACTIVITY_TYPES::DECISION) : nullptr;
    // The old buttons go before the check for a quest, so none of them survives when no decision
    // is due.
    DestroyChildren(*decisionPanel);
    if (!quest) {
        decisionActivity = nullptr;
        choices.clear();
        ShowMap();
        return;
    }
    decisionActivity = quest->GetCurrentActivity();
    const auto& step = *decisionActivity->CastActivity<DecisionActivity>();
    choices = step.choices;
    // The joint ends the last choice's branch. It is worked out here, while the quest still stands
    // at the decision step, since "-" means the stage after the current one.
    joint = step.GetJoint(quest->stage);
    // Each button carries its index into `choices`, and Close looks the answer up by that same
    // index, so the order must not change while the buttons exist.
    for (size_t index = 0; index < choices.size(); ++index)
        AddButton(choices[index].Text(quest->QuestLevel), static_cast<int>(index));
    AddButton(GameTexts::DecisionManager::ILlDecideLater.Value(), kLater);
}

void DecisionManager::AddButton(const std::string& text, int choice) {
    const auto button =
        Box(*decisionPanel)
            .TextButton(choice == kLater ? "Later" : "Choice" + std::to_string(choice), text, [this, choice] {
                // The first accepted tap takes the permission away, so a second tap on this or
                // another answer does nothing until the view is enabled again.
                if (!std::exchange(isClickable, false)) return;
                PlaySound(decisionClickSound);
                Close(choice);
            });
    button.Width(kChoiceWidth);
    // The arrow marks the answers that decide; putting it off has none.
    const auto marker = button.Picture("Marker", inventory_pictures::kEquippedArrow)
                            .At(anchor::kLeft, {36 + 52, 0}, {52, 52})
                            .Tint(palette::kWood)
                            .IgnoreLayout();
    // The negative x scale mirrors the arrow.
    marker.object().transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    marker.object().SetSiblingIndex(0);
    if (choice == kLater) marker.object().SetActive(false);
}

// The quest must be cached before the switch, because the log reads the cached quest when it is
// enabled.
void DecisionManager::GoToQuestScene() {
    PlaySound(engine::Sounds().Get(sound_paths::kButton));
    if (questController) questController->SetCachedQuest(quest);
    SwitchTo(ViewIndex::quests);
}

// Choices split the process into branches: each runs from its own jump to the jump of the next
// choice, and the last one runs to the joint. With jumps 5, 8 and 11 and joint 14, picking index 1
// switches off the branches 5 to 8 and 11 to 14 and leaves 8 to 11 active. Choices must therefore
// be listed in the order of their branches.
void DecisionManager::Close(int choice) {
    if (!quest || !questController) return;
    Quest& decided = *quest;
    // An index outside the list counts as putting it off. No decision is recorded on this path, so
    // the step can be asked again.
    if (choice == kLater || choice < 0 || choice >= static_cast<int>(choices.size())) {
        questController->AddLocationStageToQuest(decided);
        ShowMap();
        return;
    }
    const int count = static_cast<int>(choices.size());
    // Taken before UpdateQuest can move the quest, so that every "-" is counted from the decision
    // step.
    const int stage = decided.stage;
    const auto endOf = [&](int index) {
        return index + 1 < count ? choices[static_cast<size_t>(index + 1)].GetJump(stage) : joint;
    };
    // Stored in the step itself, from where its log text and its saved members take the answer.
    decisionActivity->CastActivity<DecisionActivity>()->decision = choice;
    for (int other = 0; other < count; ++other) {
        if (other != choice)
            questController->DeactivateActivities(decided, choices[static_cast<size_t>(other)].GetJump(stage),
                                                  endOf(other));
    }
    const Choice& picked = choices[static_cast<size_t>(choice)];
    if (picked.isEnding) {
        // An end of -1 means that the branch runs to the end of the process: with 12 steps the
        // ending goes to position 12. This comes after the switching off, whose ranges refer to
        // the process before anything was inserted.
        const int end = endOf(choice);
        decided.InsertEnding(end == -1 ? static_cast<int>(decided.process.size()) : end);
    }
    // Recorded before UpdateQuest, so that call already finds the answer, the switched-off
    // branches and the ending in the quest.
    decided.endings.push_back(picked.id);
    questController->UpdateQuest(decided);
    // The map is shown only if no due step took over; otherwise it would replace the view just
    // opened.
    if (!questController->CheckDialog()) ShowMap();
}

void DecisionManager::Build(GameObject& root) {
    auto* manager = root.AddComponent<DecisionManager>();
    manager->decisionClickSound = engine::Sounds().Get(sound_paths::kLongClick);
    const Box sheet =
        BuildViewFrame(root, GameTexts::UIDecision::MakeADecision, kSheetSize, SideMenu::kWidth);
    const auto panel = sheet.Column("Choices", theme::kGap)
                           .Stretch({.left = theme::kPanelPadding,
                                     .bottom = theme::kPanelPadding,
                                     .right = theme::kPanelPadding,
                                     .top = kBelowTitle})
                           .AlignChildren(anchor::kTop);
    manager->decisionPanel = &panel.object();
    sheet.IconButton("QuestLog", icon_pictures::kQuests, [manager] { manager->GoToQuestScene(); })
        .At(anchor::kTopRight, {-theme::kPanelPadding + 8, -theme::kPanelPadding + 8})
        .IgnoreLayout();
}

// --- the gold-request view ---

void MoneyManager::OnEnable() {
    questController = QuestController::Get();
    // CloseDialog hides the answers, so they have to be shown again at each opening.
    answerPanel->SetActive(true);
    targetQuest = questController ? FirstQuestAt(*questController, ACTIVITY_TYPES::MONEY) : nullptr;
    if (!targetQuest) {
        moneyActivity = nullptr;
        ShowMap();
        return;
    }
    moneyActivity = targetQuest->GetCurrentActivity();
    // Worked out once, so the price in the question, the one checked and the one deducted are the
    // same number.
    goldAmount = Constants::GetScaledGoldRounded(moneyActivity->CastActivity<MoneyActivity>()->amount,
                                                 targetQuest->QuestLevel);
    askingText->text = GameTexts::MoneyManager::DoYouWantToGiveGold.Format(goldAmount);
    playerMoneyLabel->text = std::to_string(prefs::kPlayerGold.Get());
}

void MoneyManager::CloseDialog(bool accept) {
    // Hiding the answers first prevents a second answer, and with it a second payment, while the
    // view waits to close.
    answerPanel->SetActive(false);
    if (!targetQuest || !questController) return ShowMap();
    if (!accept) {
        questController->AddLocationStageToQuest(*targetQuest);
        ShowMap();
        return;
    }
    // Having exactly the price is enough: 50 gold pays a price of 50 and leaves 0. With less, the
    // quest is put off as after a refusal, but the view stays for a moment to show why.
    if (prefs::kPlayerGold.Get() < goldAmount) {
        askingText->text = GameTexts::MoneyManager::YouDonTHaveEnoughGold.Format(goldAmount);
        questController->AddLocationStageToQuest(*targetQuest);
    } else {
        askingText->text = GameTexts::MoneyManager::YouGiveGold.Format(goldAmount);
        questController->UpdateQuest(*targetQuest);
        prefs::kPlayerGold.Set(prefs::kPlayerGold.Get() - goldAmount);
        playerMoneyLabel->text = std::to_string(prefs::kPlayerGold.Get());
    }
    // Both results of accepting wait for kCloseDelay, which leaves the reply on screen. OnDisable
    // cancels the call if the view is left earlier.
    Invoke("CloseScene", kCloseDelay, [this] { CloseScene(); });
}

void MoneyManager::CloseScene() {
    if (!questController || !questController->CheckDialog()) ShowMap();
}

void MoneyManager::Build(GameObject& root) {
    auto* manager = root.AddComponent<MoneyManager>();
    const Box sheet = BuildViewFrame(root, GameTexts::UIViewTitle::Money, kSheetSize, SideMenu::kWidth);
    const Box gold = sheet.Group("Gold")
                         .At(anchor::kTopRight, {-theme::kPanelPadding, -kBelowTitle}, {360, 96})
                         .MakeRow(12);
    gold.Picture("Coin", icon_pictures::kGold).Size({80, 80});
    manager->playerMoneyLabel = gold.Label("Amount").Font(theme::kTitleFont).Bold().FitWidth();
    manager->askingText = sheet.Label("Question")
                              .Stretch({.left = theme::kPanelPadding,
                                        .bottom = 260,
                                        .right = theme::kPanelPadding,
                                        .top = kBelowTitle + 110})
                              .Font(theme::kTitleFont);
    const auto answers =
        sheet.Row("Answers", 80)
            .Dock(anchor::kBottom, theme::kButtonSize.y, {.bottom = theme::kPanelPadding + 20});
    answers.TextButton("Yes", GameTexts::UIMoney::Yes, [manager] {
        PlaySound(engine::Sounds().Get(sound_paths::kMoney));
        manager->CloseDialog(true);
    });
    answers.TextButton("No", GameTexts::UIMoney::No, [manager] {
        PlaySound(engine::Sounds().Get(sound_paths::kButton));
        manager->CloseDialog(false);
    });
    manager->answerPanel = &answers.object();
}

// --- the quest log ---

void Questmanager::OnEnable() {
    QuestController* quests = QuestController::Get();
    BuildList(activeQuestButtons, *activeContentLayer, false);
    BuildList(finishedQuestButtons, *finishedContentLayer, true);
    // Reading empties the cache, and ViewQuest fills it again with whatever gets selected, so the
    // value has to be taken before ToggleChange.
    const QuestPtr cached = quests ? quests->cachedQuest() : nullptr;
    if (cached && cached->finished == toggleQuests->isOn()) {
        ToggleChange(cached, cached->finished);
    } else {
        toggleQuests->SetIsOnWithoutNotify(false);
        ToggleChange(nullptr, false);
    }
    // Set last: until then ToggleChange(bool) ignores the toggle, so opening the log plays no
    // toggle sound.
    started = true;
}

void Questmanager::BuildList(Buttons& buttons, GameObject& layer, bool finished) {
    DestroyChildren(layer);
    buttons.clear();
    // A button of this layer is on its way to destruction, and Highlight would otherwise write to
    // it at the next selection.
    if (highlightedQuestButton && highlightedQuestButton->parent() == &layer)
        highlightedQuestButton = nullptr;
    const QuestController* quests = QuestController::Get();
    if (!quests) return;
    // A copy is sorted, because the controller's list keeps the order taken. The partition is
    // stable: side A, main B, side C, main D become B, D, A, C.
    std::vector<QuestPtr> ordered = quests->questList;
    std::ranges::stable_partition(ordered, [](const QuestPtr& quest) { return quest->isMainQuest; });
    for (const QuestPtr& quest : ordered) {
        if (quest->finished != finished) continue;
        const auto button = Box(layer).TextButton(std::to_string(quest->id), quest->Name());
        button.Height(theme::kButtonSize.y);
        if (quest->isMainQuest) button.object().GetComponent<engine::ui::Image>()->color = kMainQuestColor;
        // Highlight finds this child by its name, so the two names must stay equal.
        button.Skin("Highlight", ui_pictures::kHighlight).Stretch(Insets::All(-10)).IgnoreLayout().Hidden();
        GameObject* object = &button.object();
        button->AddListener([this, quest, object] {
            PlaySound(engine::Sounds().Get(sound_paths::kShortClick));
            ViewQuest(quest);
            Highlight(object);
        });
        buttons.emplace_back(quest, object);
    }
}

void Questmanager::ToggleChange(bool value) {
    if (!started) return;
    Utility::PlaySingleSound(toggleSound);
    ToggleChange(nullptr, value);
}

// A null quest selects the first one of the chosen side. If that side is empty or lacks the quest,
// the highlight and the text are cleared.
void Questmanager::ToggleChange(const QuestPtr& quest, bool showFinished) {
    activeContentLayer->SetActive(!showFinished);
    finishedContentLayer->SetActive(showFinished);
    // Both layers share one scroll view, so its content must follow the visible layer before it is
    // scrolled to the top.
    scrollView->content =
        &engine::ui::RectTransform::Of(showFinished ? *finishedContentLayer : *activeContentLayer);
    scrollView->ScrollToTop();
    const Buttons& buttons = showFinished ? finishedQuestButtons : activeQuestButtons;
    const auto shown =
        std::ranges::find_if(buttons, [&quest](const auto& entry) { return !quest || entry.first == quest; });
    if (shown == buttons.end()) {
        Highlight(nullptr);
        ViewQuest(nullptr);
        return;
    }
    Highlight(shown->second);
    ViewQuest(shown->first);
}

void Questmanager::ViewQuest(const QuestPtr& quest) {
    // Remembers the selection, so the log can come back to it at its next opening; null clears it.
    if (QuestController* quests = QuestController::Get()) quests->SetCachedQuest(quest);
    questNameLabel->text = quest ? quest->Name() : std::string();
    // The first child is the header row with the picture and the name, which is reused for each
    // quest.
    DestroyChildren(*questContent, 1);
    questHeaderImage->gameObject().SetActive(quest != nullptr);
    if (quest) {
        const Box content(*questContent);
        int line = 0;
        for (const std::string& text : quest->Display()) {
            content.Skin("Separator" + std::to_string(line), {}).Height(4).Tint(palette::kOldParchment);
            content.Label("Step" + std::to_string(line), text).Align(engine::TextAlign::Left).FitHeight();
            ++line;
        }
        content.Label("End").Height(theme::kGap);
    }
    StartRoutine(ScrollToBottomLater());
}

// Waits one frame, so that the new step blocks can be laid out before the bottom is sought; the
// latest step is then in sight.
engine::Routine Questmanager::ScrollToBottomLater() {
    co_await engine::NextFrame();
    scrollQuestArea->ScrollToBottom();
}

// Null is allowed on both sides: with no old button nothing is hidden, and with no new one nothing
// is shown.
void Questmanager::Highlight(GameObject* button) {
    const auto setShown = [](GameObject* of, bool shown) {
        if (GameObject* highlight = of ? of->FindChild("Highlight") : nullptr) highlight->SetActive(shown);
    };
    setShown(highlightedQuestButton, false);
    highlightedQuestButton = button;
    setShown(button, true);
}

void Questmanager::Build(GameObject& root) {
    auto* manager = root.AddComponent<Questmanager>();
    manager->toggleSound = engine::Sounds().Get(sound_paths::kToggle);
    constexpr engine::Vec2 kSheet{1400.0f, 800.0f};
    constexpr float kListWidth = 500.0f;
    const Box sheet = BuildViewFrame(root, GameTexts::UIViewTitle::Quests, kSheet, SideMenu::kWidth);

    const float listTop = kBelowTitle;
    const auto toggle = sheet
                            .Toggle("Finished", GameTexts::UIQuests::Finished,
                                    [manager](bool value) { manager->ToggleChange(value); })
                            .At(anchor::kTopLeft, {theme::kPanelPadding, -listTop}, {kListWidth, 80});
    manager->toggleQuests = toggle;
    // The 100 units leave room for the toggle, which is 80 high, and a gap of 20.
    const auto list = sheet.ScrollView("QuestList")
                          .At(anchor::kTopLeft, {theme::kPanelPadding, -listTop - 100},
                              {kListWidth, kSheet.y - listTop - 100 - theme::kPanelPadding});
    manager->scrollView = list;
    const auto active = list.Content();
    active.object().SetName("Active");
    manager->activeContentLayer = &active.object();
    manager->finishedContentLayer = &list.AddContent("Finished").object();

    const float textLeft = theme::kPanelPadding + kListWidth + theme::kGap;
    const auto text =
        sheet.Inset("QuestText")
            .At(anchor::kTopLeft, {textLeft, -listTop},
                {kSheet.x - textLeft - theme::kPanelPadding, kSheet.y - listTop - theme::kPanelPadding});
    const auto area = text.ScrollView("Steps").Stretch(Insets::All(12));
    manager->scrollQuestArea = area;
    const auto content = area.Content().Padding(Insets::Symmetric(16, 8));
    manager->questContent = &content.object();
    // Must stay the first child of the content, since ViewQuest destroys everything after it.
    const Box header = content.Row("Header", 16).Height(96);
    manager->questHeaderImage = header.Picture("Picture", icon_pictures::kQuests).Size({84, 84});
    manager->questNameLabel = header.Title("Name").Flexible();
}

void RegisterQuestViewTemplates(engine::TemplateRegistry& templates) {
    templates.Register(ViewTemplatePath(ViewIndex::decision), DecisionManager::Build);
    templates.Register(ViewTemplatePath(ViewIndex::money), MoneyManager::Build);
    templates.Register(ViewTemplatePath(ViewIndex::quests), Questmanager::Build);
}

}  // namespace emberlore
