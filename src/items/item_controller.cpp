/*
 * Decides which loot the hero gets, makes the items and keeps the inventory on disk in step with
 * play. A rarity from RollForItem and a kind from RollForType go into CreateItem, which picks a
 * template and composes the name; the result belongs to nobody until AddItem takes it. Awake loads
 * the two template tables and the inventory, so it has to run before any of this. The methods here
 * that change the inventory finish by saving it, and the save works on a snapshot of copied items
 * rather than on the live ones.
 */
#include "items/item_controller.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "engine/json/json.h"
#include "engine/text/format.h"
#include "engine/text/strings.h"
#include "frame/constants.h"
#include "frame/localization/game_texts.h"
#include "frame/preference_keys.h"
#include "hero/char_controller.h"
#include "hero/difficulty.h"
#include "shared/enemy.h"
#include "shared/language_settings.h"

namespace emberlore {

namespace {

namespace texts = GameTexts::ItemTemplate;

struct Events {
    engine::Signal<> newItemListChanged;
};

constexpr double kEliteLuck = 20;
constexpr int kEliteRarity = 2;
// Luck counts far less for whether something drops than for what drops: 100 luck adds 100 / 500, a
// fifth, so a chance of 0.25 becomes 0.30.
constexpr double kDropLuckShare = 500;
constexpr int kLowAreaLevel = 10;  // below it, cells drop more and rarer
constexpr double kLowAreaDropChance = 0.3;
constexpr double kDropChance = 0.25;
constexpr double kLowAreaLuck = 20;
constexpr int kYoungHeroLevel = 5;  // up to it, a reward fills an empty slot first

// Shares of the slot roll, in the order of its ranges; the weapon's range comes last so armour can leave it
// out.
constexpr int kShoesEnd = 14;
constexpr int kLegsEnd = 28;
constexpr int kGlovesEnd = 42;
constexpr int kHelmEnd = 56;
// The bounds are exclusive. Chests own the 18 numbers from 56 to 73, the four kinds before them 14
// each, and weapons the last 26 of the 100.
constexpr int kArmorEnd = 74;
constexpr int kAllEnd = 100;

// At returns a reference, so the empty answer needs an object that outlives the call; the static
// one does.
const std::vector<ItemTemplate>& NoTemplates() {
    static const std::vector<ItemTemplate> none;
    return none;
}

// An ItemType made from a number can hold a value without an enumerator. This check keeps such a
// value from being used as a position among the slots and lists.
bool IsSlot(ItemType type) {
    const auto index = static_cast<int>(type);
    return index >= 0 && index < static_cast<int>(Inventory::kKinds);
}

// A list of the file, or an empty one when the value is something else.
template <class Read>
void ReadList(const engine::json::Value& value, std::string_view what, Read read) {
    if (value.kind() != engine::json::Kind::Array) {
        engine::Log::Warning(
            engine::Format("An item template file holds no list for {0}; it counts as empty", what));
        return;
    }
    size_t index = 0;
    // The index is the position in the file. Within an area it is the rarity itself, so entry 0 is
    // read as well, although At never hands it out.
    for (const engine::json::Value item : value) read(item, index++);
}

// What the save thread writes while play goes on. It holds copies of the items, so that turning 500 of them
// into text happens there and not in the frame that changed the inventory. Its copies share the one snapshot,
// which nothing changes.
struct InventorySnapshot {
    static constexpr bool kCopyIsDeep = true;
    std::shared_ptr<const Inventory> inventory;

