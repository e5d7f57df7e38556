/*
 * Holds the content of the skill trees and counts the points spent on them. Trees and talents are
 * tied together by index alone: a talent's index gives both its tree and its step in that tree. To
 * tell whether a talent is skilled, SkillSpec looks it up in the Skilltree by key, and the talent
 * compares its step with the points of its tree. Free points are not kept here, so the caller has
 * to book them after AddSkillPoint and Reset.
 */
#include "hero/skill_tree.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/text/format.h"
#include "frame/localization/game_texts.h"
#include "frame/preference_keys.h"

namespace emberlore {

namespace {

struct TreeBoost {
    float perPoint;
    GameText label;
};

// The position is the tree index, so moving an entry changes which value a tree raises.
constexpr std::array<TreeBoost, Skilltree::TreeCount> kBoosts{{
    {0.6f, GameTexts::SkillSpec::Attack},
    {1.0f, GameTexts::SkillSpec::PowerGeneration},
    {0.6f, GameTexts::SkillSpec::CriticalHitChance},
    {1.0f, GameTexts::SkillSpec::Armor},
    {1.0f, GameTexts::SkillSpec::LifePoints},
}};

bool IsTree(int treeIndex) {
    return treeIndex >= 0 && treeIndex < Skilltree::TreeCount;
}

// A map iterates in its own order, not the file's, so the record that matches first is the first listed.
template <class Record>
const std::pair<std::string, Record>* FirstWithIndex(const engine::OrderedMap<std::string, Record>& records,
                                                     int index) {
    const auto found =
        std::ranges::find(records, index, [](const auto& entry) { return entry.second.index; });
    // The pointer leads into the map itself, so it holds only as long as that record stays in
    // place.
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

// --- the content ---

void SubTreeTranslation::JsonMembers(engine::json::Members& members) {
    members("name", name);
    members("description", description);
}

// The preference is read anew on each call, so the limit of a tree can change while its points
// stay.
bool SubTree::IsBigTree() {
    return prefs::kTasksOn.Get() == 1;
}

int SubTree::MaxPoints() {
    return IsBigTree() ? BigTreeMax : SmallTreeMax;
}

std::string SubTree::Name() const {
    return ContentTranslations::InCurrentLanguage(name, translations, &SubTreeTranslation::name);
}

std::string SubTree::Description() const {
    return ContentTranslations::InCurrentLanguage(description, translations,
                                                  &SubTreeTranslation::description);
}

std::string SubTree::translation() const {
    return ContentTranslations::English(translations).name;
}

void SubTree::SetTranslation(std::string english) {
    // Starts from the current English entry, so that its description outlives the change of name.
    SubTreeTranslation entry = ContentTranslations::English(translations);
    entry.name = std::move(english);
    ContentTranslations::SetEnglish(translations, std::move(entry));
}

void SubTree::JsonMembers(engine::json::Members& members) {
    members("name", name);
    members("description", description);
    members("index", index);
    ContentTranslations::JsonMembers(members, translations);
}

void TalentTranslation::JsonMembers(engine::json::Members& members) {
    members("name", name);
    members("description", description);
    members("command", command);
}

std::string Talent::Name() const {
    return ContentTranslations::InCurrentLanguage(name, translations, &TalentTranslation::name);
}

std::string Talent::Description() const {
    return ContentTranslations::InCurrentLanguage(description, translations, &TalentTranslation::description);
}

std::string Talent::Command() const {
    return ContentTranslations::InCurrentLanguage(command, translations, &TalentTranslation::command);
}

std::string Talent::translation() const {
    return ContentTranslations::English(translations).name;
}

void Talent::SetTranslation(std::string english) {
    // The description and the command of the English entry are kept; only the name is replaced.
    TalentTranslation entry = ContentTranslations::English(translations);
    entry.name = std::move(english);
    ContentTranslations::SetEnglish(translations, std::move(entry));
}

// Whole division: talent 13 belongs to tree 13 / 6 = 2.
int Talent::GetTreeIndex() const {
    return index / Skilltree::TalentsPerTree;
}

bool Talent::IsSkilled(int skilledPoints) const {
    // Talent 13 is step 13 % 6 = 1 of its tree and needs 1 * 5 + 5 = 10 points. The last step, 5,
    // needs 30, which is just what a small tree can hold.
    return skilledPoints >= (index % Skilltree::TalentsPerTree) * Skilltree::Steps + Skilltree::Steps;
}

void Talent::JsonMembers(engine::json::Members& members) {
    ContentTranslations::JsonMembers(members, translations);
    members("name", name);
    members("description", description);
    members("command", command);
    members("index", index);
}

const SubTree* Skilltree::GetTreeByIndex(int treeIndex) const {
    const auto* entry = FirstWithIndex(subtrees_, treeIndex);
    return entry ? &entry->second : nullptr;
}

std::pair<std::string, const Talent*> Skilltree::GetTalentKeyValueByIndex(int index) const {
    const auto* entry = FirstWithIndex(talents_, index);
    // Without a match the key is empty and the talent null, so callers must test the pointer.
    if (!entry) return {};
    return {entry->first, &entry->second};
}

const Talent* Skilltree::GetTalent(std::string_view talentName) const {
    return talents_.Find(talentName);
}

void Skilltree::JsonMembers(engine::json::Members& members) {
    members("subtrees", subtrees_);
    members("talents", talents_);
}

// --- the points ---

bool SkillSpec::IsIndexValid(int treeIndex) const {
    // Both limits are needed, because the stored counters may be fewer or more than the trees.
    return IsTree(treeIndex) && static_cast<size_t>(treeIndex) < points_.size();
}

int SkillSpec::GetPoints(int treeIndex) const {
    return IsIndexValid(treeIndex) ? points_[static_cast<size_t>(treeIndex)] : 0;
}

int SkillSpec::GetTotalSpentPoints() const {
    int total = 0;
    // Going through GetPoints counts a missing counter as 0 and leaves out counters beyond the
    // last tree.
    for (int tree = 0; tree < Skilltree::TreeCount; ++tree) total += GetPoints(tree);
    return total;
}

bool SkillSpec::AddSkillPoint(int treeIndex) {
    if (!IsIndexValid(treeIndex)) return false;
    int& points = points_[static_cast<size_t>(treeIndex)];
    // Tests with >= because a tree may already stand above the limit: 40 points from a big tree
    // stay, but a small tree's limit of 30 lets none be added.
    if (points >= SubTree::MaxPoints()) return false;
    ++points;
    return true;
}

float SkillSpec::GetBoost(int treeIndex) const {
    if (!IsTree(treeIndex)) return 0.0f;
    const float points = static_cast<float>(GetPoints(treeIndex));
    // Seven points in tree 0 give 7 * 0.6 = 4.2, which PrintAttributes shows as "+4.2%" before the
    // label.
    return points * kBoosts[static_cast<size_t>(treeIndex)].perPoint;
}

std::string SkillSpec::PrintAttributes(int treeIndex) const {
    return engine::Format("+{0:0.#}% {1}", GetBoost(treeIndex), BoostLabel(treeIndex));
}

std::string SkillSpec::BoostLabel(int treeIndex) {
    return IsTree(treeIndex) ? kBoosts[static_cast<size_t>(treeIndex)].label.Value() : std::string();
}

bool SkillSpec::IsTalentSkilled(std::string_view talentName, const Skilltree& skilltree) const {
    const Talent* talent = skilltree.GetTalent(talentName);
    if (!talent) {
        engine::Log::Warning(engine::Format(
            "\"{0}\" is not a known skill, probably it is removed from the skilltree", talentName));
        return false;
    }
    return talent->IsSkilled(GetPoints(talent->GetTreeIndex()));
}

int SkillSpec::Reset() {
    // The sum has to be taken before the counters are cleared, since it is what the caller gets
    // back.
    const int spent = GetTotalSpentPoints();
    std::ranges::fill(points_, 0);
    return spent;
}

void SkillSpec::JsonMembers(engine::json::Members& members) {
    members("points", points_);
}

}  // namespace emberlore
