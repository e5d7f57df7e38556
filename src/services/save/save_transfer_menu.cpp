/*
 * Runs a backup or a restore from the settings menu as a chain of callbacks: a panel choice sets a
 * path in the cache folder, the document picker takes over, and its answer arrives through
 * OnMessage. busy_ spans that chain and pendingPath_ names the file in between, so a way out that
 * returns to the menu has to clean up and clear the flag. A restore checks the archive before
 * asking the player and replaces the save after the answer.
 */
#include "services/save/save_transfer_menu.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/document_picker.h"
#include "engine/random/random.h"
#include "engine/store/file_system.h"
#include "engine/store/paths.h"
#include "engine/store/preference_store.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "frame/files/controller.h"
#include "frame/localization/game_texts.h"
#include "frame/panels/confirm_panel_controller.h"
#include "frame/startup/loading_manager.h"
#include "frame/utility.h"
#include "items/bonus_manager.h"
#include "items/skin_collection.h"
#include "services/save/save_archive.h"
#include "services/save/save_migration.h"
#include "services/save/save_preferences.h"
#include "services/scores/local_records.h"
#include "services/scores/player_score.h"
#include "services/settings/settings_menu.h"
#include "world/tutorial/tutorial_progress.h"

namespace emberlore {

namespace {

namespace Texts = GameTexts::SaveTransferMenu;

std::string CacheFolder() {
    const std::string folder = engine::AppPaths::Current().cacheDir;
    engine::Files::Get().CreateDirectories(folder);
    return folder;
}

// After the save was replaced, a step that fails must not turn the import into a failure: it is logged and
// the rest goes on.
template <class F>
void AfterTheReplacement(std::string_view what, F&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        engine::Log::Error("After the import, " + std::string(what) + " failed: " + error.what());
    }
}

}  // namespace

// The time 20240309-140500 gives "Emberlore-20240309-140500.elr".
std::string SaveTransferMenu::ExportFileName(std::string_view localTime) {
    return "Emberlore-" + std::string(localTime) + ".elr";
}

// Calling it again returns the component already attached, without building it a second time.
SaveTransferMenu& SaveTransferMenu::Initialize(SettingsMenu& settings) {
    if (auto* existing = settings.GetComponent<SaveTransferMenu>()) return *existing;
    auto* menu = settings.gameObject().AddComponent<SaveTransferMenu>();
    menu->Build(settings);
    return *menu;
}

void SaveTransferMenu::Build(SettingsMenu& settings) {
    menu = &settings;
    transferButton = settings.saveTransferButton;
}

// Failed takes a std::exception, so anything else thrown is wrapped in one; either way the busy
// state ends.
template <class F>
void SaveTransferMenu::OrFail(F&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Failed(error);
    } catch (...) {
        Failed(std::runtime_error("unknown error"));
    }
}

void SaveTransferMenu::OpenTransferOptions() {
    if (busy_) return;
    ConfirmPanelController::Initialize(menu->confirmPanel, *menu->canvas, Texts::BackUpRestoreProgress.Value(),
                                       Texts::BackUpYourProgressToAFile.Value(),
                                       {{.Text = Texts::Cancel2.Value()},
                                        {.Text = Texts::CreateBackup.Value(), .Callback = [this] { Export(); }},
                                        {.Text = Texts::RestoreBackup.Value(), .Callback = [this] { Import(); }}});
}

void SaveTransferMenu::Export() {
    if (busy_) return;
    SetBusy(true);
    OrFail([this] {
        // The archive is made from the files and the preferences, so progress still waiting to be
        // written is flushed first, or the backup would lack it.
        Controller::FlushSaves();
        engine::Prefs::Save();
        // Set before the archive is written, so that Failed can delete a half-written file. The
        // transfer stays busy after a successful hand-over to the picker, until OnDocumentResult
        // ends it.
        pendingPath_ =
            CacheFolder() + "/" + ExportFileName(engine::Clock::Current().LocalNow().Format("yyyyMMdd-HHmmss"));
        SaveArchive::Export(engine::AppPaths::Current().dataDir, SavePreferences::Capture(), pendingPath_);
        PickDocument(true);
    });
}

void SaveTransferMenu::Import() {
    if (busy_) return;
    SetBusy(true);
    OrFail([this] {
        // The chosen document is expected at this path once the picker answers Imported.
        pendingPath_ = CacheFolder() + "/" + std::string(ImportFileName);
        PickDocument(false);
    });
}

void SaveTransferMenu::PickDocument(bool exporting) {
    engine::DocumentPicker::Open(gameObject().name(), pendingPath_, exporting);
}

void SaveTransferMenu::OnMessage(std::string_view method, std::string_view argument) {
    if (method == engine::DocumentPicker::Method) OnDocumentResult(argument);
}

