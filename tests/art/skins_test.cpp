/*
 * Tests how figures are dressed: a skin replacer puts a skin's sprites, sorting orders and trail
 * end on a figure built from a skeleton template. The fixture keeps one replacer and one current
 * figure; Wear dresses that figure and NewFigure puts another in its place, so skins worn one
 * after the other act on the same parts unless a new figure is built. Further tests cover names,
 * the pictures themselves, the animator and the mesh combiner.
 */
#include <gmock/gmock.h>

#include <set>

#include "art/figures/figure_templates.h"
#include "art/figures/mesh_combiner_with_callback.h"
#include "art/figures/skin.h"
#include "art/figures/skin_replacer.h"
#include "engine/figure/animator.h"
#include "engine/render/sprite_renderer.h"
#include "support/game_test.h"

namespace emberlore {
namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using enum CombatSkin;

TEST(CombatSkinTest, NamesLeadBackToTheirValues) {
    for (const CombatSkin skin : AllCombatSkins()) EXPECT_EQ(CombatSkinFromName(CombatSkinName(skin)), skin);
    EXPECT_EQ(CombatSkinName(vardyn), "vardyn");
    EXPECT_EQ(CombatSkinName(dork), "dork");
    // Numbers that no skin has give an empty name rather than an error, and unknown text gives no
    // value, even a number written as text.
    for (const int number : {-1, 19, 84}) EXPECT_EQ(CombatSkinName(static_cast<CombatSkin>(number)), "");
    for (const char* text : {"", "Ogre", "2"}) EXPECT_EQ(CombatSkinFromName(text), std::nullopt);
}

class SkinsTest : public testing_support::GameTest {
protected:
    void NewFigure(CombatSkin skin) { figure_ = engine().templates().Instantiate(FigureTemplateFor(skin)); }
    void Wear(CombatSkin skin) {
        replacer_->ReplaceSprites(skin, *figure_, figure_->FindPath(kTrailEndPointPath));
    }
    float TrailEnd() const { return figure_->FindPath(kTrailEndPointPath)->transform().localPosition().y; }
    engine::SpritePtr SpriteOf(CombatSkin skin, std::string_view part) {
        return replacer_->skins.at(skin)->GetSprite(part);
    }
    SpriteRenderer& Part(std::string_view name) const {
        // Hidden parts are searched too, since a test switches one off. A wrong name throws, so it
        // cannot pass as a missing sprite.
        for (auto* renderer : figure_->GetComponentsInChildren<SpriteRenderer>(true)) {
            if (renderer->gameObject().name() == name) return *renderer;
        }
        throw std::runtime_error("no part " + std::string(name));
    }

