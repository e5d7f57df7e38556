/*
 * Tests export, import and recovery of save archives against a real data folder and a preference
 * store. The tests take a snapshot of files or preferences, run SaveArchive, often on a damaged
 * archive or with faults injected into file steps and commits, and compare afterwards. A table of
 * hostile cases pairs a function that makes an archive with the exact message expected from
 * Import. The later tests break an import partway and expect the old save back, or after a crash
 * either the old or the new one whole, with no journal key or import folder left once rollback or
 * recovery is done.
 */
#include <gmock/gmock.h>

#include <functional>
#include <regex>

#include "engine/json/document.h"
#include "frame/files/controller.h"
#include "services/save/save_preferences.h"
#include "support/faulty_files.h"
#include "services/save_archive_fixture.h"

namespace emberlore::save_test {
namespace {

using engine::Prefs;
using testing_support::FaultyFiles;

// Export runs first, then files and preferences are changed in different ways: a file edited, a
// file added, a carried key altered, a carried key created, and two keys changed that an archive
// does not carry. Import has to undo the first four and leave the last two alone, so gold goes
// from 7 back to 40 while the language stays "fr".
TEST_F(SaveArchiveTest, ARoundTripBringsBackTheFilesAndTheCarriedKeysOnly) {
    Prefs::SetFloat("volumeMusic", 0.3f);
    Prefs::SetString("playerBoni", R"({"boni":[]})");
    const auto before = LiveFiles();
    const std::string archive = SaveArchive::Export(DataPath(""), SavePreferences::Capture(), Path("round.elr"));

    WriteDataFile(kLiveFile, R"({"items":[]})");
    WriteDataFile("JSON/Quests/quests_00_save.json", "[]");
    Prefs::SetInt("playerGold", 7);
    Prefs::SetString("savedPosition", R"({"x":1})");  // not in the archive
    Prefs::SetString("languageCode", "fr");
    Prefs::SetInt("hasUserConsent", 2);
    SaveArchive::Import(archive);

    EXPECT_EQ(LiveFiles(), before);
    EXPECT_EQ(Prefs::GetInt("playerGold"), 40);
    EXPECT_EQ(Prefs::GetFloat("volumeMusic"), 0.3f);
    EXPECT_EQ(Prefs::GetString("playerBoni"), R"({"boni":[]})");
    // Import removes a carried key that the archive lacks; otherwise a position from the replaced
    // game would remain in the imported one.
    EXPECT_FALSE(Prefs::HasKey("savedPosition"));
    EXPECT_EQ(Prefs::GetString("languageCode"), "fr");
    EXPECT_EQ(Prefs::GetInt("hasUserConsent"), 2);
    // The journal key exists only while a replacement is under way. Left behind, it would make the
    // next recovery act on an import that had already succeeded.
    EXPECT_FALSE(Prefs::HasKey(SavePreferences::kReplaceBackupKey));
    EXPECT_TRUE(fs::exists(DataPath("before-import.elr")));
    EXPECT_THAT(LeftoverFolders(), testing::IsEmpty());
}

TEST_F(SaveArchiveTest, TheManifestListsItsMembersInOrderAndEveryNumberKey) {
    const std::string archive = SaveArchive::Export(DataPath(""), SavePreferences::Capture(), Path("m.elr"));
    const ZipReader zip(archive);
    ASSERT_EQ(zip.entries().front().name, "manifest.json");
    const std::string manifest = *zip.Read(0);
    // regex_match has to cover the whole text, so this also fixes the order of the members and
    // rules out extra ones outside the preferences. The date needs seven decimals and a Z.
    EXPECT_TRUE(std::regex_match(manifest, std::regex(
                              R"(\{"format":"emberlore","version":1,"gameVersion":"1\.4\.0","exportedAtUtc":")"
                              R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{7}Z","preferences":\{"actualLevel":1,.*)"
                              R"("saveVersion":"1\.4\.0"\},"requiresGameMigration":false\})")))
        << manifest;
    const engine::json::Document document(manifest);
    // SetStartedGame stores five preferences, yet 34 are expected, so number keys without a stored
    // value are listed too.
    EXPECT_EQ(document.root().Find("preferences")->size(), 26u + 7u + 1u);
    // The manifest and the two live files that SetUp writes.
    EXPECT_EQ(zip.entries().size(), 3u);
}

struct HostileCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    std::string name;
    // Makes the archive in the test's folder and returns its path.
    std::function<std::string(SaveArchiveTest&)> make;
    // Compared with the whole text of what(). An empty message means that the archive has to be
    // accepted.
    std::string message;
};

