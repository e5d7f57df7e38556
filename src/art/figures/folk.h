#pragma once

#include <array>

#include "art/figures/garb.h"
#include "shared/combat_skin.h"

namespace emberlore::figure_art {

// A skin on the human skeleton. Pieces it does without are null.
struct Folk {
    struct Body {
        Piece* torso;
        Limbs limbs;
        Piece* shoulders = nullptr;
        Piece* back = nullptr;
    };
    struct Build {
        float bulk = 1.0f;
        float headSize = 1.0f;
        float headDrop = 0.0f;  // a stoop
        float opacity = 1.0f;
    };

    CombatSkin skin;
    Palette palette;
    std::array<Piece*, 5> head;  // from back to front
    Body body;
    Piece* weapon = nullptr;
    Piece* shield = nullptr;
    Build build{};
};

const Folk& Elder();
const Folk& Narrator();
// Null for a skin that is not of the folk.
const Folk* FindFolk(CombatSkin skin);
void DrawFolk(Sketch& sketch, const Folk& folk);

}  // namespace emberlore::figure_art