    void WriteJson(engine::json::Writer& writer) const { inventory->WriteJson(writer); }
};

// ItemPtr is shared, so copying only the pointers would leave the save thread reading items that
// play can still change. Each item is therefore cloned, while an empty slot stays null and keeps
// its position.
InventorySnapshot SnapshotOf(const Inventory& live) {
    const auto copy = [](const ItemPtr& item) { return item ? std::make_shared<Item>(*item) : nullptr; };
    Inventory::Slots slots;
    std::ranges::transform(live.equippedItems(), slots.begin(), copy);
    std::vector<ItemPtr> fresh;
    std::ranges::transform(live.newItems(), std::back_inserter(fresh), copy);
    Inventory::Lists lists;
    for (size_t kind = 0; kind < Inventory::kKinds; ++kind)
        std::ranges::transform(live.itemLists()[kind], std::back_inserter(lists[kind]), copy);
    return {std::make_shared<const Inventory>(std::move(slots), std::move(fresh), std::move(lists))};
}

}  // namespace

// --- templates ---

GameText ArmorSetNaming::ForType(ItemType type) const {
    switch (type) {
        case ItemType::chest: return Breastplate;
        case ItemType::helm: return Helmet;
        case ItemType::gloves: return Gloves;
        case ItemType::legs: return Legplates;
        case ItemType::shoes: return Boots;
        case ItemType::weapon: break;
    }
    // Reached for a weapon and for a value outside the enumerators, so the caller gets a usable
    // word in either case.
    return Breastplate;
}

std::string ItemTemplate::translation() const {
    return ContentTranslations::English(translations, std::string());
}

const std::array<ArmorSetNaming, 2>& ItemTemplate::armorNames() {
    // Templates store the position of their set in `kind`, so swapping the two rows would rename
    // armour. Within a row the words follow the field order of ArmorSetNaming.
    static const std::array<ArmorSetNaming, 2> sets{{
        {texts::Breastplate, texts::Helmet, texts::Gloves2, texts::Legplates, texts::Boots2},
        {texts::Garment, texts::Headgear, texts::Gloves, texts::Trousers, texts::Boots},
    }};
    return sets;
}

void ItemTemplate::JsonMembers(engine::json::Members& members) {
    members("name", name);
    members("genetiv", genetiv);
    members("kind", kind);
    ContentTranslations::JsonMembers(members, translations);
    members("image", image);
}

const std::vector<ItemTemplate>& ItemTemplateTable::At(int area, int rarity) const {
    if (area < 0 || static_cast<size_t>(area) >= areas.size()) return NoTemplates();
    // Each area is measured by its own length, because ReadJson keeps areas with different numbers
    // of rarities.
    const auto& rarities = areas[static_cast<size_t>(area)];
    // Position 0 is no rarity an item can have.
    if (rarity < 1 || static_cast<size_t>(rarity) >= rarities.size()) return NoTemplates();
    return rarities[static_cast<size_t>(rarity)];
}

void ItemTemplateTable::ReadJson(const engine::json::Value& source) {
    areas.clear();
    ReadList(source, "the areas", [&](const engine::json::Value& area, size_t areaIndex) {
        // The empty list is added before its content is looked at, so a malformed area still takes
        // up its position and the areas after it keep their numbers. The same holds for the
        // rarities below.
        auto& rarities = areas.emplace_back();
        ReadList(area, engine::Format("area {0}", areaIndex),
                 [&](const engine::json::Value& list, size_t rarity) {
                     auto& templates = rarities.emplace_back();
                     ReadList(list, engine::Format("rarity {0} of area {1}", rarity, areaIndex),
                              [&](const engine::json::Value& entry, size_t) {
                                  try {
                                      // The entry is added only after it has been read completely,
                                      // so a failure leaves nothing half filled behind. The
                                      // entries after it move up, which does not matter because
                                      // templates are picked at random.
                                      templates.push_back(engine::json::ReadValue<ItemTemplate>(entry));
                                  } catch (const engine::json::JsonError& error) {
                                      engine::Log::Warning(
                                          engine::Format("An item template of rarity {0} in area {1} cannot "
                                                         "be read and is left out: {2}",
                                                         rarity, areaIndex, error.what()));
                                  }
                              });
                 });
    });
}

void ItemTemplateTable::WriteJson(engine::json::Writer& writer) const {
    engine::json::WriteValue(writer, areas);
}

// --- the controller ---

engine::Signal<>& ItemController::NewItemListChanged() {
    return engine::Service<Events>().newItemListChanged;
}

// The side menu has a signal of its own; raising both here means that a change to the inventory
// needs just this one call.
void ItemController::RaiseNewItemListChanged() {
    NewItemListChanged().Raise();
    SideMenu::NewItemListChanged().Raise();
}

void ItemController::Awake() {
    weaponTemplates = LoadJson(kWeaponsPath, ItemTemplateTable());
    armorTemplates = LoadJson(kArmorPath, ItemTemplateTable());
    inventory = LoadJson(kInventoryPath, Inventory());
    // The sums are worked out after loading, since GetEquipmentSums only reads them and computes
    // nothing.
    inventory.CalculateAttributes();
}

// --- loot rolls ---

int ItemController::RollMoneyReward(int luck, int level) {
    // Nothing is drawn at random here. Luck and the difficulty's bonus add up as percentages on a
    // base of 10: luck 30 and bonus 20 give 1.5 * 10 = 15, which is then scaled to the level.
    const Difficulty difficulty = Difficulty::GetDifficulty();
    const double bonus = difficulty.GetItemBonus(difficulty.Level());
    const double amount = (1.0 + (luck + bonus) / 100.0) * 10.0;
    // Luck far below zero would otherwise take gold from the hero for winning.
    return std::max(0, Constants::GetScaledGold(amount, level));
}

bool ItemController::Roll(double probability, int luck) {
    return ProbabiltyAfterLuck(probability, luck) >= random_.NextDouble();
}

// Luck is a percentage on top of the probability: 0.2 with 50 luck becomes 0.3. The result is not
// clamped; above 1 the roll simply succeeds, and luck below -100 makes a positive probability
// negative, so the roll fails.
double ItemController::ProbabiltyAfterLuck(double probability, int luck) {
    return (1.0 + luck / 100.0) * probability;
}

int ItemController::RollForItem(const Enemy& enemy, int luck) {
    // An elite enemy skips the drop chance and goes straight to the rarity. The addition is done
    // in double and saturated, so a huge luck cannot overflow the int.
    if (enemy.elite) return RollForItem(engine::SaturateToInt(luck + kEliteLuck), kEliteRarity);
    const bool lowArea = prefs::kCurrentHexagonDifficulty.Get() < kLowAreaLevel;
    const double chance = (1.0 + luck / kDropLuckShare) * (lowArea ? kLowAreaDropChance : kDropChance);
    if (chance >= random_.NextDouble()) return RollForItem(luck, 1);
    return 0;
}

// Draws a number below the summed weights of the allowed rarities, then walks the table from the
// rarest until a bound, stretched by luck, exceeds it. For minRarity 2 the sum is 40, and a draw
// of 0.1 gives 4. Without luck the bounds 2.5 and 10 make that rarity 3; with 100 luck outside the
// low areas the first bound doubles to 5 and it is rarity 4.
int ItemController::RollForItem(int luck, int minRarity) {
    double sum = 0.0;
    for (const RarityWeight& entry : itemProbabilities) {
        if (entry.rarity >= minRarity) sum += entry.weight;
    }
    const bool lowArea = prefs::kCurrentHexagonDifficulty.Get() < kLowAreaLevel;
    const double totalLuck = lowArea ? luck + kLowAreaLuck : luck;
    const float luckFactor = 1.0f + static_cast<float>(totalLuck) / 100.0f;
    const double rolled = sum * random_.NextDouble();
    // The whole table, so that bad luck can end below the minimum.
    double total = 0.0;
    // With minRarity 2 and a luck factor of 0.5, a draw of 0.75 gives 30; the bounds 1.25, 5 and
    // 20 are all too low, and 50 yields rarity 1.
    for (const RarityWeight& entry : itemProbabilities) {
        total += entry.weight;
        if (rolled < total * luckFactor) return entry.rarity;
    }
    // Reached when luck shrinks even the last bound to the drawn number or below it, as a factor
    // of 0 does for every draw.
    return minRarity;
}

// A string literal arrives here through the const char* overload in the header. Without that
// overload it would select the bool version, because pointer to bool is a built-in conversion and
// wins over the one to string_view.
ItemType ItemController::RollForType(std::string_view kind) {
    if (kind == "weapon") return ItemType::weapon;
    if (kind == "armor") return RollForType(true);
    // While a young hero has empty slots, each of them is equally likely and the weights of the
    // ranges play no part. With every slot filled, the ordinary roll applies again.
    if (prefs::kPlayerLevel.Get() <= kYoungHeroLevel) {
        const std::vector<ItemType> empty = inventory.GetEmptySlots();
        if (!empty.empty())
            return empty[static_cast<size_t>(engine::Random::Shared().Next(static_cast<int>(empty.size())))];
    }
    return RollForType(false);
}

ItemType ItemController::RollForType(bool onlyArmor) {
    // For armour the draw stops at 73, so the last return cannot be reached. A 60, for example,
    // passes the helm's bound of 56 and lands on the chest.
    const int n = random_.Next(onlyArmor ? kArmorEnd : kAllEnd);
    if (n < kShoesEnd) return ItemType::shoes;
    if (n < kLegsEnd) return ItemType::legs;
    if (n < kGlovesEnd) return ItemType::gloves;
    if (n < kHelmEnd) return ItemType::helm;
    if (n < kArmorEnd) return ItemType::chest;
    return ItemType::weapon;
}

// --- making items ---

ItemPtr ItemController::CreateItem(int rarity, int level, ItemType itemType) {
    if (!IsSlot(itemType)) return nullptr;
    const bool weapon = itemType == ItemType::weapon;
    // This points into the template table, so it stays valid only while that table is unchanged;
    // everything needed from it is copied into the item below.
    const ItemTemplate* chosen = GetRandomItemTemplate(weapon ? weaponTemplates : armorTemplates, rarity);
    if (!chosen) {
        engine::Log::Error(engine::Format("No {0} template is left to make an item of rarity {1} from",
                                          weapon ? "weapon" : "armor", rarity));
        return nullptr;
    }
    // A weapon carries its template's name and translations as they are, while armour has its name
    // put together from the template and the body part.
    if (weapon) {
        return std::make_shared<Item>(rarity, level, chosen->name, chosen->translations, chosen->image,
                                      ItemType::weapon);
    }
    const auto& sets = ItemTemplate::armorNames();
    size_t set = static_cast<size_t>(chosen->kind);
    if (chosen->kind < 0 || set >= sets.size()) {
        engine::Log::Warning(
            engine::Format("The armor template \"{0}\" names the unknown naming set {1}; the "
                           "first one is used",
                           chosen->name, chosen->kind));
        set = 0;
    }
    return CreateArmor(rarity, level, *chosen, sets[set].ForType(itemType), itemType);
}

const ItemTemplate* ItemController::GetRandomItemTemplate(const ItemTemplateTable& templates, int rarity) {
    const std::vector<ItemTemplate>& own = templates.At(prefs::kActualLevel.Get(), rarity);
    std::vector<const ItemTemplate*> list;
    if (!own.empty()) {
        for (const ItemTemplate& entry : own) list.push_back(&entry);
    } else {
        // The fallback pool mixes all areas and rarities, each template with the same chance. The
        // new item still gets the rarity that was asked for, because CreateItem passes that one on
        // and takes only names and picture from the template.
        for (size_t area = 0; area < templates.areas.size(); ++area) {
            for (int position = 1; position <= 4; ++position) {
                for (const ItemTemplate& entry : templates.At(static_cast<int>(area), position))
                    list.push_back(&entry);
            }
        }
    }
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(engine::Random::Shared().Next(static_cast<int>(list.size())))];
}

