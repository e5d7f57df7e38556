/*
 * Creates items with random rolls and works out their stats, colours and gold value from what is
 * stored. An item keeps its rarity, its levels and its rolls, not the finished numbers; GetValue
 * and GetAttributes compute those on request for the difficulty they are given. Both scale by
 * RealItemLevel and then let ApplyMalus take off a little according to the roll, with luck as the
 * exception. JsonMembers stores only the inputs, so a changed formula also changes items that are
 * already saved.
 */
#include "items/item.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/core/saturate.h"
#include "engine/core/service.h"
#include "engine/json/json.h"
#include "engine/random/random.h"
#include "frame/constants.h"
#include "frame/localization/string_extensions.h"
#include "frame/utility.h"
#include "hero/difficulty.h"

namespace emberlore {
namespace {

using Attribute = Character::ItemAttribute;
using engine::SaturateToInt;

// Keys 0 to 4 are accepted when reading. A new attribute needs this raised, or items that have it
// fail to load.
constexpr int kAttributeCount = 5;
// From these item levels on an item shows one rarity more, and each rarity adds one level more.
constexpr int kRarityBonusLevel = 15;
// The level added per rarity step goes from 3 to 4 here, for the whole item and not just for
// levels above 20.
constexpr int kHigherStepLevel = 20;

struct RarityColors {
    engine::Color text;
    engine::Color highlight;
};

// By displayed rarity, from 1.
constexpr std::array kRarityColors{
    RarityColors{engine::Color::Bytes(195, 195, 195), engine::Color::Bytes(140, 140, 140)},
    RarityColors{engine::Color::Bytes(240, 240, 240), engine::Color::Bytes(240, 240, 240)},
    RarityColors{{0.3f, 1.0f, 0.3f, 1.0f}, engine::Color::Bytes(90, 230, 70)},
    RarityColors{engine::Color::Bytes(0, 175, 255), engine::Color::Bytes(38, 119, 217)},
    RarityColors{engine::Color::Bytes(210, 70, 255), engine::Color::Bytes(197, 75, 217)},
    RarityColors{engine::Color::Bytes(255, 225, 0), engine::Color::Bytes(255, 195, 0)},
};

// Null outside the table, whose colours are then black text on a white highlight.
const RarityColors* ColorsOf(int opticalRarity) {
    if (opticalRarity < 1 || opticalRarity > static_cast<int>(kRarityColors.size())) return nullptr;
    return &kRarityColors[static_cast<size_t>(opticalRarity - 1)];
}

// Every item's rolls come from one source, never seeded by the game.
struct ItemRandom {
    engine::Random source = engine::Random::Fresh("items");
};

}  // namespace

void ItemAttributeRoll::JsonMembers(engine::json::Members& members) {
    members("Key", key);
    members("Value", value);
    const int number = static_cast<int>(key);
    if (members.reading() && (number < 0 || number >= kAttributeCount)) {
        members.Fail("unknown item attribute " + std::to_string(number));
    }
}

// Takes the current difficulty as the item's own level, against which later bonuses are worked
// out. The attributes are rolled in the body because their number depends on rarity and itemLevel,
// which must be set by then.
Item::Item(int newRarity, int newItemLevel, std::string newName, Translations<> newTranslations,
           std::string newImage, ItemType newType)
    : name(std::move(newName)),
      translations(std::move(newTranslations)),
      rarity(newRarity),
      image(std::move(newImage)),
      itemLevel(newItemLevel),
      type(newType),
      difficultyLevel(Difficulty::GetDifficulty().Level()),
      value(GetStatRange()) {
    SetRandomAttributes();
}

std::string Item::translation() const {
    return ContentTranslations::English(translations);
}

void Item::SetTranslation(std::string english) {
    ContentTranslations::SetEnglish(translations, std::move(english));
}

int Item::OpticalRarity() const {
    // Rarity 2 shows as 3 at item level 14 and as 4 at level 15. The sum is made in double, so a
    // huge stored rarity cannot overflow.
    const int bonus = itemLevel >= kRarityBonusLevel ? 2 : 1;
    return SaturateToInt(static_cast<double>(rarity) + bonus);
}

int Item::ItemLevelMultiplicator() const {
    return itemLevel < kHigherStepLevel ? 3 : 4;
}

int Item::RealItemLevel() const {
    // Rarity 1 adds nothing. Rarity 3 gives 19 + 3 * 2 = 25 at item level 19, but 20 + 4 * 2 = 28
    // at level 20.
    return SaturateToInt(itemLevel + static_cast<double>(ItemLevelMultiplicator()) * (rarity - 1.0));
}

float Item::GetValueMultiplicator() const {
    switch (type) {
        case ItemType::weapon: return 7.0f;
        case ItemType::chest: return 2.5f;
        default: return 1.4f;
    }
}

float Item::GetAttributeMultiplicator(size_t index) const {
    float first = 1.0f;
    // Only the first attribute depends on the displayed rarity. At 2 and 3 it is the only one an
    // item is given, so its size sets the two apart: on a chest 0.5 * 1.5 = 0.75 against 1.5 * 1.5
    // = 2.25.
    if (index == 0) {
        const int optical = OpticalRarity();
        if (optical == 2) first = 0.5f;
        if (optical == 3) first = 1.5f;
    }
    const bool large = type == ItemType::weapon || type == ItemType::chest;
    return first * (large ? 1.5f : 0.75f);
}

float Item::GetDifficultyMultiplicator(const Difficulty& difficulty) const {
    // The bonus is a percentage: 50 gives a factor of 1.5.
    return 1.0f + difficulty.GetItemBonus(difficultyLevel) / 100.0f;
}

int Item::GetValue(const Difficulty& difficulty) const {
    const float multiplicator = GetDifficultyMultiplicator(difficulty) * GetValueMultiplicator();
    return ApplyMalus(Constants::GetScaleFromLevel(static_cast<float>(RealItemLevel()), multiplicator),
                      value);
}

std::vector<std::pair<Attribute, int>> Item::GetAttributes(const Difficulty& difficulty) const {
    std::vector<std::pair<Attribute, int>> attributes;
    attributes.reserve(attributeList.size());
    for (size_t index = 0; index < attributeList.size(); ++index) {
        attributes.emplace_back(attributeList[index].key, GetAttributeValue(difficulty, index));
    }
    return attributes;
}

int Item::GetAttributeValue(const Difficulty& difficulty, size_t index) const {
    // The index must lie within attributeList; it is not checked here.
    const float multiplicator = GetAttributeMultiplicator(index);
    // Luck is worth too much to grow with the level or the difficulty.
    if (attributeList[index].key == Attribute::luck) {
        // The stored roll plays no part either. A weapon of displayed rarity 4 with luck as its
        // first attribute gets 2 * 1.5 * 3 = 9.
        return SaturateToInt(2.0f * multiplicator * static_cast<float>(OpticalRarity() - 1));
    }
    const int scaled = Constants::GetScaleFromLevel(static_cast<float>(RealItemLevel()),
                                                    GetDifficultyMultiplicator(difficulty) * multiplicator);
    return ApplyMalus(scaled, attributeList[index].value);
}

int Item::GoldValue() const {
    constexpr std::array kBaseGold{20, 40, 80, 160};
    // Goes by the stored rarity, not the displayed one, and anything outside 1 to 4 is worth 0.
    // Rarity 3 at a factor of 1.5 gives 80 * 1.5 = 120.
    if (rarity < 1 || rarity > static_cast<int>(kBaseGold.size())) return 0;
    const float base = static_cast<float>(kBaseGold[static_cast<size_t>(rarity - 1)]);
    return SaturateToInt(base * GetDifficultyMultiplicator(Difficulty::GetDifficulty()));
}

std::string Item::Name() const {
    return StringExtensions::FirstCharToUpper(Utility::GetTranslation(name, translations));
}

engine::Color Item::Color() const {
    return TextColorOf(OpticalRarity());
}

engine::Color Item::HighlightColor() const {
    return HighlightColorOf(OpticalRarity());
}

engine::Color Item::TextColorOf(int opticalRarity) {
    const RarityColors* colors = ColorsOf(opticalRarity);
    return colors ? colors->text : engine::Color::Black();
}

engine::Color Item::HighlightColorOf(int opticalRarity) {
    const RarityColors* colors = ColorsOf(opticalRarity);
    return colors ? colors->highlight : engine::Color::White();
}

// In single precision, as the game is balanced on it.
int Item::GetMalus(int value) {
    constexpr int kSmall = 10;
    constexpr int kLarge = 100;
    if (value < kSmall) return 1;
    const auto v = static_cast<float>(value);
    // Both formulas give 4 at a value of 100, so the malus does not jump where they meet: 100 /
    // (15 + 10) here and 100 / 25 below.
    if (value < kLarge) return SaturateToInt(v / (v * 15.0f / 100.0f + 10.0f));
    return SaturateToInt(v / 25.0f);
}

int Item::ApplyMalus(int value, float malus) {
    // The roll is the share of GetMalus that is taken off, and 1 or more takes off nothing. A
    // value of 200 has a malus of 8, so a roll of 0.5 leaves 196. The result is never below 1.
    const float share = malus < 1.0f ? malus : 0.0f;
    const float reduced = static_cast<float>(value) - share * static_cast<float>(GetMalus(value));
    // Halves go to the even neighbour, as the default rounding mode does.
    return std::max(1, SaturateToInt(std::nearbyint(reduced)));
}

float Item::GetStatRange() {
    // A roll just below 1 in double precision would round up to 1 in single precision and lower nothing.
    constexpr float kBelowOne = 0x1.fffffep-1f;
    const auto roll = static_cast<float>(engine::Service<ItemRandom>().source.NextDouble());
    return std::min(roll, kBelowOne);
}

void Item::SetRandomAttributes() {
    const int optical = OpticalRarity();
    // Displayed rarity 1 has no attributes, 2 and 3 have one, and from 4 on there are two. An item
    // of rarity 3 already gets two at item level 1, as it shows as 4.
    const int count = optical >= 4 ? 2 : optical >= 2 ? 1 : 0;
    std::vector<Attribute> taken;
    for (int i = 0; i < count; ++i) {
        const Attribute kind = Character::GetRandomItemAttribute(taken);
        taken.push_back(kind);
        // Each entry keeps its own roll, and its place in the list matters, since
        // GetAttributeMultiplicator treats the first one differently.
        attributeList.push_back({kind, GetStatRange()});
    }
}

// Serves both reading and writing, so the two cannot drift apart. The key names are the save
// format and must stay as they are for existing saves. Storing the rolls gives a reloaded item the
// same stats.
void Item::JsonMembers(engine::json::Members& members) {
    members("id", id);
    members("name", name);
    ContentTranslations::JsonMembers(members, translations);
    members("rarity", rarity);
    members("image", image);
    members("itemLevel", itemLevel);
    members("type", type);
    members("difficultyLevel", difficultyLevel);
    members("attributeList", attributeList);
    members("value", value);
}

}  // namespace emberlore
