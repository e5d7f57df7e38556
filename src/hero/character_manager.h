/*
 * Declares the scene behaviour behind the hero screen: it keeps references to the widgets of its
 * panels and the methods that refill them. Build is static and works on a root object, while
 * OnEnable is the override through which an enabled view gets to run. Values are asked for by a
 * panel name together with a stage, and trees, talents and increment buttons by index.
 */
#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "frame/views/scene_behavior.h"

namespace engine {
class TemplateRegistry;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace emberlore {

class Character;
class CharController;
struct GameText;

// The character view: the hero's level and progress, his portrait, his values by stage, and the skill trees
// where free points are spent.
class CharacterManager final : public SceneBehavior {
public:
    // The numbers are written out, so moving a line does not renumber a stage. Name is chosen
    // through the same type as the value stages, so a switch over it has to cover a text as well.
    enum class CharacterAttributeType {
        ExtraValue = 0,
        BaseValue = 1,
        EquippedValue = 2,
        AttributedValue = 3,
        SkilledValue = 4,
        MerchantPerksValue = 5,
        Name = 6,
        FinalValue = 7,
    };

    // A tree's bar and talents for its points; the bar runs along six icons of kTalentWidth.
    struct TreeProgress {
        float fill = 0.0f;
        float innerFill = 0.0f;
        int unlockedTalents = 0;
    };
    // Six icons side by side take 6 * 62 = 372 units.
    static constexpr float kTalentWidth = 62.0f;
    static TreeProgress GetTreeProgress(int points, float barWidth, bool taskMode);

    static void Build(engine::GameObject& root);

    void DisplayAttributeView();
    void DisplayAttributeValues(engine::GameObject& panel);
    // An empty optional differs from an empty string, so a caller has to test the result before
    // using it.
    std::optional<std::string> GetAttributeString(std::string_view panelName,
                                                  CharacterAttributeType attributeType) const;
    static std::string DisplayExtraValue(double value, const GameText& label, bool isPercent);
    void ShowAttributeInfo(engine::GameObject& triggeredAttributePanel, bool isCombatStat);
    void PositionPanelInBounds(engine::GameObject& panel);
    void SwitchTab(engine::GameObject& tab);
    void HideActiveInfoPanel();
    void DisplaySkilltree();
    void ChangeSkillpointsLabel();
    void SetIncrementButton(int index);
    void IncrementSubtree(int index);
    void DisplayTreeInfoText(int index);
    // The info box of the talent at that index across the hero's trees.
    void DisplayTalentInfoText(int index);
    // The three texts are taken by value and can be moved on; key is only a view, so its
    // characters must outlive the call.
    void ConfigureInfoText(std::string name, std::string description, std::string additional,
                           std::string_view key);
    void UpdateProgressBar(int treeIndex);
    void UpdateTalent(int treeIndex);
    void ShowPortrait();

    // One tree of the skills tab.
    struct TreeView {
        engine::WeakRef<engine::ui::Text> title;
        engine::WeakRef<engine::ui::Image> bar;
        engine::WeakRef<engine::ui::Image> innerBar;
        engine::WeakRef<engine::ui::Text> barLabel;
        std::vector<engine::WeakRef<engine::ui::Image>> talentIcons;
        std::vector<engine::WeakRef<engine::GameObject>> unlockedMarks;
    };

    engine::AudioClipPtr showInfoSound;
    // A plain pointer, unlike the weak references around it: nothing resets it when the controller
    // goes away.
    CharController* charController = nullptr;
    engine::WeakRef<engine::GameObject> attributePanel;
    engine::WeakRef<engine::GameObject> combatStatsPanel;
    engine::WeakRef<engine::GameObject> skillsPanel;
    engine::WeakRef<engine::GameObject> topPanel;
    engine::WeakRef<engine::ui::Text> levelLabel;
    engine::WeakRef<engine::ui::Image> potraitImage;
    engine::WeakRef<engine::ui::Image> progressBar;
    engine::WeakRef<engine::ui::Text> progressLabel;
    engine::WeakRef<engine::ui::Text> skillpointsLabel;
    std::string attributeInfoTemplate;
    engine::WeakRef<engine::GameObject> activeInfoPanel;
    std::vector<engine::WeakRef<engine::ui::Button>> incrementButtons;
    std::vector<TreeView> trees;
    std::vector<engine::WeakRef<engine::GameObject>> tabs;

private:
    void OnEnable() override;
    // StageOf returns a pointer, which can be null, while StageValue takes a reference, so the
    // pointer has to be tested in between.
    const Character* StageOf(CharacterAttributeType attributeType) const;
    std::string StageValue(std::string_view panelName, const Character& stage, bool final) const;

    // The transparent std::less<> lets a string_view be looked up without building a std::string
    // first.
    std::set<std::string, std::less<>> missingPortraits_;
};

void RegisterCharacterTemplates(engine::TemplateRegistry& templates);

}  // namespace emberlore
