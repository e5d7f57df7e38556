#include "art/pictures.h"

namespace emberlore::art {

void RegisterPictures() {
    RegisterUiPictures();
}

}  // namespace emberlore::art
