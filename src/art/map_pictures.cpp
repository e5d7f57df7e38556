/*
 * Paints the map's markers, label plates and overview mask, and registers them in the shared
 * picture library. RegisterMapPictures passes the library to one function for each group, which
 * pairs a name from map_pictures with a painter and a frame, the rectangle of marker space that
 * the picture holds. Painters use fixed coordinates in which negative y lies above the cell's
 * centre. A shape that grows or moves may therefore need a larger frame, and pictures that share a
 * frame line up when laid over each other.
 */
#include "art/map_pictures.h"

#include "art/pictures.h"
#include "art/props.h"

// A marker is drawn with the centre of its cell at the origin.
namespace emberlore::art {
namespace {

// The ink width for the outlines of the larger signs.
constexpr float kBold = 4;
constexpr Vec2 kTokenCentre{-102, -22};
constexpr Vec2 kPinCentre{0, -160};

// The label's room in picture pixels, with some space around it.
constexpr Rect Around(map_pictures::LabelBox label, Vec2 space) {
    // Label boxes are in units with y upwards, pictures in pixels with y downwards, hence the
    // factor and the minus sign. For example, a centre of (0, -0.5), a size of (2, 0.4) and a
    // space of (4, 2) give half sizes of 104 and 22, so the box starts at (-104, 28) and measures
    // 208 by 44.
    constexpr float kPixelsPerUnit = 100;
    const Vec2 half = label.size * (kPixelsPerUnit / 2) + space;
    return {label.centre.x * kPixelsPerUnit - half.x, -label.centre.y * kPixelsPerUnit - half.y, 2 * half.x,
            2 * half.y};
}

void EnemyBase(Painter& p) {
    constexpr Vec2 kRadii{84, 38};
    // The same ellipse twice, 10 pixels apart, makes the dark side of a thick disc; the lighter
    // top is then filled over the upper one.
    Inked(p, Path::Ellipse({0, 10}, kRadii).Append(Path::Ellipse({}, kRadii)), Shaded(palette::kStone, 0.45f),
          3);
    p.Fill(Path::Ellipse({}, kRadii), Vertical(-38, 38, Lit(palette::kStone, 0.3f), palette::kStone));
    p.Stroke(Path::Ellipse({}, kRadii * 0.82f), Shaded(palette::kRed, 0.2f), 4);
}

void Shadow(Painter& p) {
    Glow(p, {}, {78, 30}, palette::kNight.WithAlpha(0.6f));
}

void HeroRing(Painter& p) {
    const Path ring = Path::Ellipse({}, {78, 38});
    Glow(p, {}, {104, 56}, palette::kGold.WithAlpha(0.7f));
    Rod(p, ring, Vertical(-38, 38, palette::kCream, palette::kGold), 7);
    for (const Vec2 gem : {Vec2{-78, 0}, {78, 0}, {0, 38}}) Form(p, Star(gem, 12, 7, 4), palette::kEmber);
}

// Tapers like the lower half of the cell.
void CellBanner(Painter& p, Color cloth) {
    // The corners below are mirrored about x = 0, so the banner fits its label as long as
    // kCellLabel is centred there. With the space of 4, the cloth reaches 20 pixels past the
    // label's half width at the top and ends 2 pixels inside it at the bottom.
    const Rect box = Around(map_pictures::kCellLabel, {4, 2});
    const float right = box.width / 2;
    const float bottom = box.y + box.height;
    const Path banner = Path::Polygon({{-right - 16, box.y},
                                       {right + 16, box.y},
                                       {right + 12, box.center().y},
                                       {right - 6, bottom},
                                       {6 - right, bottom},
                                       {-right - 12, box.center().y}});
    // The wide ink goes first; the cloth with its 3 pixel rim covers the middle of it and leaves a
    // dark edge outside.
    p.Stroke(banner, palette::kInk, 9);
    p.Shape(banner, Vertical(box.y, bottom, cloth, Shaded(cloth, 0.4f)), palette::kOldParchment, 3);
}

void TokenFrame(Painter& p) {
    Form(p, Path::Circle(kTokenCentre, 36), palette::kOldParchment, 3);
    // The dark well has a radius of 30 and the level token one of 28, so a thin dark ring stays
    // visible around the token.
    Inked(p, Path::Circle(kTokenCentre, 30), palette::kInk, 1);
}

void Chevron(Painter& p, float y, float rise) {
    // A positive rise points up and a negative one down: y = 2 with a rise of -13 puts the ends at
    // -4.5 and the tip at 8.5.
    p.Stroke(Path::Polyline({{-14, y + rise / 2}, {0, y - rise / 2}, {14, y + rise / 2}}), palette::kCream,
             7);
}

// Colour and sign both tell the rank, for players who cannot tell the colours apart.
void LevelToken(Painter& p, size_t rank) {
    // One colour for each rank from 0 to 4. The lookup with at() throws for a higher rank, so the
    // switch's default case stands for rank 4, and kLevelTokens may not grow past five entries
    // without a new colour here.
    constexpr std::array kColors = {Color::Hex(0x7D858C), Color::Hex(0x4A9636), Color::Hex(0xD9A01E),
                                    Color::Hex(0xE2601C), Color::Hex(0xA81F2E)};
    p.At(kTokenCentre, [&] {
        Form(p, Path::Circle({}, 28), kColors.at(rank), 1);
        switch (rank) {
            case 0: return Chevron(p, 2, -13);
            case 1:
                return p.Stroke(Path::Line({-13, -7}, {13, -7}).Append(Path::Line({-13, 7}, {13, 7})),
                                palette::kCream, 7);
            case 2: return Chevron(p, -2, 13);
            case 3: Chevron(p, -8, 11); return Chevron(p, 7, 11);
            default: return Place(p, {Skull, palette::kCream}, {0, 20}, 0.68f);
        }
    });
}

// Golden wings that spread from behind the base.
void EliteMark(Painter& p) {
    Glow(p, {0, -90}, {130, 130}, palette::kRed.WithAlpha(0.6f));
    BothSides(p, [&] {
        // From the longest feather to the shortest, each turned further than the one before and
        // painted over it.
        for (const auto& [degrees, length] : {std::pair{12.0f, 150.0f}, {28.0f, 138.0f}, {46.0f, 108.0f}}) {
            p.At({48, -16}, {1, 1}, degrees,
                 [&] { Form(p, Tongue({}, 36, length, -10), palette::kGold, 3); });
        }
    });
}

void QuestEnemyHalo(Painter& p) {
    constexpr Vec2 kCentre{0, -112};
    p.Fill(Star(kCentre, 132, 72, 14),
           Brush::Radial(kCentre, 132, palette::kCream, palette::kGold.WithAlpha(0.35f)));
    // The cream ring is drawn over the wider ember one, which leaves 3 pixels of ember on either
    // side.
    p.Stroke(Path::Circle(kCentre, 98), palette::kEmber.WithAlpha(0.6f), 10);
    p.Stroke(Path::Circle(kCentre, 98), palette::kCream, 4);
}

void DefeatedStones(Painter& p) {
    const Prop stone{Boulder, palette::kStone};
    // Painted from back to front: the large stone, the one on top of it, then the two small ones
    // at its foot.
    Place(p, stone, {0, -2}, 0.95f);
    Place(p, stone, {2, -46}, 0.52f);
    Place(p, stone, {-44, 10}, 0.5f);
    Place(p, stone, {44, 12}, 0.42f);
}

void CombatMark(Painter& p) {
    p.At({0, -130}, [&] {
        Form(p, Star({}, 80, 54, 11), palette::kRed, kBold);
        p.Fill(Star({}, 58, 38, 11), palette::kGold);
        // One sword turned by 45 degrees and mirrored gives the crossed pair. The unequal scale
        // lengthens the blade more than it widens it.
        BothSides(p, [&] { p.At({0, 6}, {1.05f, 1.4f}, 45, [&] { Sword(p, palette::kSteel); }); });
    });
}

void AggressionArrow(Painter& p) {
    // Unturned, the arrow points up the picture, with its notch at (0, 7).
    const Path arrow = Path::Polygon({{0, -22}, {30, 18}, {0, 7}, {-30, 18}});
    p.Stroke(arrow, palette::kInk, 11);
    p.Shape(arrow, Vertical(-22, 18, palette::kEmber, palette::kRed), palette::kCream, 3);
}

// A drop that stands on its tip, with a round face around centre.
void Pin(Painter& p, Vec2 centre, Color color, const Painter::Drawing& sign) {
    p.At(centre, [&] {
        Glow(p, {}, {76, 76}, Lit(color, 0.4f));
        // The arc runs clockwise from 140 to 400 degrees, which is 40 after a full turn, and so
        // leaves a gap of 100 degrees at the bottom. Lines from the tip at (0, 72) touch a circle
        // of radius 47 at about 41 and 139 degrees, so the sides run into the round without a
        // visible corner. Change the radius or the tip and these angles have to follow.
        Form(p, Path().Arc({}, {47, 47}, 140, 400).LineTo({0, 72}).Close(), color, kBold);
        Inked(p, Path::Circle({}, 35), Vertical(-35, 35, Shaded(color, 0.7f), Shaded(color, 0.45f)), 1.5f);
        // Drawn with the face's centre as its origin; a sign has to fit the face's radius of 35.
        sign();
    });
}

void QuestPin(Painter& p, Color color) {
    Pin(p, kPinCentre, color, [&] {
        // An exclamation mark; the stroke in the same cream thickens it and rounds it off.
        p.Shape(Path::Polygon({{-6, -23}, {6, -23}, {3, 5}, {-3, 5}}).Append(Path::Circle({0, 20}, 4.5f)),
                palette::kCream, palette::kCream, 4);
    });
}

void TutorialPointer(Painter& p) {
    Glow(p, {0, -90}, {76, 76}, palette::kGold);
    Form(p, Path::Polygon({{-22, -148}, {22, -148}, {22, -92}, {50, -92}, {0, -26}, {-50, -92}, {-22, -92}}),
         palette::kGold, kBold);
    p.Stroke(Path::Polyline({{-13, -139}, {-13, -84}, {-30, -84}}), palette::kCream, 4);
}

engine::Picture QuestPlate(Color rim, Color face) {
    constexpr float kEnds = 40;
    // The three spaces nest: 24 by 12 for the picture, 19 by 7 for the rim and 11 by 0 for the
    // face. That leaves 5 pixels outside the rim for its outline. The colours are captured by
    // value because the painter runs after this function has returned.
    engine::Picture plate = Framed(Around(map_pictures::kQuestLabel, {24, 12}), [=](Painter& p) {
        const Rect box = Around(map_pictures::kQuestLabel, {19, 7});
        Inked(p, Path::Rectangle(box, 22),
              Vertical(box.y, box.y + box.height, Lit(rim, 0.2f), Shaded(rim, 0.2f)), 3.5f);
        Inked(p, Path::Rectangle(Around(map_pictures::kQuestLabel, {11, 0}), 15), face, 1.5f);
    });
    // The ends keep their shape when the plate is stretched sideways. Each must hold a whole
    // rounded corner: the rim's ends 5 + 22 = 27 pixels in, the face's 13 + 15 = 28, both within
    // 40.
    plate.border = {kEnds, 0, kEnds, 0};
    return plate;
}

void HabitLock(Painter& p, bool open) {
    p.At({0, 8}, [&] { GroundShadow(p, 70); });
    // Open, the arc rises by 28 pixels and the left leg stops at -104, clear of the body's top at
    // -76, while the right leg still reaches down to -70. Closed, both legs end at -70.
    Path shackle = Path()
                       .MoveTo({-30, open ? -104.0f : -70.0f})
                       .Arc({0, open ? -124.0f : -96.0f}, {30, 32}, 180, 360)
                       .LineTo({30, -70});
    Rod(p, shackle, Brush::Linear({-36, 0}, {36, 0}, Lit(palette::kSteel, 0.5f), palette::kSteel), 14, kBold);
    // The body is painted after the shackle, so that it hides the feet of the legs that reach 6
    // pixels into it.
    Form(p, Path::Rectangle({-52, -76, 104, 84}, 16), open ? palette::kGreen : palette::kGold, kBold);
    p.Stroke(Path::Rectangle({-43, -67, 86, 66}, 9), palette::kInk.WithAlpha(0.25f), 2.5f);
    p.Fill(Path::Circle({0, -42}, 11).Append(Path::Polygon({{-4, -40}, {4, -40}, {8, -13}, {-8, -13}})),
           palette::kInk);
}

// A market stall under a striped awning.
void Merchant(Painter& p) {
    // Painted from back to front: posts, goods, counter, awning. The counter hides the posts'
    // lower ends and the awning their tops.
    BothSides(p, [&] { Rod(p, Path::Line({52, 30}, {52, -60}), palette::kWood, 6, 3); });
    Form(p, Puffs({{{-32, -2}, 9}, {{-16, -2}, 9}, {{-24, -13}, 9}}), palette::kRed);
    Form(p, Path::Circle({26, -7}, 13).Append(Path::Rectangle({21, -30, 10, 16}, 2)), palette::kBlue);
    Form(p, Path::Rectangle({-58, 6, 116, 40}, 3), palette::kWood, 3);
    Rod(p, Path::Line({-62, 6}, {62, 6}), Lit(palette::kWood, 0.35f), 7, 3);
    for (int stripe = 0; stripe < 5; ++stripe) {
        // The five stripes span -70 to 70 at the lower edge and 0.7 of that, -49 to 49, at the
        // top, which gives the awning its slope. The arc from 0 to 180 degrees runs from right to
        // left and hangs down as a scallop.
        const float x = -70.0f + 28.0f * static_cast<float>(stripe);
        const Path cloth = Path()
                               .MoveTo({x * 0.7f, -92})
                               .LineTo({(x + 28) * 0.7f, -92})
                               .Arc({x + 14, -54}, {14, 12}, 0, 180)
                               .Close();
        Form(p, cloth, stripe % 2 == 0 ? palette::kRed : palette::kCream, 2);
    }
    Place(p, {Coin, palette::kGold}, {0, -108}, 0.66f);
}

void Signpost(Painter& p) {
    p.At({0, 22}, [&] {
        GroundShadow(p, 40);
        Form(p, Path::Rectangle({-8, -150, 16, 152}, 5), palette::kWood, 3.5f);
        // The second board is the first one mirrored; side also flips the sign of the tilt.
        for (const auto& [y, side] : {std::pair{-118.0f, 1.0f}, {-72.0f, -1.0f}}) {
            p.At({0, y}, {side, 1}, -6 * side, [&] {
                Form(p, Path::Polygon({{-42, -17}, {44, -17}, {66, 0}, {44, 17}, {-42, 17}, {-35, 0}}),
                     Color::Hex(0xE0B26E), 3.5f);
                p.Stroke(Path::Line({-22, -5}, {38, -5}).Append(Path::Line({-22, 6}, {20, 6})),
                         palette::kDarkWood, 3.5f);
            });
        }
    });
}

void Blockade(Painter& p) {
    p.At({0, 34}, [&] {
        GroundShadow(p, 108);
        // The stake's origin is its turning point. Placed at y = -46, near the middle of the beam,
        // the two leaning rows cross where the beam will cover them.
        const Path stake = Path::Polygon({{-8, 56}, {-8, -46}, {0, -68}, {8, -46}, {8, 56}});
        const auto stakes = [&](float degrees, Color wood) {
            for (const float x : {-66.0f, 0.0f, 66.0f})
                p.At({x, -46}, {1, 1}, degrees, [&] { Form(p, stake, wood, 3); });
        };
        stakes(-30, Shaded(palette::kWood, 0.2f));
        stakes(30, Lit(palette::kWood, 0.15f));
        const Path beam = Path::Rectangle({-104, -58, 208, 26}, 6);
        Inked(p, beam, palette::kCream, 3.5f);
        // The stripes run from -24 to -66, past the beam's edges at -32 and -58, so that the clip
        // cuts them flush instead of showing their ends. Steps of 46 from -96 give five stripes,
        // the last at 88.
        p.Clipped(beam, [&] {
            for (float x = -96; x < 110; x += 46)
                p.Stroke(Path::Line({x - 14, -24}, {x + 14, -66}), palette::kRed, 19);
        });
    });
}

void TravelMarker(Painter& p, Color color, const Path& arrow) {
    CellBanner(p, Shaded(color, 0.35f));
    // Enlarged by 1.3, the pin's tip lands at -72 + 94 = 22, just below the cell's centre, and its
    // glow reaches up to about -171, close to the top of kTravel at -174.
    p.At({0, -72}, 1.3f, [&] { Pin(p, {}, color, [&] { p.Stroke(arrow, palette::kCream, 8); }); });
}

void FastTravelMarker(Painter& p) {
    TravelMarker(p, palette::kBlue,
                 Path::Polyline({{-16, -15}, {-2, 0}, {-16, 15}})
                     .Append(Path::Polyline({{4, -15}, {18, 0}, {4, 15}})));
}

void ReturnMarker(Painter& p) {
    // The shaft runs right, turns back through the half circle around (6, 5) and ends at the lower
    // left; the appended polyline is the head at the start of the shaft.
    TravelMarker(p, palette::kGreen,
                 Path()
                     .MoveTo({-16, -8})
                     .Arc({6, 5}, {13, 13}, -90, 90)
                     .LineTo({-6, 18})
                     .Append(Path::Polyline({{-8, -19}, {-19, -8}, {-8, 3}})));
}

// The corners must hold all that may not be stretched: the window's rounding ends 32 + 56 = 88
// pixels in, the corner star reaches 44 + 37 = 81 and the inner shade 32 + 70 = 102. Of the 256
// pixels, 16 remain in the middle to stretch.
constexpr float kMaskBorder = 120;

void OverviewMask(Painter& p) {
    p.FillAll(palette::kOldParchment);
    p.Fill(Path::Rectangle(Inside(p, 8), 20), palette::kParchment);
    p.Stroke(Path::Rectangle(Inside(p, 18), 26), palette::kFadedInk, 2.5f);
    const Path window = Path::Rectangle(Inside(p, 32), 56);
    // The hole is cut after the parchment is laid, as a later fill would close it again; the shade
    // and the outline then go over its edge.
    p.Erase(window);
    InnerShade(p, window, palette::kDarkWood.WithAlpha(0.7f), 70);
    p.Stroke(window, palette::kInk, 5);
    InCorners(p, [&] {
        Form(p, Path::Circle({44, 44}, 25), palette::kWood);
        Form(p, Star({44, 44}, 37, 11, 4), palette::kGold);
    });
}

void RegisterEnemyMarkers(engine::PictureLibrary& pictures) {
    // The base, the shadow and the hero's ring share this frame, so one can take another's place
    // without a shift.
    constexpr Rect kFloor{-108, -60, 216, 120};
    constexpr Rect kToken{kTokenCentre.x - 42, kTokenCentre.y - 42, 84, 84};
    constexpr Rect kBehindFigure{-144, -250, 288, 294};
    pictures.Register(map_pictures::kEnemyBase, Framed(kFloor, EnemyBase));
    pictures.Register(map_pictures::kShadow, Framed(kFloor, Shadow));
    pictures.Register(map_pictures::kHeroRing, Framed(kFloor, HeroRing));
    pictures.Register(map_pictures::kTokenFrame, Framed(kToken, TokenFrame));
    for (size_t rank = 0; rank < map_pictures::kLevelTokens.size(); ++rank) {
        // The rank is the index in kLevelTokens, so the order of those names decides which sign
        // each one gets.
        pictures.Register(map_pictures::kLevelTokens[rank],
                          Framed(kToken, [rank](Painter& p) { LevelToken(p, rank); }));
    }
    pictures.Register(map_pictures::kEliteMark, Framed(kBehindFigure, EliteMark));
    pictures.Register(map_pictures::kQuestEnemyHalo, Framed(kBehindFigure, QuestEnemyHalo));
    pictures.Register(map_pictures::kDefeatedStones, Framed({-76, -84, 152, 108}, DefeatedStones));
    pictures.Register(map_pictures::kCombatMark, Framed({-88, -218, 176, 180}, CombatMark));
    pictures.Register(map_pictures::kAggressionArrow, Framed({-38, -30, 76, 60}, AggressionArrow));
}

void RegisterLabels(engine::PictureLibrary& pictures) {
    const auto banner = [](Color cloth) {
        // The banner reaches 20 pixels past the label's half width, so a space of 26 leaves 6 for
        // the outer half of its 9 pixel ink.
        return Framed(Around(map_pictures::kCellLabel, {26, 8}),
                      [cloth](Painter& p) { CellBanner(p, cloth); });
    };
    pictures.Register(map_pictures::kNameBanner, banner(Shaded(palette::kRed, 0.45f)));
    pictures.Register(map_pictures::kHabitTextBox, banner(palette::kDarkWood));
    pictures.Register(map_pictures::kGoldenQuestPlate, QuestPlate(palette::kGold, Lit(palette::kGold, 0.7f)));
    pictures.Register(map_pictures::kNormalQuestPlate, QuestPlate(palette::kSteel, palette::kCream));
}

void RegisterPlaceMarkers(engine::PictureLibrary& pictures) {
    constexpr Rect kPin{kPinCentre.x - 80, kPinCentre.y - 80, 160, 160};
    // The open and the closed lock share this frame, so the body stays in place when one picture
    // replaces the other.
    constexpr Rect kStanding{-80, -170, 160, 224};
    constexpr Rect kTravel{-126, -174, 252, 268};
    pictures.Register(map_pictures::kGoldenQuestMarker,
                      Framed(kPin, [](Painter& p) { QuestPin(p, palette::kGold); }));
    pictures.Register(map_pictures::kNormalQuestMarker,
                      Framed(kPin, [](Painter& p) { QuestPin(p, palette::kSteel); }));
    pictures.Register(map_pictures::kTutorialQuestMarker, Framed(kStanding, TutorialPointer));
    pictures.Register(map_pictures::kHabitLockClosed,
                      Framed(kStanding, [](Painter& p) { HabitLock(p, false); }));
    pictures.Register(map_pictures::kHabitLockOpen,
                      Framed(kStanding, [](Painter& p) { HabitLock(p, true); }));
    pictures.Register(map_pictures::kMerchantMarker, Framed(kStanding, Merchant));
    pictures.Register(map_pictures::kSignpostMarker, Framed(kStanding, Signpost));
    pictures.Register(map_pictures::kBlockade, Framed({-126, -80, 252, 152}, Blockade));
    pictures.Register(map_pictures::kFastTravelMarker, Framed(kTravel, FastTravelMarker));
    pictures.Register(map_pictures::kReturnMarker, Framed(kTravel, ReturnMarker));
}

}  // namespace

void RegisterMapPictures() {
    engine::PictureLibrary& pictures = engine::Pictures();
    RegisterEnemyMarkers(pictures);
    RegisterLabels(pictures);
    RegisterPlaceMarkers(pictures);
    pictures.Register(map_pictures::kOverviewMask, SlicedSquare(256, kMaskBorder, OverviewMask));
}

}  // namespace emberlore::art
