#include "art/pictures.h"

namespace emberlore::art {

void RegisterPictures() {
    RegisterUiPictures();
    RegisterTilePictures();
}

}  // namespace emberlore::art
