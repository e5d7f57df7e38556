/*
 * Checks the quests of one area, and of all areas together, and records each broken rule as a
 * fault line instead of stopping, so that one run shows many faults at once. CheckQuests judges a
 * single area: it goes through the steps of each quest, then through the order of the main quests.
 * The ground may be null, and then the rules on cells, placed enemies and experience are skipped.
 * CheckStory compares ids between areas and needs the faults in the same order as the world.
 * CheckFirstQuest looks at one quest and leaves its absence to CheckStory.
 */
#include "areas/quest_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/strings.h"
#include "shared/combat_skin.h"
#include "shared/language_settings.h"

namespace emberlore::areas {
namespace {

// The quest the tutorials lead the hero to: the sword glinting in the grass.
constexpr int kFirstQuestId = 408;
// Prerequisites test these as what became of a quest, so no choice may carry them.
constexpr int64_t kHighestEndingCode = Prequest::kRunning;

// The stated sizes of these arrays must match their entries: with a larger one the rest would be
// empty views, and an empty text would pass as allowed.
constexpr std::array<std::string_view, 4> kRewardKinds = {"money", "weapon", "armor", "item"};
// Rarities are compared as text, so "01" is refused although it means the same number.
constexpr std::array<std::string_view, 4> kRarities = {"1", "2", "3", "4"};
constexpr std::array<std::string_view, 7> kStepTypes = {
    ACTIVITY_TYPES::TEXT,     ACTIVITY_TYPES::DECISION, ACTIVITY_TYPES::MONEY, ACTIVITY_TYPES::ACTION,
    ACTIVITY_TYPES::LOCATION, ACTIVITY_TYPES::REWARD,   ACTIVITY_TYPES::ENDING};

bool IsOneOf(std::string_view text, const auto& allowed) {
    return std::ranges::find(allowed, text) != allowed.end();
}

// Portraits are drawn for every skin, for the hero in his own clothes and for the elder.
bool HasPortrait(std::string_view name) {
    if (name == "bettler" || name == "Alter_Mann") return true;
    const std::optional<CombatSkin> skin = CombatSkinFromName(name);
    // A name that reads as noVariant is refused like one that reads as no skin at all.
    return skin && *skin != CombatSkin::noVariant;
}

// A jump or a joint.
bool NamesStageIn(std::string_view stage, const Quest& quest) {
    if (stage == "-") return true;
    // Testing for digits first refuses signs and spaces, so "-1" names no stage.
    const std::optional<int> number =
        std::ranges::all_of(stage, engine::IsDigit) ? engine::ParseNumber<int>(stage) : std::nullopt;
    // Stages count from 0: in a quest of five steps "4" is the last that passes and "5" fails.
    return number && *number < std::ssize(quest.process);
}

// The amounts of a text that the game scales to the quest level, in order.
std::vector<std::string_view> GoldIn(std::string_view text) {
    // The amounts are views into the text and must not outlive it.
    std::vector<std::string_view> amounts;
    for (size_t at = text.find('$'); at != std::string_view::npos; at = text.find('$', at + 1)) {
        // Walks back from the "$" over the digits before it: "50$ or 120$" gives "50" and "120",
        // "1.200$" gives just "200", and a "$" without digits gives an empty view, which
        // WritesGoldPlainly looks for.
        size_t first = at;
        while (first > 0 && engine::IsDigit(text[first - 1])) --first;
        amounts.push_back(text.substr(first, at - first));
    }
    return amounts;
}

// Gold that the game would show unscaled: a "$" without digits, or digits followed by the word.
bool WritesGoldPlainly(std::string_view text) {
    if (std::ranges::count(GoldIn(text), std::string_view{})) return true;
    for (size_t at = 0; at < text.size(); ++at) {
        // Goes on only at the last digit of a number: in "150 Gold" the 1 and the 5 are passed
        // over, and the text after the 0 is examined.
        if (!engine::IsDigit(text[at]) || (at + 1 < text.size() && engine::IsDigit(text[at + 1]))) continue;
        std::string_view rest = text.substr(at + 1);
        if (rest.starts_with(' ')) rest.remove_prefix(1);
        // Four letters are compared, so longer words that begin with "gold" count too. One space
        // before the word is skipped, not two.
        std::string word(rest.substr(0, 4));
        // The bytes are taken as unsigned because tolower is undefined for negative values, which
        // the bytes of an umlaut can be where char is signed.
        std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
        if (word == "gold") return true;
    }
    return false;
}

// The pointers lead into the quest's own steps, so they hold only while the quest lives and its
// choices stay unchanged.
std::vector<const Choice*> ChoicesOf(const Quest& quest) {
    std::vector<const Choice*> choices;
    for (const ActivityPtr& step : quest.process) {
        const auto* decision = step ? step->CastActivity<DecisionActivity>() : nullptr;
        if (!decision) continue;
        for (const Choice& choice : decision->choices) choices.push_back(&choice);
    }
    return choices;
}

class QuestRules {
public:
    QuestRules(const AreaContent& content, const QuestGround* ground, Faults& faults)
        : content_(content), ground_(ground), faults_(faults) {
        // The ids are gathered before any quest is checked, so that a prerequisite may name a
        // quest further down the list.
        for (const QuestPtr& quest : content.quests) {
            if (quest) ids_.insert(quest->id);
        }
    }

