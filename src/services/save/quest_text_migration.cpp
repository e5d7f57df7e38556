/*
 * Pairs saved quests with shipped ones by id and version, then walks both trees side by side and
 * overwrites names, messages and translations in the saved one. The JSON text becomes a Node tree,
 * is edited in place and is written again from that tree. The folder form of Apply picks the files
 * and ApplyFile handles one of them; the text form runs the same refresh without files. Wherever
 * the two sides differ in shape or type, the saved part stays as it is.
 */
#include "services/save/quest_text_migration.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/json/document.h"
#include "engine/json/writer.h"
#include "engine/store/file_system.h"
#include "engine/store/paths.h"
#include "frame/files/controller.h"

namespace emberlore {
namespace {

using engine::json::Kind;

// A JSON value that can be changed and written back in its own member order; the quest records belong to
// the map's code, so the refresh edits their texts.
struct Node {
    // Says which of the fields below holds the value; the others keep their defaults.
    Kind kind = Kind::Null;
    int64_t integer = 0;
    double real = 0;
    bool flag = false;
    std::string text;
    // An object's members, names and values at the same index; two lists, as a pair cannot hold a Node yet.
    std::vector<std::string> keys;
    // Set and Erase must change both lists together, as Find uses a position found in keys to
    // index values.
    std::vector<Node> values;
    std::vector<Node> items;

    // Copies recursively, texts included, so the tree outlives the parsed document, which Parse
    // destroys on return.
    static Node Of(const engine::json::Value& value) {
        Node node;
        node.kind = value.kind();
        switch (node.kind) {
            case Kind::Null: break;
            case Kind::Bool: node.flag = value.AsBool(); break;
            case Kind::Integer: node.integer = value.AsInteger(); break;
            case Kind::Real: node.real = value.AsReal(); break;
            case Kind::Text: node.text = value.AsText(); break;
            case Kind::Array:
                for (const auto item : value) node.items.push_back(Of(item));
                break;
            case Kind::Object:
                for (const auto member : value) {
                    node.keys.emplace_back(member.key());
                    node.values.push_back(Of(member));
                }
                break;
        }
        return node;
    }
    static Node Text(std::string value) {
        Node node;
        node.kind = Kind::Text;
        node.text = std::move(value);
        return node;
    }

