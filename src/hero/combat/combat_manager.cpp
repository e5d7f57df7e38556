/*
 * Builds the fight view and runs a fight from the first header to the way back to the map. Build
 * creates the lasting parts once: camera, stage, scenery, interface and potion holder. Each
 * OnEnable then makes two fresh fighters, wires them to those parts and fits them to the screen,
 * and OnDisable destroys them again. A death reported through CharacterDied starts a delay, after
 * which BeforeCombatLeave settles loot, the map cell and the scene change.
 */
#include "hero/combat/combat_manager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>

#include "art/combat_pictures.h"
#include "art/figures/figure_templates.h"
#include "art/item_pictures.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/figure/animator.h"
#include "engine/input/input.h"
#include "engine/paint/picture_library.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/audio/audio_builder.h"
#include "frame/audio/audio_controller.h"
#include "frame/audio/combat_sound.h"
#include "frame/audio/music_controller.h"
#include "frame/localization/game_texts.h"
#include "frame/preference_keys.h"
#include "frame/ui/kit.h"
#include "frame/utility.h"
#include "frame/views/area_pictures.h"
#include "frame/views/menu.h"
#include "frame/widgets/counter.h"
#include "frame/widgets/hit_streak.h"
#include "hero/char_controller.h"
#include "hero/combat/combat_instruction_panel.h"
#include "hero/combat/combat_signs.h"
#include "hero/combat/enemy_combat.h"
#include "hero/combat/player_combat.h"
#include "hero/combat/potions.h"
#include "hero/hero_hooks.h"
#include "hero/tutorial/combat_tutorial_manager.h"
#include "world/hexagon_game.h"
#include "world/level_generator.h"
#include "world/reward_controller.h"
#include "world/tutorial/tutorial_progress.h"

