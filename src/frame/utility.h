#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "shared/content_translations.h"

namespace emberlore {

// Both the name and the tag of the object that carries the menu and the data controllers.
inline constexpr char kGameController[] = "GameController";

class Utility {
public:
    // Null outside the level scene.
    static engine::GameObject* GetGameController();
    template <class T>
    static T* GetGameControllerComponent() {
        const engine::GameObject* controller = GetGameController();
        return controller ? controller->GetComponent<T>() : nullptr;
    }

    // Cuts off whatever the game controller's audio source is playing.
    static void PlaySingleSound(const engine::AudioClipPtr& clip);

    // Maps 0..referenceValue onto scaleMin..scaleMax in equal steps.
    static int MapToScale(int scaleMin, int scaleMax, int referenceValue, int value);
    // The same from referenceValueMin..referenceValueMax; a value outside counts as the nearer end.
    static int MapToScaleWithBasing(int scaleMin, int scaleMax, int referenceValueMin, int referenceValueMax,
                                    int value);
    // Replaces each amount written as "100$" by its value at a level.
    static std::string ScaleMoneyInString(std::string_view text, int level);
    // Adds gold to "playerGold", stopping at the ends of int.
    static void AddToPurse(int gold);

    // The object at a path of child names, "a/b/c"; null when there is none.
    static engine::GameObject* FindRecursive(const engine::GameObject* root, std::string_view path);
    // The first name is that of an active object at the top of the scene.
    static engine::GameObject* FindRecursive(std::string_view path);

    static bool IsPointerOverUIElement(engine::Vec2 position);
    static bool IsSmartphone();

    // Opens a mail to the support address.
    static void SendEmail();
    static std::string EscapeUrl(std::string_view text);

    // A text in the current language; where that is missing in English, and else in German.
    static std::string GetTranslation(std::string_view german, std::string_view english) {
        return ContentTranslations::InCurrentLanguage(german, english);
    }
    // Select picks one text of a translation record, as &TalentTranslation::name does.
    template <class T, class Select = std::identity>
    static std::string GetTranslation(std::string_view german, const Translations<T>& translations,
                                      Select select = {}) {
        return ContentTranslations::InCurrentLanguage(german, translations, select);
    }
};

}  // namespace emberlore
