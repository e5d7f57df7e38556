#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/json/fwd.h"
#include "frame/id_object.h"
#include "hero/character.h"
#include "shared/content_translations.h"
#include "shared/item_kinds.h"

namespace emberlore {

class Difficulty;

// One extra attribute of an item and the roll that lowers it.
struct ItemAttributeRoll {
    Character::ItemAttribute key = Character::ItemAttribute::vitality;
    float value = 0.0f;

    bool operator==(const ItemAttributeRoll&) const = default;
    void JsonMembers(engine::json::Members& members);
};

// A piece of the hero's equipment. It keeps only what was decided when it was made; every number the player
// sees is computed from that and from the current difficulty on each use, so changing the difficulty changes
// the item's worth without touching the inventory file.
class Item : public IdObject {
public:
    // For reading from a file, whose values then replace these.
    Item() = default;
    // A new item, with its rolls from the items' shared source, made at the current difficulty.
    Item(int rarity, int itemLevel, std::string name, Translations<> translations, std::string image,
         ItemType type);

    std::string name;  // German
    Translations<> translations;
    int rarity = 0;  // 1 to 4, 4 the rarest
    std::string image;
    int itemLevel = 0;
    ItemType type = ItemType::weapon;
    int difficultyLevel = 0;
    std::vector<ItemAttributeRoll> attributeList;
    float value = 0.0f;  // the roll that lowers the main stat

    std::string translation() const;
    void SetTranslation(std::string english);

    // The rarity shown to the player, 2 to 6: it picks the colours, the sort order and the attribute count.
    int OpticalRarity() const;
    int ItemLevelMultiplicator() const;
    int RealItemLevel() const;
    float GetValueMultiplicator() const;
    float GetAttributeMultiplicator(size_t index) const;
    // An item never gains from a difficulty above the one it was made at.
    float GetDifficultyMultiplicator(const Difficulty& difficulty) const;

    // Attack of a weapon, defence of armour.
    int GetValue(const Difficulty& difficulty) const;
    // In the stored order.
    std::vector<std::pair<Character::ItemAttribute, int>> GetAttributes(const Difficulty& difficulty) const;
    // Before the merchant's scaling, under the current difficulty.
    int GoldValue() const;
    // In the current language.
    std::string Name() const;
    bool IsWeapon() const { return type == ItemType::weapon; }
    engine::Color Color() const;
    engine::Color HighlightColor() const;
    // The colours of a displayed rarity, which the collectable skins share.
    static engine::Color TextColorOf(int opticalRarity);
    static engine::Color HighlightColorOf(int opticalRarity);

    // How many times a roll may be taken off a value.
    static int GetMalus(int value);
    // The value lowered by the roll, never below 1; a roll of 1 or more lowers nothing.
    static int ApplyMalus(int value, float malus);

    void JsonMembers(engine::json::Members& members);

private:
    static float GetStatRange();
    void SetRandomAttributes();
    int GetAttributeValue(const Difficulty& difficulty, size_t index) const;
};

}  // namespace emberlore
