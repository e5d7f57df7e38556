/*
 * Takes the backup and restore menu from the button to the finished import with a scripted
 * document picker in place of the platform's. A test queues the picker's answer, starts an export
 * or import, lets a step pass so the answer is handled, then reads the dialog and presses its
 * buttons. An import first examines the picked archive, then asks, and replaces files and
 * preferences only after the player agrees. Between the runs the menu must be idle again, with its
 * button on and no file left in the cache folder.
 */
#include "services/save/save_transfer_menu.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "engine/platform/document_picker.h"
#include "engine/store/file_system.h"
#include "engine/store/paths.h"
#include "engine/store/preference_store.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "frame/files/controller.h"
#include "frame/localization/game_texts.h"
#include "frame/startup/loading_manager.h"
#include "services/save/save_archive.h"
#include "services/save/save_migration.h"
#include "services/save/save_preferences.h"
#include "services/save/zip_archive.h"
#include "services/settings/settings_menu.h"
#include "support/fake_document_picker.h"
#include "support/process.h"
#include "support/screen_test.h"
#include "world/tutorial/tutorial_progress.h"

namespace emberlore {
namespace {

namespace fs = std::filesystem;
namespace Texts = GameTexts::SaveTransferMenu;
using engine::GameObject;
using engine::Prefs;
using testing_support::FakeDocumentChooser;

// Head and tail enclose the format version: Manifest(2) yields "version":2 followed by the game
// version. The preferences in the tail are those of the archived game, not of the live one.
constexpr char kManifestHead[] = R"({"format":"emberlore","version":)";
constexpr char kManifestTail[] =
    R"(,"gameVersion":"1.4.0","exportedAtUtc":"2026-12-01T10:00:00.0000000Z","preferences":)"
    R"({"isGameStarted":1,"playerLevel":5,"actualLevel":2,"playerGold":900},"requiresGameMigration":false})";

// Just enough of a type for the controller to write an inventory file in the same JSON shape as
// the live one.
struct Inventory {
    std::vector<int> items;
    void JsonMembers(engine::json::Members& members) { members("items", items); }
};

std::string Manifest(int version) {
    return kManifestHead + std::to_string(version) + kManifestTail;
}

// Sets up a live save with three items and player level 3, so that a test can tell whether an
// import has replaced it or left it alone.
class SaveTransferMenuTest : public testing_support::ScreenTest {
protected:
    SaveTransferMenuTest() {
        gameController().AddComponent<LoadingManager>();
        GameObject* view = GameObject::Create("Settings", &canvas());
        settings_ = view->AddComponent<SettingsMenu>();
        settings_->canvas = &canvas();
        settings_->saveTransferButton = GameObject::Create("Transfer", view)->AddComponent<engine::ui::Button>();
        // The picker is created by its member initialiser, which runs before this constructor's
        // body.
        engine::DocumentPicker::Install(picker_, engine().mainThread());

        WriteDataFile("JSON/Items/inventory.json", kLiveInventory);
        Prefs::SetInt("isGameStarted", 1);
        Prefs::SetInt("playerLevel", 3);
        Prefs::SetString("saveVersion", "1.4.0");
        Prefs::SetString("tutorialProgress", testing_support::kPastTheNarrator);
        // The live state is made durable before the menu is attached, so what the tests change
        // later starts from a stored save.
        Prefs::SaveDurably();
        transfer_ = &SaveTransferMenu::Initialize(*settings_);
    }

    static constexpr char kLiveInventory[] = R"({"items":[1,2,3]})";

    // An import whose picker copies this file in.
    void ImportDocument(const std::string& bytes) {
        // The answer carries a function that writes the document to the path the menu asked for,
        // as a real picker would copy the chosen file. The bytes are captured by value because the
        // function outlives this statement.
        picker_->script.push_back(FakeDocumentChooser::Answer("imported", [bytes](const std::string& path, bool) {
            engine::Files::Get().WriteAll(path, bytes);
        }));
        transfer_->Import();
        Step();
    }

    // Built in a directory of its own, away from the cache folder that ExpectIdle wants empty.
    static std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
        testing_support::TempDir dir;
        const std::string path = (dir.path() / "a.elr").string();
        ZipWriter zip(path);
        for (const auto& [name, text] : entries) zip.Add(name, text);
        // Closed before reading back, since a zip file's central directory is written at its end.
        zip.Close();
        return engine::Files::Get().ReadAll(path);
    }

