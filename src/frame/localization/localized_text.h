#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"

namespace emberlore {

// Keeps the label on its object, a UI text or a world text, in the current language.
class LocalizedText : public engine::Component {
public:
    // The catalog text to show. Without a key the pair below is shown instead.
    std::string textKey;
    std::string english;
    std::string german;  // when empty, the text the label was built with

    void SetText();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    std::string* LabelText() const;

    bool hasStarted_ = false;
    std::optional<std::string> germanBaseline_;
    engine::Connection languageChanged_;
};

}  // namespace emberlore