namespace emberlore {

using engine::GameObject;

namespace {

// These names are the keys of delayed calls. Invoke and CancelInvoke must be given the same one,
// or a pending call is not found and still fires.
constexpr std::string_view kHideFightHeader = "HideFightHeader";
constexpr std::string_view kBeforeCombatLeave = "BeforeCombatLeave";
constexpr std::string_view kResetTooFastCounter = "ResetTooFastCounter";
constexpr std::string_view kResetTooFastLabel = "ResetTooFastLabel";
constexpr char kHeroPortrait[] = "Images/Enemies/bettler";
// The path must match the bone names of the hero's figure; AddPot falls back to the figure itself
// when it leads nowhere.
constexpr char kRightHandPath[] = "Skeleton/SpineBone/ArmBone_R/LowerArmBone_R/HandBone_R";
constexpr float kFiguresOnScreen = 0.5625f;  // 9 / 16: the screens the stage was laid out for
constexpr float kGround = -15.0f;            // the stage's floor, which stays where it is when it shrinks
constexpr float kEnemyLift = 6.0f * 0.5f;    // how far a taller enemy stands up, per unit of its scale

// --- layout of the interface, in canvas units (1920 x 1080) ---
constexpr engine::Vec2 kPortraitSize{150.0f, 150.0f};
constexpr engine::Vec2 kLifeBarSize{560.0f, 52.0f};
constexpr engine::Vec2 kPowerBarSize{180.0f, 34.0f};
constexpr engine::Vec2 kEffectSize{56.0f, 56.0f};
constexpr float kMargin = 36.0f;
// 36 + 150 + 18 = 204: the bars begin 18 units beyond the portrait. The enemy side uses the same
// distance with a minus sign, measured from the right edge.
constexpr float kBarsLeft = kMargin + kPortraitSize.x + 18.0f;
constexpr engine::Vec2 kHeaderSize{720.0f, 140.0f};
constexpr engine::Vec2 kWarningSize{560.0f, 96.0f};
constexpr engine::Vec2 kPanelSize{1300.0f, 860.0f};

engine::Color LifeColor() {
    return engine::Color::Hex(0xC8372D);
}

engine::Color EnemyLifeColor() {
    return engine::Color::Hex(0xB3262A);
}

engine::Color PowerColor() {
    return engine::Color::Hex(0xF2B33D);
}

// A bar frame with its fill; returns the fill.
engine::ui::Image* AddBar(const Box& parent, const char* name, const char* frame, engine::Vec2 anchorPoint,
                          engine::Vec2 offset, engine::Vec2 size, engine::Color color, bool fromRight) {
    const Box bar = parent.Skin(name, frame).At(anchorPoint, offset, size);
    // The inset follows the bar's height, so the frame stays in proportion: 52 * 0.28 = 14.56
    // units on each side of a life bar, 34 * 0.28 = 9.52 for a power bar.
    const auto fill =
        bar.Skin("Fill", combat_pictures::kBarFill).Stretch(Insets::All(size.y * 0.28f)).Tint(color);
    // The enemy's bar is filled from the right, so both life bars are anchored at the outer side
    // of the screen.
    fill->fillReversed = fromRight;
    return fill;
}

GameObject* AddEffectLight(const Box& parent, const char* name, const char* picture, engine::Vec2 anchorPoint,
                           engine::Vec2 offset) {
    // The sign starts dark: its picture is tinted black and its text is switched off. The outer
    // group is returned, so whoever lights the sign has to reach the children "Light" and "Text"
    // by these names.
    const Box sign = parent.Group(name).At(anchorPoint, offset, kEffectSize);
    const auto light = sign.Picture("Light", picture).Stretch().Tint(engine::Color::Black());
    light.Label("Text").Stretch().Font(theme::kSmallFont).Bold().Align(engine::TextAlign::Center);
    // The result is used without a test, so the name searched for must stay the same as the one
    // given to the label just above.
    GameObject* label = Utility::FindRecursive(&light.object(), "Text");
    label->GetComponent<engine::ui::Text>()->SetEnabled(false);
    return &sign.object();
}

engine::ui::Image* AddPortrait(const Box& parent, engine::Vec2 anchorPoint, engine::Vec2 offset,
                               const char* picture) {
    const Box holder = parent.Group("Portrait").At(anchorPoint, offset, kPortraitSize);
    // The ground is inset by 14 and the picture by 16, which leaves a rim of 2 units of dark wood
    // around the portrait, under the frame.
    holder.Picture("Ground").Stretch(Insets::All(14)).Tint(palette::kDarkWood);
    const auto image = holder.Picture("Image", picture).Stretch(Insets::All(16));
    // Without a picture an image is a flat white square; a portrait shows once it has one.
    image->SetEnabled(false);
    holder.Picture("Frame", combat_pictures::kPortraitFrame).Stretch();
    return image;
}

// Each potion sits in its well; a drunk potion leaves the well empty.
PotionBar* BuildPotionBar(const Box& hud) {
    const Box plate = hud.Skin("PlayerPotionBar", combat_pictures::kPotionBar)
                          .At(anchor::kBottomLeft, {kMargin, kMargin}, {400, 130});
    auto* bar = plate.object().AddComponent<PotionBar>();
    // The order here is a contract: the assignments below take index 0 as heal, 1 as power and 2
    // as berserk. Swapping two entries without changing those lines would tie a bottle to the
    // wrong potion.
    const std::tuple<const char*, const char*, float> pots[] = {
        {"HealPot", combat_pictures::kRedBottle, 70.0f},
        {"PowerPot", combat_pictures::kYellowBottle, 200.0f},
        {"BerserkPot", combat_pictures::kPinkBottle, 330.0f}};
    std::array<engine::ui::Image*, 3> images{};
    std::array<GameObject*, 3> objects{};
    for (size_t i = 0; i < images.size(); ++i) {
        const auto& [name, picture, x] = pots[i];
        // x is the middle of a slot 100 units wide, so x - 50 is its left edge: 20, 150 and 280.
        // The last slot ends at 380, which leaves 20 units free at both ends of the plate of 400.
        const Box slot =
            plate.Skin(name, combat_pictures::kPotionSlot).At(anchor::kLeft, {x - 50.0f, 0}, {100, 100});
        images[i] = slot.Picture("Image", picture).Stretch(Insets::All(6));
        objects[i] = &slot.object();
    }
    bar->healPot = objects[0];
    bar->powerPot = objects[1];
    bar->berserkPot = objects[2];
    bar->healPotImage = images[0];
    bar->powerPotImage = images[1];
    bar->berserkPotImage = images[2];
    // Only the heal slot gets a count badge; the other two show no number.
    bar->healPotLabel = Box(*objects[0]).Badge("Count").At(anchor::kBottomRight, {8, -8});
    return bar;
}

// One potion of the holder: the bottle, its ring and the area the finger finds it by.
PotionTrigger* AddHolderPotion(GameObject& holder, const char* name, const char* picture, float x) {
    GameObject* potion = GameObject::Create(name, &holder);
    potion->transform().SetLocalPosition({x, 0.0f, 0.0f});
    // The touch area belongs to the potion object and is smaller than the bottle's picture, 0.9 by
    // 1.0 against 2.2 by 2.2 before scaling. With a wider area, neighbouring potions could
    // overlap.
    potion->AddComponent<engine::BoxCollider>()->size = {0.9f, 1.0f};
    auto* trigger = potion->AddComponent<PotionTrigger>();
    GameObject* ring = GameObject::Create("Indicator", potion);
    auto* indicator = ring->AddComponent<engine::SpriteRenderer>();
    indicator->sprite = engine::Pictures().Get(combat_pictures::kPotionIndicator);
    indicator->size = engine::Vec2{1.1f, 1.1f};
    // The sorting orders stack the holder: plate 50, ring 51, bottle 52. The ring must stay
    // between the other two, or it is hidden by the plate or covers the bottle.
    indicator->sortingOrder = 51;
    indicator->SetEnabled(false);
    GameObject* bottle = GameObject::Create("Image", potion);
    auto* image = bottle->AddComponent<engine::SpriteRenderer>();
    image->sprite = engine::Pictures().Get(picture);
    image->size = engine::Vec2{2.2f, 2.2f};
    image->sortingOrder = 52;
    // The bottle starts at the trigger's own original scale, so the trigger has to be added before
    // this line.
    bottle->transform().SetLocalScale({trigger->originalScale.x, trigger->originalScale.y, 1.0f});
    trigger->potImage = image;
    trigger->indicatorImage = indicator;
    return trigger;
}

PotionHolder* BuildPotionHolder(GameObject& root) {
    GameObject* object = GameObject::Create("PotionHolder", &root);
    const engine::Vec2 at = CombatManager::kPotionHolderPosition;
    object->transform().SetLocalPosition({at.x, at.y, 0.0f});
    auto* holder = object->AddComponent<PotionHolder>();
    // Content carries just the plate. The potions hang on the holder object beside it, so hiding
    // the content alone does not hide them.
    GameObject* content = GameObject::Create("Content", object);
    auto* plate = content->AddComponent<engine::SpriteRenderer>();
    plate->sprite = engine::Pictures().Get(combat_pictures::kPotionHolder);
    plate->size = engine::Vec2{3.2f, 1.4f};
    plate->sortingOrder = 50;
    content->SetActive(false);
    holder->content = content;
    const float step = CombatManager::kPotionSpacing;
    // From left to right the holder shows power, heal and berserk, which is not the order of the
    // potion bar (heal, power, berserk).
    holder->powerCollider = AddHolderPotion(*object, "PowerPotion", combat_pictures::kYellowBottle, -step);
    holder->healCollider = AddHolderPotion(*object, "HealPotion", combat_pictures::kRedBottle, 0.0f);
    holder->berserkCollider = AddHolderPotion(*object, "BerserkPotion", combat_pictures::kPinkBottle, step);
    // The potion objects are taken from the triggers, so these three lines must follow the calls
    // that create them.
    holder->healPotion = &holder->healCollider->gameObject();
    holder->powerPotion = &holder->powerCollider->gameObject();
    holder->berserkPotion = &holder->berserkCollider->gameObject();
    // Holder and content are both switched off, so both have to be activated before the plate can
    // be seen.
    object->SetActive(false);
    return holder;
}

// The bottle the hero drinks from, in his right hand; hidden until he drinks.
Pot* AddPot(GameObject& figure) {
    GameObject* hand = figure.FindPath(kRightHandPath);
    // If the hand bone is not found the bottle hangs on the figure itself, and the offset of -1.2
    // is then measured from there.
    GameObject* object = GameObject::Create("Pot", hand ? hand : &figure);
    object->transform().SetLocalPosition({0.0f, -1.2f, 0.0f});
    auto* pot = object->AddComponent<Pot>();
    pot->redSprite = engine::Pictures().Get(combat_pictures::kRedBottle);
    pot->yellowSprite = engine::Pictures().Get(combat_pictures::kYellowBottle);
    pot->pinkSprite = engine::Pictures().Get(combat_pictures::kPinkBottle);
    auto* bottle = object->AddComponent<engine::SpriteRenderer>();
    // Red is just the starting picture; the other two sprites are kept on the pot so that the
    // bottle can be changed without another library lookup.
    bottle->sprite = pot->redSprite;
    bottle->size = engine::Vec2{3.6f, 3.6f};
    bottle->sortingOrder = 45;  // before the shield in the same hand
    bottle->SetEnabled(false);
    pot->bottle = bottle;
    return pot;
}

void BuildHeroSide(CombatManager& manager, const Box& hud) {
    const engine::Vec2 corner = anchor::kTopLeft;
    manager.playerPotraitImage = AddPortrait(hud, corner, {kMargin, -kMargin}, "");
    manager.playerLifebar = AddBar(hud, "PlayerLifebar", combat_pictures::kLifeBarFrame, corner,
                                   {kBarsLeft, -kMargin - 14.0f}, kLifeBarSize, LifeColor(), false);
    // Each power bar sits one width plus a gap of 10 to the right of the last: x is 204, then 394,
    // and so on in steps of 190. The array's size decides how many are built.
    for (size_t bar = 0; bar < manager.playerEnergyBar.size(); ++bar) {
        const float x = kBarsLeft + static_cast<float>(bar) * (kPowerBarSize.x + 10.0f);
        manager.playerEnergyBar[bar] = AddBar(hud, "PlayerEnergyBar", combat_pictures::kPowerBarFrame, corner,
                                              {x, -kMargin - 80.0f}, kPowerBarSize, PowerColor(), false);
    }
    // Measured down from the top edge, the life bar covers 50 to 102, the power bars 116 to 150
    // and the signs 164 to 220. The label for hasty hits begins at 236, so a taller row pushes
    // into the next one.
    const float signsY = -kMargin - 128.0f;
    manager.playerParrySign =
        AddEffectLight(hud, "PlayerParrySign", combat_pictures::kParrySign, corner, {kBarsLeft, signsY});
    manager.playerRageSign = AddEffectLight(hud, "PlayerRageSign", combat_pictures::kRageSign, corner,
                                            {kBarsLeft + 66.0f, signsY});
    manager.playerBleedingSign = AddEffectLight(hud, "PlayerBleedingSign", combat_pictures::kBleedingSign,
                                                corner, {kBarsLeft + 132.0f, signsY});
    manager.playerPotionBar = BuildPotionBar(hud);
    manager.playerTooFastLabel = &hud.Label("TooFastLabel", GameTexts::UIPlayer::TooFast2)
                                      .At(corner, {kBarsLeft, -kMargin - 200.0f}, {560, 60})
                                      .Font(theme::kSmallFont)
                                      .Bold()
                                      .Tint(palette::kGold)
                                      .Hidden()
                                      .object();
}

void BuildEnemySide(CombatManager& manager, const Box& hud) {
    const engine::Vec2 corner = anchor::kTopRight;
    manager.enemyPotraitImage = AddPortrait(hud, corner, {-kMargin, -kMargin}, "");
    manager.enemyLifebar = AddBar(hud, "EnemyLifebar", combat_pictures::kLifeBarFrame, corner,
                                  {-kBarsLeft, -kMargin - 14.0f}, kLifeBarSize, EnemyLifeColor(), true);
    manager.enemyLabel = hud.CurvedLabel("EnemyLabel", 1600.0f)
                             .At(corner, {-kBarsLeft, -kMargin - 74.0f}, {kLifeBarSize.x, 64})
                             .Font(theme::kBodyFont)
                             .Bold()
                             .Align(engine::TextAlign::Right);
    // The signs sit 12 units lower than the hero's because the name takes the place of the power
    // bars: it begins at 110, is 64 high and ends at 174, and the signs start at 176.
    const float signsY = -kMargin - 140.0f;
    manager.enemyParrySign =
        AddEffectLight(hud, "EnemyParrySign", combat_pictures::kParrySign, corner, {-kBarsLeft, signsY});
    manager.enemyRageSign = AddEffectLight(hud, "EnemyRageSign", combat_pictures::kRageSign, corner,
                                           {-kBarsLeft - 66.0f, signsY});
    manager.enemyBleedingSign = AddEffectLight(hud, "EnemyBleedingSign", combat_pictures::kBleedingSign,
                                               corner, {-kBarsLeft - 132.0f, signsY});
}

void BuildInstructionPanel(CombatManager& manager, const Box& hud) {
    // On the always-active canvas, so that it can open its hidden panel.
    auto* panel = hud.object().AddComponent<CombatInstructionPanel>();
    panel->combatManager = &manager;
    manager.instructionPanel = panel;
    // The click handler holds a plain pointer to the panel component. Button and component belong
    // to the same canvas, so the button must not be moved to an object that outlives it.
    manager.instructionOpenButton =
        &hud.TextButton("InstructionOpenButton", "?", [panel] { panel->OpenPanel(); })
             .At(anchor::kBottomRight, {-kMargin, kMargin}, {110, 110})
             .object();

    const Box dimmer = hud.Dimmer("Instructions").Stretch();
    const Box sheet = dimmer.Panel("Sheet").At(anchor::kCenter, {}, kPanelSize);
    sheet.Title("Title", GameTexts::CombatTutorialTexts::OverviewHeader)
        .Dock(anchor::kTop, 100.0f, Insets::All(theme::kPanelPadding));
    const auto content = sheet.Column("Content", 8.0f).Stretch(Insets::All(200.0f));
    sheet.TextButton("Close", GameTexts::UICredits::Back, [panel] { panel->ClosePanel(); })
        .At(anchor::kBottom, {0, theme::kPanelPadding});
    panel->content = &content.object();
    // The dimmer, not the sheet, is what gets toggled, so the darkened background comes and goes
    // with the list.
    panel->panel = &dimmer.object();
    // Hidden directly and not through ClosePanel, which would also set the time scale and touch
    // the hero.
    dimmer.object().SetActive(false);
}

}  // namespace

// Everything OnEnable hands to the fighters is set here: stage, bars, portraits, signs, potion
// parts and tutorial. A new widget that a fighter needs has to be stored on the manager here and
// passed on in SetupPlayer, SetupEnemy or WireFighter.
void CombatManager::Build(GameObject& root) {
    auto* manager = root.AddComponent<CombatManager>();
    auto* tutorial = root.AddComponent<CombatTutorialManager>();
    tutorial->combatManager = manager;
    manager->combatTutorialManager = tutorial;

    GameObject* cameraObject = GameObject::Create("Camera", &root);
    // The camera stands back at z = -10, while the fighters are placed at z = 0.
    cameraObject->transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    cameraObject->AddComponent<engine::Camera>()->orthographicSize = kCameraSize;

    GameObject* stage = GameObject::Create("Stage", &root);
    stage->transform().SetLocalScale({kStageScale, kStageScale, 1.0f});
    manager->stage = stage;

    // The scenery has a canvas of its own because behindWorld counts for a whole canvas: it must
    // lie behind the figures, while the bars and buttons must lie in front.
    const auto scenery = Box(root).Canvas("Scenery");
    scenery->behindWorld = true;
    scenery.Backdrop("Background").Add<BackgroundLoader>();
    scenery.Skin("Foreground", {}).Dock(anchor::kBottom, 300.0f).Add<ForegroundLoader>();

    const auto hud = Box(root).Canvas("Canvas");
    manager->canvas = &hud.object();
    BuildHeroSide(*manager, hud);
    BuildEnemySide(*manager, hud);
    manager->playerCounter =
        &Counter::Build(hud.object(), HitStreakRecord::Current().RunningStreak(),
                        HeroServices().secondHitChances());

    const Box header =
        hud.Skin("FightStart", combat_pictures::kFightHeader).At(anchor::kTop, {0, -200}, kHeaderSize);
    tutorial->fightStartLabel = header.Title("Label", GameTexts::CombatTutorialManager::Fight)
                                    .Stretch({.bottom = 30})
                                    .Ground(Tone::Dark);
    header.object().SetActive(false);
    manager->fightStart = &header.object();

    const Box warning = hud.Skin("TooFastWarning", combat_pictures::kTooFastWarning)
                            .At(anchor::kBottom, {0, 140}, kWarningSize);
    warning.Label("Label", GameTexts::UIPlayer::TooFast)
        .Stretch({.left = 90, .right = 24})
        .Font(theme::kSmallFont)
        .Bold()
        .Ground(Tone::Dark);
    warning.object().SetActive(false);
    manager->tooFastWarning = &warning.object();

    // The holder hangs on the root and not on the stage, so its position and size are not
    // multiplied by kStageScale as the fighters' are.
    manager->playerPotionHolder = BuildPotionHolder(root);
    BuildInstructionPanel(*manager, hud);
}

// The order matters. Init finds the controller that SetupPlayer passes on, SetupEnemy links itself
// to the hero made before it, and the scaling needs both fighters. The flag is cleared first; left
// over from an earlier fight, it would make CharacterDied return at once and this fight would not
// end.
void CombatManager::OnEnable() {
    hasDyingStarted = false;
    Init();
    SetupPlayer();
    SetupEnemy();
    ScaleCombatGameobjectsToScreenSize();
    if (combatTutorialManager) combatTutorialManager->CheckTutorial();
}

void CombatManager::OnDisable() {
    // A fight that is left before its end is given up: nothing of it may run on in the map.
    CancelInvoke(kBeforeCombatLeave);
    // The casts give both pointers the common base type, which the braced list needs. A fighter
    // that is already gone is skipped.
    for (HealthController* fighter : {static_cast<HealthController*>(playerCombat.get()),
                                      static_cast<HealthController*>(enemyCombat.get())}) {
        if (fighter) GameObject::Destroy(&fighter->gameObject());
    }
    // The references are cleared at once, so code that runs before the next fight finds no fighter
    // instead of one about to vanish.
    playerCombat = nullptr;
    enemyCombat = nullptr;
}

void CombatManager::Init() {
    charController = Utility::GetGameControllerComponent<CharController>();
    ShowFightHeader();
    ShowCounter();
}

void CombatManager::ShowFightHeader() {
    if (fightStart) fightStart->SetActive(true);
    // A header timer still pending from an earlier fight would hide the new header too soon, so it
    // is dropped before the new one starts.
    CancelInvoke(kHideFightHeader);
    Invoke(std::string(kHideFightHeader), kFightHeaderSeconds, [this] {
        if (fightStart) fightStart->SetActive(false);
    });
}

// The counter is turned off until the hard hit has been learned; it is checked at the start of
// each fight, so the lesson takes effect in the next one at the latest.
void CombatManager::ShowCounter() {
    if (playerCounter)
        playerCounter->SetDisabled(!TutorialProgress::IsSkillLearned(TutorialCombatPhase::hard));
}

// Makes a figure under the stage and fits it out for fighting; the caller then adds the component
// that controls it. Mirroring is a negative x scale. Position and scale set here are provisional,
// since ScaleCombatGameobjectsToScreenSize sets both again once the two fighters exist.
GameObject* CombatManager::MakeFighterFigure(std::string_view figureTemplate, std::string_view controller,
                                             engine::Vec2 position, bool mirrored) {
    GameObject* figure = engine::TemplateRegistry::Current().Instantiate(figureTemplate, stage.get());
    figure->transform().SetLocalPosition(engine::Vec3(position));
    figure->transform().SetLocalScale({mirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
    // The figure's own machine walks the map; a fighter needs the fight's.
    if (auto* walking = figure->GetComponent<engine::Animator>()) GameObject::Destroy(walking);
    figure->AddComponent<engine::Animator>(controller);
    AddCombatSound(*figure);
    BuildCombatSigns(*figure, mirrored);
    return figure;
}

// Both sides go through here, so the fields that HealthController shares are set the same way for
// hero and enemy; what only one of them has is set in its own setup method.
void CombatManager::WireFighter(HealthController& fighter, engine::ui::Image* lifebar,
                                engine::ui::Image* portrait, GameObject* parrySign, GameObject* rageSign,
                                GameObject* bleedingSign) {
    fighter.combatManager = this;
    fighter.combatTutorialManager = combatTutorialManager.get();
    fighter.lifebar = lifebar;
    fighter.potraitImage = portrait;
    fighter.parrySign = parrySign;
    fighter.rageSign = rageSign;
    fighter.bleedingSign = bleedingSign;
}

void CombatManager::SetupPlayer() {
    GameObject* figure =
        MakeFighterFigure(kHumanFigureTemplate, "Animators/CombatHero", kPlayerPosition, true);
    figure->SetName("Player");
    auto* hero = figure->AddComponent<PlayerCombat>();
    TakeCombatSigns(*hero, *figure);
    hero->combatSound = figure->GetComponent<CombatSound>();
    // If the figure lacks this point, the hero keeps the trail end he already has.
    if (GameObject* end = figure->FindPath(kTrailEndPointPath)) hero->xTrailEndPoint = end;
    WireFighter(*hero, playerLifebar.get(), playerPotraitImage.get(), playerParrySign.get(),
                playerRageSign.get(), playerBleedingSign.get());
    hero->combatView = this;
    hero->energyBar = playerEnergyBar;
    hero->energyBarSprite = engine::Pictures().Get(combat_pictures::kBarFill);
    hero->energyBarHighlightSprite = engine::Pictures().Get(combat_pictures::kPowerBarHighlight);
    hero->playerStatusAnimator = playerStatusAnimator;
    // The hero without armour; the armour he wears replaces it as he starts.
    if (playerPotraitImage && engine::Pictures().Exists(kHeroPortrait))
        ShowPortrait(*playerPotraitImage, engine::Pictures().Get(kHeroPortrait));
    hero->charController = charController.get();
    hero->playerCounter = playerCounter;
    hero->potionBar = playerPotionBar;
    hero->potionHolder = playerPotionHolder;
    hero->potRef = AddPot(*figure);
    hero->bleedingSprite = engine::Pictures().Get(combat_pictures::kBleedingSign);
    hero->poisonSprite = engine::Pictures().Get(combat_pictures::kPoisonSign);
    hero->tooFastLabel = playerTooFastLabel;
    // SetupEnemy reads this reference to link the two fighters, so it must be set before that
    // method runs.
    playerCombat = hero;
}

// Finds the opponent on the map cell the menu remembers. Each step may come up empty: with no
// menu, cell, HexagonGame or enemy, the default enemy is fought instead, so the view also works
// without a map.
void CombatManager::SetupEnemy() {
    const Menu* menu = Utility::GetGameControllerComponent<Menu>();
    const GameObject* cell = menu ? menu->combatHexagon.get() : nullptr;
    const HexagonGame* hexagon = cell ? cell->GetComponent<HexagonGame>() : nullptr;
    const Enemy* onCell = hexagon ? hexagon->GetEnemy() : nullptr;
    // The record is a member because it is needed again after the fight, when BeforeCombatLeave
    // passes it to GetLoot.
    enemyRecord_ = onCell ? *onCell : Enemy::DefaultEnemy();

    GameObject* figure = MakeFighterFigure(FigureTemplateFor(enemyRecord_.Variant()), "Animators/CombatEnemy",
                                           kEnemyPosition, false);
    figure->SetName("Enemy");
    BuildHighlight(*figure);
    EnemyCombat* enemy = EnemyCombat::AddEnemyCombat(*figure, enemyRecord_);
    enemy->SetReferences(enemyRecord_);
    PlayerCombat* hero = playerCombat.get();
    enemy->playerCombat = hero;
    // The link is made in both directions, so each fighter can reach the other.
    if (hero) hero->enemyCombat = enemy;
    WireFighter(*enemy, enemyLifebar.get(), enemyPotraitImage.get(), enemyParrySign.get(),
                enemyRageSign.get(), enemyBleedingSign.get());
    if (enemyLabel) enemyLabel->text = enemyRecord_.Name();
    enemyCombat = enemy;
}

void CombatManager::ScaleCombatGameobjectsToScreenSize() {
    const engine::Vec2 screen = engine::Input::Current().screenSize();
    // The factor shrinks the fighters on screens narrower than 16:9 and never enlarges them. 1920
    // x 1080 gives 1.78 * 0.5625 = 1, 1024 x 768 gives 1.33 * 0.5625 = 0.75, and a wider screen is
    // cut to 1. A height of zero also gives 1, which avoids the division.
    const float d = screen.y > 0.0f ? std::min(1.0f, screen.x / screen.y * kFiguresOnScreen) : 1.0f;
    // Only the distance to the floor shrinks, so the feet stay on the ground. At a factor of 1
    // this is exactly kPlayerPosition.y.
    const float y = kGround + d * (kPlayerPosition.y - kGround);
    if (PlayerCombat* hero = playerCombat.get()) {
        hero->transform().SetLocalPosition({d * kPlayerPosition.x, y, 0.0f});
        // The minus sign keeps the hero mirrored; a plain d would turn him away from the enemy.
        hero->transform().SetLocalScale({-d, d, 1.0f});
    }
    if (EnemyCombat* enemy = enemyCombat.get()) {
        const engine::Vec2 scale = enemy->GetScale();
        // A figure scaled about its middle would sink into the floor, so a bigger enemy is raised:
        // a scale of 1.2 lifts it by 0.2 * 3 = 0.6 units, and a scale of 1 adds nothing.
        enemy->transform().SetLocalPosition({d * kEnemyPosition.x, y + (scale.y - 1.0f) * kEnemyLift, 0.0f});
        enemy->transform().SetLocalScale({d * scale.x, d * scale.y, 1.0f});
    }
}

void CombatManager::CharacterDied() {
    // Only the first death of a fight counts. A second report during the delay would otherwise
    // schedule another leave and settle the loot twice.
    if (hasDyingStarted) return;
    hasDyingStarted = true;
    if (GameObject* audio = GameObject::FindWithTag(AudioController::kTag)) {
        if (const auto* idle = audio->GetComponentInChildren<IdleMusicController>(true)) idle->TransitionTo();
    }
    // The leave is scheduled even when no audio object was found; the delay leaves time for the
    // dying to be seen.
    Invoke(std::string(kBeforeCombatLeave), kDyingSeconds, [this] { BeforeCombatLeave(); });
}

// Opens a reward panel for each newly unlocked score. The result tells BeforeCombatLeave that
// there are chests to show, in which case it does not change the scene itself.
bool CombatManager::DisplayFameChestUnlocked() {
    const std::vector<int> unlocked = HitStreakRecord::Current().TakeRecentlyUnlocked();
    for (const int score : unlocked) {
        if (RewardController* panel = RewardController::OpenRewardPanel(canvas.get(), true))
            panel->UnlockFameChest(score);
    }
    return !unlocked.empty();
}

// Settles the fight and decides whether to go straight back to the map. It stays here when a chest
// was unlocked or when loot was won on a known cell. A lost fight without a chest returns at once,
// as does one in which a fighter is missing.
void CombatManager::BeforeCombatLeave() {
    bool back = !DisplayFameChestUnlocked();
    Menu* menu = Utility::GetGameControllerComponent<Menu>();
    PlayerCombat* hero = playerCombat.get();
    EnemyCombat* enemy = enemyCombat.get();
    if (hero && enemy) {
        for (HealthController* fighter :
             {static_cast<HealthController*>(hero), static_cast<HealthController*>(enemy)}) {
            // Bleeding and effects are stopped first, so that nothing goes on changing a fighter
            // while the result is read.
            fighter->StopBleeding();
            fighter->StopAllEffects();
        }
        GameObject* cell = menu ? menu->combatHexagon.get() : nullptr;
        if (enemy->IsDead()) {
            // The order of the tests matters: a dead hero never reaches GetLoot, and since the
            // cell is tested last, a victory without a cell still calls it.
            if (!hero->IsDead() && hero->GetLoot(&enemyRecord_) && cell) {
                if (LevelGenerator* level = LevelGenerator::Instance()) {
                    // The level is saved right after the cell is freed, so the stored progress
                    // already contains the victory.
                    level->FreeCombatHexagon(cell->GetComponent<HexagonGame>());
                    level->SaveLevelProgress();
                }
                back = false;
            }
            // Set for a dead enemy whether or not there was loot, and before combatHexagon is
            // cleared below.
            if (menu) menu->freeHexagon = cell;
        }
        // Written only on a defeat; this method leaves a surviving hero's stored life alone.
        if (hero->IsDead()) prefs::kPlayerLife.Set(-100000.0f);
    }
    if (menu) {
        menu->combatHexagon = nullptr;
        // The scene change comes last because disabling this view destroys both fighters, and the
        // pointers above must not be used after that.
        if (back) menu->ChangeScene(ViewIndex::level);
    }
}

void CombatManager::HitTooFast() {
    ++tooFastCounter;
    Invoke(std::string(kResetTooFastCounter), kTooFastSeconds, [this] { tooFastCounter = 0; });
    // The warning needs more hasty hits than the limit: with a limit of 2 it would appear on the
    // third, provided the counter was not reset in between.
    if (tooFastCounter > kTooFastWarnings && tooFastWarning) {
        tooFastWarning->SetActive(true);
        // Each further hasty hit drops the pending hide and starts a new one, so the warning stays
        // up for kTooFastSeconds after the latest hit.
        CancelInvoke(kResetTooFastLabel);
        Invoke(std::string(kResetTooFastLabel), kTooFastSeconds, [this] {
            if (tooFastWarning) tooFastWarning->SetActive(false);
        });
    }
}

void CombatManager::SetTooFastWarningY(bool isTutorial) {
    if (!tooFastWarning) return;
    auto& rect = engine::ui::RectTransform::Of(*tooFastWarning);
    // Only the height changes; the horizontal place set in Build is kept.
    rect.anchoredPosition.y = isTutorial ? tooFastWarningTutorialY : tooFastWarningNormalY;
}

}  // namespace emberlore
