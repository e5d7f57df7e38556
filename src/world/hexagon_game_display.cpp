// How a map cell shows its state: its picture and colour, its enemy's figure, the blockade, and the
// markers and arrows on it. What the cell does is in hexagon_game.cpp.
#include "world/hexagon_game.h"

#include "art/map_pictures.h"
#include "engine/figure/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "world/hexagon_avatar.h"
#include "world/hexagon_markers.h"
#include "world/render_order.h"
#include "world/way_finder.h"

namespace emberlore {

using engine::GameObject;
using engine::SpriteRenderer;

namespace {

constexpr engine::Color kDark{0.3f, 0.3f, 0.3f, 1.0f};
// Markers are dimmed less than the ground, to 0.6 against 0.3. The signpost's Bytes(153, 153, 153)
// in SetColor is the same grey, since 153 / 255 = 0.6.
constexpr engine::Color kDarkMarker{0.6f, 0.6f, 0.6f, 1.0f};

}  // namespace

// Only the tile and the combat marker are updated here. The blockade, the markers and the enemy's
// figure take renderIndex_ when they are made or initialised, so the index has to be set before
// they are added.
void HexagonGame::SetRenderOrder() {
    if (SpriteRenderer* tile = tile_.get()) tile->sortingOrder = renderIndex_ + RenderOrder::TILE;
    if (GameObject* mark = combatMarker_.get())
        mark->GetComponent<SpriteRenderer>()->sortingOrder = renderIndex_ + RenderOrder::COMBAT_MARKER;
}

void HexagonGame::ToggleMerchantMarkerVisibility(bool value) {
    if (HexagonMerchant* merchant = merchant_.get()) merchant->merchantMarker->SetEnabled(value);
}

// Redraws the cell from its present state. Darkness is tested first, then a habit lock, then an
// enemy, then a blockade; the first that holds decides what is drawn, and the two early returns
// skip the rest.
void HexagonGame::SetHexagonText() {
    // The offset is kept in a member as well as passed on, because a marker made later by
    // MakeQuestMarker takes its height from it. An enemy gives 2, a signpost or blockade without
    // an enemy 1, a plain cell 0.
    questMarkerOffset_ = HasEnemy()                                                ? 2.0f
                         : (hexagon_->type == CellType::signpost || HasBlockade()) ? 1.0f
                                                                                   : 0.0f;
    if (HexagonQuest* quest = questMarker_.get()) quest->SetQuestMarkerOffset(questMarkerOffset_);

    if (IsDark()) {
        // A quest marker stays in place on a dark cell and is only dimmed by SetColor.
        RemoveEnemy();
        ShowBlockade(false);
        // The signpost's marker comes before SetColor, which can only tint markers that exist
        // already.
        if (hexagon_->type == CellType::signpost) ShowWaymarker();
        SetColor();
        HideArrows();
        return;
    }
    if (HasTask()) {
        if (!taskMarker_.get())
            taskMarker_ = &engine::Instantiate<HexagonTask>(HexagonTask::kTemplate, &gameObject());
        // The habit may have been set since the lock was made, or renamed in the task view.
        taskMarker_->Intialize(renderIndex_, task ? task->DisplayName() : std::string(), *this);
        SetColor();
        return;
    }
    if (HexagonQuest* quest = questMarker_.get()) quest->gameObject().SetActive(true);

    if (const Enemy* enemy = GetEnemy()) {
        // The enemy takes the blockade's place even when HasBlockade() also holds; the blockade
        // comes back on the first redraw without an enemy.
        ShowBlockade(false);
        AddEnemy(*enemy);
        SetAggressiveArrows();
    } else {
        RemoveEnemy();
        HideArrows();
        ShowBlockade(HasBlockade());
        if (!HasBlockade()) {
            if (hexagon_->type == CellType::city) ShowMerchant();
            if (hexagon_->type == CellType::signpost) ShowWaymarker();
        }
    }
    SetColor();
}

void HexagonGame::SetColor() {
    const bool dark = IsDark();
    if (SpriteRenderer* tile = tile_.get()) tile->color = dark ? kDark : engine::Color::White();
    if (HexagonQuest* quest = questMarker_.get())
        quest->SetColor(dark ? kDarkMarker : engine::Color::White());
    if (HexagonWaymarker* waymarker = waymarker_.get())
        waymarker->SetColor(dark ? engine::Color::Bytes(153, 153, 153) : engine::Color::White());
}

void HexagonGame::SetDirection(float xDiff) {
    if (!HasEnemy()) return;
    if (HexagonEnemy* figure = enemyFigure_.get()) figure->SetDirection(xDiff);
}

// Swaps the token on the standing figure, where AddEnemy would destroy and rebuild it.
void HexagonGame::ChangeEnemyToken() {
    HexagonEnemy* figure = enemyFigure_.get();
    const Enemy* enemy = GetEnemy();
    if (figure && enemy) figure->SetEnemyToken(TokenIndex(*enemy));
}

// Hides only the avatar object. enemyFigure_ stays set, so the same figure can be shown again
// without AddEnemy.
void HexagonGame::SetEnemyFigureShown(bool shown) {
    if (HexagonEnemy* figure = enemyFigure_.get()) {
        if (GameObject* avatar = figure->avatar.get()) avatar->SetActive(shown);
    }
}

// A redraw of an enemy cell ends up here each time, so the old figure goes first; otherwise a
// second one would stand on top of it.
void HexagonGame::AddEnemy(const Enemy& enemy) {
    RemoveEnemy();
    auto& figure = engine::Instantiate<HexagonEnemy>(HexagonEnemy::kTemplate, &gameObject());
    figure.Initialize(TokenIndex(enemy), renderIndex_, enemy);
    if (SpriteRenderer* elite = figure.enemyElite.get()) elite->gameObject().SetActive(enemy.elite);
    enemyFigure_ = &figure;
}

void HexagonGame::RemoveEnemy() {
    if (HexagonEnemy* figure = enemyFigure_.get()) GameObject::Destroy(&figure->gameObject());
    // Cleared at once, so that the cell counts as having no figure whenever the object itself
    // goes.
    enemyFigure_ = nullptr;
}

void HexagonGame::ShowBlockade(bool shown) {
    if (!shown) {
        if (GameObject* blockade = blockade_.get()) GameObject::Destroy(blockade);
        blockade_ = nullptr;
        return;
    }
    // The picture is made once and kept, so repeated calls with true add no second one.
    if (!blockade_.get()) {
        SpriteRenderer* blockade = AddMapPicture(gameObject(), "Blockade", map_pictures::kBlockade);
        blockade->sortingOrder = renderIndex_ + RenderOrder::SOCKEL;
        blockade_ = &blockade->gameObject();
    }
}

void HexagonGame::ShowMerchant() {
    if (!merchant_.get()) merchant_ = &HexagonMerchant::Create(gameObject(), renderIndex_);
    // The stall shows only while the cell has no quest marker. MakeQuestMarker and
    // RemoveQuestMarker keep the same rule when a marker comes or goes later.
    merchant_->merchantMarker->gameObject().SetActive(!questMarker_.get());
}

void HexagonGame::ShowWaymarker() {
    if (!waymarker_.get()) waymarker_ = &HexagonWaymarker::Create(gameObject(), renderIndex_);
}

// --- quest markers ---

void HexagonGame::AddQuestMarker() {
    // Without a quest to show, nothing happens and an existing marker stays as it is;
    // AfterQuestCheck is where an outdated one is removed.
    const QuestPtr quest = DisplayedQuest();
    if (!quest) return;
    MakeQuestMarker().Intialize(renderIndex_, quest->Name(), quest->isMainQuest);
    SetColor();
}

void HexagonGame::AddFakeQuestMarker() {
    HexagonQuest& quest = MakeQuestMarker();
    // The empty name makes Intialize hide the plate and use the tutorial pointer, which replaces
    // the golden picture that true asks for.
    quest.Intialize(renderIndex_, {}, true);
    SetColor();
}

// Returns the cell's one marker and makes it on first use, so callers can initialise it again for
// another quest without stacking pins.
HexagonQuest& HexagonGame::MakeQuestMarker() {
    if (!questMarker_.get()) {
        questMarker_ = &engine::Instantiate<HexagonQuest>(HexagonQuest::kTemplate, &gameObject());
        questMarker_->SetQuestMarkerOffset(questMarkerOffset_);
        if (HexagonMerchant* merchant = merchant_.get())
            merchant->merchantMarker->gameObject().SetActive(false);
    }
    return *questMarker_;
}

void HexagonGame::RemoveQuestMarker() {
    if (HexagonQuest* quest = questMarker_.get()) GameObject::Destroy(&quest->gameObject());
    questMarker_ = nullptr;
    if (HexagonMerchant* merchant = merchant_.get()) merchant->merchantMarker->gameObject().SetActive(true);
}

void HexagonGame::LiftQuestmarker() {
    if (HexagonQuest* quest = questMarker_.get()) quest->questmarkerAnim->SetBool("isFlying", true);
    if (HexagonMerchant* merchant = merchant_.get()) merchant->ToggleFlying(true);
}

// The pin is hidden through its animator and stays a live object, so FadeInQuestmarker can bring
// it back; RemoveQuestMarker is what destroys it.
void HexagonGame::FadeQuestmarker() {
    if (HexagonQuest* quest = questMarker_.get())
        quest->questmarkerAnim->SetBool("isQuestmarkerVisible", false);
    if (HexagonMerchant* merchant = merchant_.get()) merchant->ToggleFlying(true);
}

// Undoes both LiftQuestmarker and FadeQuestmarker, which is why it clears the flying flag as well
// as setting the visible one.
void HexagonGame::FadeInQuestmarker() {
    if (HexagonQuest* quest = questMarker_.get()) {
        quest->questmarkerAnim->SetBool("isFlying", false);
        quest->questmarkerAnim->SetBool("isQuestmarkerVisible", true);
    }
    if (HexagonMerchant* merchant = merchant_.get()) merchant->ToggleFlying(false);
}

// --- arrows ---

void HexagonGame::HideArrows() {
    // Turns off the group and leaves the arrows inside it as they were; IsShown therefore has to
    // check both.
    if (AggressiveArrows* arrows = arrows_.get()) arrows->gameObject().SetActive(false);
}

void HexagonGame::SetAggressiveArrows() {
    const Enemy* enemy = GetEnemy();
    if (!enemy || !enemy->IsAggressive() || IsDark()) {
        HideArrows();
        return;
    }
    if (!arrows_.get())
        arrows_ = &engine::Instantiate<AggressiveArrows>(AggressiveArrows::kTemplate, &gameObject());
    AggressiveArrows& arrows = *arrows_;
    arrows.gameObject().SetActive(true);
    arrows.SetRenderOrder(renderIndex_);
    // A side without a neighbour keeps no arrow from an earlier drawing.
    for (const NeighbourPosition position : kNeighbourPositions) arrows.ToggleArrow(position, false);
    for (const auto& [position, neighbour] : WayFinder::GetNeighboursDict(*this)) {
        // An arrow needs two things: the enemy attacks across that side, and the cell beyond it is
        // accessible.
        arrows.ToggleArrow(position,
                           enemy->IsAggressiveToDirection(position) && neighbour->IsAccessible(false));
        if (!neighbour->HasEnemy()) continue;
        // Two enemies side by side could otherwise both draw at the shared edge. If the neighbour
        // lies at the top, its bottom arrow is turned off, whether or not this cell shows one
        // there; the cell drawn last decides.
        if (AggressiveArrows* theirs = neighbour->arrows_.get())
            theirs->ToggleArrow(GridPosition::Opposite(position), false);
    }
}

// The arrows around depend on whether this cell is accessible, so they need a redraw when that
// changes. This cell's own arrows are not redrawn, but if it has an enemy, a neighbour with an
// aggressive one turns off the arrow that faces it.
void HexagonGame::SetNeighbourArrows() {
    for (HexagonGame* neighbour : WayFinder::GetNeighbours(*this)) neighbour->SetAggressiveArrows();
}

}  // namespace emberlore
