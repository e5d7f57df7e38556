#pragma once

namespace emberlore::art {

// Makes all the sets below known to the running engine. Nothing is painted until it is drawn.
void RegisterPictures();

void RegisterUiPictures();
void RegisterIconPictures();
void RegisterRewardPictures();
void RegisterTilePictures();
void RegisterMapPictures();
void RegisterScenePictures();
void RegisterItemPictures();
void RegisterCombatPictures();
void RegisterTaskPictures();
void RegisterMerchantPictures();
void RegisterTalentPictures();
void RegisterDialogPictures();
void RegisterTutorialPictures();
void RegisterLessonPictures();
void RegisterSkinShopPictures();

}  // namespace emberlore::art