class HostileArchiveTest : public SaveArchiveTest, public testing::WithParamInterface<HostileCase> {};

// An archive of ours whose bytes a patch then changes.
std::function<std::string(SaveArchiveTest&)> Patched(Entries entries,
                                                     std::function<void(std::string&, const ZipLayout&)> patch) {
    // Captures copies, because the table is built long before a test calls the function. The
    // layout is taken from the intact bytes and stays valid during the patch as long as the patch
    // keeps the length.
    return [entries, patch](SaveArchiveTest& test) {
        const std::string path = test.Write(entries);
        std::string bytes = ReadBytes(path);
        patch(bytes, ZipLayout(bytes));
        engine::Files::Get().WriteAll(path, bytes);
        return path;
    };
}

std::function<std::string(SaveArchiveTest&)> Files(Entries entries) {
    return [entries](SaveArchiveTest& test) { return test.Write(entries); };
}

std::string ManifestWith(std::string_view preferences) {
    return SaveArchiveTest::Manifest(preferences);
}

// Supplies valid progress keys first, so that a refusal comes from the extra preference and not
// from missing progress.
std::string Prefs5(std::string_view extra) {
    return ManifestWith(std::string(R"("isGameStarted":1,"playerLevel":5,"actualLevel":2,)") + std::string(extra));
}

// Has to stay above kTwoFiles and kHostileCases, which copy it: globals of one source file are
// initialised from top to bottom.
const std::string kManifest = SaveArchiveTest::Manifest();

// resize_file extends the empty file with zeros, so a huge archive can be made without writing its
// bytes. It has no end record: at exactly MaxBytes it passes the size check and fails on the
// missing record, and one byte more is refused for its size.
std::function<std::string(SaveArchiveTest&)> Sparse(uintmax_t size) {
    return [size](SaveArchiveTest& test) {
        const std::string path = test.Path("sparse.elr");
        engine::Files::Get().WriteAll(path, "");
        fs::resize_file(path, size);
        return path;
    };
}

// The count includes the manifest, which is why the loop starts at 1: ManyFiles(4096) writes the
// manifest and f1 to f4095.
std::function<std::string(SaveArchiveTest&)> ManyFiles(int count) {
    return [count](SaveArchiveTest& test) {
        Entries entries = {{"manifest.json", kManifest}};
        for (int i = 1; i < count; ++i) entries.emplace_back("JSON/f" + std::to_string(i) + ".json", "{}");
        return test.Write(entries);
    };
}

// Long enough to be deflated: a stored entry's sizes must agree.
const std::string kDeflated = "{}" + std::string(300, ' ');

// The patches address these by position: index 1 is a.json, index 2 is b.json, and the manifest at
// 0 stays valid.
const Entries kTwoFiles = {{"manifest.json", kManifest}, {"JSON/a.json", R"({"a":1})"}, {"JSON/b.json", "[2]"}};