ItemPtr ItemController::CreateArmor(int rarity, int level, const ItemTemplate& itemTemplate,
                                    GameText bodypart, ItemType itemType) {
    std::string german = GetName(itemTemplate.name, bodypart.German(), itemTemplate.genetiv, false);
    return std::make_shared<Item>(rarity, level, std::move(german),
                                  GetArmorTranslations(itemTemplate, bodypart), itemTemplate.image, itemType);
}

// Joins a template's word with a body part. In German, "Wald" and "helm" become "Waldhelm", and
// with isGenetiv "des Waldes" and "helm" become "Helm des Waldes", which is why only that case
// needs the capital. A translation keeps its words apart and its letters as they are: "Forest
// Helmet" or "Helmet of the Forest".
std::string ItemController::GetName(std::string_view specificName, std::string_view bodypartName,
                                    bool isGenetiv, bool isTranslation) {
    if (isGenetiv) {
        const std::string bodypart =
            isTranslation ? std::string(bodypartName) : CapitalizeFirstLetter(bodypartName);
        return engine::Format("{0} {1}", bodypart, specificName);
    }
    if (isTranslation) return engine::Format("{0} {1}", specificName, bodypartName);
    return std::string(specificName).append(bodypartName);
}

Translations<> ItemController::GetArmorTranslations(const ItemTemplate& itemTemplate, GameText bodypart) {
    Translations<> names;
    ContentTranslations::SetEnglish(
        names, GetName(itemTemplate.translation(), bodypart.English(), itemTemplate.genetiv, true));
    // The other languages get their word order from a text pattern, where {0} is the body part and
    // {1} the template's name; isGenetiv is not consulted for them.
    const GameText pattern = GameTexts::ItemController::ArmorName;
    for (const SupportedLanguage& language : LanguageSettings::Languages) {
        const std::string_view code = language.Code;
        // German is the item's own name and English was set above.
        if (code == LanguageSettings::German || code == LanguageSettings::English) continue;
        const auto name = itemTemplate.translations.find(code);
        if (name == itemTemplate.translations.end() || name->second.empty()) continue;
        const std::string part = bodypart.Text(code);
        const std::string form = pattern.Text(code);
        // A language missing any of the three texts gets no entry at all, rather than a name with
        // a gap in it.
        if (part.empty() || form.empty()) continue;
        names.insert_or_assign(std::string(code), engine::Format(form, part, name->second));
    }
    return names;
}