    SkinReplacer* replacer_ = BuildSkinReplacer();
    GameObject* figure_ = engine().templates().Instantiate(kHumanFigureTemplate);
};

TEST_F(SkinsTest, APartIsKnownByItsSpriteAndFoundAgainAfterASkinThatLacksIt) {
    Wear(armor);
    SpriteRenderer& shield = Part("schild");
    // The new name shows that a part is not looked up by what its object is called, and the witch
    // then takes away the sprite as well. Viking must still find the shield, so its identity has
    // to be remembered from before.
    shield.gameObject().SetName("Renamed");
    Wear(witch);
    EXPECT_EQ(shield.sprite, nullptr);
    Wear(viking);
    ASSERT_NE(shield.sprite, nullptr);
    EXPECT_EQ(shield.sprite, SpriteOf(viking, "schild"));
}

TEST_F(SkinsTest, OrdersOutlastTheSkinThatSetThemButTheTrailDoesNot) {
    // The planted 40 must be overwritten on the way. The trail does not linger: the witch sets -2,
    // yet armor ends at 5.44.
    Part("bein_r").sortingOrder = 40;
    Wear(witch);
    Wear(armor);
    EXPECT_EQ(Part("bein_r").sortingOrder, 3);
    EXPECT_EQ(Part("schulter_l").sortingOrder, 5);
    EXPECT_EQ(TrailEnd(), 5.44f);
}

TEST_F(SkinsTest, OrdersAndTrailFollowTheSkinsGroupAndItsExceptions) {
    // An order that no row expects from a skin, so finding 40 again proves that the skin left the
    // part alone. It is planted anew for each row because orders stay on the figure: ghost keeps
    // 40 on nacken while moving the trail to -2.
    constexpr int kUntouched = 40;
    const struct {
        CombatSkin skin;
        const char* part;
        int order;
        float trail;
    } cases[] = {
        {goblin, "bein_r", 7, 3},
        {vampire, "bein_r", 3, 5.44f},
        {pirate, "schulter_l", 5, 4},
        {ghoul, "schulter_l", 3, 5.44f},
        {demonKnight, "nacken", 2, 5.44f},
        {ghost, "nacken", kUntouched, -2},
        {giant, "helm", 5, 2},
        {spiderGiant, "helm", 5, 5.44f},
        {armor, "helm", kUntouched, 5.44f},
    };
    for (const auto& [skin, part, order, trail] : cases) {
        SCOPED_TRACE(CombatSkinName(skin));
        Part(part).sortingOrder = kUntouched;
        Wear(skin);
        EXPECT_EQ(Part(part).sortingOrder, order);
        EXPECT_EQ(TrailEnd(), trail);
    }
}

TEST_F(SkinsTest, IgnoredAndInactivePartsKeepTheirSpritesEvenInAHiddenView) {
    Wear(armor);
    GameObject& head = Part("helm").gameObject();
    // The new parent is created under the head's old one before the head moves into it, so the
    // head stays in the figure but below an object named Ignore.
    head.SetParent(GameObject::Create("Ignore", head.parent()));
    Part("schild").gameObject().SetActive(false);
    // With the whole figure hidden, only a part's own switch may count; going by visibility in the
    // scene would skip them all.
    figure_->SetActive(false);

    int reskinned = 0;
    replacer_->ReplaceSprites(viking, *figure_, nullptr, [&](SpriteRenderer& part) {
        EXPECT_EQ(part.sprite, SpriteOf(viking, part.gameObject().name()));
        ++reskinned;
    });
    // Of the 17 parts the combiner test counts, the ignored helm and the hidden schild are left
    // out: 17 - 2 = 15.
    EXPECT_EQ(reskinned, 15);
    EXPECT_EQ(Part("helm").sprite, SpriteOf(armor, "helm"));
    EXPECT_EQ(Part("schild").sprite, SpriteOf(armor, "schild"));
}

TEST_F(SkinsTest, ValuesWithoutASkinAndObjectsWithoutASkeletonChangeNothing) {
    Wear(witch);
    for (const int number : {19, 70, 84, -1}) Wear(static_cast<CombatSkin>(number));
    EXPECT_EQ(Part("helm").sprite, SpriteOf(witch, "helm"));
    EXPECT_EQ(TrailEnd(), -2);

    replacer_->ReplaceSprites(witch, *GameObject::Create("Rock"));
    EXPECT_EQ(logs_.Count(engine::LogType::Error, "no skeleton"), 1);
}

// Every part starts on the one shared default material, the one the skin shop gives back; dressing must not
// touch a material that something else set.
TEST_F(SkinsTest, PartsStartOnTheSharedDefaultMaterialAndASkinKeepsOneItDidNotSet) {
    std::set<std::string_view> skeletons;
    for (const CombatSkin skin : SkinsWithOwnLook()) {
        // Skins share skeletons, and one figure of each is enough; insert reports false for a
        // skeleton already seen.
        if (!skeletons.insert(FigureTemplateFor(skin)).second) continue;
        NewFigure(skin);
        for (const auto* part : figure_->GetComponentsInChildren<SpriteRenderer>(true))
            EXPECT_EQ(part->material, engine::Material::Default())
                << FigureTemplateFor(skin) << " " << part->gameObject().name();
    }
    EXPECT_EQ(skeletons.size(), 4u);

    NewFigure(viking);
    const auto glowing = std::make_shared<const engine::Material>(engine::Material{"Glow"});
    Part("helm").material = glowing;
    Wear(witch);
    Wear(viking);
    EXPECT_EQ(Part("helm").material, glowing);
    EXPECT_EQ(Part("torso").material, engine::Material::Default());
}

TEST_F(SkinsTest, BigKinShareTheLookAndSkeletonOfTheSmall) {
    for (const auto& [big, small] :
         {std::pair{spiderGiant, spider}, {rodentBig, rodent}, {lizardBig, lizard}}) {
        Wear(big);
        EXPECT_EQ(Part("helm").sprite, SpriteOf(small, "helm"));
        EXPECT_EQ(FigureTemplateFor(big), FigureTemplateFor(small));
    }
}

TEST_F(SkinsTest, EverySkinIsWholeAndStandsOnTheGround) {
    ASSERT_EQ(replacer_->skins.size(), 79u);
    for (const CombatSkin skin : SkinsWithOwnLook()) {
        SCOPED_TRACE(CombatSkinName(skin));
        NewFigure(skin);
        Wear(skin);
        EXPECT_TRUE(Part("helm").sprite && Part("torso").sprite);
        // Starts at the figure's origin and takes the lowest edge of its parts, in world
        // coordinates; the soles should lie kFigureOriginAboveSoles below it, within 1.5.
        float soles = 0;
        for (const auto* part : figure_->GetComponentsInChildren<SpriteRenderer>()) {
            if (part->sprite)
                soles = std::min(soles, part->transform().LocalToWorld().Bounds(part->LocalBounds()).y);
        }
        if (skin != ghost) {
            EXPECT_NEAR(soles, -kFigureOriginAboveSoles, 1.5f);
        }
    }
}

TEST_F(SkinsTest, NoPictureIsCutOffAtItsEdge) {
    for (const CombatSkin skin : {armorPlayer, ghost, hydra}) {
        for (const auto& [part, sprite] : replacer_->skins.at(skin)->SpriteDictionary()) {
            const engine::Bitmap& bitmap = sprite->texture->bitmap();
            // The border pixels are joined by OR, so a single one that is not zero spoils the
            // result. The check below for some painted pixel keeps a blank picture from passing.
            uint32_t edge = 0;
            for (int x = 0; x < bitmap.width; ++x) edge |= bitmap.at(x, 0) | bitmap.at(x, bitmap.height - 1);
            for (int y = 0; y < bitmap.height; ++y) edge |= bitmap.at(0, y) | bitmap.at(bitmap.width - 1, y);
            EXPECT_EQ(edge, 0u) << CombatSkinName(skin) << " " << part;
            EXPECT_THAT(bitmap.pixels, testing::Contains(testing::Ne(0u)));
        }
    }
}

TEST_F(SkinsTest, EveryShapeWalksAndStrikesOncePerAttack) {
    struct Target : engine::Component {
        // The comparison adds 1 for a DealDamage message and 0 for others, so a blow dealt twice
        // in one attack shows as 2.
        void OnMessage(std::string_view method, std::string_view) override { hits += method == "DealDamage"; }
        int hits = 0;
    };
    for (const auto& [skin, isBeast] :
         {std::pair{bandit, false}, {beast, true}, {snake, false}, {dragon, true}}) {
        NewFigure(skin);
        const auto* target = figure_->AddComponent<Target>();
        auto* animator = figure_->GetComponent<engine::Animator>();
        animator->SetBool("isBeast", isBeast);
        animator->SetBool("isWalking", true);
        Step(2);
        EXPECT_EQ(animator->CurrentStateName(), "Walk");
        animator->SetBool("isWalking", false);
        animator->SetTrigger("attack");
        StepSeconds(2);
        EXPECT_EQ(target->hits, 1);
        EXPECT_EQ(animator->CurrentStateName(), isBeast ? "BeastIdle" : "Idle");
    }
    EXPECT_EQ(logs_.Count(engine::LogType::Warning) + logs_.Count(engine::LogType::Error), 0);
}

TEST_F(SkinsTest, TheCombinerCallsBackAfterItsStartOrAtOnce) {
    auto* combiner = figure_->GetComponent<MeshCombinerWithCallback>();
    std::vector<size_t> partsSeen;
    const auto look = [&] { partsSeen.push_back(combiner->combined()->parts.size()); };
    combiner->DoWhenMeshRendererIsCreated(look);
    // Nothing is combined before the first steps, so the callback has to wait; the second call
    // comes afterwards and runs at once. Each adds one entry, giving 17 twice.
    EXPECT_TRUE(partsSeen.empty());
    Step(2);
    combiner->DoWhenMeshRendererIsCreated(look);
    EXPECT_THAT(partsSeen, testing::ElementsAre(17, 17));
}

// Portraits stack the parts themselves; they must agree with what a dressed figure shows.
TEST_F(SkinsTest, PartsBackToFrontFollowTheDressedFiguresOrders) {
    for (const CombatSkin skin : SkinsWithOwnLook()) {
        NewFigure(skin);
        Wear(skin);
        const std::vector<BodyPart> parts = PartsBackToFront(skin);
        // A set drops repeats, so reaching kBodyPartCount means no part is missing.
        EXPECT_EQ(std::set<BodyPart>(parts.begin(), parts.end()).size(), kBodyPartCount)
            << CombatSkinName(skin);
        for (size_t i = 1; i < parts.size(); ++i) {
            // Equal orders are allowed: 3, 3, 5 passes, 5 before 3 does not.
            EXPECT_LE(Part(BodyPartName(parts[i - 1])).sortingOrder,
                      Part(BodyPartName(parts[i])).sortingOrder)
                << CombatSkinName(skin) << ": " << BodyPartName(parts[i - 1]) << " before "
                << BodyPartName(parts[i]);
        }
    }
}

}  // namespace
}  // namespace emberlore
