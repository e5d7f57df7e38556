/*
 * Gathers static helpers for number scaling, text, object lookup, sound and device questions. The
 * integer helpers calculate in wider types and saturate, so extreme input ends at the limits of
 * int instead of overflowing. Lookups that find nothing return null, and playing a sound without a
 * game controller or audio source does nothing. The only stored value changed here is the player's
 * gold.
 */
#include "frame/utility.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/saturate.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/links.h"
#include "engine/scene/scene.h"
#include "engine/text/strings.h"
#include "engine/ui/event_system.h"
#include "frame/constants.h"
#include "frame/localization/game_texts.h"
#include "frame/preference_keys.h"

namespace emberlore {
namespace {

using engine::GameObject;
using engine::SaturateToInt;

constexpr float kSmallestTabletInches = 6.0f;

// Subtracting as double cannot overflow: from -2000000000 up to 2000000000 is 4000000000, which
// saturates to 2147483647. A value below the base gives 0.
int DistanceAbove(int base, int value) {
    return std::max(SaturateToInt(static_cast<double>(value) - base), 0);
}

}  // namespace

GameObject* Utility::GetGameController() {
    return GameObject::FindWithTag(kGameController);
}

void Utility::PlaySingleSound(const engine::AudioClipPtr& clip) {
    auto* source = GetGameControllerComponent<engine::AudioSource>();
    if (!source) return;
    source->Stop();
    source->PlayOneShot(clip);
}

// The + 1 gives the top of the scale a step of its own. For 1..5 and a reference of 100, a value
// of 50 gives 0.5 * 5 = 2.5, cut to 2, so 3; a value of 100 gives 6, capped to 5. Only the upper
// end is capped, so a negative value can fall below scaleMin.
int Utility::MapToScale(int scaleMin, int scaleMax, int referenceValue, int value) {
    // Avoids dividing by zero, and also answers for MapToScaleWithBasing when its range is empty
    // or reversed.
    if (referenceValue == 0) return std::min(scaleMax, scaleMin);
    const auto stepCount = static_cast<float>(int64_t{scaleMax} - scaleMin + 1);
    const double steps =
        std::trunc(static_cast<float>(value) / static_cast<float>(referenceValue) * stepCount);
    return std::min(scaleMax, SaturateToInt(scaleMin + steps));
}

int Utility::MapToScaleWithBasing(int scaleMin, int scaleMax, int referenceValueMin, int referenceValueMax,
                                  int value) {
    const int reference = DistanceAbove(referenceValueMin, referenceValueMax);
    return MapToScale(scaleMin, scaleMax, reference,
                      std::min(DistanceAbove(referenceValueMin, value), reference));
}

std::string Utility::ScaleMoneyInString(std::string_view text, int level) {
    std::string result;
    while (!text.empty()) {
        // A piece is a run of digits plus the character after it, or a single character where no
        // digit stands, so the loop always advances. In "5 of 100$" the piece "5 " is copied as it
        // is, while "100$" is replaced, sign included.
        const std::string_view digits(text.begin(), std::ranges::find_if_not(text, engine::IsDigit));
        const std::string_view piece = text.substr(0, digits.size() + 1);
        if (!digits.empty() && piece.ends_with('$')) {
            // The text is all digits here, so parsing fails only on a number too large for int,
            // which then counts as the largest int.
            const int amount = engine::ParseNumber<int>(digits).value_or(std::numeric_limits<int>::max());
            result += std::to_string(Constants::GetScaledGoldRounded(amount, level));
        } else {
            result += piece;
        }
        text.remove_prefix(piece.size());
    }
    return result;
}

GameObject* Utility::FindRecursive(const GameObject* root, std::string_view path) {
    return root ? root->FindPath(path) : nullptr;
}

GameObject* Utility::FindRecursive(std::string_view path) {
    const std::string_view top = path.substr(0, path.find('/'));
    const engine::SceneManager& scenes = engine::SceneManager::Current();
    // The active scene goes before the persistent one. The first fitting root decides: if the rest
    // of the path is not below it, the result is null, even if a later root has the same name.
    for (const engine::Scene* scene : {scenes.activeScene(), &scenes.persistentScene()}) {
        if (!scene) continue;
        for (const auto& root : scene->roots()) {
            if (root->name() == top && root->activeSelf() && !root->IsDestroying())
                return FindRecursive(root.get(), path.substr(top.size()));
        }
    }
    return nullptr;
}

bool Utility::IsPointerOverUIElement(engine::Vec2 position) {
    return engine::ui::Raycast(position) != nullptr;
}

bool Utility::IsSmartphone() {
    const engine::Vec2 pixels = engine::Input::Current().screenSize();
    // The screen's diagonal in inches: 1080 x 1920 pixels at 440 dpi make about 5.0, a smartphone.
    // Exactly 6 no longer counts as one.
    return std::hypot(pixels.x, pixels.y) / engine::Device::Current().screenDpi < kSmallestTabletInches;
}

void Utility::SendEmail() {
    const std::string body = fmt::format("{}\n\n{}\n", GameTexts::Utility::HelloBrackwater.Value(),
                                         GameTexts::Utility::ThisIsMyAnnotationProblem.Value());
    // Subject and body are escaped because spaces, line breaks or an "&" in a translation would
    // otherwise break up the query.
    engine::Links::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", EMBERLORE_SUPPORT_ADDRESS,
                                       EscapeUrl(GameTexts::Utility::BugReport.Value()), EscapeUrl(body)));
}

std::string Utility::EscapeUrl(std::string_view text) {
    return engine::EscapeUrl(text);
}

void Utility::AddToPurse(int gold) {
    prefs::kPlayerGold.Set(engine::SaturateToInt(static_cast<double>(prefs::kPlayerGold.Get()) + gold));
}

}  // namespace emberlore
