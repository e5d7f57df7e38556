/*
 * Holds the tunes as compile-time data and registers each as a folder of clips, one for each lead
 * instrument. RegisterMusic pairs the area tunes with their resource names by index, then adds
 * combat and the merchant. RegisterArrangements wraps a tune and a lead in a Recipe, and Perform
 * runs only when that clip is synthesised. In each tune here the melody has 16 bars and chords has
 * 16 digits, while figure, bass and drums, where given, are as long as one bar, 6 or 8 characters;
 * keep these lengths in step when editing.
 */
#include "shared/map_level.h"
#include "sounds/instruments.h"
#include "sounds/recipe.h"
#include "sounds/sound_paths.h"
#include "sounds/sounds.h"
#include "sounds/tune.h"

namespace emberlore::sounds {

namespace {

// Shared by all arrangements, so that changing the lead or the place does not change the peak.
constexpr float kMusicPeak = 0.9f;

// A mode lists the semitones of its seven degrees above the tonic, beginning with 0. In kVale,
// with tonic 67, the fifth degree is 67 + 7 = 74.
constexpr Mode kMajor = {0, 2, 4, 5, 7, 9, 11};
// Major with the seventh lowered from 11 to 10.
constexpr Mode kMixolydian = {0, 2, 4, 5, 7, 9, 10};
// Differs from kMinor only in the sixth, 9 instead of 8.
constexpr Mode kDorian = {0, 2, 3, 5, 7, 9, 10};
constexpr Mode kMinor = {0, 2, 3, 5, 7, 8, 10};
// Minor with the seventh raised to 11, a semitone below the octave, which leaves a wide step of
// three semitones after the sixth.
constexpr Mode kHarmonicMinor = {0, 2, 3, 5, 7, 8, 11};
// Minor with the second lowered to 1, so the scale opens with a semitone.
constexpr Mode kPhrygian = {0, 1, 3, 5, 7, 8, 10};
// Phrygian with a major third, 4 instead of 3; the wide step now lies between the second and the
// third.
constexpr Mode kPhrygianDominant = {0, 1, 4, 5, 7, 8, 10};

// A gentle waltz: home.
constexpr Tune kVale = {
    .tonic = 67,
    .mode = kMajor,
    .quartersPerMinute = 104,
    .chords = "1415145164156451",
    .melody =
        "3-5-8- 8-6-4- 5--43- 2---x- 3-5-8- 9-8-6- 5-6-7- 8---.. "
        "a--98- 6-8-6- 5-3-5- 7-6-5- 6-8-a- 9-8-6- 5-9-7- 8-----",
    .leads = {Flute, Clarinet},
    .accompanist = Harp,
    .figure = "158a85",
    .bass = "1-----",
    .strings = 0.1f,
    .hall = 0.45f,
};

// A jig.
constexpr Tune kMeadow = {
    .tonic = 69,
    .mode = kMajor,
    .quartersPerMinute = 132,
    .chords = "1145165141254151",
    .melody =
        "1-35-3 5-88-5 6-86-4 5--2-- 1-35-3 6-8a-8 9-75-7 8--8.. "
        "468a-8 8-53-5 6-42-4 5679-- a-86-8 8-53-5 5-42-z 1-----",
    .leads = {Flute, Lute},
    .accompanist = Lute,
    .figure = "1.53.5",
    .bass = "1--5--",
    .drums = "t.st.s",
    .hall = 0.35f,
};

// An old air among tall trees.
constexpr Tune kForest = {
    .tonic = 64,
    .mode = kDorian,
    .quartersPerMinute = 84,
    .chords = "1714137134173471",
    .melody =
        "1--35-4- 2---z--- 1--35-7- 6---4--- 5--78-7- 5---3-5- 4-2-z-2- 1-----.. "
        "7--89-7- 8-6-4-6- 5---8-5- 4---2--- 3-5-7-9- 8--64--- 4-32z-2- 1-------",
    .leads = {Flute, Harp},
    .accompanist = Harp,
    .figure = "1585a585",
    .bass = "1-----5-",
    .strings = 0.14f,
    .hall = 0.65f,
};

// A courtly dance.
constexpr Tune kCity = {
    .tonic = 65,
    .mode = kMajor,
    .quartersPerMinute = 116,
    .chords = "1563415145362551",
    .melody =
        "8-5-345- 7-5-2-5- 6-8-a-98 7---5--- 6-468-6- 5-358-5- 432-5-7- 8---8... "
        "6-678-6- 7-789-7- 5-7-a-7- 8-76a--- 9-6-4-6- 5-7-9-b- a9875-7- 8-------",
    .leads = {Reed, Horn},
    .accompanist = Lute,
    .figure = "15351535",
    .bass = "1-..5-..",
    .drums = "t.s.t.ss",
    .strings = 0.07f,
    .hall = 0.35f,
};

// A shanty.
constexpr Tune kCoast = {
    .tonic = 62,
    .mode = kMixolydian,
    .quartersPerMinute = 108,
    .chords = "1177147144154171",
    .melody =
        "5-55-3 1-35-- 4-44-2 z-24-- 5-58-7 6-46-8 7-42-z 1----. "
        "6-68-6 9-86-- 5-35-8 7--5-- 6-89-8 8-53-5 4-2z-2 1-----",
    .leads = {Reed, Flute},
    .accompanist = Lute,
    .figure = "158a85",
    .bass = "1--5--",
    .drums = "D..t..",
    .strings = 0.1f,
    .hall = 0.4f,
};

// Off the beat, in the sun.
constexpr Tune kIsland = {
    .tonic = 72,
    .mode = kMajor,
    .quartersPerMinute = 112,
    .chords = "1451145141514151",
    .melody =
        "3-5-.58- 6--8--6- 5-7-.79- 8--5--3- 3-5-.58- a--8--6- 9-7-.567 8--8.... "
        "668-6-4- 558-5-3- 2-5-79-7 8--a--8- 668-a-8- 558-5-3- 2-45-7-9 8-------",
    .leads = {Marimba, Flute},
    .accompanist = Marimba,
    .figure = ".3.5.35.",
    .bass = "1--3--5-",
    .drums = "tsskssks",
    .hall = 0.3f,
};

// Slow and creeping.
constexpr Tune kSwamp = {
    .tonic = 60,
    .mode = kPhrygian,
    .quartersPerMinute = 76,
    .chords = "1121142164216721",
    .melody =
        "1---3-2- 1---..x- 2--4--2- 1-----.. 1-3-5--- 6--54--- 4-6-4-2- 1-----.. "
        "6---8-6- 4---6-4- 2-4-6-4- 5-----.. 8--76--- 7--42--- 4--32--- 1-------",
    .leads = {Clarinet, Marimba},
    .accompanist = Marimba,
    .figure = "1..5.8..",
    .bass = "1-----1-",
    .drums = "....k...",
    .strings = 0.14f,
    .hall = 0.6f,
};

// A lament over snow.
constexpr Tune kNorth = {
    .tonic = 69,
    .mode = kMinor,
    .quartersPerMinute = 76,
    .chords = "1637145163416751",
    .melody =
        "5---8- 8--76- 5---3- 4---2- 1-3-5- 8---6- 7-5-2- 1---.. "
        "a---8- 7---5- 6-8-b- a---8- 8-6-8- 9---7- 5-7-9- 8-----",
    .leads = {Chime, Flute},
    .accompanist = Harp,
    .figure = "1-5-a-",
    .bass = "1-----",
    .strings = 0.18f,
    .hall = 0.8f,
};

// A caravan's winding line.
constexpr Tune kDesert = {
    .tonic = 62,
    .mode = kPhrygianDominant,
    .quartersPerMinute = 96,
    .chords = "1121442177214721",
    .melody =
        "1-23--21 5---4345 6-54--32 3-21---. 4-56--54 8---7656 4-32-432 1-----.. "
        "7-87--65 4---2-4- 6-54-2-4 5-----.. 8-98-76- 7-65-42- 2343212- 1-------",
    .leads = {Reed, Lute},
    .accompanist = Lute,
    .figure = "1.5.1585",
    .bass = "1--1--1-",
    .drums = "Dt.tD.ts",
    .strings = 0.08f,
    .hall = 0.45f,
};

// A funeral march.
constexpr Tune kHell = {
    .tonic = 60,
    .mode = kHarmonicMinor,
    .quartersPerMinute = 80,
    .chords = "1165145141654651",
    .melody =
        "1---1-23 5---3--- 6--56-8- 7---5--- 8---5-3- 4--56--- 5-4-2-z- 1-----.. "
        "4-6-8--- 8-5-3--- 6-8-a-8- 9---7--- 8--64--- 6--31--- 2-5-2-z- 1-------",
    .leads = {Horn, Reed},
    .accompanist = Bell,
    .figure = "8-------",
    .bass = "1--11---",
    .drums = "D..DD...",
    .strings = 0.24f,
    .hall = 0.7f,
};

// Driving, over war drums.
constexpr Tune kCombat = {
    .tonic = 62,
    .mode = kMinor,
    .quartersPerMinute = 148,
    .chords = "1167116541674671",
    .melody =
        "1-.15-.5 434-31-- 6-.68-.6 7-4-2-4- 1-.15-.5 878-53-- 6-8-a-8- 9---7-5- "
        "8-.86-4- 5-.53-1- 6-68a-8- 9-79b-9- b--8--6- a--8--6- 7-4-7-9- 8-------",
    .leads = {Horn, Reed},
    .accompanist = Lute,
    .figure = "11511585",
    .bass = "1-11-11-",
    .drums = "DstDDstt",
    .strings = 0.16f,
    .hall = 0.3f,
};

// Light-fingered and cheerful.
constexpr Tune kMerchant = {
    .tonic = 67,
    .mode = kMajor,
    .quartersPerMinute = 104,
    .chords = "1625145136251451",
    .melody =
        "5.5.3458 6.6.3.1. 4.4.2346 5.7.9-.. 8.8.5678 a.8.6.4. 5.9.7567 8.5.8-.. "
        "7.7.5357 8.a.8-6- 9.9.6469 7-5-2-.. 3458a-8- 6-8-4-6- 5432567- 8-------",
    .leads = {Lute, Clarinet},
    .accompanist = Harp,
    .figure = "..3...5.",
    .bass = "1-..5-..",
    .drums = "..s.k.s.",
    .hall = 0.25f,
};

// The clips are numbered in the order of tune.leads: in the folder of kVale, 1 is led by Flute and
// 2 by Clarinet. Swapping the leads therefore swaps what the two paths play.
void RegisterArrangements(std::string_view place, const Tune& tune) {
    std::vector<Recipe> arrangements;
    // The closure copies both tune and lead, since it runs long after this call. A reference would
    // dangle: lead ends with its loop pass, and the area tunes live in an array local to
    // RegisterMusic.
    for (const MakeInstrument lead : tune.leads)
        arrangements.push_back(
            {LengthOf(tune), kMusicPeak, [tune, lead](Track& track) { Perform(track, tune, lead); }});
    // The string from MusicFolder is a temporary that lasts until this call returns, which is long
    // enough for RegisterVariants to build its paths from the view.
    RegisterVariants(sound_paths::MusicFolder(place), arrangements);
}

}  // namespace

void RegisterMusic() {
    // The order must follow kAreaResourceNames, as only the index ties a tune to its area. The
    // compiler rejects too many tunes, but too few would be filled up with default ones, so a new
    // area needs its tune added here.
    constexpr std::array<Tune, kAreaCount> kAreas = {kVale,   kMeadow, kForest, kCity,   kCoast,
                                                     kIsland, kSwamp,  kNorth,  kDesert, kHell};
    for (size_t area = 0; area < kAreas.size(); ++area)
        RegisterArrangements(kAreaResourceNames[area], kAreas[area]);
    // Combat and the merchant are not areas, so they have no index and bring their own place
    // names.
    RegisterArrangements(sound_paths::kCombatPlace, kCombat);
    RegisterArrangements(sound_paths::kMerchantPlace, kMerchant);
}

}  // namespace emberlore::sounds