const HostileCase kHostileCases[] = {
    {"ParentSegment", Files({{"manifest.json", kManifest}, {"JSON/../x.json", "{}"}}), "Unexpected archive entry."},
    {"EmptySegment", Files({{"manifest.json", kManifest}, {"JSON//x.json", "{}"}}), "Unexpected archive entry."},
    {"DriveColon", Files({{"manifest.json", kManifest}, {"JSON/c:x.json", "{}"}}), "Unexpected archive entry."},
    {"Absolute", Files({{"manifest.json", kManifest}, {"/JSON/x.json", "{}"}}), "Unexpected archive entry."},
    {"Backslash", Files({{"manifest.json", kManifest}, {"JSON/a\\b.json", "{}"}}), "Unexpected archive entry."},
    {"ManifestCase", Files({{"Manifest.json", kManifest}}), "Unexpected archive entry."},
    {"CaseFoldedDuplicate", Files({{"manifest.json", kManifest}, {"JSON/a.json", "{}"}, {"json/A.JSON", "{}"}}),
     "Invalid archive size or duplicate file."},
    {"NulInName", Patched({{"manifest.json", kManifest}, {"JSON/a.json", "{}"}},
                          [](std::string& bytes, const ZipLayout& zip) {
                              // The name follows the 46 fixed bytes of the central header and the
                              // 30 of the local one; 5 more skip "JSON/", so the a of a.json
                              // becomes the NUL. Both copies change, so that the names still agree
                              // and the NUL itself is what gets refused.
                              bytes[zip.central[1] + 46 + 5] = '\0';
                              bytes[zip.local[1] + 30 + 5] = '\0';
                          }),
     "Unexpected archive entry."},
    {"Symlink", Patched({{"manifest.json", kManifest}, {"JSON/a.json", "{}"}},
                        [](std::string& bytes, const ZipLayout& zip) {
                            // The high byte 3 says that the entry was made on Unix, which gives
                            // the upper 16 bits of the external attributes the meaning of a file
                            // mode. Mode 0120777 there is a symbolic link.
                            SetField(bytes, zip.central[1] + 4, 2, 3 << 8 | 20);
                            SetField(bytes, zip.central[1] + 38, 4, 0120777u << 16);
                        }),
     "Unexpected archive entry."},
    {"FolderAttribute", Patched({{"manifest.json", kManifest}, {"JSON/a.json", "{}"}},
                                [](std::string& bytes, const ZipLayout& zip) {
                                    // 0x10 is the DOS directory flag, set here on an entry whose
                                    // name is that of a file.
                                    SetField(bytes, zip.central[1] + 38, 4, 0x10);
                                }),
     "Unexpected archive entry."},
    {"NotAnObject", Files({{"manifest.json", kManifest}, {"JSON/a.json", "5"}}), "Expected JSON game data."},
    {"NewerFormat", Files({{"manifest.json", SaveArchiveTest::Manifest(R"("playerLevel":1)", "2")}}),
     "Newer archive format: 2"},
    {"FormatZero", Files({{"manifest.json", SaveArchiveTest::Manifest(R"("playerLevel":1)", "0")}}),
     "Invalid archive version."},
    {"FormatReal", Files({{"manifest.json", SaveArchiveTest::Manifest(R"("playerLevel":1)", "1.0")}}),
     "Missing save format/version."},
    {"DateWithoutZone",
     Files({{"manifest.json", R"({"format":"emberlore","version":1,"gameVersion":"1.4.0",)"
                              R"("exportedAtUtc":"2026-12-01T10:00:00","preferences":{}})"}}),
     "Invalid export date."},
    {"NoManifest", Files({{"JSON/a.json", "{}"}}), "Not a supported Emberlore save."},
    {"NewerMap", Files({{"manifest.json", kManifest}, {"JSON/Tilemaps/map_03_save.json", R"({"versionNumber":"9.0.0"})"}}),
     "Save requires game version 9.0.0"},
    {"MapWithoutVersion", Files({{"manifest.json", kManifest}, {"JSON/Tilemaps/map_03_save.json", "{}"}}),
     "Invalid game version."},
    {"LanguageCode", Files({{"manifest.json", Prefs5(R"("languageCode":"de")")}}),
     "Unsupported preference: languageCode"},
    {"AreaTen", Files({{"manifest.json", ManifestWith(R"("isGameStarted":1,"playerLevel":5,"actualLevel":10)")}}),
     "Missing or invalid game progress."},
    {"NegativeGold", Files({{"manifest.json", Prefs5(R"("playerGold":-1)")}}), "Unsupported preference: playerGold"},
    {"LoudVolume", Files({{"manifest.json", Prefs5(R"("volumeMusic":1.5)")}}), "Unsupported preference: volumeMusic"},
    {"RecordNotObject", Files({{"manifest.json", Prefs5(R"("difficulty":"[1]")")}}),
     "Unsupported preference: difficulty"},
    {"Checkpoint", Files({{"manifest.json", Prefs5(R"("checkpoint":10)")}}), "Unsupported preference: checkpoint"},
    {"TwiceTheSameKey", Files({{"manifest.json", Prefs5(R"("playerGold":1,"playerGold":2)")}}),
     "Unsupported preference: playerGold"},
    {"TextOverAMebibyte", Files({{"manifest.json", Prefs5(R"("lastTaskUpdate":")" + std::string(1024 * 1024 + 1, 'x') + "\"")}}),
     "Unsupported preference: lastTaskUpdate"},
    {"BadSaveVersion", Files({{"manifest.json", Prefs5(R"("saveVersion":"one")")}}), "Invalid game version."},
    {"NewerSaveVersion", Files({{"manifest.json", Prefs5(R"("saveVersion":"1.5.0")")}}),
     "Save requires game version 1.5.0"},
    {"LargestFile", Sparse(SaveArchive::MaxBytes), "Damaged or unsupported archive: no end of central directory"},
    {"FileOneByteTooLarge", Sparse(SaveArchive::MaxBytes + 1), "Archive too large."},
    {"MostEntries", ManyFiles(4096), ""},
    {"TooManyEntries", ManyFiles(4097), "Too many files."},
    {"EntryInflatesPastItsSize",  // a header that lies about the size
     Patched(kTwoFiles,
             [](std::string& bytes, const ZipLayout& zip) {
                 // The text {"a":1} has 7 bytes, but both headers now claim 3. The reader has to
                 // hold the data to the claimed size instead of trusting the header.
                 SetField(bytes, zip.central[1] + 24, 4, 3);
                 SetField(bytes, zip.local[1] + 22, 4, 3);
             }),
     "Invalid archive size or duplicate file."},
    {"EntryTooLarge", Patched(kTwoFiles,
                              [](std::string& bytes, const ZipLayout& zip) {
                                  // One byte over the limit for a single entry. The claim alone
                                  // has to be enough for the refusal, as the real text is tiny.
                                  SetField(bytes, zip.central[1] + 24, 4, SaveArchive::MaxEntryBytes + 1);
                              }),
     "Invalid archive size or duplicate file."},
    {"TotalTooLarge",
     Patched({{"manifest.json", kManifest}, {"JSON/1.json", kDeflated}, {"JSON/2.json", kDeflated},
              {"JSON/3.json", kDeflated}, {"JSON/4.json", kDeflated}, {"JSON/5.json", kDeflated}},
             [](std::string& bytes, const ZipLayout& zip) {
                 // Starts at 1 to leave the manifest's size true. Each of the five entries claims
                 // exactly the most that one entry may have, so it is their sum that goes over.
                 for (size_t i = 1; i < zip.central.size(); ++i) {
                     SetField(bytes, zip.central[i] + 24, 4, SaveArchive::MaxEntryBytes);
                     SetField(bytes, zip.local[i] + 22, 4, SaveArchive::MaxEntryBytes);
                 }
             }),
     "Invalid archive size or duplicate file."},
    {"Overlap", Patched(kTwoFiles,
                        [](std::string& bytes, const ZipLayout& zip) {
                            // Makes the compressed size 8 bytes longer in both headers, so the
                            // data of a.json runs on into the start of b.json's entry.
                            const uint32_t reach = Field(bytes, zip.central[1] + 20, 4) + 8;
                            SetField(bytes, zip.central[1] + 20, 4, reach);
                            SetField(bytes, zip.local[1] + 18, 4, reach);
                        }),
     "Damaged or unsupported archive: overlapping entries"},
    {"OutsideTheFile", Patched(kTwoFiles,
                               [](std::string& bytes, const ZipLayout& zip) {
                                   // Points the local header at the end record. That record has 22
                                   // bytes, so a local header of at least 30 does not fit before
                                   // the end of the file.
                                   SetField(bytes, zip.central[2] + 42, 4, static_cast<uint32_t>(zip.end));
                               }),
     "Damaged or unsupported archive: entry outside the file"},
    {"Encrypted", Patched(kTwoFiles,
                          [](std::string& bytes, const ZipLayout& zip) {
                              // Bit 0 of the flags marks encryption; the OR keeps the other flags
                              // as the writer set them.
                              SetField(bytes, zip.central[1] + 8, 2, Field(bytes, zip.central[1] + 8, 2) | 1);
                          }),
     "Damaged or unsupported archive: encrypted entry"},
    {"OtherMethod", Patched(kTwoFiles,
                            [](std::string& bytes, const ZipLayout& zip) {
                                SetField(bytes, zip.central[1] + 10, 2, 12);
                            }),
     "Damaged or unsupported archive: compression method 12"},
    {"SeveralDisks", Patched(kTwoFiles,
                             [](std::string& bytes, const ZipLayout& zip) { SetField(bytes, zip.end + 4, 2, 1); }),
     "Damaged or unsupported archive: several disks"},
    {"Zip64", Patched(kTwoFiles,
                      [](std::string& bytes, const ZipLayout& zip) {
                          // In a 32-bit size field, 0xFFFFFFFF means that the real size is in a
                          // Zip64 extra field. The message shows that this is noticed before the
                          // value is compared with the entry limit.
                          SetField(bytes, zip.central[1] + 24, 4, 0xFFFFFFFF);
                      }),
     "Damaged or unsupported archive: Zip64"},
};