    void Run() {
        faults_.Require(content_.questListFault.empty(), "the quest list does not parse: {}",
                        content_.questListFault);
        // This set grows with the loop and so notices the second use of an id. The member ids_
        // could not, since it holds them all from the start.
        std::set<int> ids;
        // Shared by all quests of the area, so a choice id used in two different quests is found
        // as well.
        std::set<int64_t> choiceIds;
        int exp = 0;
        for (size_t entry = 0; entry < content_.quests.size(); ++entry) {
            const QuestPtr& quest = content_.quests[entry];
            faults_.Require(quest != nullptr, "entry {} of the quest list is no quest", entry);
            if (!quest) continue;
            faults_.Require(ids.insert(quest->id).second, "quest id {} is taken twice", quest->id);
            CheckQuest(*quest, choiceIds);
            // A quest with a repeated id is still checked, and its experience still counts.
            exp += ExpOf(*quest);
        }
        CheckStoryOrder();
        if (ground_) {
            faults_.Require(exp <= ground_->clearingExp,
                            "the quests give {} experience, more than the {} of one clearing", exp,
                            ground_->clearingExp);
        }
    }

private:
    template <class... Args>
    void RequireOf(bool holds, const Quest& quest, std::optional<size_t> step,
                   fmt::format_string<Args...> otherwise, Args&&... args) {
        // Arguments are evaluated by the caller even when the rule holds, so none may dereference
        // something that the condition is meant to guard against.
        if (holds) return;
        // The step counts from 0, and without one the fault concerns the whole quest. A full line
        // reads like "area: quest 408, step 2: it reads as no step".
        const std::string where =
            step ? fmt::format("quest {}, step {}", quest.id, *step) : fmt::format("quest {}", quest.id);
        faults_.Require(false, "{}: {}", where, fmt::format(otherwise, std::forward<Args>(args)...));
    }

    void RequireTexts(const Quest& quest, std::optional<size_t> step, std::string_view what,
                      const std::string& german, const Translations<>& translations) {
        const std::vector<std::string_view> gold = GoldIn(german);
        for (const SupportedLanguage& language : LanguageSettings::Languages) {
            const auto found = translations.find(language.Code);
            // German comes from the field itself, never from the translations. A language missing
            // from them becomes an empty view and is reported like an empty text.
            const std::string_view text = language.Code == LanguageSettings::German ? std::string_view(german)
                                          : found == translations.end()             ? std::string_view{}
                                                                                    : found->second;
            RequireOf(!text.empty(), quest, step, "{} has no text in {}", what, language.Code);
            // Without this a missing text would draw a second fault whenever the German one has
            // gold.
            if (text.empty()) continue;
            // The amounts must agree in order as well: "50$ or 100$" against a German "100$ oder
            // 50$" is a fault.
            RequireOf(!WritesGoldPlainly(text) && GoldIn(text) == gold, quest, step,
                      "{} in {} does not write its gold as NN$ with the German amounts", what, language.Code);
        }
    }

    // Needs a ground, so callers test ground_ first. An index the ground does not know gives null.
    const QuestGround::Cell* CellOf(int index) const {
        const auto found = ground_->cells.find(index);
        return found == ground_->cells.end() ? nullptr : &found->second;
    }

