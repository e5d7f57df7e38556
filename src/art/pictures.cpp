/*
 * Registers the picture sets one after another, in the order in which the header declares them; a
 * new set must be added to this list to be registered with the others.
 */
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
    RegisterCombatPictures();
    RegisterTaskPictures();
    RegisterMerchantPictures();
    RegisterTalentPictures();
    RegisterDialogPictures();
    RegisterTutorialPictures();
    RegisterLessonPictures();
    RegisterSkinShopPictures();
}

}  // namespace emberlore::art
