// Writes figures side by side into one PNG, to look over skins and clips without playing.

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/game.h"
#include "art/figures/figure_templates.h"
#include "art/figures/skin_replacer.h"
#include "engine/app/engine.h"
#include "engine/core/game_object.h"
#include "engine/figure/animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screenshot.h"
#include "engine/scene/templates.h"
#include "engine/text/world_text.h"

namespace {

using emberlore::CombatSkin;
using engine::Animator;
using engine::GameObject;
using engine::Vec2;

constexpr float kSheetWidth = 1920;
constexpr Vec2 kCell{27, 30};

class Sheet {
public:
    // The picture is 1920 wide and as high as the grid's shape asks: 21 figures in 7 columns cover
    // 189 by 90 units, so 915 pixels. The first figure stands at (0, 0), the middle of its cell,
    // so the camera goes to (81, -30), halfway between the first and the last.
    Sheet(size_t figures, float columns) : columns_(columns) {
        const Vec2 size{columns * kCell.x, std::ceil(static_cast<float>(figures) / columns) * kCell.y};
        engine_.input().SetScreenSize({kSheetWidth, std::ceil(kSheetWidth * size.y / size.x)});
        auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->orthographicSize = size.y / 2;
        camera->backgroundColor = engine::Color::Hex(0x8FA876);
        camera->transform().SetLocalPosition({(size.x - kCell.x) / 2, (kCell.y - size.y) / 2});
        emberlore::InstallGame(engine_);
    }

    Animator& Add(CombatSkin skin, std::string_view caption) {
        GameObject* figure = engine_.templates().Instantiate(emberlore::FigureTemplateFor(skin));
        // count_ fills the rows from left to right and then downwards, where y falls: in 7 columns
        // the eighth figure has count_ 7 and stands at (0, -30).
        figure->transform().SetLocalPosition(
            {std::fmod(count_, columns_) * kCell.x, -std::floor(count_ / columns_) * kCell.y});
        ++count_;
        replacer_->ReplaceSprites(skin, *figure);
        auto* label = GameObject::Create("Caption", figure)->AddComponent<engine::WorldText>();
        label->text = caption;
        label->style.fontSize = 2;
        label->rect = engine::Rect::Around({0, -13}, {kCell.x, 3});
        return *figure->GetComponent<Animator>();
    }

    // A row of moments from the clip that start leads to.
    void AddFilm(CombatSkin skin, std::string_view caption, void (*start)(Animator&)) {
        constexpr int kFramesApart = 5;
        for (int column = 1; column <= static_cast<int>(columns_); ++column) {
            Animator& animator = Add(skin, caption);
            start(animator);
            // Stepping moves the whole engine, not just the new figure. Its animator is therefore
            // switched off once its moment is reached, 15 frames after its start in column 3, or
            // the steps for later figures would carry it further.
            engine_.StepFrames(column * kFramesApart);
            animator.SetEnabled(false);
        }
    }

private:
    // Members are initialised in this order, so the engine exists by the time BuildSkinReplacer
    // runs.
    engine::Engine engine_;
    emberlore::SkinReplacer* replacer_ = emberlore::BuildSkinReplacer();
    float columns_;
    float count_ = 0;
};

bool WriteSkins(const std::vector<CombatSkin>& skins, const std::string& file) {
    // The factor 1.5 makes the grid wider than high: 24 skins get 6 columns and 4 rows.
    Sheet sheet(skins.size(), std::ceil(std::sqrt(static_cast<float>(skins.size()) * 1.5f)));
    for (const CombatSkin skin : skins) sheet.Add(skin, CombatSkinName(skin));
    return SavePng(engine::RenderFrame(), file);
}

bool WriteClips(CombatSkin skin, const std::string& file) {
    constexpr size_t kMoments = 7;
    // One row for each AddFilm call below; a further film needs a larger factor here, or it falls
    // outside the picture.
    Sheet sheet(3 * kMoments, kMoments);
    sheet.AddFilm(skin, "walk", [](Animator& animator) { animator.SetBool("isWalking", true); });
    sheet.AddFilm(skin, "attack", [](Animator& animator) { animator.SetTrigger("attack"); });
    sheet.AddFilm(skin, "beast attack", [](Animator& animator) {
        animator.SetBool("isBeast", true);
        animator.SetTrigger("attack");
    });
    return SavePng(engine::RenderFrame(), file);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<CombatSkin> skins;
    for (int i = 2; i < argc; ++i) {
        if (const auto skin = emberlore::CombatSkinFromName(argv[i])) skins.push_back(*skin);
    }
    // An unknown name was dropped above and leaves the list short. With no arguments argc - 2 is
    // -1, which no size equals, so argv[1] is there for the code below.
    if (static_cast<int>(skins.size()) != argc - 2) {
        fmt::print(stderr,
                   "usage: figure_sheet OUT.png [SKIN_NAME...]\nNo name shows all skins; a single name shows "
                   "its clips.\n");
        return 1;
    }
    if (skins.empty()) skins = emberlore::SkinsWithOwnLook();
    return (skins.size() == 1 ? WriteClips(skins[0], argv[1]) : WriteSkins(skins, argv[1])) ? 0 : 1;
}
