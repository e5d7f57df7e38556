// A crowded map: 120 figures in 20 skins.
// Target: all their animators in at most 0.7 ms a frame on the development machine (release build).
#include <benchmark/benchmark.h>

#include "app/game.h"
#include "art/figures/figure_art.h"
#include "art/figures/figure_templates.h"
#include "art/figures/skin_replacer.h"
#include "engine/app/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/templates.h"

namespace {

using emberlore::CombatSkin;

// Holds the engine together with what is needed to fill it with figures. Member order matters:
// engine is declared first, so it exists before replacer_ and skins_ are initialised, and
// InstallGame runs after all three.
class Crowd {
public:
    Crowd() { emberlore::InstallGame(engine); }

    engine::GameObject* Gather() {
        auto* crowd = engine::GameObject::Create("Crowd");
        for (size_t i = 0; i < 120; ++i) {
            // Six figures for each of the first 20 skins: figures 3, 23, 43, 63, 83 and 103 all
            // get skins_[3]. The list must hold at least 20 entries.
            const CombatSkin skin = skins_[i % 20];
            replacer_->ReplaceSprites(
                skin, *engine.templates().Instantiate(emberlore::FigureTemplateFor(skin), crowd));
        }
        // The new figures' first step happens here, so BM_AnimateACrowd leaves it out of its
        // timing while BM_ReplaceACrowd includes it.
        engine.Step();
        return crowd;
    }

    engine::Engine engine;

private:
    emberlore::SkinReplacer* replacer_ = emberlore::BuildSkinReplacer();
    std::vector<CombatSkin> skins_ = emberlore::SkinsWithOwnLook();
};

void BM_AnimateACrowd(benchmark::State& state) {
    Crowd crowd;
    crowd.Gather();
    for (auto _ : state) crowd.engine.Step();
}
BENCHMARK(BM_AnimateACrowd)->Unit(benchmark::kMicrosecond);

void BM_ReplaceACrowd(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) engine::GameObject::Destroy(crowd.Gather());
}
BENCHMARK(BM_ReplaceACrowd)->Unit(benchmark::kMillisecond);

void BM_SketchAndPaintTheHero(benchmark::State& state) {
    for (auto _ : state) {
        // Built anew in each pass, so its construction and teardown count towards the measured
        // time.
        const engine::Engine engine;
        for (const auto& sprite : emberlore::FigureSprites(CombatSkin::banditPlayer))
            sprite->texture->bitmap();
    }
}
BENCHMARK(BM_SketchAndPaintTheHero)->Unit(benchmark::kMillisecond);

}  // namespace
