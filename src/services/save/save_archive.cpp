/*
 * Packs the save into a zip archive, checks and unpacks such archives, and swaps an unpacked one
 * in for the live save. Import lets Stage fill a staging folder, exports the old save, notes the
 * backup's name under a preference key and then exchanges the folders by moving them. Errors are
 * undone on the spot from flags that record how far it got. After a crash only the key and the
 * folders on disk remain, and RecoverInterruptedImport works from those at the next start, so the
 * order of key and moves must be kept.
 */
#include "services/save/save_archive.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>

#include "engine/core/log.h"
#include "engine/json/writer.h"
#include "engine/platform/clock.h"
#include "engine/random/random.h"
#include "engine/store/file_system.h"
#include "engine/store/paths.h"
#include "engine/store/preference_store.h"
#include "engine/text/strings.h"
#include "frame/app_version.h"
#include "frame/files/controller.h"
#include "services/save/save_migration.h"
#include "services/save/zip_archive.h"

namespace emberlore {
namespace {

namespace fs = std::filesystem;
using engine::Files;
using engine::json::Kind;

constexpr std::string_view kManifestEntry = "manifest.json";
constexpr std::string_view kGameFolder = "JSON";
constexpr std::string_view kStagingPrefix = "import-";
constexpr std::string_view kBackupPrefix = "import-backup-";
constexpr std::string_view kValidatePrefix = "validate-";
constexpr std::string_view kPickedArchive = "import.elr";

// Never returns, so code after a check may use the checked value straight away.
[[noreturn]] void Refuse(std::string_view message) {
    throw SaveDataError(std::string(message));
}

constexpr std::string_view kSizeOrDuplicate = "Invalid archive size or duplicate file.";
constexpr std::string_view kUnexpectedEntry = "Unexpected archive entry.";

// A name made by us from a prefix and a new GUID.
bool IsOurFolder(std::string_view name, std::string_view prefix) {
    // The 32 hex digits are required in full, so "import-old" is not taken for one of these
    // folders and is not deleted. They also leave no room for a separator, so the name cannot lead
    // out of its parent folder.
    if (!name.starts_with(prefix)) return false;
    const std::string_view guid = name.substr(prefix.size());
    return guid.size() == 32 && std::ranges::all_of(guid, [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

// An entry's name is a path below the staging folder only when it is one of ours.
bool IsAcceptedName(std::string_view name) {
    if (name == kManifestEntry) return true;
    // "JSON/Quests/a.json" passes; "JSON/../a.json" and "JSON//a.json" start and end correctly but
    // fail on a segment below.
    if (!name.starts_with("JSON/") || !name.ends_with(".json")) return false;
    for (const std::string_view segment : engine::Split(name, '/')) {
        // A backslash or colon has a meaning in Windows paths, and a NUL would cut the path short
        // in C calls. The length 3 is given because the literal would otherwise end at its NUL.
        if (segment.empty() || segment == "." || segment == ".." ||
            segment.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos)
            return false;
    }
    return true;
}

// Folds ASCII letters only. "JSON/A.json" and "JSON/a.json" become equal, as they would name one
// file on a file system that ignores case.
std::string FoldCase(std::string_view name) {
    std::string folded(name);
    std::ranges::transform(folded, folded.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    return folded;
}

bool IsMapSaveEntry(std::string_view name) {
    return name.starts_with("JSON/Tilemaps/map_") && name.ends_with("_save.json");
}

void WriteManifest(engine::json::Writer& writer, const SavedPreferences& preferences) {
    writer.BeginObject();
    writer.Key("format");
    writer.Text(SaveArchiveCompatibility::Format);
    writer.Key("version");
    writer.Integer(SaveArchiveCompatibility::ArchiveFormatVersion);
    writer.Key("gameVersion");
    writer.Text(AppVersion(SaveMigration::RunningVersion()).ToString());
    writer.Key("exportedAtUtc");
    writer.Text(engine::Clock::Current().UtcNow().ToRoundTripUtc());
    writer.Key("preferences");
    writer.BeginObject();
    for (const auto& [key, value] : preferences) {
        writer.Key(key);
        if (const auto* integer = std::get_if<int64_t>(&value)) {
            writer.Integer(*integer);
        } else if (const auto* real = std::get_if<double>(&value)) {
            // Float keys are single precision; written so, they read back as the same float.
            writer.Real(static_cast<float>(*real));
        } else {
            // An unset value (monostate) would throw std::bad_variant_access here; Export has the
            // preferences validated before it gets this far.
            writer.Text(std::get<std::string>(value));
        }
    }
    writer.EndObject();
    // ReadManifest does not read this member; Stage works out the answer from the versions in the
    // map saves.
    writer.Key("requiresGameMigration");
    writer.Bool(false);
    writer.EndObject();
}

PreferenceJson PreferenceOf(const engine::json::Value& value) {
    switch (value.kind()) {
        case Kind::Integer: return value.AsInteger();
        case Kind::Real: return value.AsReal();
        case Kind::Text: return std::string(value.AsText());
        // Booleans, null, lists and objects keep their key but carry no value, which leaves the
        // verdict on them to SavePreferences::Validate in Stage.
        default: return std::monostate();
    }
}

// A new regular file only: nothing in the staging folder may be written twice or through a link.
void WriteNewFile(const std::string& path, std::string_view text) {
    std::error_code error;
    // symlink_status does not follow links, so even a link to nowhere counts as present. A failed
    // query gives a type other than not_found and is refused as well.
    if (fs::symlink_status(path, error).type() != fs::file_type::not_found) Refuse(kUnexpectedEntry);
    Files::Get().CreateDirectories(engine::ParentFolder(path));
    Files::Get().WriteAll(path, text);
}

std::string DataFolder() {
    return engine::AppPaths::Current().dataDir;
}

// Runs one step of a rollback or a clean-up: a failure is logged and the others still run.
bool RollbackStep(std::string_view what, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("Save import: could not {}: {}", what, error.what()));
        return false;
    }
}

bool MovedAnyway(const std::string& source, const std::string& destination) {
    // The source being gone is not enough: the destination must be there too before the move
    // counts as done.
    return !Files::Get().DirectoryExists(source) && Files::Get().DirectoryExists(destination);
}

void EndJournal() {
    // The removal has to be saved durably, or a crash could bring the key back at the next start.
    engine::Prefs::DeleteKey(SavePreferences::kReplaceBackupKey);
    engine::Prefs::SaveDurably();
}

void RemoveOurFolders(const std::string& folder, std::string_view prefix) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) return;
    // Collected first and removed afterwards, because it is unspecified whether a running
    // directory iterator notices entries being deleted.
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // A backup folder begins with the staging folder's prefix too.
        if (IsOurFolder(name, prefix) && !(prefix == kStagingPrefix && IsOurFolder(name, kBackupPrefix)))
            found.push_back(entry.path().string());
    }
    for (const std::string& path : found) SaveArchive::RemoveTemporaryDirectory(path);
}

}  // namespace

