/*
 * Builds and drives the skin shop: a scrolling sheet with one tile per table entry, a tile that
 * spends credits, and the popup that shows a newly opened skin. The builders at the end are
 * registered as templates; they create the objects and wire the fields which the methods above
 * them read. Clicks change only the shared SkinCollection, and its change signal makes the tiles
 * repaint themselves, so no click handler paints anything directly. The running shop is reached
 * through a service entry, which the tiles use to start scrolling and to find the popup's parent.
 */
#include "items/skin_shop.h"

#include <algorithm>

#include "art/figures/figure_templates.h"
#include "art/figures/skin_replacer.h"
#include "art/skin_shop_pictures.h"
#include "art/ui_pictures.h"
#include "engine/audio/sound_library.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/paint/picture_library.h"
#include "engine/render/frame.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "frame/localization/game_texts.h"
#include "frame/panels/panel_canvas.h"
#include "frame/panels/panel_manager.h"
#include "frame/panels/single_panel.h"
#include "frame/ui/kit.h"
#include "frame/utility.h"
#include "frame/views/menu.h"
#include "frame/views/reference_scene.h"
#include "frame/views/view_frame.h"
#include "frame/views/view_index.h"
#include "sounds/sound_paths.h"

namespace emberlore {

using engine::GameObject;

namespace {

constexpr engine::Vec2 kSheetSize{1680.0f, 1000.0f};
constexpr float kListTop = 190.0f;
constexpr engine::Vec2 kTileSize{360.0f, 560.0f};
// Also sizes the sprite mask in BuildTile, so picture and mask change together.
constexpr engine::Vec2 kPreviewSize{300.0f, 250.0f};
constexpr float kBuyTileHeight = 170.0f;
// Canvas units per figure unit: a hero of about 22 units fills most of the preview.
constexpr float kPreviewScale = 9.0f;
// A hero of 22 units becomes 286 high, which fits the popup's stage group of 400 by 400.
constexpr float kPopupScale = 13.0f;

// Holds the shop weakly, so this entry does not own it. Instance() can give null, and its callers
// check for that.
struct ShopInstance {
    engine::WeakRef<SkinShop> shop;
};

// Null when there is no reference scene or it holds no replacer. DressPreview handles both cases
// alike.
const SkinReplacer* Replacer() {
    const ReferenceScene* references = ReferenceScene::Instance();
    return references ? references->skinReplacer.get() : nullptr;
}

void PlayButtonSound() {
    SceneBehavior::PlaySound(engine::Sounds().Get(sound_paths::kButton));
}

// Where a canvas draws a figure: in the place of its parent, in canvas units.
GameObject* AddStage(GameObject& parent) {
    GameObject* stage = GameObject::Create("Stage", &parent);
    stage->AddComponent<engine::RenderStage>();
    return stage;
}

// A figure of the hero's kind on a stage, its middle on the stage's.
GameObject* MakePreviewFigure(GameObject& stage, std::string_view figureTemplate, float scale) {
    GameObject* figure = engine::TemplateRegistry::Current().Instantiate(figureTemplate, &stage);
    figure->transform().SetLocalScale({scale, scale, 1.0f});
    // The origin lies kFigureOriginAboveSoles above the soles, so this shift puts the soles 11.5
    // figure units below the stage's middle, whatever the origin is. At scale 9 that is 103.5
    // canvas units down, within the 125 that half the preview's height offers.
    figure->transform().SetLocalPosition({0.0f, (kFigureOriginAboveSoles - 11.5f) * scale, 0.0f});
    return figure;
}

// The action is handed to the replacer and not run here. Without a replacer the figure therefore
// keeps the template's look, with neither the skin nor the caller's material, mask or tint
// settings.
void DressPreview(GameObject& figure, CombatSkin skin, const SkinReplacer::SpriteAction& action) {
    if (const SkinReplacer* replacer = Replacer()) {
        replacer->ReplaceSprites(skin, figure, nullptr, action);
    } else {
        engine::Log::Warning("A skin preview was asked for without the scene's skin replacer");
    }
}

// Each of the three parts may be null and is then skipped, so a partly wired tile still shows the
// rest.
void ShowButton(engine::ui::Image* image, engine::ui::Text* label, engine::ui::Button* button,
                engine::Color color, const std::string& text, bool interactable) {
    if (image) image->color = color;
    if (label) label->text = text;
    if (button) button->interactable = interactable;
}

}  // namespace

// --- the view ---

SkinShop* SkinShop::Instance() {
    return engine::Service<ShopInstance>().shop.get();
}

// Registers the shop before the tiles exist, so that Instance() already answers while they are
// being set up.
void SkinShop::Start() {
    engine::Service<ShopInstance>().shop = this;
    CreateTiles();
}

void SkinShop::OnDestroy() {
    // Clears the entry only while it still names this shop. If another one has registered in the
    // meantime, clearing it blindly would cut the tiles off from the living shop.
    if (Instance() == this) engine::Service<ShopInstance>().shop = nullptr;
}

void SkinShop::CreateTiles() {
    GameObject* parent = content.get();
    if (!parent) return;
    // The loop must go by reference: OnUpdate keeps the address of the entry, which stays valid
    // because it lies in the table. The address of a copy would dangle after the turn.
    for (const CollectableSkin& skin : SkinCollection::Instance().CollectableSkins()) {
        auto& tile = engine::Instantiate<SkinItem>(tileTemplate, parent);
        tile.gameObject().SetName(std::string(CombatSkinName(skin.Skin)));
        // Filled by hand because the change signal is raised only on an unlock or an equip, not
        // when a tile appears.
        tile.OnUpdate(skin);
    }
}

// Takes one step towards the top, where the normalized position is 1 and the tile for opening
// skins stands. The step is scaled by the frame time, so the speed of 2.5 per second does not
// depend on the frame rate: from the very bottom the way takes about 0.4 seconds.
void SkinShop::ScrollOverTime() {
    engine::ui::ScrollRect* list = scrollbar.get();
    if (!IsScrollingToTop || !list) return;
    const float value = list->normalizedPosition().y + 2.5f * engine::Time::deltaTime();
    // The flag falls only once the sum passes 1, and the position is then set to exactly 1. A sum
    // of exactly 1 ends the scrolling one step later.
    if (value > 1.0f) {
        list->SetNormalizedPosition(engine::ui::Axis::Vertical, 1.0f);
        IsScrollingToTop = false;
    } else {
        list->SetNormalizedPosition(engine::ui::Axis::Vertical, value);
    }
}

void SkinShop::Close() {
    PlayButtonSound();
    if (Menu* menu = Utility::GetGameControllerComponent<Menu>()) menu->ChangeScene(ViewIndex::merchant);
}

// --- a skin's tile ---

void SkinItem::Start() {
    // The callback captures this tile, so the connection must not outlive it; it is handed to
    // Track for that reason.
    Track(SkinCollection::ChangedSkinEvent().Connect(
        [this](const SkinCollection& sender, const CollectableSkin* changed) {
            OnChangedSkin(sender, changed);
        }));
}

void SkinItem::OnUpdate(const CollectableSkin& skin) {
    collectableSkin = &skin;
    SetSkinPreview();
    SetLabel();
    if (engine::ui::Text* label = textLabel.get()) label->text = skin.AttributesToString();
    SetButton();
}

// A full repaint is needed only for the skin concerned, as its tint may have changed. The others
// refresh just the button, because equipping one skin takes the worn state from another: when B
// replaces A, A's tile must turn from "equipped" back to "equip". A null skin also lands in the
// button branch.
void SkinItem::OnChangedSkin(const SkinCollection&, const CollectableSkin* changed) {
    if (!collectableSkin) return;
    if (changed && changed->Skin == collectableSkin->Skin) {
        OnUpdate(*collectableSkin);
    } else {
        SetButton();
    }
}

void SkinItem::SetSkinPreview() {
    if (!collectableSkin) return;
    GameObject* container = iconContainer.get();
    // The figure is made once and kept, since this runs again on each full repaint; without the
    // check, figures would pile up on the stage.
    if (!skinPreview.get() && container)
        skinPreview = MakePreviewFigure(*container, figureTemplate, kPreviewScale);
    // Dressed again on every repaint, even with the same skin, because this is what replaces the
    // locked tint with white after an unlock.
    if (GameObject* figure = skinPreview.get())
        DressPreview(*figure, collectableSkin->Skin,
                     [this](engine::SpriteRenderer& part) { SetSpriteRenderer(part); });
    if (engine::ui::Image* ground = iconBackground.get())
        ground->color = collectableSkin->GetBackgroundColor();
}

void SkinItem::SetSpriteRenderer(engine::SpriteRenderer& spriteRenderer) const {
    // Ties the part to the sprite mask that BuildTile puts on the same stage. Without it the
    // figure would be drawn beyond the preview's window.
    spriteRenderer.maskInteraction = engine::MaskInteraction::VisibleInsideMask;
    spriteRenderer.material = defaultMaterial;
    const bool unlocked = collectableSkin && collectableSkin->IsUnLocked();
    spriteRenderer.color = unlocked ? engine::Color::White() : lockedTint;
}

void SkinItem::SetLabel() {
    engine::ui::Text* label = nameLabel.get();
    if (!label || !collectableSkin) return;
    label->text = collectableSkin->GetName();
    label->color = collectableSkin->GetLabelColor();
}

void SkinItem::SetButton() {
    if (!collectableSkin) return;
    // Equipped is asked before unlocked, because a worn skin is normally unlocked too and would
    // otherwise offer to be equipped again. A locked skin's button stays usable, as a tap on it
    // can lead to the tile that opens skins.
    if (collectableSkin->IsEquipped()) {
        ShowButton(buttonImage.get(), buttonLabel.get(), button.get(), yellowButtonColor,
                   GameTexts::SkinItem::Equipped.Value(), false);
    } else if (collectableSkin->IsUnLocked()) {
        ShowButton(buttonImage.get(), buttonLabel.get(), button.get(), blueButtonColor,
                   GameTexts::SkinItem::Equip.Value(), true);
    } else {
        ShowButton(buttonImage.get(), buttonLabel.get(), button.get(), redButtonColor,
                   "<sprite=\"Lock\" index=0>", true);
    }
}

// A locked skin cannot be bought from its own tile, because a credit opens a random one. With a
// credit at hand the tap scrolls up to the opening tile; with none it only makes the sound.
void SkinItem::ButtonClick() {
    if (!collectableSkin) return;
    SkinCollection& collection = SkinCollection::Instance();
    PlayButtonSound();
    if (collection.IsUnlocked(collectableSkin->Skin)) {
        collection.SetEquipped(*collectableSkin);
    } else if (!collection.GetAvailableCredits().empty()) {
        if (SkinShop* shop = SkinShop::Instance()) shop->IsScrollingToTop = true;
    }
}

// --- the open-a-skin tile ---

void BuySkinItem::Start() {
    Track(SkinCollection::ChangedSkinEvent().Connect(
        [this](const SkinCollection&, const CollectableSkin*) { OnUpdate(); }));
}

void BuySkinItem::OnUpdate() {
    const SkinCollection& collection = SkinCollection::Instance();
    SetTextLabel(collection);
    SetButton(collection);
    SetNextUnlockLabel(collection);
}

void BuySkinItem::SetTextLabel(const SkinCollection&) {
    if (engine::ui::Text* label = textLabel.get())
        label->text = GameTexts::BuySkinItem::UnlockASkinWithAnyRarity.Value();
}

// Having everything unlocked is tested before the credits, so leftover credits do not invite a
// useless click: with two credits and no locked skin the button is disabled and the badge hidden.
// Only the last case shows the badge and its number.
void BuySkinItem::SetButton(const SkinCollection& skinCollection) {
    const size_t available = skinCollection.GetAvailableCredits().size();
    GameObject* badge = credits.get();
    if (skinCollection.HasUnlockedAll()) {
        ShowButton(buttonImage.get(), buttonLabel.get(), button.get(), SkinItem::yellowButtonColor,
                   GameTexts::BuySkinItem::NothingToUnlock.Value(), false);
        if (badge) badge->SetActive(false);
    } else if (available == 0) {
        ShowButton(buttonImage.get(), buttonLabel.get(), button.get(), SkinItem::redButtonColor,
                   GameTexts::BuySkinItem::OpenSkin.Value(), false);
        if (badge) badge->SetActive(false);
    } else {
        ShowButton(buttonImage.get(), buttonLabel.get(), button.get(), SkinItem::blueButtonColor,
                   GameTexts::BuySkinItem::OpenSkin.Value(), true);
        if (badge) badge->SetActive(true);
        if (engine::ui::Text* label = creditsLabel.get()) label->text = std::to_string(available);
    }
}

void BuySkinItem::SetNextUnlockLabel(const SkinCollection& skinCollection) {
    engine::ui::Text* label = nextUnlockLabel.get();
    if (!label) return;
    // The hint for the next level is of use only to a player who has run out of credits and still
    // has skins to open.
    const bool shown = !skinCollection.HasUnlockedAll() && skinCollection.GetAvailableCredits().empty();
    label->gameObject().SetActive(shown);
    if (shown)
        label->text = GameTexts::BuySkinItem::NextSkinWithLevelOr.Format(skinCollection.NextFreeSkinLevel(),
                                                                         "<color=#fff>", "</color>");
}

void BuySkinItem::ButtonClick() {
    SkinCollection& collection = SkinCollection::Instance();
    // A second tap before the popup covers the shop, or in the same frame, must find a credit of its own.
    if (collection.GetAvailableCredits().empty() || UnlockSkinPanel::Open()) return;
    PlayButtonSound();
    // This unlocks the skin and raises the signal before any popup exists, so the tiles are
    // already being updated behind it. Null means nothing was left to unlock.
    const CollectableSkin* unlocked = collection.UnlockRandomSkin();
    if (!unlocked) return;
    SkinShop* shop = SkinShop::Instance();
    // Without a shop, Initialize gets no parent and only logs an error; the skin stays unlocked
    // all the same.
    UnlockSkinPanel::Initialize(shop ? shop->foregroundCanvas.get() : nullptr, *unlocked);
}

// --- the unlock popup ---

UnlockSkinPanel* UnlockSkinPanel::Open() {
    return SinglePanel<UnlockSkinPanel>::Living();
}

// Opens at most one popup: while one is living, a further call does nothing. The panel is filled
// before the manager receives it.
void UnlockSkinPanel::Initialize(GameObject* parent, const CollectableSkin& skin) {
    if (Open()) return;
    if (!parent) {
        engine::Log::Error("The unlock popup was asked for without a place to open it");
        return;
    }
    UnlockSkinPanel& panel = SinglePanel<UnlockSkinPanel>::Create(kTemplate, parent);
    panel.Init(skin);
    PanelManager::AddPanel(&panel);
}

void UnlockSkinPanel::Init(const CollectableSkin& skin) {
    collectableSkin = &skin;
    SetSkinPreview();
    SetHeader();
    // Remembers the fingers on the screen at this moment, so that lifting the one that opened the
    // popup does not close it at once.
    for (const engine::Touch& touch : engine::Input::Current().touches())
        heldAtOpening_.insert(touch.fingerId);
    // Set last, since Update ignores all touches until the panel has its skin and the list of held
    // fingers.
    opened_ = true;
}

// Makes a new figure on each call, unlike a tile, so it is meant to run once per popup, from Init.
// The parts go to the foreground layer and get neither mask nor locked tint.
void UnlockSkinPanel::SetSkinPreview() {
    GameObject* container = skinContainer.get();
    if (!container || !collectableSkin) return;
    GameObject* figure = MakePreviewFigure(*container, figureTemplate, kPopupScale);
    DressPreview(*figure, collectableSkin->Skin, [this](engine::SpriteRenderer& part) {
        part.material = defaultMaterial;
        part.sortingLayer = engine::SortingLayer::Foreground;
    });
}

void UnlockSkinPanel::SetHeader() {
    if (!collectableSkin) return;
    if (engine::ui::Text* title = header.get()) {
        title->text = collectableSkin->GetName();
        title->color = collectableSkin->GetLabelColor();
    }
    if (engine::ui::Image* emblem = wappen.get()) emblem->color = collectableSkin->GetBackgroundColor();
}

// Closes the popup when a finger that was not held at the opening is lifted. Say finger 0 opened
// it: its release is skipped because 0 is in the set. On the next tap, Began removes 0 from the
// set, and the release that follows destroys the panel. The check for a panel being destroyed
// keeps a later call from destroying it again.
void UnlockSkinPanel::Update() {
    if (!opened_ || gameObject().IsDestroying()) return;
    const auto& touches = engine::Input::Current().touches();
    for (const engine::Touch& touch : touches) {
        // A finger number can be used again, so a new touch must lose the exemption of the earlier
        // one before the test below.
        if (touch.phase == engine::TouchPhase::Began) heldAtOpening_.erase(touch.fingerId);
        if (touch.IsDown() || heldAtOpening_.contains(touch.fingerId)) continue;
        GameObject::Destroy(&gameObject());
        return;
    }
    // Forgets fingers that are no longer reported, so that the exemption ends with the touch it
    // was given for.
    std::erase_if(heldAtOpening_, [&](int finger) {
        return std::ranges::none_of(
            touches, [finger](const engine::Touch& touch) { return touch.fingerId == finger; });
    });
}

// --- the templates ---

namespace {

void BuildBuyTile(const Box& column) {
    // Dark, so that the hint's white level reads.
    const auto tile = column.WoodPanel("BuySkinItem").Height(kBuyTileHeight);
    auto* buy = tile.object().AddComponent<BuySkinItem>();
    // The right inset of 460 keeps the texts clear of the button, which takes 380 plus a margin of
    // 48, leaving 32 between them.
    const Box texts = tile.Group("Texts")
                          .Stretch({.left = 48, .bottom = 24, .right = 460, .top = 24})
                          .MakeColumn(8)
                          .AlignChildren(anchor::kLeft);
    buy->textLabel = texts.Label("Text").Font(theme::kBodyFont).Bold().Align(engine::TextAlign::Left);
    // Muted, so that the level in white stands out.
    buy->nextUnlockLabel = texts.Label("NextUnlock")
                               .Font(theme::kSmallFont)
                               .Align(engine::TextAlign::Left)
                               .Tint(palette::kOldParchment);
    const auto button = tile.TextButton("OpenButton", "", [buy] { buy->ButtonClick(); })
                            .At(anchor::kRight, {-48, 0}, {380, theme::kButtonSize.y});
    buy->button = button;
    buy->buttonImage = button->GetComponent<engine::ui::Image>();
    // Found by name and used without a check, so the text button must contain a child called
    // "Label" that carries a text.
    buy->buttonLabel = Utility::FindRecursive(&button.object(), "Label")->GetComponent<engine::ui::Text>();
    const auto badge = button.Badge("Credits").IgnoreLayout();
    buy->creditsLabel = badge;
    // The number's label sits on the badge object itself, so switching this object off hides both
    // together.
    buy->credits = &badge.object();
}

void BuildShop(GameObject& root) {
    auto* shop = root.AddComponent<SkinShop>();
    const Box sheet = BuildViewFrame(root, GameTexts::UISkinShop::SkinShop, kSheetSize, 0.0f);
    sheet.IconButton("Close", ui_pictures::kCross, [shop] { shop->Close(); })
        .At(anchor::kTopRight, {-40, -40})
        .IgnoreLayout();
    // The insets leave a list of 1552 by 754 units. Four tiles of 360 take 1440 of that width, so
    // at most 112 remain for the gaps, and a fifth column has no room.
    const auto list =
        sheet.ScrollView("Skins").Stretch({.left = 64, .bottom = 56, .right = 64, .top = kListTop});
    shop->scrollbar = list;
    const auto column = list.Content();
    // Goes into the column before the grid, which puts it at the top, the place that
    // ScrollOverTime moves to.
    BuildBuyTile(column);
    const auto grid = column.Grid("Tiles", kTileSize);
    grid->spacing = {theme::kGap, theme::kGap};
    shop->content = &grid.object();
    shop->tileTemplate = SkinItem::kTemplate;
    // The parent for the unlock popup; BuySkinItem passes it on, and Initialize refuses to open
    // without it.
    shop->foregroundCanvas = &Box(root).Group("Foreground").Stretch().object();
}

void BuildTile(GameObject& root) {
    auto* item = root.AddComponent<SkinItem>();
    const Box tile = Box(root).Skin("Frame", skin_shop_pictures::kTileFrame).Stretch();
    const auto ground =
        tile.Skin("Preview", skin_shop_pictures::kPreviewGround).At(anchor::kTop, {0, -26}, kPreviewSize);
    item->iconBackground = ground;
    // The figure is seen only within the preview, also where its weapon reaches out.
    const auto window = ground.Mask("Window").Stretch(Insets::All(8));
    GameObject* stage = AddStage(window.object());
    auto* mask = GameObject::Create("Mask", stage);
    auto* stencil = mask->AddComponent<engine::SpriteMask>();
    stencil->sprite = engine::Pictures().Get(skin_shop_pictures::kPreviewMask);
    const engine::Vec2 maskUnits = stencil->sprite->SizeInUnits();
    // The window above clips with an inset of 8 on each side, and the sprite mask must cover the
    // same area: 300 - 16 by 250 - 16, that is 284 by 234. Dividing by the picture's own size
    // makes this hold for any mask picture; one 2 units wide would get a scale of 142. A change to
    // the inset must be made in both places.
    mask->transform().SetLocalScale(
        {(kPreviewSize.x - 16) / maskUnits.x, (kPreviewSize.y - 16) / maskUnits.y, 1.0f});
    // The stage serves as container, so the figure becomes a sibling of the mask.
    item->iconContainer = stage;
    item->figureTemplate = std::string(kHumanFigureTemplate);

    // Dark, so that every rarity's colour reads on it.
    const auto band = tile.Picture("NameBand")
                          .At(anchor::kTop, {0, -290}, {kTileSize.x - 36, 64})
                          .Tint(palette::kDarkWood)
                          .Ground(Tone::Dark);
    item->nameLabel = band.Label("Name").Stretch(Insets::All(6)).Font(theme::kSmallFont).Bold();
    // Keeps the name on one line, as the band is only 64 high.
    item->nameLabel->style.wrap = false;
    // The insets leave 560 - 364 - 104 = 92 units of height. Four lines at size 24 would already
    // need 96, so a longer description or more modifiers call for a new layout.
    item->textLabel = tile.Label("Modifiers")
                          .Stretch({.left = 24, .bottom = 104, .right = 24, .top = 364})
                          .Font(24)
                          .Align(engine::TextAlign::Center, engine::VerticalAlign::Top);
    const auto button = tile.TextButton("Button", "", [item] { item->ButtonClick(); })
                            .At(anchor::kBottom, {0, 22}, {280, 80});
    item->button = button;
    item->buttonImage = button->GetComponent<engine::ui::Image>();
    item->buttonLabel = Utility::FindRecursive(&button.object(), "Label")->GetComponent<engine::ui::Text>();
}

// Leaves picture colour, title and figure unset, because they depend on the skin and come with
// Init. There is no close button: Update watches the touches itself.
void BuildUnlockPanel(GameObject& root) {
    const auto panel = Box(root).Add<UnlockSkinPanel>();
    AddPanelCanvas(*panel);
    panel.Dimmer();
    const auto emblem =
        panel.Picture("Wappen", skin_shop_pictures::kWappen).At(anchor::kCenter, {0, -90}, {540, 615});
    panel->wappen = emblem;
    panel->skinContainer = AddStage(emblem.Group("Skin").At(anchor::kCenter, {0, -30}, {400, 400}).object());
    panel->figureTemplate = std::string(kHumanFigureTemplate);
    const auto title = panel.Title("Header").At(anchor::kCenter, {0, 290}, {1200, 110});
    panel->header = title;
}

}  // namespace

// Must run before the shop is opened, since the view, its tiles and the popup are all created by
// looking up these template names.
void RegisterSkinShopTemplates(engine::TemplateRegistry& templates) {
    templates.Register(ViewTemplatePath(ViewIndex::skinShop), BuildShop);
    templates.Register(SkinItem::kTemplate, BuildTile);
    templates.Register(UnlockSkinPanel::kTemplate, BuildUnlockPanel);
}

}  // namespace emberlore
