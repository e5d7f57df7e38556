/*
 * Builds the loading screen as a template and runs it. BuildLoadingScreen makes the title picture
 * and the framed picture and stores the parts that change later in the component. Initialize
 * instantiates the template, lets Init choose between the two and hands the panel to the
 * PanelManager; Start fits the framed picture to the device. The template must be registered under
 * the path that Initialize is given.
 */
#include "frame/startup/loading_screen.h"

#include <algorithm>

#include "art/scene_pictures.h"
#include "art/ui_pictures.h"
#include "engine/scene/instantiate.h"
#include "frame/localization/game_texts.h"
#include "frame/panels/panel_canvas.h"
#include "frame/panels/panel_manager.h"
#include "frame/ui/kit.h"

namespace emberlore {

using engine::ui::Axis;

namespace {

constexpr const char* kGameTitle = "Emberlore";
constexpr float kGameTitleFont = 190.0f;
constexpr engine::Vec2 kBarSize{900.0f, 56.0f};
constexpr float kBarLift = 20.0f;
constexpr float kFillerWidth = 48.0f;
constexpr engine::Color kSurroundShade = engine::Color::Hex(0x585058);

engine::GameObject& BuildStartImage(const Box& canvas) {
    const Box image = canvas.Backdrop("StartImage", scene_pictures::kStart);
    const auto title = image.Title("Title", kGameTitle).Span({0.0f, 0.68f}, {1.0f, 0.96f});
    title.Font(kGameTitleFont).Tint(palette::kGold)->shadow = palette::kNight;
    return image.object();
}

void BuildLoadingScreen(engine::GameObject& root) {
    const Box canvas(root);
    LoadingScreen* screen = canvas.Add<LoadingScreen>();
    AddPanelCanvas(*screen);
    canvas.Skin("Background", {}).Tint(palette::kNight).Touchable();

    screen->startImage = &BuildStartImage(canvas);
    const auto mask = canvas.Mask("ImageMask");
    screen->imageMaskRect = mask;
    mask.Backdrop("Surround", scene_pictures::kLoading).Tint(kSurroundShade);
    const Box picture = mask.Picture("Image", scene_pictures::kLoading);
    screen->imageRect = &picture.rect();
    // The negative margins put both strips just outside the picture, so they cover the first 48
    // units beside it and move with it when Start resizes it.
    picture.Skin("LeftEdge", ui_pictures::kSideFiller)
        .Dock(anchor::kLeft, kFillerWidth, {.left = -kFillerWidth});
    picture.Skin("RightEdge", ui_pictures::kSideFiller)
        .Dock(anchor::kRight, kFillerWidth, {.right = -kFillerWidth});

    const auto bar = canvas.Bar("LoadingBar").At(anchor::kBottom, {0, kBarLift}, kBarSize);
    bar->fillAmount = 0.0f;
    bar.Label("Label", GameTexts::UILevel::Loading).Font(theme::kSmallFont).Bold();
    // The bar widget converts to its fill, not its frame, so SetLoadingStatus changes the fill
    // directly.
    screen->loadingBar = bar;
}

}  // namespace

LoadingScreen* LoadingScreen::Initialize(std::string_view templatePath, bool isStart) {
    auto* screen = &engine::Instantiate<LoadingScreen>(templatePath, nullptr);
    screen->Init(isStart);
    PanelManager::AddPanel(screen);
    engine::GameObject::DontDestroyOnLoad(&screen->gameObject());
    return screen;
}

// Exactly one of the two pictures is active afterwards.
void LoadingScreen::Init(bool isStart) {
    startImage->SetActive(isStart);
    imageMaskRect->gameObject().SetActive(!isStart);
}

void LoadingScreen::SetLoadingStatus(float percent) {
    loadingBar->fillAmount = percent;
}

// Dividing by the scale turns screen pixels into the units of the rectangles. At scale 1, a 1920 x
// 1080 screen gives a side of min(1194.75, 1920) = 1194.75 and a mask 1080 high, which fills the
// height. A 1000 x 1080 screen is limited by its width: the side is 1000 and the mask about 904
// high, so the visible share of the picture stays the same.
void LoadingScreen::Start() {
    const engine::Vec2 screen = engine::Input::Current().screenSize();
    const float height = screen.y / imageMaskRect->transform().lossyScale().y;
    const float width = screen.x / imageRect->transform().lossyScale().x;
    const float side = std::min(height * maskImageRatio, width);
    imageRect->SetSize(Axis::Horizontal, side);
    imageRect->SetSize(Axis::Vertical, side);
    imageMaskRect->SetSize(Axis::Vertical, side / maskImageRatio);
}

void RegisterLoadingScreen(engine::TemplateRegistry& templates) {
    templates.Register(LoadingScreen::kTemplate, BuildLoadingScreen);
}

}  // namespace emberlore