    // The first member of the name, as the record reader takes it.
    const Node* Find(std::string_view name) const {
        // Anything but an object has no members, so callers may search a node without checking its
        // kind first.
        if (kind != Kind::Object) return nullptr;
        const auto found = std::ranges::find(keys, name);
        return found == keys.end() ? nullptr : &values[static_cast<size_t>(found - keys.begin())];
    }
    // The cast only takes back the const that as_const added; this overload runs on a Node that is
    // not const.
    Node* Find(std::string_view name) { return const_cast<Node*>(std::as_const(*this).Find(name)); }
    // An existing member keeps its place in the order and a new one goes to the end. Growing the
    // list can move the values, so a pointer from an earlier Find on the same node must not be
    // used after Set. The node has to be an object already, as the kind is not changed here.
    void Set(std::string_view name, Node value) {
        if (Node* existing = Find(name)) {
            *existing = std::move(value);
        } else {
            keys.emplace_back(name);
            values.push_back(std::move(value));
        }
    }
    void Erase(std::string_view name) {
        // Runs backwards so that a removal does not shift the positions still to be visited. It
        // goes on after a hit, so duplicates of the name go too, while Find sees only the first.
        for (size_t i = keys.size(); i-- > 0;) {
            if (keys[i] != name) continue;
            keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(i));
            values.erase(values.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    bool IsArray() const { return kind == Kind::Array; }
    // An empty object or null reads as no record.
    bool IsRecord() const { return kind == Kind::Object && !keys.empty(); }

    void WriteJson(engine::json::Writer& writer) const {
        switch (kind) {
            case Kind::Null: writer.Null(); break;
            case Kind::Bool: writer.Bool(flag); break;
            case Kind::Integer: writer.Integer(integer); break;
            case Kind::Real: writer.Real(real); break;
            case Kind::Text: writer.Text(text); break;
            case Kind::Array:
                writer.BeginArray();
                for (const Node& item : items) item.WriteJson(writer);
                writer.EndArray();
                break;
            case Kind::Object:
                writer.BeginObject();
                for (size_t i = 0; i < keys.size(); ++i) {
                    writer.Key(keys[i]);
                    values[i].WriteJson(writer);
                }
                writer.EndObject();
                break;
        }
    }
};

Node Parse(std::string_view text) {
    const engine::json::Document document(text);
    return Node::Of(document.root());
}

std::string Write(const Node& node) {
    engine::json::Writer writer(engine::json::Layout::Compact);
    node.WriteJson(writer);
    return std::move(writer).Finish();
}

// A missing or non-numeric member counts as 0, so two records that both lack a version have equal
// versions. A real number is cut towards zero: 2.9 gives 2.
int64_t IntegerOf(const Node& record, std::string_view name) {
    const Node* member = record.Find(name);
    if (!member) return 0;
    if (member->kind == Kind::Integer) return member->integer;
    if (member->kind == Kind::Real) return static_cast<int64_t>(member->real);
    return 0;
}

std::string TextOf(const Node& record, std::string_view name) {
    const Node* member = record.Find(name);
    return member && member->kind == Kind::Text ? member->text : std::string();
}

// The translations as a record reads them: the map, with the old single "translation" as its English entry.
Node TranslationsOf(const Node& record) {
    Node translations;
    translations.kind = Kind::Object;
    // Taken as a copy, because the English entry may be added below and the record itself must not
    // change.
    if (const Node* map = record.Find("translations"); map && map->kind == Kind::Object) translations = *map;
    if (const Node* legacy = record.Find("translation"); legacy && legacy->kind == Kind::Text) {
        // The map wins: with "en" already there, the old single text is ignored.
        if (!translations.Find("en")) translations.Set("en", *legacy);
    }
    return translations;
}

// Copies a text member and the translations that go with it; the old single member is never written.
void CopyText(Node& saved, const Node& shipped, std::string_view textMember) {
    // If the shipped record lacks the text, TextOf gives an empty string and that replaces the
    // saved one.
    saved.Set(textMember, Node::Text(TextOf(shipped, textMember)));
    // The map is replaced as a whole, not merged: a language that the shipped record no longer has
    // disappears from the save as well.
    saved.Set("translations", TranslationsOf(shipped));
    saved.Erase("translation");
}

constexpr std::string_view kStepKinds[] = {"text", "decision", "money", "action", "location", "reward"};

// The kind a step is read as, and its type text: any other type, or none, is an ending.
std::pair<std::string_view, std::string> KindOf(const Node& step) {
    const Node* type = step.Find("type");
    if (!type || type->kind != Kind::Text) return {"ending", "ending"};
    const auto known = std::ranges::find(kStepKinds, std::string_view(type->text));
    // The type text is kept beside the kind, so "text" gives {"text", "text"} and an unknown "foo"
    // gives {"ending", "foo"}. Two endings of different type texts therefore compare as different.
    return {known == std::end(kStepKinds) ? "ending" : *known, type->text};
}

void RefreshDialog(Node& saved, const Node& shipped) {
    Node* savedLines = saved.Find("dialog");
    const Node* shippedLines = shipped.Find("dialog");
    // Lines are paired by position alone, so a differing count leaves the whole dialog unchanged:
    // with 3 saved and 4 shipped lines there is no telling which one was added.
    if (!savedLines || !shippedLines || !savedLines->IsArray() || !shippedLines->IsArray() ||
        savedLines->items.size() != shippedLines->items.size())
        return;
    for (size_t i = 0; i < savedLines->items.size(); ++i) {
        if (savedLines->items[i].IsRecord() && shippedLines->items[i].IsRecord())
            CopyText(savedLines->items[i], shippedLines->items[i], "message");
    }
}

void RefreshChoices(Node& saved, const Node& shipped) {
    Node* savedChoices = saved.Find("choices");
    const Node* shippedChoices = shipped.Find("choices");
    if (!savedChoices || !shippedChoices || !savedChoices->IsArray() || !shippedChoices->IsArray()) return;
    // Choices are paired by id, so their order and number may differ. The first shipped choice
    // with the id is used, and a saved choice without a partner keeps its text.
    for (Node& choice : savedChoices->items) {
        if (!choice.IsRecord()) continue;
        const auto match = std::ranges::find_if(shippedChoices->items, [&choice](const Node& candidate) {
            return candidate.IsRecord() && IntegerOf(candidate, "id") == IntegerOf(choice, "id");
        });
        if (match != shippedChoices->items.end()) CopyText(choice, *match, "text");
    }
}

// The placeholder enemy of a place without a fight has the image "-".
bool HasEnemy(const Node* enemy) {
    return enemy && enemy->IsRecord() && TextOf(*enemy, "image") != "-";
}

void RefreshEnemy(Node& saved, const Node& shipped) {
    Node* savedEnemy = saved.Find("enemy");
    const Node* shippedEnemy = shipped.Find("enemy");
    if (!HasEnemy(savedEnemy) || !HasEnemy(shippedEnemy)) return;
    // Both id and image must agree, or the shipped name could end up on a different enemy.
    if (IntegerOf(*savedEnemy, "id") != IntegerOf(*shippedEnemy, "id") ||
        TextOf(*savedEnemy, "image") != TextOf(*shippedEnemy, "image"))
        return;
    CopyText(*savedEnemy, *shippedEnemy, "name");
}

void RefreshStep(Node& saved, const Node& shipped) {
    const auto [kind, type] = KindOf(saved);
    // A step whose type changed is left alone. Of equal types, only text, decision and location
    // steps have texts to copy here; the others pass through unchanged.
    if (KindOf(shipped) != std::pair(kind, type)) return;
    if (kind == "text") {
        // Has to run before RefreshDialog looks up "dialog": it may add "translations" to the step
        // and so move the step's values.
        CopyText(saved, shipped, "dialogPartner");
        RefreshDialog(saved, shipped);
    } else if (kind == "decision") {
        RefreshChoices(saved, shipped);
    } else if (kind == "location") {
        RefreshEnemy(saved, shipped);
    }
}

void RefreshQuest(Node& saved, const Node& shipped) {
    CopyText(saved, shipped, "name");
    // Looked up only after CopyText, which may add members to the quest and would leave this
    // pointer dangling.
    Node* savedSteps = saved.Find("process");
    const Node* shippedSteps = shipped.Find("process");
    if (!savedSteps || !shippedSteps || !savedSteps->IsArray() || !shippedSteps->IsArray()) return;
    // Steps are paired by position. With 5 saved and 7 shipped steps the first 5 are compared; a
    // longer saved list keeps its tail as it is.
    const size_t shorter = std::min(savedSteps->items.size(), shippedSteps->items.size());
    for (size_t i = 0; i < shorter; ++i) {
        if (savedSteps->items[i].IsRecord() && shippedSteps->items[i].IsRecord())
            RefreshStep(savedSteps->items[i], shippedSteps->items[i]);
    }
}

void Refresh(Node& saved, const Node& templates) {
    std::map<int64_t, const Node*> byId;
    for (const Node& quest : templates.items) {
        // try_emplace keeps the first of several quests with the same id. The map points into
        // templates, which must stay unchanged while it is in use.
        if (quest.IsRecord()) byId.try_emplace(IntegerOf(quest, "id"), &quest);
    }
    for (Node& quest : saved.items) {
        if (!quest.IsRecord()) continue;
        const auto shipped = byId.find(IntegerOf(quest, "id"));
        // With another version, the steps may no longer correspond, so the quest is not touched at
        // all, not even its name.
        if (shipped != byId.end() && IntegerOf(*shipped->second, "version") == IntegerOf(quest, "version"))
            RefreshQuest(quest, *shipped->second);
    }
}

Node QuestList(std::string_view text) {
    Node list = Parse(text);
    // Null is let through as a list without quests, since its items are empty.
    if (list.kind != Kind::Array && list.kind != Kind::Null)
        throw engine::json::JsonError("$: expected a list of quests");
    return list;
}

}  // namespace

void QuestTextMigration::Apply(const std::string& root) {
    namespace fs = std::filesystem;
    // Takes exactly two digits: quests_07_save.json matches with area "07" and leads to the
    // resource JSON/Quests/quests_07, while quests_7_save.json is passed over.
    static const std::regex kQuestSave(R"(^quests_(\d{2})_save\.json$)");
    const std::string folder = root + "/JSON/Quests";
    std::error_code error;
    // Without the folder there are no saved quests, which is no error.
    if (!fs::is_directory(folder, error)) return;
    std::vector<std::pair<std::string, std::string>> files;  // path, area digits
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        std::smatch match;
        if (std::regex_match(name, match, kQuestSave) && entry.is_regular_file(error))
            files.emplace_back(entry.path().string(), match[1].str());
    }
    // A folder that cannot be opened makes the loop above run zero times and is reported here.
    if (error) throw engine::IoError(fmt::format("Could not list {}: {}", folder, error.message()));
    // A directory is listed in no particular order; sorting makes the order of work and of log
    // lines repeatable.
    std::ranges::sort(files);
    for (const auto& [file, area] : files) ApplyFile(file, "JSON/Quests/quests_" + area);
}

void QuestTextMigration::ApplyFile(const std::string& file, const std::string& templateResource) {
    const auto shipped = engine::Resources::ReadText(templateResource);
    if (!shipped) {
        engine::Log::Warning("Quest migration: missing bundled quests " + templateResource);
        return;
    }
    Node saved;
    try {
        saved = QuestList(engine::Files::Get().ReadAll(file));
    } catch (const std::exception& error) {
        // An unreadable save costs only its own file: Apply goes on with the next one.
        engine::Log::Warning(fmt::format("Quest migration: could not read {} ({})", file, error.what()));
        return;
    }
    if (saved.kind == Kind::Null) return;
    // Parsed outside the try, so an error in the shipped list leaves ApplyFile and also ends the
    // loop in Apply.
    const Node templates = QuestList(*shipped);

    // Both sides of the comparison come from the tree, so spacing in the file on disk does not
    // count as a change.
    const std::string before = Write(saved);
    Refresh(saved, templates);
    if (Write(saved) != before) Controller::WriteJsonFile(file, saved);
}

std::string QuestTextMigration::Apply(std::string_view savedQuests, std::string_view templates) {
    Node saved = QuestList(savedQuests);
    // The temporary list lives until the call returns, which is as long as Refresh keeps pointers
    // into it.
    Refresh(saved, QuestList(templates));
    return Write(saved);
}

}  // namespace emberlore
