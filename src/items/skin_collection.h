#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/json/fwd.h"
#include "frame/localization/game_text.h"
#include "frame/preference_record.h"
#include "shared/combat_skin.h"

namespace emberlore {

class Character;

// One entry of the fixed skin table: a look for the hero with signed percentage modifiers (points for luck).
class CollectableSkin {
public:
    enum class SkinRarity { common, uncommon, rare, epic, legendary };
    enum class SkinAttribute { attack, armor, life, crit, luck, experience };

    CombatSkin Skin = CombatSkin::banditPlayer;
    SkinRarity Rarity = SkinRarity::common;
    std::optional<GameText> NameText;
    std::string German;
    std::string English;
    std::vector<std::pair<SkinAttribute, int>> SkinAttributes;
    std::string Description;

    std::string GetName() const;
    bool IsUnLocked() const;
    bool IsEquipped() const;
    // The displayed rarity whose item colours the skin takes: 1 for common, else 3 to 6.
    int GetDisplayRarity() const;
    engine::Color GetLabelColor() const;
    engine::Color GetBackgroundColor() const;
    // The description over the modifier lines, one line each.
    std::string AttributesToString() const;
    static std::string GetAttributeToString(SkinAttribute skinAttribute, int value);
    static std::string GetIcon(SkinAttribute attribute);
    static std::string GetAttributeName(SkinAttribute attribute);
    // Adds the modifiers to the hero's values while his derived character is built.
    void ApplyBonus(Character& character) const;
};

// The skin table in the order of the shop's tiles, built once per run with the texts of the catalog.
struct CollectableSkinsList {
    static const std::vector<CollectableSkin>& skinList();
    // Null for a skin that is not in the table.
    static const CollectableSkin* Find(CombatSkin skin);
};

// What the player owns and wears, stored under "skins". Every change is saved at once.
class SkinCollection final : public PreferenceRecord {
public:
    // 2 and 3 may stand in stored records; they count as credits like free ones.
    enum class CreditType : int { empty = 0, free = 1 };

    // Loaded on first use, then topped up with every free credit earned so far; kept until ClearInstance.
    static SkinCollection& Instance();
    static void ClearInstance();
    // Sender and the skin concerned (null for none): raised on every unlock, and twice on every equip.
    static engine::Signal<const SkinCollection&, const CollectableSkin*>& ChangedSkinEvent();

    std::string_view Key() const override { return "skins"; }

    bool IsUnlocked(CombatSkin combatSkin) const;
    bool HasUnlockedAll() const;
    // The kinds of the unspent credits, in the order received.
    std::vector<CreditType> GetAvailableCredits() const;
    static bool HasFreeSkin(int level);
    // The smallest level above the player's that earns a free credit.
    int NextFreeSkinLevel() const;
    // Adds the free credits earned by the player's level and not yet held, and at least minimumCredits.
    void AddFreeCredits(int minimumCredits);
    void AddCredits(int amount, CreditType creditType);
    // Spends the first unspent credit without asking whether there is one: the shop asks.
    void UnlockSkin(const CollectableSkin& collectableSkin);
    // Null when every skin is unlocked already.
    const CollectableSkin* UnlockRandomSkin();
    void SetEquipped(const CollectableSkin& collectableSkin);
    // The first entry of the table when the worn skin is not in it.
    const CollectableSkin& GetEquipped() const;
    const std::vector<CollectableSkin>& CollectableSkins() const { return CollectableSkinsList::skinList(); }

    void Save() const;

    // Entry by entry: a skin name this game does not know and a malformed credit are logged and dropped, the
    // rest is kept. Throws JsonError for a text that is no object; null reads as a new record.
    static SkinCollection ReadTolerantly(std::string_view text);
    void ReadJson(const engine::json::Value& source);
    void WriteJson(engine::json::Writer& writer) const;

    CombatSkin EquippedSkin = CombatSkin::banditPlayer;
    std::vector<std::pair<CreditType, bool>> Credits;
    std::map<CombatSkin, bool> UnlockedSkins{{CombatSkin::banditPlayer, true}};
};

}  // namespace emberlore