// --- export -------------------------------------------------------------------------------------------

std::string SaveArchive::Export(const std::string& root, const SavedPreferences& preferences,
                                const std::string& destination) {
    // Comes before the writer is created for the destination, so refused preferences end the
    // export early.
    SavePreferences::Validate(preferences);
    ZipWriter zip(destination);
    engine::json::Writer manifest(engine::json::Layout::Compact);
    WriteManifest(manifest, preferences);
    zip.Add(kManifestEntry, std::move(manifest).Finish());

    const std::string folder = root + "/" + std::string(kGameFolder);
    if (Files::Get().DirectoryExists(folder)) {
        for (const std::string& file : Files::Get().ListFilesRecursive(folder)) {
            // Other files are left out, as IsAcceptedName would refuse the archive because of them
            // on import.
            if (!file.ends_with(".json")) continue;
            std::string text = Files::Get().ReadAll(file);
            engine::json::Validate(text);
            // With the folder "/d/JSON" (7 characters), "/d/JSON/Quests/q.json" is cut at 8 to
            // "Quests/q.json" and stored as "JSON/Quests/q.json". Backslashes are turned round
            // because IsAcceptedName refuses them.
            std::string relative = file.substr(folder.size() + 1);
            std::ranges::replace(relative, '\\', '/');
            zip.Add(std::string(kGameFolder) + "/" + relative, std::move(text));
        }
    }
    zip.Close();
    return destination;
}

// --- staging ------------------------------------------------------------------------------------------

