/*
 * Builds the cards of the merchant's buy list and registers them as templates. One table pairs
 * each offer's template path with a build function, and both the list order and the registration
 * are read from it. The build functions share a tile builder, which attaches the panel component,
 * lays out picture, texts and buy button, and hands the panel references to the parts it updates
 * later. Offers with extra widgets add them through the handles that builder returns. Prices and
 * changing texts are left to the panels' own SpecificInit.
 */
#include <string>
#include <string_view>
#include <vector>

#include "art/icon_pictures.h"
#include "art/merchant_pictures.h"
#include "art/ui_pictures.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_library.h"
#include "engine/paint/picture_library.h"
#include "engine/scene/templates.h"
#include "frame/localization/game_texts.h"
#include "frame/ui/kit.h"
#include "items/buy_panels.h"
#include "items/item_chose_panel.h"
#include "items/item_view_layout.h"
#include "sounds/sound_paths.h"

namespace emberlore {

using engine::GameObject;

namespace {

constexpr float kTileHeight = 290.0f;
constexpr float kPictureSide = 180.0f;
constexpr float kMargin = 24.0f;
constexpr engine::Vec2 kBuyButtonSize{250.0f, 100.0f};
constexpr float kTextFont = 27.0f;
constexpr float kGoldIconSide = 56.0f;
// 24 + 180 + 24 = 228: the texts start one margin after the picture. On the other side, 24 + 250 +
// 24 = 298 keeps them clear of the button.
constexpr float kTextsLeft = kMargin + kPictureSide + kMargin;
constexpr float kTextsRight = kMargin + kBuyButtonSize.x + kMargin;

// Handles for builders that extend the shared tile. The box is the card below the root, not the
// root itself.
struct Tile {
    Box box;
    Box picture;
    Box texts;
    Widget<engine::ui::Button> button;
};

// A card on the buy list: the offer's picture, its texts in the middle and the buy button at the right.
template <class Panel>
std::pair<Panel*, Tile> BuildTile(GameObject& root, std::string_view picture, const Caption& text = {}) {
    // The component has to exist before the widgets, as the button's handler captures its pointer
    // and the lines below fill its fields.
    auto* panel = root.AddComponent<Panel>();
    const Box box(root);
    Widget<engine::ui::RectTransform>(box, &box.rect()).Height(kTileHeight);
    const auto card = box.Panel("Card").Stretch();
    const auto image =
        card.Picture("Picture", picture).At(anchor::kLeft, {kMargin, 0}, {kPictureSide, kPictureSide});

    const auto texts =
        card.Column("Texts", 8)
            .Span(anchor::kBottomLeft, anchor::kTopRight,
                  {.left = kTextsLeft, .bottom = kMargin, .right = kTextsRight, .top = kMargin})
            .AlignChildren(anchor::kLeft);
    // Offers built without a text get an empty label here and write it in SpecificInit; for the
    // others SpecificInit leaves the description alone.
    panel->description = texts.Label("Description", text).Font(kTextFont).Align(engine::TextAlign::Left);

    const auto button = card.TextButton("BuyButton", "", [panel] { panel->ButtonClick(); })
                            .At(anchor::kRight, {-kMargin, 0}, kBuyButtonSize);
    button->disabledShade = engine::Color::White();  // the offer tints it itself
    panel->buyButton = button;
    // This lookup depends on the kit naming the button's text child "Label".
    GameObject* label = button.object().FindChild("Label");
    panel->buyButtonLabel = label->GetComponent<engine::ui::Text>();
    // The colour is kept apart, so the original stays known even if the label is tinted later.
    panel->buyButtonLabelColor = panel->buyButtonLabel->color;
    panel->buyButtonImage = Box(button.object())
                                .Picture("Gold", icon_pictures::kGold)
                                .At(anchor::kLeft, {18, 0}, {kGoldIconSide, kGoldIconSide})
                                .IgnoreLayout();

    // The sounds and their source sit on the root beside the panel, so each tile has an audio
    // source of its own.
    auto* reference = root.AddComponent<BuyPanelReference>();
    reference->moneySound = engine::Sounds().Get(sound_paths::kMoney);
    reference->buttonSound = engine::Sounds().Get(sound_paths::kButton);
    reference->audioSource = root.AddComponent<engine::AudioSource>();
    return {panel, Tile{card, image, texts, button}};
}

// For offers that need nothing beyond the shared tile. The returned handles can be dropped because
// the panel already holds its references.
template <class Panel>
void BuildPlainTile(GameObject& root, std::string_view picture, GameText text) {
    BuildTile<Panel>(root, picture, text);
}

void BuildPot(GameObject& root) {
    auto [panel, tile] = BuildTile<PotPanel>(root, merchant_pictures::kPotion,
                                             GameTexts::UIBuyPanelPot::BuyAHealingPotionRestoresOfYour);
    // The "0" only holds the place until PotPanel::SpecificInit writes the stored count.
    panel->potCountLabel = tile.picture.Badge("PotCount", "0");
}

void BuildSpecialTreasure(GameObject& root) {
    auto [panel, tile] =
        BuildTile<SpecialTreasurePanel>(root, merchant_pictures::kSpecialistChest,
                                        GameTexts::UIBuyPanelSpecialTreasure::BuyASpecialistChestYouGetA);
    // The panel keeps the chooser's path, not an object; the chooser is created from it when the
    // player presses the button.
    panel->itemChosePanel = ItemChosePanel::kTemplate;
}

// Luck and charisma: their button turns to stone once every tier is bought.
template <class Panel>
void BuildCappedTier(GameObject& root, std::string_view picture) {
    auto [panel, tile] = BuildTile<Panel>(root, picture);
    // LuckPanel::SpecificInit swaps between these two sprites, so both have to be set at build
    // time.
    panel->enabledSprite = engine::Pictures().Get(ui_pictures::kButton);
    panel->disabledSprite = engine::Pictures().Get(merchant_pictures::kSoldOutButton);
}

void BuildHell(GameObject& root) {
    auto [panel, tile] = BuildTile<HellPanel>(root, merchant_pictures::kHell,
                                              GameTexts::UIBuyPanelHell::EnterANewLevelTheGrinderHell);
    // The requirement never changes, so the panel keeps no reference to this label.
    tile.texts.Label("Requirement", GameTexts::UIBuyPanelHell::RequirementCanOnlyBeEnteredFromThe)
        .Font(kTextFont)
        .Align(engine::TextAlign::Left)
        .Tint(palette::kRed);
}

void BuildRewardedVideo(GameObject& root) {
    auto [panel, tile] = BuildTile<RewardedVideoPanel>(root, merchant_pictures::kDailyChest);
    panel->timeLeftLabel =
        tile.texts.Label("TimeLeft").Font(theme::kBodyFont).Bold().Align(engine::TextAlign::Left);
    // The countdown is rewritten constantly; without wrapping it stays on one line whatever its
    // width.
    panel->timeLeftLabel->style.wrap = false;
}

void BuildFameChest(GameObject& root) {
    auto [panel, tile] = BuildTile<FameChest>(root, merchant_pictures::kFameChest);
    // The lock covers the whole button and is shown or hidden as one group by
    // FameChest::ShowClaimButton.
    const auto lock = Box(tile.button.object()).Group("Lock").Stretch().IgnoreLayout();
    lock.Picture("Icon", merchant_pictures::kLock).At(anchor::kLeft, {14, 2}, {64, 64});
    // The icon ends at 14 + 64 = 78, so a left inset of 80 starts the text just after it.
    panel->lockLabel = lock.Label("Label").Stretch({.left = 80, .right = 12}).Font(theme::kSmallFont).Bold();
    panel->lockObject = &lock.object();
}

void BuildSkins(GameObject& root) {
    auto [panel, tile] = BuildTile<SkinsPanel>(
        root, merchant_pictures::kSkinShop, GameTexts::UIBuyPanelSkins::ChangeTheAppearanceOfYourCharacterBy);
    // SkinsPanel::SpecificInit writes no button text, so the caption set here is the one that
    // stays.
    Caption(GameTexts::UIBuyPanelSkins::OpenSkinShop).ShowOn(*panel->buyButtonLabel);
    // This button opens the shop and takes no gold itself, hence no gold icon.
    panel->buyButtonImage->gameObject().SetActive(false);
    const auto badge = Box(tile.button.object()).Badge("Notification").IgnoreLayout();
    panel->notificationLabel = badge;
    panel->notificationBatch = &badge.object();
    // Hidden until SpecificInit has counted the credits, so an empty badge does not show.
    badge.object().SetActive(false);
}

// The builder is a plain function pointer, so a lambda in the table may not capture anything. The
// path points at a panel's static kTemplate, which outlives the table's use.
struct Offer {
    const char* path;
    void (*build)(GameObject&);
};

// The order of the buy list.
const Offer kOffers[] = {
    {RewardedVideoPanel::kTemplate, BuildRewardedVideo},
    {PotPanel::kTemplate, BuildPot},
    {TreasurePanel::kTemplate,
     [](GameObject& root) {
         BuildPlainTile<TreasurePanel>(root, merchant_pictures::kEquipmentChest,
                                       GameTexts::UIBuyPanelTreasure::BuyAnEquipmentChestYouGetA);
     }},
    {SpecialTreasurePanel::kTemplate, BuildSpecialTreasure},
    {WeaponTrainingPanel::kTemplate,
     [](GameObject& root) { BuildTile<WeaponTrainingPanel>(root, merchant_pictures::kWeaponTraining); }},
    {BlessingPanel::kTemplate,
     [](GameObject& root) { BuildTile<BlessingPanel>(root, merchant_pictures::kBlessing); }},
    {LuckPanel::kTemplate,
     [](GameObject& root) { BuildCappedTier<LuckPanel>(root, merchant_pictures::kLuck); }},
    {CharismaPanel::kTemplate,
     [](GameObject& root) { BuildCappedTier<CharismaPanel>(root, merchant_pictures::kCharisma); }},
    {FameChest::kTemplate, BuildFameChest},
    {ResetPanel::kTemplate,
     [](GameObject& root) {
         BuildPlainTile<ResetPanel>(root, merchant_pictures::kReset,
                                    GameTexts::UIBuyPanelReset::PayAnAmountBasedOnYourLevel);
     }},
    {SkinsPanel::kTemplate, BuildSkins},
    {HellPanel::kTemplate, BuildHell},
};

}  // namespace

// The list is built on the first call and then shared, so callers may hold the reference for as
// long as the program runs.
const std::vector<std::string>& MerchantOfferTemplates() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> all;
        for (const Offer& offer : kOffers) all.emplace_back(offer.path);
        return all;
    }();
    return paths;
}

void RegisterBuyPanelTemplates(engine::TemplateRegistry& templates) {
    for (const Offer& offer : kOffers) templates.Register(offer.path, offer.build);
    // The chooser is registered apart because it is a window opened by an offer, not a card; an
    // entry in kOffers would put it into the merchant's list.
    templates.Register(ItemChosePanel::kTemplate, ItemChosePanel::Build);
}

}  // namespace emberlore
