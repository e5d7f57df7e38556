#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "engine/json/fwd.h"
#include "engine/random/random.h"
#include "frame/files/controller.h"
#include "frame/localization/game_text.h"
#include "frame/views/side_menu.h"
#include "hero/hero_hooks.h"
#include "items/inventory.h"
#include "items/item.h"
#include "shared/content_translations.h"

namespace emberlore {

class CharController;
class Enemy;

// The body-part words of one set of armour names, one per kind of armour.
struct ArmorSetNaming {
    GameText Breastplate;
    GameText Helmet;
    GameText Gloves;
    GameText Legplates;
    GameText Boots;

    // The word of an armour kind; none is asked for a weapon.
    GameText ForType(ItemType type) const;
};

// One entry of the item template files. For armour the name is the word that the body part completes.
struct ItemTemplate {
    std::string name;  // German
    bool genetiv = false;
    int kind = 0;  // armour only: which naming set gives the body-part words
    Translations<> translations;
    std::string image;

    // The English name, "" when there is none.
    std::string translation() const;

    // The two naming sets, indexed by kind.
    static const std::array<ArmorSetNaming, 2>& armorNames();

    void JsonMembers(engine::json::Members& members);
};

// A template file: by area, then by rarity (position 0 stays unused), then the templates. A file of the wrong
// shape is read as far as it makes sense: whatever is not a list reads as an empty one, so its rarities fall
// back to those of the other areas instead of costing the player his loot.
struct ItemTemplateTable {
    std::vector<std::vector<std::vector<ItemTemplate>>> areas;

    // Empty when the area or rarity is outside the file.
    const std::vector<ItemTemplate>& At(int area, int rarity) const;

    void ReadJson(const engine::json::Value& source);
    void WriteJson(engine::json::Writer& writer) const;
};

// What items ask of the parts above them; the program installs the answers.
struct ItemHooks {
    // The equipped items' score changed, for the item-level leaderboard.
    std::function<void(int score)> addItemLevel = [](int) {};
    // How long a timed boost lasts; the remote settings may change it.
    std::function<int()> boostDurationInMinutes = [] { return 180; };
    // The analytics event of a purchase at the merchant, with the offer's name.
    std::function<void(const std::string& offer)> buyStoreItem = [](const std::string&) {};
};

inline ItemHooks& ItemServices() {
    return engine::Service<ItemHooks>();
}

// On the game controller: the hero's inventory and the item templates. It decides what fights, rewards and
// merchants hand out, makes the items, and saves the inventory after every change.
class ItemController final : public Controller, public NewItemSource {
public:
    static constexpr char kInventoryPath[] = "JSON/Items/inventory";
    static constexpr char kWeaponsPath[] = "JSON/Items/weapons";
    static constexpr char kArmorPath[] = "JSON/Items/armor";
    static constexpr std::string_view kRandomOwner = "itemController";

    struct RarityWeight {
        int rarity;
        double weight;
    };
    // The rarest first: the roll walks it in this order.
    static constexpr std::array<RarityWeight, 4> itemProbabilities{{{4, 2.5}, {3, 7.5}, {2, 30}, {1, 60}}};

    // Raised when an item is added or removed or the new items of a kind are cleared.
    static engine::Signal<>& NewItemListChanged();

    // --- loot rolls ---
    // Gold for a won fight; never below 0.
    int RollMoneyReward(int luck, int level);
    // The rarity of the item a defeated enemy drops, 0 for none.
    int RollForItem(const Enemy& enemy, int luck);
    // At least minRarity unless the luck is negative.
    int RollForItem(int luck, int minRarity);
    bool Roll(double probability, int luck);
    static double ProbabiltyAfterLuck(double probability, int luck);
    // For a reward's kind: "weapon", "armor" or any other text for any kind.
    ItemType RollForType(std::string_view kind);
    ItemType RollForType(const char* kind) { return RollForType(std::string_view(kind)); }
    ItemType RollForType(bool onlyArmor);

    // --- making items ---
    // Not yet in the inventory. None for a type of no slot or when no template is left to make it from.
    ItemPtr CreateItem(int rarity, int level, ItemType itemType);
    // From the current area, else from all areas; none when there is no template at all.
    static const ItemTemplate* GetRandomItemTemplate(const ItemTemplateTable& templates, int rarity);
    static ItemPtr CreateArmor(int rarity, int level, const ItemTemplate& itemTemplate, GameText bodypart,
                               ItemType itemType);
    static std::string GetName(std::string_view specificName, std::string_view bodypartName, bool isGenetiv,
                               bool isTranslation);
    static Translations<> GetArmorTranslations(const ItemTemplate& itemTemplate, GameText bodypart);
    // Whatever the language; the whole first character, however many bytes it takes.
    static std::string CapitalizeFirstLetter(std::string_view str);

    // --- the inventory ---
    void SaveInventory() const;
    void AddItem(const ItemPtr& newItem);
    void RemoveItem(const ItemPtr& item);
    void ClearNewItems(ItemType index);
    // Rebuilds the hero's character with the new sums. The new-item badge stays as it is.
    ItemPtr EquipItem(const ItemPtr& item, ItemType listIndex);
    ItemPtr RemoveRandomItem();
    bool HasItems() const { return !inventory.IsEmpty(); }
    int GetNewItemCount() const override { return static_cast<int>(inventory.newItems().size()); }
    ItemType GetLastOptainedType() const;
    std::map<ItemType, int> GetGroupedNewItems() const;

    // The sums the hero's character adds.
    EquipmentSums GetEquipmentSums() const;

    CharController* charController = nullptr;
    Inventory inventory;
    ItemTemplateTable weaponTemplates;
    ItemTemplateTable armorTemplates;

private:
    void Awake() override;
    static void RaiseNewItemListChanged();

    engine::Random random_ = engine::Random::Fresh(kRandomOwner);
};

}  // namespace emberlore
