#pragma once

#include <set>
#include <string>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "frame/panels/abstract_panel.h"
#include "frame/views/scene_behavior.h"
#include "items/skin_collection.h"

namespace engine {
class SpriteRenderer;
class TemplateRegistry;
namespace ui {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine

namespace emberlore {

// The skin shop view: the open-a-skin tile over one tile per skin of the table. Left to the merchant.
class SkinShop final : public SceneBehavior {
public:
    // Of the view while it exists, else null.
    static SkinShop* Instance();
    static void Build(engine::GameObject& root);

    void CreateTiles();
    void ScrollOverTime();
    void Close();

    std::string tileTemplate;
    engine::WeakRef<engine::GameObject> content;
    engine::WeakRef<engine::GameObject> foregroundCanvas;
    engine::WeakRef<engine::ui::ScrollRect> scrollbar;
    bool IsScrollingToTop = false;

private:
    void Start() override;
    void Update() override { ScrollOverTime(); }
    void OnDestroy() override;
};

// One skin's tile: its preview figure, name, modifiers and a button to wear it.
class SkinItem final : public engine::Component {
public:
    static constexpr char kTemplate[] = "Prefabs/SkinShop/SkinItem";
    static constexpr engine::Color redButtonColor = engine::Color::Bytes(231, 97, 97, 255);
    static constexpr engine::Color yellowButtonColor = engine::Color::Bytes(255, 199, 11, 255);
    static constexpr engine::Color blueButtonColor = engine::Color::Bytes(43, 181, 255, 255);
    static constexpr engine::Color lockedTint{0.7f, 0.7f, 0.7f, 0.65f};

    void OnUpdate(const CollectableSkin& skin);
    void OnChangedSkin(const SkinCollection& sender, const CollectableSkin* changed);
    void SetSkinPreview();
    void SetSpriteRenderer(engine::SpriteRenderer& spriteRenderer) const;
    void SetLabel();
    void SetButton();
    void ButtonClick();

    engine::WeakRef<engine::ui::Image> iconBackground;
    engine::WeakRef<engine::GameObject> iconContainer;
    engine::WeakRef<engine::ui::Text> nameLabel;
    engine::WeakRef<engine::ui::Text> textLabel;
    engine::WeakRef<engine::ui::Image> buttonImage;
    engine::WeakRef<engine::ui::Button> button;
    engine::WeakRef<engine::ui::Text> buttonLabel;
    std::string figureTemplate;
    engine::MaterialPtr defaultMaterial = engine::Material::Default();

    const CollectableSkin* collectableSkin = nullptr;
    engine::WeakRef<engine::GameObject> skinPreview;

private:
    void Start() override;
};

// The open-a-skin tile: spends a credit on a random locked skin.
class BuySkinItem final : public engine::Component {
public:
    void OnUpdate();
    void SetTextLabel(const SkinCollection& skinCollection);
    void SetButton(const SkinCollection& skinCollection);
    void SetNextUnlockLabel(const SkinCollection& skinCollection);
    void ButtonClick();

    engine::WeakRef<engine::ui::Text> textLabel;
    engine::WeakRef<engine::ui::Text> nextUnlockLabel;
    engine::WeakRef<engine::ui::Image> buttonImage;
    engine::WeakRef<engine::ui::Text> buttonLabel;
    engine::WeakRef<engine::ui::Button> button;
    engine::WeakRef<engine::GameObject> credits;
    engine::WeakRef<engine::ui::Text> creditsLabel;

private:
    void Start() override;
    void OnEnable() override { OnUpdate(); }
};

// Shows a newly unlocked skin until the next release of a touch. At most one is open.
class UnlockSkinPanel final : public AbstractPanel {
public:
    static constexpr char kTemplate[] = "Prefabs/UnlockSkinPanel";
    static void Build(engine::GameObject& root);
    // Does nothing while one is open.
    static void Initialize(engine::GameObject* parent, const CollectableSkin& skin);
    static UnlockSkinPanel* Open();

    void Init(const CollectableSkin& skin);
    void SetSkinPreview();
    void SetHeader();

    void Pause() override {}
    void Continue() override {}
    PanelType GetPanelType() const override { return PanelType::unlockSkin; }

    engine::MaterialPtr defaultMaterial = engine::Material::Default();
    engine::WeakRef<engine::GameObject> skinContainer;
    std::string figureTemplate;
    engine::WeakRef<engine::ui::Text> header;
    engine::WeakRef<engine::ui::Image> wappen;
    const CollectableSkin* collectableSkin = nullptr;

private:
    void Update() override;

    // The fingers that were on the screen, or just let go, when the panel opened: the release of the tap
    // that opened it is not the one that closes it.
    std::set<int> heldAtOpening_;
    bool opened_ = false;
};

void RegisterSkinShopTemplates(engine::TemplateRegistry& templates);

}  // namespace emberlore
