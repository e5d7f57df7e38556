/*
 * Runs the dialog view, from choosing what is said to laying out portraits and bubbles. OnEnable
 * picks a source: the elder's speech when the hero has no life left, otherwise the open quests.
 * The source answers each Next with either a step to show or the end. Each press then shows one
 * more line, and after a step's last line the next press asks the source again.
 */
#include "world/dialog_controller.h"

#include <filesystem>
#include <utility>

#include "art/dialog_pictures.h"
#include "art/inventory_pictures.h"
#include "art/item_pictures.h"
#include "engine/audio/sound_library.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/paint/picture_library.h"
#include "engine/scene/templates.h"
#include "frame/preference_keys.h"
#include "frame/ui/kit.h"
#include "frame/utility.h"
#include "frame/views/area_pictures.h"
#include "frame/views/menu.h"
#include "frame/views/view_index.h"
#include "sounds/sound_paths.h"
#include "world/map_encounters.h"
#include "world/quest_controller.h"
#include "world/reward_controller.h"

namespace emberlore {

using engine::GameObject;

namespace {

constexpr engine::Vec2 kPortraitSize{460.0f, 460.0f};
constexpr float kPortraitMargin = 70.0f;
constexpr float kBubbleRise = 150.0f;  // the bubbles' middle above the screen's
constexpr float kLabelRadius = 700.0f;

void ShowMap() {
    if (Menu* menu = Utility::GetGameControllerComponent<Menu>()) menu->ChangeScene(ViewIndex::level);
}

// A missing portrait leaves its frame empty rather than stopping the dialog.
void ShowPortrait(engine::ui::Image& image, const std::string& path) {
    if (!engine::Pictures().Exists(path)) {
        engine::Log::Warning("The portrait " + path + " is not there; the dialog shows none");
        image.sprite = nullptr;
        image.SetEnabled(false);
        return;
    }
    image.sprite = engine::Pictures().Get(path);
    // An earlier step may have switched the image off for want of a portrait.
    image.SetEnabled(true);
}

size_t CharacterCount(const std::string& text) {
    size_t count = 0;
    // Counts the bytes that do not continue a UTF-8 character, so "Größe" has 7 bytes but 5
    // characters.
    for (const char byte : text) count += (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u ? 1 : 0;
    return count;
}

void SetFacing(GameObject& object, bool positive) {
    const engine::Vec3 scale = object.transform().localScale();
    // Flips only when the sign differs, so repeated calls change nothing and the size is kept.
    if ((scale.x > 0) != positive) object.transform().SetLocalScale({-scale.x, scale.y, scale.z});
}

}  // namespace

// --- the sources ---

void DialogQuestController::Next(const NextCallback& next, const CloseCallback& close) {
    // A step counts as done only when the player asks for what follows it. The pointer is cleared
    // before the update, so a call that comes back here meanwhile cannot complete the step twice.
    if (const QuestPtr shown = std::exchange(actualQuest, nullptr)) questController->UpdateQuest(*shown);

    // The search resumes at the quest shown last, not after it, because its next step may be a
    // dialog too.
    for (auto index = static_cast<size_t>(actualDialogIndex); index < questController->questList.size();
         ++index) {
        const QuestPtr quest = questController->questList[index];
        // Steps that were read as none hold no lines to show; they are passed at once.
        while (!quest->finished && !quest->temporaryActivity && IsEmptyStep(*quest->GetCurrentActivity()))
            questController->UpdateQuest(*quest);
        // Checked after the loop, since passing empty steps can finish the quest, and a finished
        // one must not be asked for its activity.
        if (quest->finished) continue;
        const auto* step = quest->CurrentActivity<TextActivity>();
        if (!step) continue;
        actualDialogIndex = static_cast<int>(index);
        actualQuest = quest;
        next(*step, quest->QuestLevel);
        return;
    }
    close();
    // The map appears only if CheckDialog returns false. The view is closed before that call, so
    // that a dialog opened by it is not closed again.
    if (!questController->CheckDialog()) ShowMap();
}

DialogResurrectController::DialogResurrectController(GameObject* rewardCanvas) : canvas(rewardCanvas) {
    TextActivity elder;
    elder.dialogPartner = "Der Älteste";
    elder.SetTranslation("The Elder");
    elder.partnerImage = "Images/Enemies/Alter_Mann";
    DialogPart line;
    line.message = "Das war wohl nix!";
    line.SetTranslation("I think you failed!");
    line.speaker = "partner";
    elder.dialog.push_back(std::move(line));
    dialogs.push_back(std::move(elder));
}

void DialogResurrectController::Next(const NextCallback& next, const CloseCallback& close) {
    // The first call shows the elder; the next one finds the queue empty, closes the view and
    // settles the defeat. So the losses come only after the speech was read.
    if (!dialogs.empty()) {
        // Taken out of the queue before it is shown, so the step stays valid until the callback
        // returns.
        const TextActivity dialog = std::move(dialogs.front());
        dialogs.pop_front();
        next(dialog, prefs::kCurrentHexagonDifficulty.Get());
        return;
    }
    close();
    // The second panel waits behind the first; closing the last one returns to the map.
    if (RewardController* money = RewardController::OpenRewardPanel(canvas.get(), true)) money->LoseMoney("");
    if (RewardController* life = RewardController::OpenRewardPanel(canvas.get(), true))
        life->RewardLife(kRegainedLife);
    // The progress is reset even when no reward panel could be opened.
    Encounters().resetDifficultyProgress();
}

// --- the view ---

int DialogController::BubbleFor(const std::string& speaker, const std::string& text) {
    if (speaker == "narrator") return kNarratorBubble;
    if (speaker == "thoughts") return kThoughtsBubble;
    // Measured in characters, so umlauts do not lead to a larger bubble: 30 still take bubble 0,
    // 31 take 1, 76 take 2 and 111 take 3.
    const size_t length = CharacterCount(text);
    if (length > 110) return 3;
    if (length > 75) return 2;
    if (length > 30) return 1;
    return 0;
}

void DialogController::OnEnable() {
    // The view can be opened more than once, so the flags of the last dialog are reset before
    // anything else.
    closed = false;
    inDialog = false;
    isFirstFrame = true;
    HideBubbles();
    // Tested before the quests: a hero without life hears the elder even if a quest dialog is
    // waiting.
    if (prefs::kPlayerLife.Get() <= 0.0f) {
        subDialogController = std::make_shared<DialogResurrectController>(canvas.get());
    } else if (QuestController* quests = QuestController::Get()) {
        subDialogController = std::make_shared<DialogQuestController>(quests);
    } else {
        engine::Log::Error("The dialog view opened without a quest controller; back to the map");
        // Makes Update ignore presses, as there is no source to ask.
        closed = true;
        ShowMap();
        return;
    }
    Next();
}

void DialogController::Next() {
    // The source may open this view anew, which replaces it; it must live until it returns.
    const std::shared_ptr<ISubDialogController> source = subDialogController;
    // Both sources run one of these callbacks before they return, so capturing this does not
    // outlast the call.
    source->Next([this](const TextActivity& step, int level) { DisplayNextDialog(step, level); },
                 [this] { CloseDialog(); });
}

void DialogController::Update() {
    // A press in the first frame is passed over, so the click that opened the view cannot also
    // turn its first page.
    if (std::exchange(isFirstFrame, false)) {
        // Skipping still takes every step through the source, so quests advance just as they do
        // when the lines are read.
        if (prefs::kSkipDialogs.Get() == 1) {
            while (!closed) Next();
        }
        return;
    }
    if (closed || !engine::Input::Current().PrimaryPressed()) return;
    PlaySound(engine::Sounds().Get(sound_paths::kNextPage));
    if (inDialog) {
        ShowLine();
    } else {
        Next();
    }
}

void DialogController::DisplayNextDialog(const TextActivity& step, int level) {
    // What later presses need is stored in the view, because the elder's step is a local variable
    // that ends with its source's call.
    actualDialogPartIndex = 0;
    questLevel = level;
    actualDialog = step.dialog;
    actualPartner = step.DialogPartner();
    actualPartnerImage = step.partnerImage;

    const std::string chest = QuestServices().chestImage();
    // The hero is shown in the chest armour he wears. Its picture path loses the extension and is
    // looked up in the enemy folder; without armour the plain hero is used.
    ShowPortrait(*heroPotrait, chest.empty()
                                   ? std::string(inventory_pictures::kUnarmoredHero)
                                   : item_pictures::kEnemyFolder +
                                         std::filesystem::path(chest).replace_extension().generic_string());
    ShowPortrait(*partnerPotrait, item_pictures::kEnemyFolder + step.PartnerImageName());
    partnerLabel->text = actualPartner;
    ShowLine();
}

void DialogController::ShowLine() {
    HideBubbles();
    // Stays false when a step has no lines at all, so the next press moves on to the source.
    inDialog = false;
    if (actualDialogPartIndex >= static_cast<int>(actualDialog.size())) return;
    const DialogPart& part = actualDialog[static_cast<size_t>(actualDialogPartIndex)];
    // The text is worked out first, because its length at this quest level decides the bubble.
    const std::string text = part.Message(questLevel);
    const int index = BubbleFor(part.speaker, text);
    GameObject& bubble = *speechBubbles[static_cast<size_t>(index)];
    GameObject& label = *bubble.GetChild(1);
    if (index < kNarratorBubble) {
        const bool toHero = part.speaker == "me";
        SetFacing(bubble, toHero);
        // The label sits inside the bubble and is mirrored with it. Turning it the same way
        // cancels that out, so the text stays readable.
        SetFacing(label, toHero);
    }
    label.GetComponent<engine::ui::Text>()->text = text;
    bubble.SetActive(true);
    ++actualDialogPartIndex;
    // Tells whether lines remain after this one. With 3 lines it turns false as the third appears,
    // and the next press goes to the source.
    inDialog = actualDialogPartIndex < static_cast<int>(actualDialog.size());
}

void DialogController::HideBubbles() {
    for (GameObject* bubble : speechBubbles) bubble->SetActive(false);
}

// --- the template ---

void DialogController::Build(GameObject& root) {
    auto* dialog = root.AddComponent<DialogController>();
    const Box canvas = Box(root).Add<engine::ui::Canvas>();
    const auto scenery = canvas.Canvas("Scenery");
    scenery->behindWorld = true;
    scenery.Backdrop("Background").Add<BackgroundLoader>();
    scenery.Skin("Foreground", {}).Dock(anchor::kBottom, 180.0f).Add<ForegroundLoader>();
    dialog->canvas = &canvas.object();

    // Both portraits face left: the hero's is turned to face his partner.
    const Box heroFrame =
        canvas.WoodPanel("Hero").At(anchor::kBottomLeft, {kPortraitMargin, kPortraitMargin}, kPortraitSize);
    const auto hero = heroFrame.Picture("Portrait").Stretch(Insets::All(20));
    hero.object().transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    dialog->heroPotrait = hero;

    const Box partnerFrame = canvas.WoodPanel("Partner").At(
        anchor::kBottomRight, {-kPortraitMargin, kPortraitMargin}, kPortraitSize);
    dialog->partnerPotrait = partnerFrame.Picture("Portrait").Stretch(Insets::All(20));
    dialog->partnerLabel =
        canvas.CurvedLabel("PartnerName", kLabelRadius)
            .At(anchor::kBottomRight, {-kPortraitMargin, kPortraitMargin + kPortraitSize.y + 10},
                {kPortraitSize.x + 120, 90})
            .Font(theme::kTitleFont)
            .Tint(palette::kCream);

    const Box bubbles = canvas.Group("SpeechBubbles").At(anchor::kCenter, {0, kBubbleRise}, {1200, 400});
    // The index here is the one BubbleFor returns, so the order of the pictures, sizes and text
    // areas has to match its numbers.
    for (size_t index = 0; index < dialog_pictures::kSpeechBubbles.size(); ++index) {
        const auto [width, height] = dialog_pictures::kSizes[index];
        const auto [left, right, top, bottom] = dialog_pictures::kTextAreas[index];
        const auto bubble =
            bubbles.Group("Bubble" + std::to_string(index)).At(anchor::kCenter, {}, {width, height});
        // The picture has to be added before the text: ShowLine takes the label as child 1.
        bubble.Skin("Picture", dialog_pictures::kSpeechBubbles[index]);
        const auto text = bubble.Label("Text")
                              .Stretch({.left = left, .bottom = bottom, .right = right, .top = top})
                              .Font(theme::kBodyFont)
                              .Tint(palette::kInk);
        text->style.minFontSize = theme::kSmallestFont;
        dialog->speechBubbles[index] = &bubble.object();
    }
}

void RegisterDialogTemplate(engine::TemplateRegistry& templates) {
    templates.Register(ViewTemplatePath(ViewIndex::dialog), DialogController::Build);
}

}  // namespace emberlore
