/*
 * Puts an area's picture on the image next to the component, finding its name in a table indexed
 * by area number. On being enabled, both loaders read the stored level again, the background only
 * without isManualLoad.
 */
#include "frame/views/area_pictures.h"

#include "art/scene_pictures.h"
#include "engine/paint/picture_library.h"
#include "engine/ui/image.h"
#include "frame/preference_keys.h"

namespace emberlore {

namespace {

void ShowAreaPicture(const engine::Component& loader, std::string folder,
                     const std::array<std::string_view, kAreaCount>& names, int area) {
    // Keeps the index within the table; the old sprite stays.
    if (!IsArea(area)) return;
    loader.GetComponent<engine::ui::Image>()->sprite = engine::Pictures().Get(folder.append(names[area]));
}

}  // namespace

void BackgroundLoader::ShowLevel(int levelIndex) {
    ShowAreaPicture(*this, scene_pictures::kBackgroundFolder, backgroundList, levelIndex);
}

void BackgroundLoader::OnEnable() {
    if (!isManualLoad) ShowLevel(prefs::kActualLevel.Get());
}

void ForegroundLoader::OnEnable() {
    ShowAreaPicture(*this, scene_pictures::kForegroundFolder, backgroundList, prefs::kActualLevel.Get());
}

}  // namespace emberlore