    std::vector<ConfirmPanelController*> Dialogs() {
        return canvas().GetComponentsInChildren<ConfirmPanelController>();
    }
    // The open dialog's texts, header first and buttons last.
    std::string Shown() {
        // No dialog gives an empty text, so "nothing shown" can be compared like any other
        // outcome.
        const auto dialogs = Dialogs();
        return dialogs.empty() ? "" : ShownText(dialogs.back()->gameObject());
    }
    // Buttons count from 0 in the order shown: in the first choice 0 is cancel, 1 backup and 2
    // restore; in the import question 1 is Import. A dialog must be open, because back() on an
    // empty list is undefined.
    void Press(int button) {
        GameObject* dialog = &Dialogs().back()->gameObject();
        testing_support::Tap(dialog->FindPath("Dialog/Buttons/Button" + std::to_string(button)));
    }
    std::vector<std::string> CacheFiles() const {
        std::vector<std::string> names;
        const std::string cache = engine::AppPaths::Current().cacheDir;
        // Iterating a folder that does not exist would throw, and a missing cache folder simply
        // means no files.
        if (!fs::exists(cache)) return names;
        for (const auto& entry : fs::directory_iterator(cache)) names.push_back(entry.path().filename().string());
        return names;
    }
    // The state every finished transfer has to return to, whether it succeeded, failed or was
    // cancelled: not busy, button usable, temporary archive gone.
    void ExpectIdle() {
        EXPECT_FALSE(transfer_->busy());
        EXPECT_TRUE(settings_->saveTransferButton->interactable);
        EXPECT_THAT(CacheFiles(), testing::IsEmpty());
    }