    bool IsOpenCell(int index) const {
        const QuestGround::Cell* cell = CellOf(index);
        return cell && cell->walkable && cell->reachable;
    }

    void CheckQuest(const Quest& quest, std::set<int64_t>& choiceIds) {
        RequireTexts(quest, std::nullopt, "the name", quest.name, quest.translations);
        if (ground_) {
            const QuestGround::Cell* start = CellOf(quest.startingplace);
            // IsOpenCell must come first: it is false when start is null, and the tests after it
            // dereference start.
            RequireOf(IsOpenCell(quest.startingplace) && !start->hasEnemy && !start->hasBlockade, quest,
                      std::nullopt, "it starts on cell {}, which is no free cell the hero reaches",
                      quest.startingplace);
        }
        // Only the existence of the named quest is tested here; whether it comes early enough is
        // tested in CheckStoryOrder, for main quests.
        for (const Prequest& prequest : quest.prequests) {
            RequireOf(prequest.id == Prequest::kAlways || ids_.contains(prequest.id), quest, std::nullopt,
                      "its prerequisite names quest {}, which is not of this area", prequest.id);
        }
        RequireOf(!quest.process.empty(), quest, std::nullopt, "it has no steps");
        for (size_t index = 0; index < quest.process.size(); ++index) {
            const ActivityPtr& step = quest.process[index];
            RequireOf(step && !IsEmptyStep(*step), quest, index, "it reads as no step");
            // An empty step is reported and still checked further, but a null one has no type to
            // read.
            if (!step) continue;
            RequireOf(IsOneOf(step->type, kStepTypes), quest, index, "its type {} is no kind of step",
                      step->type);
            if (const auto* text = step->CastActivity<TextActivity>()) CheckDialog(quest, index, *text);
            if (const auto* decision = step->CastActivity<DecisionActivity>())
                CheckDecision(quest, index, *decision, choiceIds);
            if (const auto* action = step->CastActivity<ActionActivity>()) CheckDefeat(quest, index, *action);
            if (const auto* location = step->CastActivity<LocationActivity>())
                CheckLocation(quest, index, *location);
            if (const auto* reward = step->CastActivity<RewardActivity>()) {
                RequireOf(IsOneOf(reward->rarity, kRarities), quest, index, "the rarity {} is not 1 to 4",
                          reward->rarity);
                RequireOf(IsOneOf(reward->kind, kRewardKinds), quest, index, "the kind {} is no reward",
                          reward->kind);
            }
        }
    }

    void CheckDialog(const Quest& quest, size_t index, const TextActivity& text) {
        RequireTexts(quest, index, "the partner", text.dialogPartner, text.translations);
        // The portrait is looked up by the name derived from the image, while the fault shows the
        // image as written.
        RequireOf(HasPortrait(text.PartnerImageName()), quest, index, "the partner image {} has no portrait",
                  text.partnerImage);
        for (size_t line = 0; line < text.dialog.size(); ++line) {
            RequireTexts(quest, index, fmt::format("line {}", line), text.dialog[line].message,
                         text.dialog[line].translations);
        }
    }

    void CheckDecision(const Quest& quest, size_t index, const DecisionActivity& decision,
                       std::set<int64_t>& choiceIds) {
        RequireOf(!decision.choices.empty(), quest, index, "the decision has no choices");
        RequireOf(NamesStageIn(decision.joint, quest), quest, index, "the joint {} is no stage of the quest",
                  decision.joint);
        for (const Choice& choice : decision.choices) {
            // A reserved id fails before the insert, so choiceIds receives only ids above the
            // ending codes.
            RequireOf(choice.id > kHighestEndingCode && choiceIds.insert(choice.id).second, quest, index,
                      "the choice id {} is 0 to 3 or taken", choice.id);
            RequireOf(NamesStageIn(choice.jump, quest), quest, index, "the jump {} is no stage of the quest",
                      choice.jump);
            RequireTexts(quest, index, fmt::format("choice {}", choice.id), choice.text, choice.translations);
        }
    }

    void CheckDefeat(const Quest& quest, size_t index, const ActionActivity& action) {
        RequireOf(action.count >= 1, quest, index, "it asks for {} defeats", action.count);
        // The count can be judged without a ground, the enemy's place cannot.
        if (!ground_) return;
        RequireOf(ground_->placedEnemyIds.contains(action.enemyId), quest, index,
                  "enemy {} stands on no cell of the area", action.enemyId);
    }

