#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace engine::ui {
class Button;
}

namespace emberlore {

class SettingsMenu;

// Backs the whole save up to a document the player chooses, and restores it from one, on the settings
// view's object. The document picker answers through OnDocumentResult.
class SaveTransferMenu final : public engine::Component {
public:
    // The backup's file name in the cache folder at a local time "yyyyMMdd-HHmmss".
    static std::string ExportFileName(std::string_view localTime);
    static constexpr std::string_view ImportFileName = "import.elr";
    static constexpr std::string_view ValidatePrefix = "validate-";
    // The fixed label of the import question's button.
    static constexpr std::string_view ImportButton = "Import";

    // Adds the menu to the settings object once; later calls find it.
    static SaveTransferMenu& Initialize(SettingsMenu& settings);

    void OpenTransferOptions();
    void Export();
    void Import();
    void OnDocumentResult(std::string_view result);
    void ApplyImport();

    bool busy() const { return busy_; }
    const std::string& pendingPath() const { return pendingPath_; }

    SettingsMenu* menu = nullptr;
    engine::ui::Button* transferButton = nullptr;

private:
    void OnMessage(std::string_view method, std::string_view argument) override;
    void Build(SettingsMenu& settings);
    void PickDocument(bool exporting);
    void SetBusy(bool value);
    void Failed(const std::exception& error);
    void Message(const std::string& text);
    void Cleanup();
    void AskToImport(const std::string& description);
    // Runs a step that may throw; a throw ends the transfer in Failed.
    template <class F>
    void OrFail(F&& step);

    std::string pendingPath_;
    bool busy_ = false;
};

}  // namespace emberlore