    std::shared_ptr<FakeDocumentChooser> picker_ = std::make_shared<FakeDocumentChooser>();
    SettingsMenu* settings_ = nullptr;
    SaveTransferMenu* transfer_ = nullptr;
};

TEST_F(SaveTransferMenuTest, TheChoiceOffersCancelBackupAndRestoreInThatOrder) {
    // A second Initialize hands back the existing menu rather than adding another.
    EXPECT_EQ(&SaveTransferMenu::Initialize(*settings_), transfer_);
    transfer_->OpenTransferOptions();
    EXPECT_EQ(Shown(), Texts::BackUpRestoreProgress.Value() + "|" + Texts::BackUpYourProgressToAFile.Value() + "|" +
                           Texts::Cancel2.Value() + "|" + Texts::CreateBackup.Value() + "|" +
                           Texts::RestoreBackup.Value());
    // The picker is held without an answer, so the export stays open and its archive can still be
    // found on disk below.
    picker_->script.push_back(FakeDocumentChooser::Hold());
    Press(1);
    // An assertion rather than an expectation, because the following lines read the first call.
    ASSERT_EQ(picker_->calls.size(), 1u);
    EXPECT_TRUE(picker_->calls[0].exporting);
    // Eight digits, a hyphen and six digits, as in Emberlore-20261201-100000.elr.
    EXPECT_THAT(fs::path(picker_->calls[0].path).filename().string(),
                testing::MatchesRegex(R"(Emberlore-[0-9]{8}-[0-9]{6}\.elr)"));
    // The archive is there for the picker to copy.
    EXPECT_TRUE(fs::is_regular_file(picker_->calls[0].path));
}

// Cancelling is silent; the other answers show a message with an OK button. A returned error text
// and a thrown exception lead to different messages, and in neither case does the picker's own
// text reach the player.
TEST_F(SaveTransferMenuTest, EachAnswerOfThePickerEndsTheExport) {
    struct Case {
        std::string name;
        FakeDocumentChooser::Step step;
        std::string message;  // empty: none
    };
    const std::vector<Case> cases = {
        {"exported", FakeDocumentChooser::Answer("exported"), Texts::SaveExported.Value()},
        {"cancel", FakeDocumentChooser::Answer("cancel"), ""},
        {"an error text", FakeDocumentChooser::Answer("boom"), Texts::CouldNotOpenOrSaveTheFile.Value()},
        {"a throw", FakeDocumentChooser::Throw("no activity"), Texts::ImportExportFailedPleaseUseAValid.Value()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        picker_->script.push_back(c.step);
        transfer_->Export();
        Step();
        EXPECT_EQ(Shown(), c.message.empty() ? "" : c.message + "|OK");
        ExpectIdle();
        // Closes the message so that the next case starts without a dialog.
        if (!c.message.empty()) Press(0);
        EXPECT_TRUE(Dialogs().empty());
    }
}

// While the picker is open, the options, an export and a second import are all ignored: no dialog
// appears and the picker has been called once.
TEST_F(SaveTransferMenuTest, WhileBusyTheButtonIsOffAndNothingStartsTwice) {
    picker_->script.push_back(FakeDocumentChooser::Hold());
    transfer_->Import();
    EXPECT_TRUE(transfer_->busy());
    EXPECT_FALSE(settings_->saveTransferButton->interactable);
    transfer_->OpenTransferOptions();
    transfer_->Export();
    transfer_->Import();
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_EQ(picker_->calls.size(), 1u);

    picker_->Give("cancel");
    Step();
    ExpectIdle();
    EXPECT_TRUE(Dialogs().empty());
}

// The first three documents are turned down before any question is asked. In the last one the
// manifest says that no migration is required, yet the note on older maps appears, because the map
// inside carries 0.1.0.
TEST_F(SaveTransferMenuTest, APickedDocumentIsCheckedBeforeTheQuestion) {
    const std::string olderMap = Zip({{"manifest.json", Manifest(1)},
                                      {"JSON/Tilemaps/map_00_save.json", R"({"versionNumber":"0.1.0"})"}});
    const std::string version = engine::Format(Texts::ExportedWithGameVersion.Value(), "1.4.0");
    struct Case {
        std::string name;
        std::string document;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"not a zip", "PK but not a zip at all", Texts::ImportExportFailedPleaseUseAValid.Value() + "|OK"},
        {"no manifest", Zip({{"JSON/a.json", "{}"}}), Texts::ImportExportFailedPleaseUseAValid.Value() + "|OK"},
        {"a newer format", Zip({{"manifest.json", Manifest(2)}}),
         Texts::SaveVersionNotSupportedPleaseUpdateThe.Value() + "|OK"},
        {"older maps", olderMap,
         Texts::ImportSave.Value() + "|" + version + Texts::OlderMapsWillBeUpdatedWhenLoaded.Value() +
             Texts::CurrentProgressWillBeReplacedAndBacked.Value() + "|" + Texts::Cancel.Value() + "|Import"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImportDocument(c.document);
        EXPECT_EQ(Shown(), c.shown);
        // Button 0 is OK on a refusal and Cancel on the question, so no case goes on to import and
        // the live inventory must be unchanged.
        Press(0);
        ExpectIdle();
        EXPECT_EQ(engine::Files::Get().ReadAll(DataPath("JSON/Items/inventory.json")), kLiveInventory);
    }
}

TEST_F(SaveTransferMenuTest, AnAcceptedImportReplacesTheSaveForGoodAndReloads) {
    const std::string archive = (folder_.path() / "backup.elr").string();
    // The backup is taken while the store says 1.3.0, so that the step of 1.3.21 added below is
    // due once it is restored. The live version is then set back to 1.4.0.
    Prefs::SetString("saveVersion", "1.3.0");
    SaveArchive::Export(DataPath(""), SavePreferences::Capture(), archive);
    Prefs::SetString("saveVersion", "1.4.0");
    // Read before the import, because the picker's copy function works from bytes and not from
    // this file.
    const std::string exported = engine::Files::Get().ReadAll(archive);
    // A migration step that fails must not make the replaced save look like a failed import.
    int migrations = 0;
    SaveMigration::Steps().emplace_back("Break", "1.3.21", [&](const std::string&) {
        ++migrations;
        throw std::runtime_error("disk on fire");
    });
    // What the player did after the backup, which the restore takes back.
    WriteDataFile("JSON/Items/inventory.json", R"({"items":[]})");
    TutorialProgress::SetFinished(TutorialType::start, false);
    Prefs::SetInt("playerLevel", 9);

    ImportDocument(exported);
    // The restore brings back what was captured: items 1, 2, 3 instead of none, level 3 instead of
    // 9, and the start tutorial finished again.
    Press(1);
    EXPECT_EQ(migrations, 1);
    // The one error belongs to the failing step; the import itself still counts as done and goes
    // on to the loading screen.
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_THAT(Shown(), testing::Not(testing::HasSubstr(Texts::ImportExportFailedPleaseUseAValid.Value())));
    EXPECT_EQ(engine::Files::Get().ReadAll(DataPath("JSON/Items/inventory.json")), kLiveInventory);
    EXPECT_EQ(Prefs::GetInt("playerLevel"), 3);
    EXPECT_TRUE(TutorialProgress::IsFinished(TutorialType::start));
    EXPECT_TRUE(GameObject::Find("LoadingScreen"));
    EXPECT_THAT(CacheFiles(), testing::IsEmpty());
    // The backup of the replaced preferences must be gone once the replacement is complete.
    EXPECT_FALSE(Prefs::HasKey(SavePreferences::kReplaceBackupKey));

    // The old scene's objects write what they hold as they go; none of it may land on the imported save.
    Controller::SaveJson("JSON/Items/inventory", Inventory{{7}});
    // Flushing forces out a write that is still waiting, so the check below does not pass merely
    // because it came too early.
    Controller::FlushSaves();
    EXPECT_EQ(engine::Files::Get().ReadAll(DataPath("JSON/Items/inventory.json")), kLiveInventory);
}

}  // namespace
}  // namespace emberlore
