#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/service.h"
#include "engine/render/sprite.h"
#include "shared/combat_skin.h"

namespace engine {
class Animator;
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace emberlore {

class Enemy;

// A figure that stands on a map cell. Its object is a holder that carries the map's scale; the figure itself
// is the child `avatar`, in the units its skeleton was drawn in.
class HexagonAvatar : public engine::Component {
public:
    // How much smaller than in a fight a figure stands on the map.
    static constexpr float kMapScale = 0.095f;
    // Where the feet stand, below the middle of the cell's face: low enough that a figure's head stays clear
    // of the name under the cell above.
    static constexpr engine::Vec2 kFigureStand{0.0f, -0.4f};

    // Puts a new figure of the skeleton that the skin needs under this object, and dresses it.
    void CreateFigure(CombatSkin skin);

    // Keeps the soles where they are.
    void SetScale(engine::Vec2 factor);
    // Turns the figure toward the side of xDiff; 0 leaves it as it is. Figures face left at a positive scale.
    void SetDirection(float xDiff);
    // initial: the parts' orders are their own, which the figure then takes into the cell's band.
    virtual void SetRenderOrder(int renderIndex, bool initial);
    int GetRenderOrder() const { return renderIndex; }
    void StartAttackAnim();

    // Holds the figure at the map's scale, standing at kFigureStand; made with the first figure.
    engine::WeakRef<engine::GameObject> figureParent;
    engine::WeakRef<engine::GameObject> avatar;
    std::vector<engine::SpriteRenderer*> enemyParts;
    engine::WeakRef<engine::Animator> anim;
    int renderIndex = 0;

protected:
    // Forgets the parts when the figure is made anew.
    void TakeParts();
};

// An enemy on its cell: its figure on a base, a token of how strong it is against the hero, and its name.
class HexagonEnemy final : public HexagonAvatar {
public:
    static constexpr char kTemplate[] = "Prefabs/Map/Enemy";
    static void Build(engine::GameObject& root);

    // spriteIndex: the token, from 0 (no stronger than the hero) to 4.
    void Initialize(int spriteIndex, int renderIndex, const Enemy& enemy);
    void SetEnemyToken(int spriteIndex);
    void SetEnemyText(const std::string& text);
    void SetEnemyAlive();
    void SetEnemyDead();

    engine::WeakRef<engine::SpriteRenderer> sockelBanner, tokenFrame, enemyToken, sockel, shadow;
    engine::WeakRef<engine::WorldText> enemyLabel;
    engine::WeakRef<engine::SpriteRenderer> enemyQuestMarker, enemyElite, enemyStones;
    std::vector<engine::SpritePtr> tokenSprites;
};

// The hero on the map.
class PlayerAvatar final : public HexagonAvatar {
public:
    // Dresses the figure in the equipped skin when that changed, and moves it into the cell's band.
    void Initialize(int renderIndex);
    void SetRenderOrder(int renderIndex, bool initial) override;
    void StartWalking();
    void EndWalking();

    engine::WeakRef<engine::SpriteRenderer> outerRing;
    std::vector<int> originalOrder;
    int currentSkin = -1;
};

// A picture of the map on a child of its own, with its pivot at `at` in the parent; an empty path leaves it
// blank.
engine::SpriteRenderer* AddMapPicture(engine::GameObject& parent, std::string name, std::string_view path,
                                      engine::Vec2 at = {});
// A label of the map in the name box under a cell, whose text shrinks to fit it.
engine::WorldText* AddFittedLabel(engine::GameObject& parent, engine::Color color);

// What the hero's figure asks of the skin collection, which stands above the map. The program puts in its
// answer (src/app/services_hookup.cpp); a map built alone, as in its tests, dresses him in his first look.
struct HeroLook {
    std::function<CombatSkin()> equippedSkin = [] { return CombatSkin::banditPlayer; };
};

inline HeroLook& HeroLookServices() {
    return engine::Service<HeroLook>();
}

// The skin the hero wears, on the map and in the fight.
CombatSkin EquippedSkin();

}  // namespace emberlore
