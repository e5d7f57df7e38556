#pragma once

namespace emberlore::art {

// Makes all the sets below known to the running engine. Nothing is painted until it is drawn.
void RegisterPictures();

void RegisterUiPictures();
void RegisterTilePictures();

}  // namespace emberlore::art