SaveArchive::Manifest SaveArchive::Stage(const std::string& archive, const std::string& staging) {
    std::error_code sizeError;
    // Checked before the try block: at this point there is no staging folder to clean up.
    const uintmax_t size = fs::file_size(archive, sizeError);
    if (sizeError) throw engine::IoError(fmt::format("Could not read {}: {}", archive, sizeError.message()));
    if (size > MaxBytes) Refuse("Archive too large.");

    try {
        Files::Get().CreateDirectories(staging);
        const ZipReader zip(archive);
        if (zip.entries().size() > MaxEntries) Refuse("Too many files.");

        const std::string running(SaveMigration::RunningVersion());
        std::set<std::string> names;
        uint64_t total = 0;
        std::optional<Manifest> manifest;
        bool olderMap = false;
        for (size_t i = 0; i < zip.entries().size(); ++i) {
            const ZipReader::Entry& entry = zip.entries()[i];
            // Compares with the room left instead of adding first, since a huge stated size could
            // overflow the sum. With a limit of 100 and a total of 90, an entry of 20 exceeds the
            // remaining 10. The total never passes the limit, so the subtraction cannot wrap.
            if (!names.insert(FoldCase(entry.name)).second || entry.size > MaxEntryBytes ||
                entry.size > MaxBytes - total)
                Refuse(kSizeOrDuplicate);
            total += entry.size;
            // Decided before the entry is read, so nothing is unpacked for a name that is not
            // accepted.
            if (!entry.regularFile || !IsAcceptedName(entry.name)) Refuse(kUnexpectedEntry);

            const std::optional<std::string> text = zip.Read(i);
            if (!text) Refuse(kSizeOrDuplicate);
            const bool isMapSave = IsMapSaveEntry(entry.name);
            const engine::json::Outline outline = engine::json::Validate(*text, isMapSave ? "versionNumber" : "");
            if (outline.rootKind != Kind::Object && outline.rootKind != Kind::Array)
                Refuse("Expected JSON game data.");

            if (entry.name == kManifestEntry) {
                const engine::json::Document document(*text);
                // The manifest may stand anywhere in the archive, and it is not written to the
                // staging folder.
                manifest = SaveArchiveCompatibility::ReadManifest(document.root(), running);
                continue;
            }
            if (isMapSave) {
                if (outline.rootKind != Kind::Object || !outline.memberText) Refuse("Invalid game version.");
                // With |= the call is made for each map save, even after an older one was found; a
                // short-circuiting || would skip the check that throws for a newer version.
                olderMap |= SaveArchiveCompatibility::ValidateGameVersion(*outline.memberText, running);
            }
            WriteNewFile(staging + "/" + entry.name, *text);
        }
        // Can be judged only after the loop, when all entries have been seen.
        if (!manifest || !manifest->hasPreferences) Refuse("Not a supported Emberlore save.");
        manifest->requiresGameMigration = olderMap;
        SavePreferences::Validate(manifest->preferences);
        SavePreferences::ValidateForeign(manifest->preferences, running);
        // An archive without game files still needs this folder, because Import moves it into
        // place unconditionally.
        Files::Get().CreateDirectories(staging + "/" + std::string(kGameFolder));
        return *manifest;
    } catch (...) {
        // Whatever went wrong, no half-filled folder stays behind; the original error is then
        // passed on.
        RemoveTemporaryDirectory(staging);
        throw;
    }
}

// --- import -------------------------------------------------------------------------------------------