// Takes the snapshots before the archive is made, then expects Import to throw exactly the case's
// message and change nothing. The missing before-import.elr shows that a refusal comes before the
// current save is exported as a backup.
TEST_P(HostileArchiveTest, IsRefusedWithItsMessageAndTheLiveSaveUntouched) {
    const auto files = LiveFiles();
    const auto preferences = SavePreferences::Capture();
    const std::string archive = GetParam().make(*this);
    // An accepted archive replaces the live save, so the comparisons below would not hold for it.
    if (GetParam().message.empty()) {
        EXPECT_NO_THROW(SaveArchive::Import(archive));
        return;
    }
    EXPECT_THAT([&] { SaveArchive::Import(archive); }, testing::Throws<std::exception>(testing::Property(
                                                           &std::exception::what, testing::StrEq(GetParam().message))));
    EXPECT_EQ(LiveFiles(), files);
    EXPECT_EQ(SavePreferences::Capture(), preferences);
    EXPECT_FALSE(fs::exists(DataPath("before-import.elr")));
    EXPECT_THAT(LeftoverFolders(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Archives, HostileArchiveTest, testing::ValuesIn(kHostileCases),
                         [](const auto& param) { return param.param.name; });

// A newer format has its own exception type, so a caller can tell it from a damaged file. The
// second archive shows that an older map is accepted and marked: its manifest says false for
// requiresGameMigration, but the map's 1.3.2 makes the staged result say true.
TEST_F(SaveArchiveTest, NewerSavesAreTheirOwnKindOfRefusal) {
    const std::string archive = Write({{"manifest.json", Manifest(R"("playerLevel":1)", "2")}});
    EXPECT_THROW(SaveArchive::Stage(archive, Path("stage")), SaveArchiveVersionException);
    const std::string older = Write({{"manifest.json", Manifest()},
                                     {"JSON/Tilemaps/map_01_save.json", R"({"versionNumber":"1.3.2"})"}}, "o.elr");
    EXPECT_TRUE(SaveArchive::Stage(older, Path("stage")).requiresGameMigration);
}

TEST_F(SaveArchiveTest, AnExportThatCannotBeWrittenWholeLeavesNoFile) {
    const std::string destination = Path("cut.elr");
    // Fails only the write to the destination, so the export has already begun when the error
    // comes. The error has to reach the caller, and the part already written has to be gone.
    FaultyFiles::Install([&](FaultyFiles::Step step, const std::string& path) {
        if (step == FaultyFiles::Step::WriteRest && path == destination) throw engine::IoError("disk full");
    });
    EXPECT_THROW(SaveArchive::Export(DataPath(""), SavePreferences::Capture(), destination), engine::IoError);
    EXPECT_FALSE(fs::exists(destination));
}

// The imported save has no game files, so the old ones have to disappear, yet the JSON folder
// itself has to exist afterwards. The values 900 and 5 are those of the default manifest.
TEST_F(SaveArchiveTest, AManifestAloneImportsAsAnEmptySave) {
    SaveArchive::Import(Write({{"manifest.json", Manifest()}}));
    EXPECT_TRUE(fs::is_directory(DataPath("JSON")));
    EXPECT_THAT(LiveFiles(), testing::IsEmpty());
    EXPECT_EQ(Prefs::GetInt("playerGold"), 900);
    EXPECT_EQ(Prefs::GetInt("playerLevel"), 5);
}

// The archive is valid here; it is the current save, with isGameStarted at 0, that is refused.
// Gold stays at 40 instead of becoming the archive's 900.
TEST_F(SaveArchiveTest, ACurrentSaveThatFailsTheProgressCheckStopsTheImportBeforeAnythingMoves) {
    Prefs::SetInt("isGameStarted", 0);
    const auto files = LiveFiles();
    EXPECT_THROW(SaveArchive::Import(Write({{"manifest.json", Manifest()}})), SaveDataError);
    EXPECT_EQ(LiveFiles(), files);
    EXPECT_EQ(Prefs::GetInt("playerGold"), 40);
}

// A preference store whose commits fail while asked to, or once after a number of them.
class FailingStore : public engine::MemoryPreferenceStore {
public:
    void Commit(const engine::PreferenceChanges& changes) override {
        // The counter drops at each commit that gets this far and fails the one that finds it at
        // 0. Set to 1, it lets one commit pass, fails the second and lets later ones through, so a
        // rollback can still commit. The initial -1 only moves away from 0. The throw comes before
        // the base class stores anything.
        if (failing || commitsUntilFailure-- == 0) throw engine::IoError("the store is full");
        MemoryPreferenceStore::Commit(changes);
    }
    bool failing = false;
    int commitsUntilFailure = -1;
};

// Breaks one replacing step per case and expects Import itself to roll back, without a call to
// RecoverInterruptedImport. Each case has its own store with gold 40 and ends with the old files
// in place, which the next case starts from.
TEST_F(SaveArchiveTest, AFailureInEachReplacingStepPutsTheOldSaveBack) {
    const std::string archive = Write({{"manifest.json", Manifest()}, {"JSON/new.json", "{}"}});
    const auto files = LiveFiles();
    struct Case {
        std::string name;
        std::function<bool(FaultyFiles::Step, const std::string&)> fails;  // once; none fails the store
    };
    const auto renameTo = [](std::string_view part) {
        return [part = std::string(part)](FaultyFiles::Step step, const std::string& path) {
            return step == FaultyFiles::Step::Rename && path.find(part) != std::string::npos;
        };
    };
    const Case cases[] = {
        {"moving the old save away", renameTo("/data/import-backup-")},
        {"moving the new save in", renameTo("/data/JSON")},
        {"applying the preferences", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = std::make_shared<FailingStore>();
        Prefs::Install(store);
        // Runs before the counter is set, so its own commit is not counted.
        SetStartedGame(40);
        if (!c.fails) store->commitsUntilFailure = 1;  // the journal's commit passes, the new preferences' not
        bool failed = false;
        FaultyFiles::Install([&](FaultyFiles::Step step, const std::string& path) {
            // The fault strikes once. Putting the backup back is also a rename to /data/JSON, so
            // without the failed flag the second case would block the very rollback it tests.
            if (c.fails && !failed && c.fails(step, path)) {
                failed = true;
                throw engine::IoError("disk full");
            }
        });
        EXPECT_ANY_THROW(SaveArchive::Import(archive));
        // The installed callback refers to locals of this round, so it has to be replaced before
        // they go out of scope.
        engine::Files::Install(std::make_shared<engine::FileSystem>());
        store->failing = false;
        EXPECT_EQ(LiveFiles(), files);
        EXPECT_EQ(Prefs::GetInt("playerGold"), 40);
        EXPECT_FALSE(Prefs::HasKey(SavePreferences::kReplaceBackupKey));
        EXPECT_TRUE(fs::exists(DataPath("before-import.elr")));
        EXPECT_THAT(LeftoverFolders(), testing::IsEmpty());
    }
}

// Here the rollback fails as well. The journal key and the backup folder then have to survive,
// since they are what RecoverInterruptedImport needs to restore the old save later.
TEST_F(SaveArchiveTest, ARollbackThatCannotMoveTheBackupBackKeepsItForTheNextStart) {
    const std::string archive = Write({{"manifest.json", Manifest()}, {"JSON/new.json", "{}"}});
    const auto files = LiveFiles();
    auto store = std::make_shared<FailingStore>();
    Prefs::Install(store);
    SetStartedGame(40);
    store->failing = false;
    // The new save moves in, the preferences fail, and so does every file step after that.
    bool movedIn = false;
    FaultyFiles::Install([&](FaultyFiles::Step step, const std::string& path) {
        if (movedIn) throw engine::IoError("disk gone");
        // The callback sets both switches but returns normally, so this rename still goes through.
        // The journal was committed before it; the commit and the file steps that follow are the
        // ones that fail.
        if (step == FaultyFiles::Step::Rename && path.ends_with("/data/JSON")) {
            movedIn = true;
            store->failing = true;
        }
    });
    logs_.Clear();
    EXPECT_THROW(SaveArchive::Import(archive), engine::IoError);
    EXPECT_EQ(logs_.Count(engine::LogType::Error, "Save import: could not"), 3);
    engine::Files::Install(std::make_shared<engine::FileSystem>());
    store->failing = false;
    // The key still names the backup. If it were cleared although the backup had not been moved
    // back, recovery would have no way to find the old save.
    EXPECT_TRUE(Prefs::HasKey(SavePreferences::kReplaceBackupKey));

    SaveArchive::RecoverInterruptedImport();
    EXPECT_EQ(LiveFiles(), files);
    EXPECT_EQ(Prefs::GetInt("playerGold"), 40);
    EXPECT_FALSE(Prefs::HasKey(SavePreferences::kReplaceBackupKey));
    EXPECT_THAT(LeftoverFolders(), testing::IsEmpty());
}

// Repeats the import with the crash one file step later each time, until one run gets through; the
// bound of 200 ends the loop if none does. After each crash the real file system returns and
// recovery runs, as at a start of the game. Gold then tells which save won: 40 goes with the old
// files and 900 with the new, and a mix of the two fails.
TEST_F(SaveArchiveTest, ACrashAfterAnyFileStepLeavesTheOldOrTheNewSaveWhole) {
    const std::string archive = Write({{"manifest.json", Manifest()}, {"JSON/new.json", R"({"n":1})"}});
    const auto oldFiles = LiveFiles();
    const std::map<std::string, std::string> newFiles = {{"/new.json", R"({"n":1})"}};
    bool finished = false;
    for (int steps = 0; !finished && steps < 200; ++steps) {
        SCOPED_TRACE("crash after " + std::to_string(steps) + " steps");
        FaultyFiles::Install(FaultyFiles::CrashAfter(steps));
        try {
            SaveArchive::Import(archive);
            finished = true;
        } catch (const std::exception&) {
        }
        engine::Files::Install(std::make_shared<engine::FileSystem>());
        SaveArchive::RecoverInterruptedImport();
        const int gold = Prefs::GetInt("playerGold");
        // Any other value would leave the choice of expected files below without meaning, so the
        // test stops here.
        ASSERT_TRUE(gold == 40 || gold == 900) << gold;
        EXPECT_EQ(LiveFiles(), gold == 40 ? oldFiles : newFiles);
        EXPECT_FALSE(Prefs::HasKey(SavePreferences::kReplaceBackupKey));
        EXPECT_THAT(LeftoverFolders(), testing::IsEmpty());
        // A crash late in the import can leave the new save in place. Without this reset, the next
        // round would compare against an old save that is no longer there.
        if (gold == 900) {
            // Start again from the old save.
            fs::remove_all(DataPath("JSON"));
            WriteDataFile(kLiveFile, kLiveText);
            WriteDataFile("JSON/Tilemaps/map_00_save.json", R"({"versionNumber":"1.4.0","hexagons":[]})");
            SetStartedGame(40);
        }
    }
    EXPECT_TRUE(finished);
}

// Builds by hand what an import leaves when it stops after the move in: the old save under its
// backup name, a new JSON folder, an extra import folder and the journal key. Recovery has to swap
// the old save back, delete the rest and log one warning.
TEST_F(SaveArchiveTest, RecoveryAtStartPutsBackTheSaveOfAnImportCutShortAfterTheMoveIn) {
    const auto files = LiveFiles();
    const std::string backup = "import-backup-0123456789abcdef0123456789abcdef";
    // The old folder has to move away first, or new.json would be written into the old save and
    // become part of the backup.
    fs::rename(DataPath("JSON"), DataPath(backup));
    WriteDataFile("JSON/new.json", "{}");
    WriteDataFile("import-00000000000000000000000000000000/JSON/x.json", "{}");
    // The journal holds the folder's name within the data folder, not a full path.
    Prefs::SetString(SavePreferences::kReplaceBackupKey, backup);

    SaveArchive::RecoverInterruptedImport();
    EXPECT_EQ(LiveFiles(), files);
    EXPECT_FALSE(Prefs::HasKey(SavePreferences::kReplaceBackupKey));
    EXPECT_THAT(LeftoverFolders(), testing::IsEmpty());
    EXPECT_EQ(logs_.Count(engine::LogType::Warning, "interrupted save import"), 1);
}

}  // namespace
}  // namespace emberlore::save_test