    void CheckLocation(const Quest& quest, size_t index, const LocationActivity& location) {
        const Enemy& enemy = location.enemy;
        // An enemy that was written but reads as none can still show by a name or an id left
        // behind, so the else branch tests both.
        if (location.HasEnemy()) {
            RequireOf(enemy.IsQuestEnemy(), quest, index, "its enemy has the id {}", enemy.id);
            RequireTexts(quest, index, "its enemy", enemy.name, enemy.translations);
        } else {
            // An enemy written with the image "-" is read as none.
            RequireOf(enemy.name.empty() && enemy.IsQuestEnemy(), quest, index, "its enemy has no image");
        }
        RequireOf(!location.tiles.empty(), quest, index, "it has no cell");
        if (!ground_) return;
        // The set belongs to one step, so two steps may name the same cell.
        std::set<int> seen;
        for (int tile : location.tiles) {
            RequireOf(seen.insert(tile).second, quest, index, "cell {} is named twice", tile);
            RequireOf(IsOpenCell(tile), quest, index, "cell {} is no walkable cell the hero reaches", tile);
            const QuestGround::Cell* cell = CellOf(tile);
            // A cell the ground does not know passes here, because the rule above has already
            // reported it.
            RequireOf(!cell || !cell->hasBlockade || location.overwriteEnemy, quest, index,
                      "cell {} holds a blockade, which stays without overwriteEnemy", tile);
        }
    }

    int ExpOf(const Quest& quest) const {
        if (!ground_) return 0;
        const QuestGround::Cell* start = CellOf(quest.startingplace);
        // The level comes from the starting cell and is set on a copy, as the content is const. A
        // start the ground does not know counts as level 0.
        Quest taken = quest;
        taken.QuestLevel = start ? start->level : 0;
        return taken.CountExp();
    }

    // Taken in list order, each main quest finds its prerequisites met by the main quests before it, finished
    // with every choice that does not end them.
    void CheckStoryOrder() {
        // Side quests never enter this list, so they cannot help a main quest to meet its
        // prerequisites.
        std::vector<QuestPtr> before;
        for (const QuestPtr& quest : content_.quests) {
            if (!quest || !quest->isMainQuest) continue;
            RequireOf(quest->ArePrequestsFinished(before), *quest, std::nullopt,
                      "the main quests before it do not meet its prerequisites");
            // A bare quest stands in for the finished one, with no more than its id, the finished
            // flag and its choices.
            auto done = std::make_shared<Quest>();
            done->id = quest->id;
            done->finished = true;
            for (const Choice* choice : ChoicesOf(*quest)) {
                if (!choice->isEnding) done->endings.push_back(choice->id);
            }
            // Added after its own test, so that no quest can meet its own prerequisites, and added
            // even if that test failed, so that one break is not reported again for every later
            // quest.
            before.push_back(std::move(done));
        }
    }

