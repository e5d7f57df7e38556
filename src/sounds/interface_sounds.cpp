/*
 * Composes the short sounds of the interface and registers them under their paths. Registering
 * only stores the composers; they run later, when Register's closure hands them a Track. The
 * clip's length stands in the table at the end, apart from the notes, so check it there when a
 * note is moved or lengthened.
 */
#include "sounds/instruments.h"
#include "sounds/recipe.h"
#include "sounds/sound_paths.h"
#include "sounds/sounds.h"

namespace emberlore::sounds {

namespace {

void Button(Track& track) {
    Knock(track, 0.0f, 520.0f);
    Knock(track, 0.045f, 780.0f, 0.5f);
}

void ShortClick(Track& track) {
    Knock(track, 0.0f, 700.0f);
}

void LongClick(Track& track) {
    Knock(track, 0.0f, 440.0f);
    Arpeggio(track, Marimba(), {.at = 0.03f, .gain = 0.4f}, 0.07f, {69, 76});
}

void Toggle(Track& track) {
    Knock(track, 0.0f, 950.0f, 0.6f);
    Knock(track, 0.06f, 620.0f);
}

void Slider(Track& track) {
    Knock(track, 0.0f, 1250.0f);
}

void NextPage(Track& track) {
    Whoosh(track, {.length = 0.14f, .hz = 1400.0f, .toHz = 3800.0f}, 0.9f);
    // Falls within the whoosh of 0.14, so the page lands while the air still moves.
    Tick(track, 0.1f, 1800.0f, 0.01f, 0.8f);
}

void ShowInfo(Track& track) {
    Whoosh(track, {.length = 0.12f, .hz = 1500.0f, .toHz = 3000.0f, .gain = 0.25f});
    Arpeggio(track, Harp(), {.at = 0.03f}, 0.06f, {79, 84});
}

void ProgressMessage(Track& track) {
    Arpeggio(track, Harp(), {.length = 0.3f}, 0.09f, {67, 71, 74});
    // The harp keys start at 0, 0.09 and 0.18, so this chord comes in as the fourth step of the
    // same rhythm.
    Arpeggio(track, Chime(), {.at = 0.27f, .length = 0.4f}, 0.0f, {79, 86});
    track.Reverberate(0.4f);
}

void Equip(Track& track) {
    Whoosh(track, {.length = 0.14f, .hz = 2500.0f, .toHz = 5000.0f, .gain = 0.3f}, 4.0f);
    // The thump and the metal share the start 0.1 so that they are heard as one contact.
    Thump(track, 0.1f, 190.0f, 0.035f);
    track.Add(Metal(0.06f), {.at = 0.1f, .hz = 1500.0f, .gain = 0.5f});
}

void AddTask(Track& track) {
    Arpeggio(track, Marimba(), {}, 0.08f, {72, 79});
}

void FinishEdit(Track& track) {
    Arpeggio(track, Marimba(), {}, 0.07f, {76, 79, 84});
}

void Delete(Track& track) {
    Whoosh(track, {.length = 0.2f, .hz = 3000.0f, .toHz = 900.0f, .gain = 0.4f});
    // Falls a fifth, from 67 to 60, where AddTask rises a fifth from 72 to 79.
    Arpeggio(track, Marimba(), {}, 0.09f, {67, 60});
}

}  // namespace

void RegisterInterfaceSounds() {
    Register(sound_paths::kButton, {0.17f, 0.7f, Button});
    Register(sound_paths::kShortClick, {0.12f, 0.65f, ShortClick});
    Register(sound_paths::kLongClick, {0.42f, 0.65f, LongClick});
    Register(sound_paths::kToggle, {0.18f, 0.6f, Toggle});
    Register(sound_paths::kSlider, {0.1f, 0.45f, Slider});
    Register(sound_paths::kNextPage, {0.2f, 0.4f, NextPage});
    Register(sound_paths::kShowInfo, {0.7f, 0.45f, ShowInfo});
    Register(sound_paths::kProgressMessage, {1.7f, 0.7f, ProgressMessage});
    Register(sound_paths::kEquip, {0.4f, 0.7f, Equip});
    Register(sound_paths::kAddTask, {0.4f, 0.55f, AddTask});
    Register(sound_paths::kFinishEdit, {0.46f, 0.55f, FinishEdit});
    Register(sound_paths::kDelete, {0.42f, 0.55f, Delete});
}

}  // namespace emberlore::sounds
