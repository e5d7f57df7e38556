/*
 * Builds the badge and switches it between shown, fading and hidden. The component and its
 * animator sit on the disc, while visibility is switched on the parent: ShowSelf turns the parent
 * on, Fade starts the animation, and a "DisableSelf" message turns the parent off.
 */
#include "items/new_item_banner.h"

#include "art/ui_pictures.h"
#include "engine/figure/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/ui/kit.h"

namespace emberlore {

namespace {
constexpr engine::Vec2 kSize{64.0f, 64.0f};
}

void NewItemBanner::Build(engine::GameObject& root) {
    const Box holder = Box(root);
    holder.rect().Place(anchor::kBottomLeft, {}, kSize);
    const auto disc = holder.Skin("Banner", ui_pictures::kBadge).Stretch().Ground(Tone::Dark);
    auto* banner = disc.object().AddComponent<NewItemBanner>();
    banner->banner = disc;
    banner->label = disc.Label("Label").Stretch(Insets::All(6)).Font(theme::kSmallFont).Bold();
    banner->label->style.wrap = false;
    disc.object().AddComponent<engine::Animator>(kAnimator);
}

void NewItemBanner::Fade() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger("fade");
}

void NewItemBanner::DisableSelf() {
    if (engine::GameObject* holder = gameObject().parent()) holder->SetActive(false);
}

void NewItemBanner::ShowSelf(const std::string& text, engine::Color color) {
    // A fade trigger still pending from before would fade the banner just as it is shown again.
    if (auto* animator = GetComponent<engine::Animator>()) animator->ResetTrigger("fade");
    if (engine::GameObject* holder = gameObject().parent()) holder->SetActive(true);
    if (engine::ui::Text* text_ = label.get()) text_->text = text;
    if (engine::ui::Image* image = banner.get()) image->color = color;
}

// The method is matched by its text, so renaming DisableSelf must leave this string in step with
// the sender.
void NewItemBanner::OnMessage(std::string_view method, std::string_view) {
    if (method == "DisableSelf") DisableSelf();
}

}  // namespace emberlore
