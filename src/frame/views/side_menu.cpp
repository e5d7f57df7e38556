/*
 * Builds the column of view buttons and keeps its highlight and two badges current. BuildSideMenu
 * creates the buttons from kButtons and hands their highlights and badges to the SideMenu
 * component, which must have them before its Start runs. Clicks go to the game controller's Menu,
 * while the highlight changes through MarkSelected. The badge signals carry no number, so their
 * handlers read the current count themselves.
 */
#include "frame/views/side_menu.h"

#include "art/icon_pictures.h"
#include "art/ui_pictures.h"
#include "engine/audio/sound_library.h"
#include "engine/core/service.h"
#include "frame/preference_keys.h"
#include "frame/ui/kit.h"
#include "frame/utility.h"
#include "frame/views/menu.h"
#include "frame/views/scene_behavior.h"
#include "frame/widgets/conditional_image.h"
#include "sounds/sound_paths.h"

namespace emberlore {

namespace {

struct BadgeEvents {
    engine::Signal<> newItems;
    engine::Signal<> skillpoints;
};

struct ViewButton {
    ViewIndex view;
    const char* icon;
};

// The order is that of the buttons and of menuHighlights, which share one index. An entry too few
// would still compile and leave a button for the map with a null icon, so kButtonCount has to
// change with the list.
constexpr std::array<ViewButton, SideMenu::kButtonCount> kButtons{{
    {ViewIndex::level, icon_pictures::kMap},
    {ViewIndex::tasks, icon_pictures::kTasks},
    {ViewIndex::quests, icon_pictures::kQuests},
    {ViewIndex::character, icon_pictures::kCharacter},
    {ViewIndex::inventory, icon_pictures::kInventory},
    {ViewIndex::settings, icon_pictures::kSettings},
}};

constexpr float kBleed = 4.0f;  // past the screen's edges, or the view would show around the panel's outline
constexpr Insets kButtonPadding = Insets::Symmetric(22, 28);
constexpr float kButtonGap = 12.0f;
constexpr float kIconMargin = 6.0f;
constexpr float kHighlightReach = 12.0f;

Menu& GameMenu() {
    return *Utility::GetGameControllerComponent<Menu>();
}

void ClickViewButton(ViewIndex view) {
    SceneBehavior::PlaySound(engine::Sounds().Get(sound_paths::kButton));
    // This button serves two views, and Menu decides by the mode which one to open.
    if (view == ViewIndex::tasks) {
        GameMenu().ClickTaskButton();
    } else {
        GameMenu().ChangeScene(view);
    }
}

}  // namespace

engine::Signal<>& SideMenu::NewItemListChanged() {
    return engine::Service<BadgeEvents>().newItems;
}

engine::Signal<>& SideMenu::SkillpointsChanged() {
    return engine::Service<BadgeEvents>().skillpoints;
}

void SideMenu::Start() {
    Track(NewItemListChanged().Connect([this] { ShowNewItemDisplay(); }));
    Track(SkillpointsChanged().Connect([this] { ShowNewSkillpoint(); }));
    // Signals raised before this point went unheard, so both badges are filled once here.
    ShowNewItemDisplay();
    ShowNewSkillpoint();
    // Usually the map, but the scene may have opened with another view, before this menu was first shown.
    MarkSelected(GameMenu().GetOpenScene());
}

void SideMenu::MarkSelected(ViewIndex view) {
    // The leaderboards light the tasks button they share. A view without a button, such as the
    // merchant, matches no entry and switches all highlights off.
    const ViewIndex buttonView = view == ViewIndex::leaderboards ? ViewIndex::tasks : view;
    for (size_t i = 0; i < kButtonCount; ++i) menuHighlights[i]->SetActive(kButtons[i].view == buttonView);
}

void SideMenu::ShowNewItemDisplay() {
    const auto* items = Utility::GetGameControllerComponent<NewItemSource>();
    // Without a source on the game controller the count is 0 and the badge is hidden.
    DisplayNotification(*newItemDisplay, items ? items->GetNewItemCount() : 0);
}

void SideMenu::ShowNewSkillpoint() {
    DisplayNotification(*newSkillpointDisplay, prefs::kPlayerSkillpoints.Get());
}

void SideMenu::DisplayNotification(engine::GameObject& badge, int count) {
    badge.SetActive(count > 0);
    // A hidden badge keeps its old number; the next positive count overwrites it.
    if (count > 0) badge.GetComponentInChildren<engine::ui::Text>(true)->text = std::to_string(count);
}

SideMenu* BuildSideMenu(const Box& canvas) {
    // The panel is 172 wide, 168 + 4, with the extra 4 past the right edge, so that the visible
    // part is kWidth.
    const Box column = canvas.WoodPanel("SideMenu")
                           .Dock(anchor::kRight, SideMenu::kWidth + kBleed, {0, -kBleed, -kBleed, -kBleed})
                           .MakeColumn(kButtonGap)
                           .Padding(kButtonPadding);
    SideMenu* sideMenu = column.Add<SideMenu>();

    for (size_t i = 0; i < kButtons.size(); ++i) {
        const ViewIndex view = kButtons[i].view;
        const Box button = column.Inset(std::string(ViewName(view)) + "Button").Flexible().MakeButton([view] {
            ClickViewButton(view);
        });
        sideMenu->menuHighlights[i] = &button.Skin("Highlight", ui_pictures::kHighlight)
                                           .Stretch(Insets::All(-kHighlightReach))
                                           .object();
        const Box icon = button.Picture("Icon", kButtons[i].icon).Stretch(Insets::All(kIconMargin));
        if (view == ViewIndex::tasks) ConditionalImageTaskButton::AddTo(icon.object());
        if (view == ViewIndex::character) sideMenu->newSkillpointDisplay = &button.Badge("Badge").object();
        if (view == ViewIndex::inventory) sideMenu->newItemDisplay = &button.Badge("Badge").object();
    }
    return sideMenu;
}

}  // namespace emberlore
