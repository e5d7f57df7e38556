#include "art/pictures.h"

namespace emberlore::art {

void RegisterPictures() {
    RegisterUiPictures();
    RegisterIconPictures();
    RegisterRewardPictures();
    RegisterTilePictures();
    RegisterMapPictures();
    RegisterScenePictures();
    RegisterItemPictures();
    RegisterDialogPictures();
}

}  // namespace emberlore::art
