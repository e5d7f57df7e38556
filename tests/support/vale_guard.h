#pragma once

#include "support/shipped_vale.h"

namespace testing_support {

// The vale's cell beside the start whose enemy a fresh game meets first, and that enemy, read from the
// shipped content as a game run builds them.
struct ValeGuard {
    ValeGuard() {
        const ShippedVale vale;
        for (const int next : vale.start->Neighbours()) {
            const emberlore::Hexagon* cell = vale.Cell(next);
            if (cell && cell->enemyIndex >= 0) {
                index = next;
                enemyId = vale.enemies.at(static_cast<size_t>(cell->enemyIndex)).id;
            }
        }
    }
    int index = -1;
    int enemyId = -1;
};

}  // namespace testing_support
