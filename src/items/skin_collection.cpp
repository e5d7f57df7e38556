/*
 * Holds the fixed table of skins and the player's own collection: the skins unlocked, the skin
 * worn and the credits held. The collection is loaded from the preferences on first use, topped up
 * with the free credits the player's level has earned, and saved again whenever credits are added
 * or a skin is unlocked or equipped. Unlocking and equipping also raise an event that listeners
 * can use to redraw. A table entry supplies its own texts and colours and applies its bonuses to a
 * character.
 */
#include "items/skin_collection.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "engine/core/service.h"
#include "engine/json/json.h"
#include "engine/random/random.h"
#include "engine/text/format.h"
#include "frame/colors.h"
#include "frame/localization/game_texts.h"
#include "frame/preference_keys.h"
#include "frame/utility.h"
#include "hero/char_controller.h"
#include "hero/character.h"
#include "items/item.h"

namespace emberlore {

namespace json = engine::json;
using Rarity = CollectableSkin::SkinRarity;
using Attribute = CollectableSkin::SkinAttribute;

namespace {

// One row of the table before it becomes a CollectableSkin. Modifiers are percentages, except
// luck, which is a plain number of points.
struct SkinRow {
    CombatSkin skin;
    Rarity rarity;
    GameText name;
    std::vector<std::pair<Attribute, int>> modifiers;
};

// The first row matters: GetEquipped falls back to it when the stored skin is not in the table.
// The order of a row's modifiers is the order in which they are listed in its text.
std::vector<SkinRow> SkinRows() {
    using enum CombatSkin;
    namespace Names = GameTexts::CollectableSkinsList;
    // Short names for the rows below; `defence` is the armor attribute.
    constexpr Attribute attack = Attribute::attack, defence = Attribute::armor, life = Attribute::life,
                        crit = Attribute::crit, luck = Attribute::luck, experience = Attribute::experience;
    return {
        {banditPlayer, Rarity::common, Names::BanditPlayer, {}},
        {woman, Rarity::common, Names::Woman, {{crit, 5}, {experience, 5}, {life, -5}}},
        {thug, Rarity::common, Names::Thug, {{attack, 5}}},
        {craftsman, Rarity::common, Names::Craftsman, {{life, 5}}},
        {banditBeard, Rarity::common, Names::BanditBeard, {{attack, 10}, {life, 10}, {luck, -50}}},
        {dork, Rarity::common, Names::Dork, {{attack, -15}, {life, -15}, {defence, -15}}},
        {assassine, Rarity::uncommon, Names::Assassine, {{crit, 10}, {attack, 10}, {defence, -10}}},
        {marauder, Rarity::uncommon, Names::Marauder, {{luck, 20}, {life, -10}}},
        {druid, Rarity::uncommon, Names::Druid, {{experience, 20}, {attack, -10}}},
        {pirate, Rarity::uncommon, Names::Pirate, {{attack, 10}, {luck, 10}, {life, -10}}},
        {highwayman, Rarity::uncommon, Names::Highwayman, {{attack, 10}, {crit, 10}, {experience, -10}}},
        {scavenger, Rarity::uncommon, Names::Scavenger, {{attack, 5}, {life, 5}}},
        {viking, Rarity::uncommon, Names::Viking, {{attack, 20}, {life, 5}, {crit, -10}}},
        {banditWoman, Rarity::uncommon, Names::BanditWoman, {{attack, 15}, {crit, 5}, {life, -10}}},
        {armorPlayer, Rarity::rare, Names::ArmorPlayer, {{attack, 10}, {defence, 10}}},
        {dwarf, Rarity::rare, Names::Dwarf, {{life, 50}, {attack, -25}}},
        {hunter, Rarity::rare, Names::Hunter, {{attack, 10}, {life, 10}}},
        {nightwatch, Rarity::rare, Names::Nightwatch, {{defence, 15}, {attack, 5}}},
        {rusted, Rarity::rare, Names::Rusted, {{life, 20}, {attack, 10}, {luck, -20}}},
        {pirateLeader, Rarity::rare, Names::PirateLeader, {{crit, 10}, {luck, 15}}},
        {barbarian, Rarity::rare, Names::Barbarian, {{attack, 20}}},
        {mercenary, Rarity::rare, Names::Mercenary, {{attack, 10}, {crit, 5}, {luck, 5}}},
        {vardyn, Rarity::epic, Names::Vardyn, {{attack, 10}, {defence, 10}, {experience, 10}}},
        {savage, Rarity::epic, Names::Savage, {{attack, 20}, {life, 20}, {defence, -15}}},
        {vikingLeader, Rarity::epic, Names::VikingLeader, {{luck, 15}, {attack, 10}, {defence, 10}}},
        {darkArmor, Rarity::epic, Names::DarkArmor, {{attack, 20}, {life, 20}, {luck, -20}}},
        {darkFancy, Rarity::epic, Names::DarkFancy, {{attack, 10}, {defence, 10}, {crit, 10}}},
        {orcLeader, Rarity::epic, Names::OrcLeader, {{attack, 20}, {crit, 20}, {experience, -30}}},
        {armorGold, Rarity::legendary, Names::ArmorGold, {{attack, 15}, {defence, 15}, {luck, 15}}},
        {deathKnight, Rarity::legendary, Names::DeathKnight, {{attack, 15}, {life, 15}, {crit, 15}}},
        {greatVardyn, Rarity::legendary, Names::GreatVardyn, {{attack, 15}, {life, 15}, {experience, 15}}},
    };
}

// Filled once, when the service is created, and not changed here afterwards, so pointers from Find
// and references to entries stay valid as long as the service does.
struct SkinTable {
    std::vector<CollectableSkin> skins = [] {
        std::vector<CollectableSkin> built;
        // The temporary row list lives for the whole loop and is taken by mutable reference, so
        // each row's modifiers can be moved out instead of copied.
        for (SkinRow& row : SkinRows()) {
            built.push_back({.Skin = row.skin,
                             .Rarity = row.rarity,
                             .NameText = row.name,
                             .German = row.name.German(),
                             .English = row.name.English(),
                             .SkinAttributes = std::move(row.modifiers)});
        }
        return built;
    }();
};

// The collection is empty until Instance loads it. The signal is kept beside it, not inside, so
// handlers stay connected when ClearInstance drops the collection.
struct SharedCollection {
    std::optional<SkinCollection> collection;
    engine::Signal<const SkinCollection&, const CollectableSkin*> changed;
};

// v + (int)((value × v) / 100): the product in integers, the division in single precision.
int Raised(int base, int percent) {
    // Widened to 64 bits before multiplying, since the product of two ints may not fit an int.
    const int64_t product = static_cast<int64_t>(percent) * base;
    // The cast cuts towards zero, so small changes vanish in both directions: 33 raised by 5 gives
    // 1.65, cut to 1, so 34; by -5 it gives 32. The sum is clamped to the int range.
    return engine::SaturateToInt(static_cast<double>(base) + static_cast<double>(static_cast<int64_t>(
                                                                 static_cast<float>(product) / 100.0f)));
}

// Stored credit numbers are cast to CreditType only within this range. A new type numbered above
// it would be dropped on loading until the limit is raised.
constexpr int kLowestCreditType = 0;
constexpr int kHighestCreditType = 3;

// No stored text means a new collection. An unreadable text is logged in full, because the next
// save replaces it.
SkinCollection LoadCollection() {
    const std::string text = prefs::kSkins.Get();
    if (text.empty()) return {};
    try {
        return SkinCollection::ReadTolerantly(text);
    } catch (const std::exception& error) {
        engine::Log::Warning(
            fmt::format("The skin collection is unreadable ({}); a new one is saved over this text: {}",
                        error.what(), text));
        return {};
    }
}

}  // namespace

// --- the table ---

const std::vector<CollectableSkin>& CollectableSkinsList::skinList() {
    return engine::Service<SkinTable>().skins;
}

// Null for a skin number the table does not have, which can come from stored data.
const CollectableSkin* CollectableSkinsList::Find(CombatSkin skin) {
    const std::vector<CollectableSkin>& list = skinList();
    const auto found = std::ranges::find(list, skin, &CollectableSkin::Skin);
    return found == list.end() ? nullptr : &*found;
}

// Tries the object's own text, then the table entry for the same skin, and last the plain German
// and English strings.
std::string CollectableSkin::GetName() const {
    if (NameText) return NameText->Value();
    if (const CollectableSkin* entry = CollectableSkinsList::Find(Skin); entry && entry->NameText)
        return entry->NameText->Value();
    return Utility::GetTranslation(German, English);
}

bool CollectableSkin::IsUnLocked() const {
    return SkinCollection::Instance().IsUnlocked(Skin);
}

bool CollectableSkin::IsEquipped() const {
    // A stored skin outside the table dresses the hero in the first entry, whose tile then says so.
    return SkinCollection::Instance().GetEquipped().Skin == Skin;
}

// Common is 1 and every other rarity is its enum number plus 2, so a rarity numbered 1 displays as
// 3. The result is the scale that Item's colour functions take.
int CollectableSkin::GetDisplayRarity() const {
    return Rarity == Rarity::common ? 1 : static_cast<int>(Rarity) + 2;
}

engine::Color CollectableSkin::GetLabelColor() const {
    return Item::TextColorOf(GetDisplayRarity());
}

engine::Color CollectableSkin::GetBackgroundColor() const {
    return Item::HighlightColorOf(GetDisplayRarity());
}

// The description, if there is one, stands on its own line above the attributes, which are
// separated by line breaks with none after the last.
std::string CollectableSkin::AttributesToString() const {
    std::string text = Description.empty() ? std::string() : Description + "\n";
    for (size_t i = 0; i < SkinAttributes.size(); ++i) {
        if (i > 0) text += "\n";
        text += GetAttributeToString(SkinAttributes[i].first, SkinAttributes[i].second);
    }
    return text;
}

// A negative number brings its own minus, so only the plus is added. Attack 10 reads "+10%" in
// green, luck -50 reads "-50" in red without a percent sign; zero counts as positive.
std::string CollectableSkin::GetAttributeToString(SkinAttribute skinAttribute, int value) {
    const bool positive = value >= 0;
    return engine::Format("<color={0}>{1}{2}{3} {4} ({5})</color>",
                          Colors::GetHexColor(positive ? Colors::ValueColor::green : Colors::ValueColor::red),
                          positive ? "+" : "", value, skinAttribute == SkinAttribute::luck ? "" : "%",
                          GetIcon(skinAttribute), GetAttributeName(skinAttribute));
}

// Returns markup for a sprite from the attribute icon sheet. Experience returns early with a
// coloured word in place of a sprite.
std::string CollectableSkin::GetIcon(SkinAttribute attribute) {
    int index = 1;
    switch (attribute) {
        case SkinAttribute::attack: index = 4; break;
        case SkinAttribute::armor: index = 3; break;
        case SkinAttribute::life: index = 5; break;
        case SkinAttribute::crit: index = 8; break;
        case SkinAttribute::luck: index = 1; break;
        case SkinAttribute::experience:
            return engine::Format("<color=#F8D800>{0}</color>", GameTexts::CollectableSkin::Exp.Value());
    }
    return engine::Format("<sprite=\"AttributeIcons_light\" index={0}>", index);
}

std::string CollectableSkin::GetAttributeName(SkinAttribute attribute) {
    namespace Texts = GameTexts::CollectableSkin;
    switch (attribute) {
        case SkinAttribute::attack: return Texts::Attack.Value();
        case SkinAttribute::armor: return Texts::Armor.Value();
        case SkinAttribute::life: return Texts::Life.Value();
        case SkinAttribute::crit: return Texts::Crit.Value();
        case SkinAttribute::experience: return Texts::Experience.Value();
        // Luck leaves the switch for the final return, which also covers a value outside the enum.
        case SkinAttribute::luck: break;
    }
    return Texts::Luck.Value();
}

// Changes the character in place, so it should run once on values without the bonus: attack 100
// with +20 becomes 120, and a second run makes it 144. Crit and experience are added as fractions,
// 10 becoming 0.1, and do not depend on the current value.
void CollectableSkin::ApplyBonus(Character& character) const {
    for (const auto& [attribute, value] : SkinAttributes) {
        switch (attribute) {
            case SkinAttribute::attack: character.attack = Raised(character.attack, value); break;
            case SkinAttribute::armor: character.armor = Raised(character.armor, value); break;
            case SkinAttribute::life: character.life = Raised(character.life, value); break;
            case SkinAttribute::crit: character.extraCritChance += static_cast<double>(value) / 100.0; break;
            case SkinAttribute::luck:
                // Added as double, which holds the sum of two ints exactly, then clamped, so
                // extreme values cannot wrap around.
                character.luck = engine::SaturateToInt(static_cast<double>(character.luck) + value);
                break;
            case SkinAttribute::experience:
                character.experienceGain += static_cast<float>(value) / 100.0f;
                break;
        }
    }
}

// --- the collection ---

SkinCollection& SkinCollection::Instance() {
    std::optional<SkinCollection>& shared = engine::Service<SharedCollection>().collection;
    if (!shared) {
        shared = LoadCollection();
        // Grants the free credits that the reached level has earned beyond those on record;
        // nothing is saved when none are due.
        shared->AddFreeCredits(0);
    }
    return *shared;
}

// The next Instance call loads from the preferences again. References taken from Instance before
// this call must not be used after it.
void SkinCollection::ClearInstance() {
    engine::Service<SharedCollection>().collection.reset();
}

engine::Signal<const SkinCollection&, const CollectableSkin*>& SkinCollection::ChangedSkinEvent() {
    return engine::Service<SharedCollection>().changed;
}

// A skin without an entry and one stored as false both count as locked.
bool SkinCollection::IsUnlocked(CombatSkin combatSkin) const {
    const auto found = UnlockedSkins.find(combatSkin);
    return found != UnlockedSkins.end() && found->second;
}

bool SkinCollection::HasUnlockedAll() const {
    return std::ranges::all_of(CollectableSkins(),
                               [this](const CollectableSkin& skin) { return IsUnlocked(skin.Skin); });
}

// Spent credits stay in the list with their flag set, so they have to be filtered out here.
std::vector<SkinCollection::CreditType> SkinCollection::GetAvailableCredits() const {
    std::vector<CreditType> available;
    for (const auto& [kind, spent] : Credits) {
        if (!spent) available.push_back(kind);
    }
    return available;
}

// Levels that earn a free skin: 2, 3, 5, 7, 9, then 12, 15, 18, 21, 24, then every fourth from 28
// to 60, then every fifth from 65. Levels below 2 earn none.
bool SkinCollection::HasFreeSkin(int level) {
    if (level == 2) return true;
    if (level >= 3 && level <= 9) return level % 2 == 1;
    if (level >= 10 && level <= 24) return level % 3 == 0;
    if (level >= 25 && level <= 60) return level % 4 == 0;
    return level > 60 && level % 5 == 0;
}

// Looks strictly above the current level: at level 9, which earns one itself, the answer is 12.
int SkinCollection::NextFreeSkinLevel() const {
    int level = prefs::kPlayerLevel.Get();
    // Every fifth level earns one past 60, so this ends within five steps of any level.
    do {
        // The largest int has no successor; stepping past it would overflow, so it is returned as
        // it is.
        if (level == std::numeric_limits<int>::max()) return level;
        ++level;
    } while (!HasFreeSkin(level));
    return level;
}

// Compares the free credits earned up to the current level with all free credits held, spent ones
// included, or spent credits would be granted again. At level 12 six are earned (2, 3, 5, 7, 9,
// 12); with four held and a minimum of 0, two are added. Credits granted through the minimum count
// as held from then on.
void SkinCollection::AddFreeCredits(int minimumCredits) {
    const auto held = std::ranges::count(Credits, CreditType::free, &std::pair<CreditType, bool>::first);
    int earned = 0;
    for (int level = 1, reached = prefs::kPlayerLevel.Get(); level <= reached; ++level) {
        if (HasFreeSkin(level)) ++earned;
    }
    AddCredits(std::max(minimumCredits, earned - static_cast<int>(held)), CreditType::free);
}

void SkinCollection::AddCredits(int amount, CreditType creditType) {
    // A surplus of held credits arrives here as zero or less, and then nothing is added or saved.
    if (amount <= 0) return;
    Credits.insert(Credits.end(), static_cast<size_t>(amount), {creditType, false});
    Save();
}

// Marks the first unspent credit as used, whatever its type. Having none does not stop the unlock,
// so a caller that wants a credit to be paid has to check GetAvailableCredits first.
void SkinCollection::UnlockSkin(const CollectableSkin& collectableSkin) {
    if (UnlockedSkins.contains(collectableSkin.Skin)) return;
    UnlockedSkins[collectableSkin.Skin] = true;
    const auto unspent = std::ranges::find(Credits, false, &std::pair<CreditType, bool>::second);
    if (unspent != Credits.end()) unspent->second = true;
    // Handlers already see the skin unlocked and the credit spent; the save follows them.
    ChangedSkinEvent().Raise(*this, &collectableSkin);
    Save();
}

// Each locked skin is equally likely. Returns null, with no credit spent, once everything is
// unlocked; otherwise the pointer leads into the shared table.
const CollectableSkin* SkinCollection::UnlockRandomSkin() {
    std::vector<const CollectableSkin*> locked;
    for (const CollectableSkin& skin : CollectableSkins()) {
        if (!IsUnlocked(skin.Skin)) locked.push_back(&skin);
    }
    if (locked.empty()) return nullptr;
    const CollectableSkin* chosen =
        locked[static_cast<size_t>(engine::Random::Shared().Next(static_cast<int>(locked.size())))];
    UnlockSkin(*chosen);
    return chosen;
}

void SkinCollection::SetEquipped(const CollectableSkin& collectableSkin) {
    const CombatSkin old = EquippedSkin;
    // Set before the event is raised, so that handlers asking IsEquipped get the new answer.
    EquippedSkin = collectableSkin.Skin;
    auto& changed = ChangedSkinEvent();
    if (changed.HandlerCount() > 0) {
        // Raised once for the skin taken off and once for the one put on, so a listener can
        // refresh both. Either pointer is null if its skin is not in the table, so handlers must
        // accept null.
        changed.Raise(*this, CollectableSkinsList::Find(old));
        changed.Raise(*this, CollectableSkinsList::Find(EquippedSkin));
    }
    // Recomputes the hero's values for the new skin; without a hero controller this step is passed
    // over and the choice is still saved.
    if (auto* hero = Utility::GetGameControllerComponent<CharController>()) hero->UpdateAttributeValues();
    Save();
}

// The fallback does not alter EquippedSkin, so an unknown number is kept and written back on the
// next save.
const CollectableSkin& SkinCollection::GetEquipped() const {
    const CollectableSkin* worn = CollectableSkinsList::Find(EquippedSkin);
    return worn ? *worn : CollectableSkins().front();
}

void SkinCollection::Save() const {
    PreferenceRecord::Save(*this);
}

// A JSON null gives a default collection. Exceptions are not caught here; LoadCollection turns
// them into a new collection.
SkinCollection SkinCollection::ReadTolerantly(std::string_view text) {
    const json::Document document(text, json::ReadRule::Merge);
    SkinCollection collection;
    if (!document.root().IsNull()) collection.ReadJson(document.root());
    return collection;
}

// Members are read independently: an absent one keeps its default, and a malformed one is reported
// while the others are still read.
void SkinCollection::ReadJson(const json::Value& source) {
    source.Expect(json::Kind::Object);
    const auto warn = [](const std::string& what) { engine::Log::Warning("The skin collection's " + what); };
    if (const auto equipped = source.Find("EquippedSkin")) {
        // The range is checked before the cast, as a larger number would turn into a different
        // skin. Whether the number belongs to a known skin is left to GetEquipped.
        if (equipped->kind() == json::Kind::Integer && std::in_range<int>(equipped->AsInteger())) {
            EquippedSkin = static_cast<CombatSkin>(equipped->AsInteger());
        } else {
            warn("\"EquippedSkin\" is no skin number; the first skin is worn");
        }
    }
    if (const auto credits = source.Find("Credits")) {
        if (credits->kind() != json::Kind::Array) {
            warn("\"Credits\" is no list; it reads as empty");
        } else {
            size_t index = 0;
            for (const json::Value credit : *credits) {
                // Raised before the checks, so warnings count from 1 and dropped credits still
                // take a number.
                ++index;
                const auto key = credit.kind() == json::Kind::Object ? credit.Find("Key") : std::nullopt;
                const auto spent = credit.kind() == json::Kind::Object ? credit.Find("Value") : std::nullopt;
                // Tests that both members exist before looking at their kinds, and keeps the casts
                // below within the known types: a key of 3 with a boolean passes, a key of 4 is
                // dropped.
                const bool readable = key && spent && key->kind() == json::Kind::Integer &&
                                      key->AsInteger() >= kLowestCreditType &&
                                      key->AsInteger() <= kHighestCreditType &&
                                      spent->kind() == json::Kind::Bool;
                if (!readable) {
                    warn(fmt::format("credit {} is malformed and dropped", index));
                    continue;
                }
                Credits.emplace_back(static_cast<CreditType>(key->AsInteger()), spent->AsBool());
            }
        }
    }
    if (const auto unlocked = source.Find("UnlockedSkins")) {
        if (unlocked->kind() != json::Kind::Object) {
            warn("\"UnlockedSkins\" is no object; only the first skin is owned");
        } else {
            for (const json::Value entry : *unlocked) {
                // Unlocked skins are stored by name, not by number, so a name that is no longer
                // known costs that one entry and not the rest.
                const std::optional<CombatSkin> skin = CombatSkinFromName(entry.key());
                if (!skin || entry.kind() != json::Kind::Bool) {
                    warn(fmt::format("skin \"{}\" is unknown or not a flag; it is dropped", entry.key()));
                    continue;
                }
                UnlockedSkins[*skin] = entry.AsBool();
            }
        }
    }
}

// Has to mirror ReadJson: the worn skin as a number, credits as a list of Key and Value pairs,
// unlocked skins as an object keyed by name.
void SkinCollection::WriteJson(json::Writer& writer) const {
    writer.BeginObject();
    json::WriteMember(writer, "EquippedSkin", static_cast<int>(EquippedSkin));
    writer.Key("Credits");
    writer.BeginArray();
    for (const auto& [kind, spent] : Credits) {
        writer.BeginObject();
        json::WriteMember(writer, "Key", static_cast<int>(kind));
        json::WriteMember(writer, "Value", spent);
        writer.EndObject();
    }
    writer.EndArray();
    writer.Key("UnlockedSkins");
    writer.BeginObject();
    for (const auto& [skin, owned] : UnlockedSkins) {
        const std::string_view name = CombatSkinName(skin);
        // A skin without a name could not be found again on reading, so it is left out.
        if (name.empty()) continue;
        json::WriteMember(writer, name, owned);
    }
    writer.EndObject();
    writer.EndObject();
}

}  // namespace emberlore