void SaveArchive::Import(const std::string& archive) {
    const std::string root = DataFolder();
    const std::string staging = root + "/" + std::string(kStagingPrefix) + engine::NewGuid();
    const std::string backupName = std::string(kBackupPrefix) + engine::NewGuid();
    const std::string backup = root + "/" + backupName;
    const std::string live = root + "/" + std::string(kGameFolder);
    const std::string incoming = staging + "/" + std::string(kGameFolder);
    // Taken before anything changes: it goes into the safety archive and is what a rollback
    // restores.
    const SavedPreferences captured = SavePreferences::Capture();

    // These flags tell the catch block how far the import came, so that it undoes only steps that
    // took place.
    bool journal = false;
    bool movedAway = false;
    bool movedIn = false;
    try {
        // The archive is checked in full first, so a refused one leaves the live save untouched.
        const Manifest manifest = Stage(archive, staging);
        Controller::FlushSaves();
        // Lies beside the live folder rather than in it, so the exchange below does not move it.
        Export(root, captured, root + "/" + std::string(SafetyArchive));

        // From here a crash is undone at the next start, which finds the backup by this key.
        journal = true;
        engine::Prefs::SetString(SavePreferences::kReplaceBackupKey, backupName);
        // Must come before the first move. After a crash without the key, RecoverInterruptedImport
        // would delete the backup folder as a leftover.
        engine::Prefs::SaveDurably();
        // An empty save is moved away too, so that the backup alone tells whether the live folder is ours.
        Files::Get().CreateDirectories(live);
        Files::Get().Move(live, backup);
        movedAway = true;
        // Between the two moves there is no live folder at all; a crash here is repaired from the
        // backup.
        Files::Get().Move(incoming, live);
        movedIn = true;
        SavePreferences::Apply(manifest.preferences);
    } catch (...) {
        // A rename that took effect before its sync failed has still moved the folder.
        movedAway = movedAway || (journal && MovedAnyway(live, backup));
        // The test on movedAway is essential. When Stage refuses an archive, the incoming folder
        // is gone and the live one exists, which looks like a finished move; without the test, the
        // next line would delete the player's own save.
        movedIn = movedIn || (movedAway && MovedAnyway(incoming, live));
        if (movedIn) RollbackStep("remove the imported save", [&] { Files::Get().Delete(live); });
        // Comes after the removal, as the live path must be free for the old folder.
        if (movedAway) RollbackStep("put the old save back", [&] { Files::Get().Move(backup, live); });
        // While the backup is there, the key must stay, or the next start would take it for a leftover.
        const bool restored = !Files::Get().DirectoryExists(backup);
        // Preferences are applied only after the second move, so they need restoring only in this
        // case. If the old folder could not be put back, the journal is kept for the next start.
        if (movedIn) {
            RollbackStep("restore the preferences", [&] {
                SavePreferences::Apply(captured, restored ? SavePreferences::Journal::end
                                                          : SavePreferences::Journal::keep);
            });
        } else if (journal && restored) {
            RollbackStep("end the import journal", EndJournal);
        }
        RemoveTemporaryDirectory(staging);
        throw;
    }
    RemoveTemporaryDirectory(staging);
    // If this removal fails, it is only logged; a later start that finds the key empty clears the
    // folder away.
    RemoveTemporaryDirectory(backup);
}

void SaveArchive::RecoverInterruptedImport() {
    const std::string root = DataFolder();
    const std::string backupName = engine::Prefs::GetString(SavePreferences::kReplaceBackupKey);
    if (!backupName.empty()) {
        try {
            const std::string live = root + "/" + std::string(kGameFolder);
            const std::string backup = root + "/" + backupName;
            // No backup folder means that the crash came before the first move or after an earlier
            // rollback had already moved it back. The live folder is then the old save and stays.
            // The name comes from the preferences, so it is checked before it is used as a path.
            if (IsOurFolder(backupName, kBackupPrefix) && Files::Get().DirectoryExists(backup)) {
                // A crash between these two steps does no harm to the old save: the backup and the
                // key are still there, and the next start repeats both.
                Files::Get().Delete(live);
                Files::Get().Move(backup, live);
            }
            // Reached only when the old save is in place. An exception above skips it, so the key
            // stays and the rollback is tried again next time.
            EndJournal();
            engine::Log::Warning("An interrupted save import was rolled back; the save from before it is back.");
        } catch (const std::exception& error) {
            engine::Log::Error(fmt::format("Could not roll back an interrupted save import from {}: {}",
                                           backupName, error.what()));
        }
    }
    // Leftovers only cost room; a failure to see them is logged and the game starts.
    RollbackStep("remove what an import left behind", [&] {
        // Uses the key as read at the start. After a failed rollback the backup may be the only
        // copy of the old save, so backups are cleared only when no import was pending.
        if (backupName.empty()) RemoveOurFolders(root, kBackupPrefix);
        RemoveOurFolders(root, kStagingPrefix);
        const std::string cache = engine::AppPaths::Current().cacheDir;
        // With an empty folder name the paths below would start at the root of the file system.
        if (cache.empty()) return;
        RemoveOurFolders(cache, kValidatePrefix);
        Files::Get().Delete(cache + "/" + std::string(kPickedArchive));
    });
}

