/*
 * Implements the steps a quest is made of: choosing the kind from JSON, reading and writing its
 * members, judging its progress and putting it into words for the player. ActivityConverter::Read
 * only creates the object that fits the type; its values pass through JsonMembers. The progress
 * methods of defeat and location steps change their counts first and then announce the step's own
 * Display text. Texts and amounts are kept unscaled and are fitted to the quest's level when asked
 * for.
 */
#include "world/quests/activity.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/json/json.h"
#include "engine/text/strings.h"
#include "frame/constants.h"
#include "frame/localization/game_texts.h"
#include "frame/utility.h"
#include "world/quests/quest.h"

namespace emberlore {

namespace {

// Scaling comes after translation, so it works on the amounts written in the text that is really
// shown.
std::string Translated(std::string_view german, const Translations<>& translations, int level) {
    return Utility::ScaleMoneyInString(Utility::GetTranslation(german, translations), level);
}

// A stage named by a step's text, or the next one for "-"; the content is written by hand, so a text that
// names no stage is logged and read as "-".
int StageOf(std::string_view text, int actualStage, std::string_view what) {
    // "-" is relative and a number is absolute: at stage 4, "-" gives 5 and "9" gives 9. A number
    // is returned without a range check, and the decision view relies on -1 getting through as the
    // end of the process.
    if (text == "-") return actualStage + 1;
    if (const auto stage = engine::ParseNumber<int>(text)) return *stage;
    engine::Log::Warning(fmt::format("A quest step has the {} \"{}\"; it is read as \"-\"", what, text));
    return actualStage + 1;
}

// The message is built from the step's present counts, so callers must update the step before
// calling this.
void Tell(const Quest& quest, const Activity& step) {
    QuestServices().Announce(quest.Name(), step.Display(quest.QuestLevel), false);
}

}  // namespace

// --- reading ---

ActivityPtr Activity::MakeForJson(const engine::json::Value& source) {
    return ActivityConverter::Read(source);
}

// Looks at nothing but the type; the other members keep their defaults until JsonMembers reads
// them. Anything but an object, and an empty object too, gives null.
ActivityPtr ActivityConverter::Read(const engine::json::Value& source) {
    using engine::json::Kind;
    if (source.kind() != Kind::Object || source.size() == 0) return nullptr;
    const std::optional<engine::json::Value> typeValue = source.Find("type");
    // A missing type, or one that is not text, makes an ending step.
    const std::string type = typeValue && typeValue->kind() == Kind::Text
                                 ? std::string(typeValue->AsText())
                                 : std::string(ACTIVITY_TYPES::ENDING);
    if (type == ACTIVITY_TYPES::TEXT) return std::make_shared<TextActivity>();
    if (type == ACTIVITY_TYPES::MONEY) return std::make_shared<MoneyActivity>();
    if (type == ACTIVITY_TYPES::ACTION) return std::make_shared<ActionActivity>();
    if (type == ACTIVITY_TYPES::REWARD) return std::make_shared<RewardActivity>();
    if (type == ACTIVITY_TYPES::DECISION) return std::make_shared<DecisionActivity>();
    if (type == ACTIVITY_TYPES::LOCATION) return std::make_shared<LocationActivity>();
    // A type not listed above is no error: it becomes an ending step that keeps the word as its
    // type. A new kind therefore needs its own line here, or it will silently be read as an
    // ending.
    return std::make_shared<EndingActivity>(type);
}

// One list of members serves both reading and writing, here and in the kinds below. Renaming a key
// therefore also cuts the link to data saved under the old one.
void Activity::JsonMembers(engine::json::Members& members) {
    // The converter made the kind from the type, and an ending step keeps the type it was read with.
    if (!members.reading()) members("type", type);
    members("deactivated", deactivated);
}

// --- dialog lines and choices ---

std::string DialogPart::Message(int level) const {
    return Translated(message, translations, level);
}

// A speaker other than the three fixed words gets the partner's name: with the partner
// "Innkeeper", the line starts with "<b>Innkeeper</b>: ".
std::string DialogPart::Display(std::string_view partner, int level) const {
    std::string label;
    if (speaker == "me") {
        label = GameTexts::DialogPart::Me.Value();
    } else if (speaker == "narrator") {
        label = GameTexts::DialogPart::Description.Value();
    } else if (speaker == "thoughts") {
        label = GameTexts::DialogPart::MeThoughts.Value();
    } else {
        label = partner;
    }
    return fmt::format("<b>{}</b>: {}", label, Message(level));
}

void DialogPart::JsonMembers(engine::json::Members& members) {
    members("message", message);
    ContentTranslations::JsonMembers(members, translations);
    members("speaker", speaker);
}

std::string Choice::Text(int level) const {
    return Translated(text, translations, level);
}

// Needs the stage of the decision step itself; once the quest has moved on, "-" would lead to a
// different stage.
int Choice::GetJump(int actualStage) const {
    return StageOf(jump, actualStage, "jump");
}

void Choice::JsonMembers(engine::json::Members& members) {
    members("id", id);
    members("isEnding", isEnding);
    members("text", text);
    ContentTranslations::JsonMembers(members, translations);
    members("jump", jump);
}

// --- the kinds ---

std::string TextActivity::DialogPartner() const {
    return Utility::GetTranslation(dialogPartner, translations);
}

// Reduces a path to the bare picture name: "art/people/smith.old.png" gives "smith.old". The
// folders go first, so a dot in a folder name cannot cut the result, and a name that starts with
// its only dot stays whole.
std::string TextActivity::PartnerImageName() const {
    std::string_view image = partnerImage;
    if (const size_t slash = image.find_last_of("/\\"); slash != std::string_view::npos)
        image.remove_prefix(slash + 1);
    if (const size_t dot = image.rfind('.'); dot != std::string_view::npos && dot > 0)
        image = image.substr(0, dot);
    return std::string(image);
}

std::string TextActivity::Display(int level) const {
    const std::string partner = DialogPartner();
    std::string text;
    for (const DialogPart& part : dialog) {
        if (!text.empty()) text += "\n\n";
        text += part.Display(partner, level);
    }
    return text;
}

void TextActivity::JsonMembers(engine::json::Members& members) {
    Activity::JsonMembers(members);
    members("dialog", dialog);
    members("dialogPartner", dialogPartner);
    ContentTranslations::JsonMembers(members, translations);
    members("partnerImage", partnerImage);
}

int DecisionActivity::GetJoint(int actualStage) const {
    return StageOf(joint, actualStage, "joint");
}

// Null while nothing is decided, or when the stored index does not fit the choices. The pointer
// leads into `choices` and is good only as long as that list is unchanged.
const Choice* DecisionActivity::Decided() const {
    if (decision < 0 || static_cast<size_t>(decision) >= choices.size()) return nullptr;
    return &choices[static_cast<size_t>(decision)];
}

std::string DecisionActivity::Display(int level) const {
    const Choice* picked = Decided();
    if (!picked) return GameTexts::DecisionActivity::IHaveToDecide.Value();
    return GameTexts::DecisionActivity::IChose.Value() + picked->Text(level);
}

void DecisionActivity::JsonMembers(engine::json::Members& members) {
    Activity::JsonMembers(members);
    members("choices", choices);
    members("joint", joint);
    members("decision", decision);
}

// Uses the same scaling as the gold-request view, so the log names the sum that was asked for.
int MoneyActivity::AdjustedAmount(int level) const {
    return Constants::GetScaledGoldRounded(amount, level);
}

std::string MoneyActivity::Display(int level) const {
    return GameTexts::MoneyActivity::GaveGold.Format(AdjustedAmount(level));
}

void MoneyActivity::JsonMembers(engine::json::Members& members) {
    Activity::JsonMembers(members);
    members("amount", amount);
}

// Steps store only an enemy's id, and this shared list supplies the names. It is returned by
// reference, so changes by a caller are seen by every defeat step.
std::vector<Enemy>& ActionActivity::enemyList() {
    struct List {
        std::vector<Enemy> enemies;
    };
    return engine::Service<List>().enemies;
}

// Takes the new total, not an increase. From 2 of 5, a call with 3 announces 3/5; a second call
// with 3 stays silent, and a lower total is stored without a message.
bool ActionActivity::AddProgression(int newProgression, const Quest& quest) {
    const bool rose = newProgression > progression;
    progression = newProgression;
    if (rose) Tell(quest, *this);
    return IsGoalReached();
}

// An id that is not in the list leaves the name empty. Kills beyond the goal are not shown: 7 of 5
// reads (5/5).
std::string ActionActivity::Display(int /*level*/) const {
    const std::vector<Enemy>& enemies = enemyList();
    const auto enemy = std::ranges::find(enemies, enemyId, &Enemy::id);
    const std::string enemyName = enemy == enemies.end() ? std::string() : enemy->Name();
    return fmt::format("{} {} ({}/{})", GameTexts::ActionActivity::Defeat.Value(), enemyName,
                       std::min(progression, count), count);
}

void ActionActivity::JsonMembers(engine::json::Members& members) {
    Activity::JsonMembers(members);
    members("enemyId", enemyId);
    members("count", count);
    members("progression", progression);
}

// Enemies are compared by picture alone, so one with the picture of NoEnemy counts as none.
bool LocationActivity::HasEnemy() const {
    return enemy.image != Enemy::NoEnemy().image;
}

bool LocationActivity::IsVisited(int cellIndex) const {
    return std::ranges::find(visitedTiles, cellIndex) != visitedTiles.end();
}

// Counts the named cells that were visited, not the visits, so a stray entry in `visitedTiles`
// cannot push the number above the total.
int LocationActivity::VisitedCount() const {
    return static_cast<int>(std::ranges::count_if(tiles, [this](int cell) { return IsVisited(cell); }));
}

// A cell the step does not name is logged and changes nothing. A repeated visit is not stored
// twice, but with several cells it is announced again. For cells 4 and 9, a first visit to 4
// announces (1/2); a step with a single cell stays silent.
bool LocationActivity::AddTile(int cellIndex, const Quest& quest) {
    if (std::ranges::find(tiles, cellIndex) == tiles.end()) {
        engine::Log::Warning(fmt::format(
            "Quest {} was told of a visit to cell {}, which its step does not name", quest.id, cellIndex));
        return IsGoalReached();
    }
    if (!IsVisited(cellIndex)) visitedTiles.push_back(cellIndex);
    if (tiles.size() > 1) Tell(quest, *this);
    return IsGoalReached();
}

std::string LocationActivity::Display(int /*level*/) const {
    std::string text;
    if (HasEnemy()) {
        text = fmt::format("{} {}", GameTexts::LocationActivity::Defeat.Value(), enemy.Name());
    } else if (tiles.size() == 1) {
        text = GameTexts::LocationActivity::IShouldLookForTheMarkedSpot.Value();
    } else {
        text = GameTexts::LocationActivity::IShouldLookForTheMarkedSpots.Value();
    }
    // The count appears from two cells on; a step without cells gets the plural text and no count.
    if (tiles.size() >= 2) text = fmt::format("{} ({}/{})", text, VisitedCount(), tiles.size());
    return text;
}

// A single cell gives 0.5, or 1.5 with an enemy; several cells give 1.5, or 3.0 with an enemy. How
// many cells there are beyond one makes no difference, and no cells count as one.
double LocationActivity::GetExpFactor() const {
    if (tiles.size() <= 1) return HasEnemy() ? 1.5 : 0.5;
    return HasEnemy() ? 3.0 : 1.5;
}

void LocationActivity::JsonMembers(engine::json::Members& members) {
    Activity::JsonMembers(members);
    members("tiles", tiles);
    members("visitedTiles", visitedTiles);
    members("enemy", enemy);
    members("overwriteEnemy", overwriteEnemy);
}

int RewardActivity::AdjustedAmount(int level) const {
    return Constants::GetScaledGoldRounded(amount, level);
}

// Accepts 1 to 4: "3" gives 3, while "0", "5" or a word gives 1 and a log entry at each call. The
// stored text is not corrected, so it is written back as it was read.
int RewardActivity::Rarity() const {
    constexpr int kLowest = 1;
    constexpr int kHighest = 4;
    const std::optional<int> read = engine::ParseNumber<int>(rarity);
    if (read && *read >= kLowest && *read <= kHighest) return *read;
    engine::Log::Warning("A quest reward has the rarity \"" + rarity + "\"; it is read as 1");
    return kLowest;
}

// Names only the sort of reward, not its amount or rarity; an unlisted kind leaves that place in
// the sentence empty.
std::string RewardActivity::Display(int /*level*/) const {
    std::string what;
    if (kind == "money") {
        what = GameTexts::RewardActivity::SomeGold.Value();
    } else if (kind == "weapon") {
        what = GameTexts::RewardActivity::AWeapon.Value();
    } else if (kind == "armor") {
        what = GameTexts::RewardActivity::APieceOfArmor.Value();
    }
    return GameTexts::RewardActivity::ReceivedReward.Format(what);
}

void RewardActivity::JsonMembers(engine::json::Members& members) {
    Activity::JsonMembers(members);
    members("rarity", rarity);
    members("kind", kind);
    members("amount", amount);
}

}  // namespace emberlore