    const AreaContent& content_;
    const QuestGround* ground_;
    Faults& faults_;
    std::set<int> ids_;
};

const Quest* FindQuest(const AreaContent& content, int id) {
    // If an id is listed twice, the first quest with it is taken. The pointer belongs to the
    // content.
    const auto found =
        std::ranges::find_if(content.quests, [id](const QuestPtr& q) { return q && q->id == id; });
    return found == content.quests.end() ? nullptr : found->get();
}

}  // namespace

void CheckQuests(const AreaContent& content, const QuestGround* ground, Faults& faults) {
    QuestRules(content, ground, faults).Run();
}

void CheckFirstQuest(const AreaContent& vale, int firstStep, Faults& faults) {
    const Quest* quest = FindQuest(vale, kFirstQuestId);
    if (!quest) return;  // a fault of the story
    faults.Require(quest->startingplace == firstStep,
                   "quest {} is not offered on the start's upper left neighbour", kFirstQuestId);
    const ActivityPtr last = quest->process.empty() ? nullptr : quest->process.back();
    // The reward must be the very last step. A quest without steps, or with a null last step,
    // gives a null reward and so the same fault.
    const auto* reward = last ? last->CastActivity<RewardActivity>() : nullptr;
    faults.Require(reward && reward->kind == "weapon" && reward->rarity == "1",
                   "quest {} does not end in a weapon of rarity 1", kFirstQuestId);
}

void CheckStory(const std::vector<AreaContent>& world, std::vector<Faults>& faults) {
    // An incomplete world is not judged, since the code below finds areas by their number.
    if (world.size() != kAreaCount) return;
    std::map<int, MapLevel> questAreas;
    std::map<int64_t, MapLevel> choiceAreas;
    for (size_t number = 0; number < world.size(); ++number) {
        const AreaContent& content = world[number];
        Faults& areaFaults = faults[number];
        // Sets drop repeats within the area, which CheckQuests reports, so that only clashes
        // between areas are left.
        std::set<int> ownIds;
        std::set<int64_t> ownChoices;
        for (const QuestPtr& quest : content.quests) {
            if (!quest) continue;
            ownIds.insert(quest->id);
            for (const Choice* choice : ChoicesOf(*quest)) ownChoices.insert(choice->id);
        }
        for (int id : ownIds) {
            // When the id is known, emplace changes nothing and returns the older entry. An id in
            // the first, third and fifth areas gives a fault to the third and to the fifth, both
            // naming the first.
            const auto [earlier, isNew] = questAreas.emplace(id, content.area);
            areaFaults.Require(isNew, "quest id {} is taken in {} already", id,
                               kAreaResourceNames.at(static_cast<size_t>(earlier->second)));
        }
        for (int64_t id : ownChoices) {
            const auto [earlier, isNew] = choiceAreas.emplace(id, content.area);
            areaFaults.Require(isNew, "the choice id {} is taken in {} already", id,
                               kAreaResourceNames.at(static_cast<size_t>(earlier->second)));
        }
    }

    const auto areaOf = [&](int id) {
        // An id found nowhere gives an empty optional, which equals no area, so the comparisons
        // below fail as they should.
        const auto found = questAreas.find(id);
        return found == questAreas.end() ? std::nullopt : std::optional(found->second);
    };
    faults[static_cast<size_t>(MapLevel::vale)].Require(areaOf(kFirstQuestId) == MapLevel::vale,
                                                        "quest {} is not in the vale", kFirstQuestId);

    const AreaContent& desert = world.at(static_cast<size_t>(MapLevel::desert));
    // While the desert has no quest list, the rules on the story's end are skipped; those on ids
    // and on the vale have already run.
    if (!desert.hasQuestList) return;
    Faults& desertFaults = faults[static_cast<size_t>(MapLevel::desert)];
    desertFaults.Require(areaOf(Quest::kStoryEndId) == MapLevel::desert, "quest {} is not in the desert",
                         Quest::kStoryEndId);
    // Searched from the back, so side quests may follow the last main quest.
    const auto lastMain = std::ranges::find_if(desert.quests.rbegin(), desert.quests.rend(),
                                               [](const QuestPtr& q) { return q && q->isMainQuest; });
    // The test against rend comes first, because a desert without main quests leaves nothing to
    // dereference.
    desertFaults.Require(lastMain != desert.quests.rend() && (*lastMain)->id == Quest::kStoryEndId,
                         "quest {} is not the desert's last main quest", Quest::kStoryEndId);
    // The story runs through every area up to the desert; the rules of each area's order hold its links.
    for (int number = 0; number < static_cast<int>(MapLevel::desert); ++number) {
        // Each area without a main quest gets its own line, written to the desert's faults because
        // the story's end is what it cuts off.
        const AreaContent& content = world.at(static_cast<size_t>(number));
        desertFaults.Require(
            content.hasQuestList &&
                std::ranges::any_of(content.quests, [](const QuestPtr& q) { return q && q->isMainQuest; }),
            "quest {} cannot be reached from quest {}: {} has no main quest", Quest::kStoryEndId,
            kFirstQuestId, kAreaResourceNames.at(static_cast<size_t>(number)));
    }
    // A first quest that is missing altogether gives this fault too, beside the one for the vale.
    const Quest* first = FindQuest(world.front(), kFirstQuestId);
    desertFaults.Require(first && first->isMainQuest, "quest {} cannot be reached: quest {} is no main quest",
                         Quest::kStoryEndId, kFirstQuestId);
}

}  // namespace emberlore::areas