void SaveArchive::RemoveTemporaryDirectory(const std::string& path) {
    // Failures are logged and not passed on, so the function can be called in a catch block
    // without replacing the error being handled. A path that does not exist is skipped.
    try {
        if (Files::Get().DirectoryExists(path)) Files::Get().Delete(path);
    } catch (const std::exception& error) {
        engine::Log::Warning(fmt::format("Could not remove {}: {}", path, error.what()));
    }
}

// --- compatibility ------------------------------------------------------------------------------------

SaveArchive::Manifest SaveArchiveCompatibility::ReadManifest(const engine::json::Value& source,
                                                             std::string_view runningVersion) {
    if (source.kind() != Kind::Object) Refuse("Missing save format/version.");
    const auto format = source.Find("format");
    const auto version = source.Find("version");
    if (!format || format->kind() != Kind::Text || format->AsText() != Format || !version ||
        version->kind() != Kind::Integer)
        Refuse("Missing save format/version.");
    // A newer format has its own exception type, which lets a caller tell it apart from a damaged
    // archive; an older number is refused as invalid.
    if (version->AsInteger() > ArchiveFormatVersion)
        throw SaveArchiveVersionException(fmt::format("Newer archive format: {}", version->AsInteger()));
    if (version->AsInteger() < ArchiveFormatVersion) Refuse("Invalid archive version.");
    const auto gameVersion = source.Find("gameVersion");
    if (!gameVersion || gameVersion->kind() != Kind::Text) Refuse("Missing source game version.");
    // Only the exception for a newer or unreadable version matters here; the returned "older" is
    // dropped.
    ValidateGameVersion(gameVersion->AsText(), runningVersion);

    SaveArchive::Manifest manifest;
    manifest.format = format->AsText();
    manifest.version = version->AsInteger();
    manifest.gameVersion = gameVersion->AsText();
    // The date may be missing or null, but one that is present must be valid.
    if (const auto date = source.Find("exportedAtUtc"); date && !date->IsNull()) {
        if (date->kind() != Kind::Text || !IsDateTimeWithZone(date->AsText())) Refuse("Invalid export date.");
        manifest.exportedAtUtc = std::string(date->AsText());
    }
    // Without a preferences object hasPreferences stays false and Stage refuses the archive; an
    // empty object is accepted at that check.
    if (const auto preferences = source.Find("preferences"); preferences && preferences->kind() == Kind::Object) {
        manifest.hasPreferences = true;
        for (const auto member : *preferences) manifest.preferences.emplace_back(member.key(), PreferenceOf(member));
    }
    return manifest;
}

bool SaveArchiveCompatibility::ValidateGameVersion(std::string_view sourceVersion, std::string_view runningVersion) {
    const auto source = AppVersion::TryParse(sourceVersion);
    const auto running = AppVersion::TryParse(runningVersion);
    if (!source || !running) Refuse("Invalid game version.");
    if (source->Compare(*running) > 0)
        throw SaveArchiveVersionException("Save requires game version " + std::string(sourceVersion));
    // With 1.2.0 saved and 1.3.0 running this is true, and for equal versions false; a newer
    // source has already thrown.
    return source->Compare(*running) < 0;
}

bool SaveArchiveCompatibility::IsDateTimeWithZone(std::string_view text) {
    static const std::regex kForm(
        R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2})(?::(\d{2})(?:\.\d{1,7})?)?(?:Z|[+-](\d{2}):(\d{2}))$)");
    std::cmatch match;
    // Matches over explicit bounds, because a string_view need not end with a NUL.
    if (!std::regex_match(text.data(), text.data() + text.size(), match, kForm)) return false;
    // Groups that took no part count as 0, so "Z" means offset 0 and a time without seconds gets
    // 0. The pattern limits groups to four digits, so stoi cannot overflow.
    const auto number = [&match](int group) { return match[group].matched ? std::stoi(match[group].str()) : 0; };
    // Offsets reach up to 14 hours: "+14:00" passes, "+14:01" and "+15:00" do not.
    if (number(7) > 14 || number(8) > 59 || (number(7) == 14 && number(8) != 0)) return false;
    try {
        // Built only to see whether it throws: 30 February fits the pattern but is no date.
        engine::DateTime::From({number(1), number(2), number(3), number(4), number(5), number(6)});
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

}  // namespace emberlore