std::string ItemController::CapitalizeFirstLetter(std::string_view str) {
    return engine::UpperCaseFirst(str);
}

// --- the inventory ---

void ItemController::SaveInventory() const {
    SaveJson(kInventoryPath, SnapshotOf(inventory));
}

void ItemController::AddItem(const ItemPtr& newItem) {
    // Checked before anything changes, so a refused item causes neither a signal nor a save.
    if (!newItem || !IsSlot(newItem->type)) {
        engine::Log::Error("The inventory was handed no item of a known kind; nothing is added");
        return;
    }
    inventory.AddItem(newItem);
    RaiseNewItemListChanged();
    SaveInventory();
}

// The signal and the save follow even if the inventory did not hold the item.
void ItemController::RemoveItem(const ItemPtr& item) {
    inventory.RemoveItem(item);
    RaiseNewItemListChanged();
    SaveInventory();
}

void ItemController::ClearNewItems(ItemType index) {
    inventory.ClearNewItems(index);
    RaiseNewItemListChanged();
    SaveInventory();
}

ItemPtr ItemController::EquipItem(const ItemPtr& item, ItemType listIndex) {
    if (!IsSlot(listIndex)) return nullptr;
    ItemPtr replaced = inventory.EquipItem(item, listIndex);
    // The order matters: the sums must be new before the hero takes them over in
    // UpdateAttributeValues. Without a hero to update, the item is still equipped, scored and
    // saved.
    inventory.CalculateAttributes();
    CharController* hero = charController ? charController : GetComponent<CharController>();
    if (hero) hero->UpdateAttributeValues();
    ItemServices().addItemLevel(inventory.GetItemScore());
    SaveInventory();
    return replaced;
}

ItemPtr ItemController::RemoveRandomItem() {
    ItemPtr item = inventory.GetRandomItem();
    // With nothing to take, the caller gets null and no signal or save happens.
    if (item) RemoveItem(item);
    return item;
}

ItemType ItemController::GetLastOptainedType() const {
    const auto& fresh = inventory.newItems();
    // Weapon is also the answer when there are no new items, so check GetNewItemCount first where
    // the difference matters.
    return fresh.empty() ? ItemType::weapon : fresh.back()->type;
}

std::map<ItemType, int> ItemController::GetGroupedNewItems() const {
    std::map<ItemType, int> counts;
    // Only kinds that have new items get an entry; a missing key means zero.
    for (const ItemPtr& item : inventory.newItems()) ++counts[item->type];
    return counts;
}

// Returns a copy of the sums as they stood after the last CalculateAttributes; equipping something
// later does not change a copy already handed out.
EquipmentSums ItemController::GetEquipmentSums() const {
    return {.attack = inventory.Attack(),
            .defence = inventory.Defence(),
            .vitality = inventory.Vitality(),
            .crit = inventory.Crit(),
            .luck = inventory.Luck(),
            .protection = inventory.Protection(),
            .strength = inventory.Strength()};
}

}  // namespace emberlore