void SaveTransferMenu::OnDocumentResult(std::string_view result) {
    // A stray answer must not start an import or delete a file.
    if (!busy_) {
        engine::Log::Warning("A document picker answer came with no transfer under way: " + std::string(result));
        return;
    }
    // The file in the cache folder has served its purpose in both cases; a cancelled transfer ends
    // without a message.
    if (result == engine::DocumentPicker::Exported || result == engine::DocumentPicker::Cancelled) {
        Cleanup();
        SetBusy(false);
        if (result == engine::DocumentPicker::Exported) Message(Texts::SaveExported.Value());
        return;
    }
    if (result != engine::DocumentPicker::Imported) {
        engine::Log::Warning("The document picker failed: " + std::string(result));
        Cleanup();
        SetBusy(false);
        Message(Texts::CouldNotOpenOrSaveTheFile.Value());
        return;
    }
    OrFail([this] {
        // A trial run: the archive is unpacked into a folder of its own to check it and read its
        // manifest, and the folder is removed whether or not that works. ApplyImport reads the
        // archive again, so the file at pendingPath_ has to stay until the player has answered.
        const std::string staging =
            CacheFolder() + "/" + std::string(ValidatePrefix) + engine::NewGuid();
        SaveArchive::Manifest manifest;
        try {
            manifest = SaveArchive::Stage(pendingPath_, staging);
        } catch (...) {
            SaveArchive::RemoveTemporaryDirectory(staging);
            throw;
        }
        SaveArchive::RemoveTemporaryDirectory(staging);
        std::string description = engine::Format(Texts::ExportedWithGameVersion.Value(), manifest.gameVersion);
        if (manifest.requiresGameMigration) description += Texts::OlderMapsWillBeUpdatedWhenLoaded.Value();
        description += Texts::CurrentProgressWillBeReplacedAndBacked.Value();
        AskToImport(description);
    });
}

// Unlike in the first panel, cancelling here must delete the pending file and release the busy
// state, which has been held since Import.
void SaveTransferMenu::AskToImport(const std::string& description) {
    ConfirmPanelController::Initialize(menu->confirmPanel, *menu->canvas, Texts::ImportSave.Value(), description,
                                       {{.Text = Texts::Cancel.Value(),
                                         .Callback =
                                             [this] {
                                                 Cleanup();
                                                 SetBusy(false);
                                             }},
                                        {.Text = std::string(ImportButton),
                                         .IsHighlighted = true,
                                         .Callback = [this] { ApplyImport(); }}});
}

void SaveTransferMenu::ApplyImport() {
    try {
        SaveArchive::Import(pendingPath_);
    } catch (const std::exception& error) {
        Failed(error);
        return;
    }
    // The save on disk is the imported one now: the old scene's objects must not write theirs over it, and
    // nothing that goes wrong from here may call the import a failure.
    Controller::SealSaves();
    // Comes after the replacement because the imported preferences carry the version to migrate
    // from, and before the reload so that the new scene reads migrated files.
    AfterTheReplacement("the save migration", [] { SaveMigration::MigrateImportedSave(); });
    // What was cached from the replaced save must not show up in the reloaded game. The calls form
    // one step: if one throws, those after it are skipped, but the reload still follows.
    AfterTheReplacement("dropping the cached records", [] {
        SkinCollection::ClearInstance();
        TutorialProgress::ClearInstance();
        PlayerScore::Clear();
        BonusManager::Clear();
        LocalRecords::Clear();
        LocalLeaderboards::Clear();
    });
    Cleanup();
    // busy_ is still set on this path, which keeps a second transfer from starting while the level
    // scene loads.
    AfterTheReplacement("the reload", [] {
        engine::GameObject* controller = Utility::GetGameController();
        auto* loading = controller ? controller->GetComponent<LoadingManager>() : nullptr;
        if (!loading) throw std::runtime_error("no loading manager on the game controller");
        loading->LoadScene(SceneIndex::level, false);
    });
}

// The flag is the real guard; the button mirrors it and may be null.
void SaveTransferMenu::SetBusy(bool value) {
    busy_ = value;
    if (transferButton) transferButton->interactable = !value;
}

// The reference keeps the thrown type, so the cast can single out SaveArchiveVersionException; a
// SaveDataError or an IoError gets the general text, and the details go to the log.
void SaveTransferMenu::Failed(const std::exception& error) {
    engine::Log::Warning(std::string("The save transfer failed: ") + error.what());
    Cleanup();
    SetBusy(false);
    const bool tooNew = dynamic_cast<const SaveArchiveVersionException*>(&error) != nullptr;
    Message(tooNew ? Texts::SaveVersionNotSupportedPleaseUpdateThe.Value()
                   : Texts::ImportExportFailedPleaseUseAValid.Value());
}

void SaveTransferMenu::Message(const std::string& text) {
    ConfirmPanelController::Initialize(menu->confirmPanel, *menu->canvas, text, "", {{.Text = "OK"}});
}

// Also runs during failure handling, so a file that cannot be deleted is logged instead of raising
// a second error. pendingPath_ keeps its value; a later call finds no file there and does nothing.
void SaveTransferMenu::Cleanup() {
    if (pendingPath_.empty()) return;
    try {
        if (engine::Files::Get().Exists(pendingPath_)) engine::Files::Get().Delete(pendingPath_);
    } catch (const std::exception& error) {
        engine::Log::Info("The transfer's file stays: " + std::string(error.what()));
    }
}

}  // namespace emberlore
