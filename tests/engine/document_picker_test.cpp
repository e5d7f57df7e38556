#include "engine/platform/document_picker.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/main_thread_queue.h"
#include "engine/core/task.h"
#include "support/engine_test.h"
#include "support/fake_document_picker.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::FakeDocumentChooser;

// Keeps only the picker's answers; messages for other methods are ignored.
struct Receiver : Component {
    std::vector<std::string> answers;
    void OnMessage(std::string_view method, std::string_view argument) override {
        if (method == DocumentPicker::Method) answers.emplace_back(argument);
    }
};

void WriteFile(const fs::path& path, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is in the file when
    // the function returns.
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as empty text, so comparing with the expected content
    // fails instead of throwing.
    return {std::istreambuf_iterator<char>(in), {}};
}

class DocumentPickerTest : public testing_support::EngineTest {
protected:
    DocumentPickerTest() {
        receiver_ = GameObject::Create("Settings")->AddComponent<Receiver>();
        // The test keeps its own share of the fake, which lets it inspect calls and give answers
        // after the picker has taken it.
        DocumentPicker::Install(fake_, engine().mainThread());
    }

    std::shared_ptr<FakeDocumentChooser> fake_ = std::make_shared<FakeDocumentChooser>();
    Receiver* receiver_ = nullptr;
};

TEST_F(DocumentPickerTest, TheOneAnswerArrivesOnTheNextFrameAndASecondIsDropped) {
    DocumentPicker::Open("Settings", "/cache/a.elr", true);
    ASSERT_EQ(fake_->calls.size(), 1u);
    EXPECT_EQ(fake_->calls[0].path, "/cache/a.elr");
    EXPECT_TRUE(fake_->calls[0].exporting);

    // The answer may come from any thread; the receiver hears it only in a frame.
    auto answer = std::move(fake_->held.front());
    std::thread([&] {
        answer("exported");
        answer("exported");
    }).join();
    // The thread has been joined, so both answers are in by now. The list is still empty only
    // because no frame has run, not because the thread was slow.
    EXPECT_TRUE(receiver_->answers.empty());
    Step();
    EXPECT_THAT(receiver_->answers, testing::ElementsAre("exported"));
    EXPECT_EQ(logs_.Count(LogType::Warning, "second answer"), 1);
}

TEST_F(DocumentPickerTest, AHiddenReceiverHearsTheAnswerAndOneThatIsGoneDropsIt) {
    fake_->script.push_back(FakeDocumentChooser::Hold());
    DocumentPicker::Open("Settings", "/cache/a.elr", true);
    // The receiver is hidden between the request and its answer. An inactive object must still be
    // found, or the game would wait for an answer that never comes.
    receiver_->gameObject().SetActive(false);
    fake_->Give("cancel");
    Step();
    EXPECT_THAT(receiver_->answers, testing::ElementsAre("cancel"));

    DocumentPicker::Open("Settings", "/cache/import.elr", false);
    GameObject::Destroy(&receiver_->gameObject());
    // Completes the destruction before the answer is given. From here on receiver_ points to
    // nothing, so the dropped answer can only be seen in the log.
    Step();
    fake_->Give("imported");
    Step();
    EXPECT_EQ(logs_.Count(LogType::Warning, "was dropped"), 1);
}

TEST_F(DocumentPickerTest, AThrowingChooserThrowsToTheCallerAndNeverAnswers) {
    fake_->script.push_back(FakeDocumentChooser::Throw("no activity"));
    // The caller learns of the failure from the exception, so no answer may follow; it would
    // otherwise handle the same request twice.
    EXPECT_THROW(DocumentPicker::Open("Settings", "/cache/import.elr", false), std::runtime_error);
    Step();
    EXPECT_TRUE(receiver_->answers.empty());

    // Without a chooser installed, Open has to throw in the same way and not wait for an answer.
    DocumentPicker::Install(nullptr, engine().mainThread());
    EXPECT_THROW(DocumentPicker::Open("Settings", "/cache/import.elr", false), std::runtime_error);
}

// The desktop's copies, on real files.
class DesktopChooserTest : public testing_support::EngineTest {
protected:
    fs::path Path(const std::string& name) const { return folder_.path() / name; }
    fs::path MakeFifo(const std::string& name) const {
        const fs::path path = Path(name);
        // EXPECT rather than ASSERT, because the ASSERT macros can only be used in functions that
        // return void.
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        return path;
    }
};

TEST_F(DesktopChooserTest, AnImportCopiesOnlyARegularFileAndAtMostOneByteTooMany) {
    WriteFile(Path("small.elr"), "0123456789");
    WriteFile(Path("large.elr"), std::string(100, 'x'));
    fs::create_directory(Path("folder.elr"));
    // Opening a fifo for reading normally blocks until someone writes to it, so a copy that
    // doesn't check the kind of file would hang here.
    MakeFifo("fifo.elr");
    struct Case {
        const char* source;
        bool copied;
        size_t bytes;
    };
    // With a limit of 10, the file of exactly 10 bytes arrives whole, while of the 100 bytes only
    // 11 are copied. The one byte beyond the limit is enough to tell that the source was too
    // large, without copying all of it.
    for (const Case& c : {Case{"small.elr", true, 10}, Case{"large.elr", true, 11}, Case{"folder.elr", false, 0},
                          Case{"fifo.elr", false, 0}, Case{"missing.elr", false, 0}}) {
        SCOPED_TRACE(c.source);
        const fs::path destination = Path("import.elr");
        // Clears what the case before left, as the check for existence below would otherwise pass
        // or fail for the wrong reason.
        fs::remove(destination);
        const std::string result = DesktopDocumentChooser::CopyIn(Path(c.source), destination, 10);
        EXPECT_EQ(result == DocumentPicker::Imported, c.copied) << result;
        EXPECT_EQ(fs::exists(destination), c.copied);
        if (c.copied) { EXPECT_EQ(fs::file_size(destination), c.bytes); }
    }
}

TEST_F(DesktopChooserTest, AnExportReplacesOnlyARegularFileAndLeavesNoTemporary) {
    WriteFile(Path("archive.elr"), "archive");
    WriteFile(Path("old.elr"), "old");
    fs::create_directory(Path("folder.elr"));
    // As with reading, opening a fifo for writing would normally block, here until a reader comes.
    MakeFifo("fifo.elr");
    struct Case {
        const char* destination;
        bool written;
    };
    for (const Case& c : {Case{"new.elr", true}, Case{"old.elr", true}, Case{"folder.elr", false},
                          Case{"fifo.elr", false}, Case{"no-folder/x.elr", false}}) {
        SCOPED_TRACE(c.destination);
        const std::string result = DesktopDocumentChooser::CopyOut(Path("archive.elr"), Path(c.destination));
        EXPECT_EQ(result == DocumentPicker::Exported, c.written) << result;
        if (c.written) { EXPECT_EQ(ReadFile(Path(c.destination)), "archive"); }
    }
    // Looks over the folder after all the cases, the refused ones included, so a temporary left
    // behind by a failed export is found too.
    for (const auto& entry : fs::directory_iterator(folder_.path())) {
        EXPECT_EQ(entry.path().filename().string().find(".part-"), std::string::npos) << entry.path();
    }
}

TEST_F(DesktopChooserTest, TheChooserRunsWithoutAShell) {
    using Outcome = DesktopDocumentChooser::Run::Outcome;
    struct Case {
        std::vector<std::string> arguments;
        Outcome outcome;
        std::string text;
    };
    // The first case returns a name with a space, a semicolon and $(x) unchanged, which a shell
    // would have split or expanded; just the final newline is removed. A failing exit status
    // without output counts as backing out, whereas success with no line or with two lines is a
    // failure, since exactly one file is wanted.
    const std::vector<Case> cases = {
        {{"printf", "%s\\n", "/home/a b;$(x)/save.elr"}, Outcome::Chosen, "/home/a b;$(x)/save.elr"},
        {{"false"}, Outcome::Cancelled, ""},
        {{"printf", "a\\nb\\n"}, Outcome::Failed, "printf chose no single file"},
        {{"true"}, Outcome::Failed, "true chose no single file"},
        {{"emberlore-no-such-chooser"}, Outcome::Failed, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[0]);
        const auto run = DesktopDocumentChooser::RunChooser(c.arguments);
        EXPECT_EQ(run.outcome, c.outcome) << run.text;
        // An empty text in the table means that the wording is not checked; for a program that
        // can't be started, only the outcome is.
        if (!c.text.empty()) { EXPECT_EQ(run.text, c.text); }
    }
}

TEST_F(DesktopChooserTest, TheFirstChooserOnThePathIsTaken) {
    fs::create_directories(Path("a"));
    fs::create_directories(Path("b"));
    // The folder a offers only a file without the execute bit, so the search has to go on to b.
    // There the directory named zenity must be passed over as well, which leaves kdialog.
    WriteFile(Path("a/zenity"), "");  // not executable
    WriteFile(Path("b/kdialog"), "");
    fs::permissions(Path("b/kdialog"), fs::perms::owner_all);
    fs::create_directories(Path("b/zenity"));  // a folder is no program
    const std::string a = Path("a").string(), b = Path("b").string();
    struct Case {
        std::string path;
        std::string found;
    };
    // The third path has empty entries at its start and end, which must neither match nor stop the
    // search.
    for (const Case& c : {Case{a + ":" + b, "kdialog"}, Case{a, ""}, Case{"::" + b + ":", "kdialog"}, Case{"", ""}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(DesktopDocumentChooser::FindOnPath({"zenity", "kdialog"}, c.path), c.found);
    }
}

// The whole road from Open to the answer, through the chooser program a player would see.
class DesktopChooserRunTest : public DesktopChooserTest {
protected:
    DesktopChooserRunTest() {
        receiver_ = GameObject::Create("Settings")->AddComponent<Receiver>();
        // Copied at once, because the pointer from getenv may no longer be valid after setenv.
        if (const char* path = std::getenv("PATH")) oldPath_ = path;
    }
    // PATH belongs to the whole process. The tests point it into a temporary folder, so later
    // tests need the old value back.
    ~DesktopChooserRunTest() override { ::setenv("PATH", oldPath_.c_str(), 1); }

    // A zenity that notes its arguments and prints the answer, or exits with the status.
    void FakeZenity(const std::string& printed, int status) {
        fs::create_directories(Path("bin"));
        // The script writes each argument on a line of its own, so the test can compare them
        // exactly. The printed text is placed between single quotes and must not contain one
        // itself.
        WriteFile(Path("bin/zenity"), "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + Path("args").string() + "\"\n" +
                                          "printf '%s\\n' '" + printed + "'\nexit " + std::to_string(status) + "\n");
        // WriteFile creates the file without the execute bit, and the search takes only executable
        // files.
        fs::permissions(Path("bin/zenity"), fs::perms::owner_all);
        ::setenv("PATH", (Path("bin").string() + ":/usr/bin:/bin").c_str(), 1);
    }

    std::string OpenAndWait(std::optional<std::string> fixed, const std::string& path, bool exporting) {
        DocumentPicker::Install(std::make_shared<DesktopDocumentChooser>(fixed, 64, engine().workers()),
                                engine().mainThread());
        // Answers of an earlier call must go, or the wait below would end at once with an old one.
        receiver_->answers.clear();
        DocumentPicker::Open("Settings", path, exporting);
        // The copying runs on the workers and the answer is handed over in a frame, so frames have
        // to keep running until it arrives. How many that takes depends on the threads.
        EXPECT_TRUE(engine().StepUntil([&] { return !receiver_->answers.empty(); }, 100000));
        return receiver_->answers.empty() ? "" : receiver_->answers.back();
    }

    Receiver* receiver_ = nullptr;
    std::string oldPath_;
};

TEST_F(DesktopChooserRunTest, ASaveFileTakesThePlaceOfTheChooser) {
    WriteFile(Path("cache.elr"), "archive");
    // A fixed path is given, so no chooser program has to be found. Exporting writes to that path,
    // and importing further down reads from it.
    EXPECT_EQ(OpenAndWait(Path("chosen.elr").string(), Path("cache.elr").string(), true), "exported");
    EXPECT_EQ(ReadFile(Path("chosen.elr")), "archive");
    // Removed so that the text found at the end can only have come from the import.
    fs::remove(Path("cache.elr"));
    EXPECT_EQ(OpenAndWait(Path("chosen.elr").string(), Path("cache.elr").string(), false), "imported");
    EXPECT_EQ(ReadFile(Path("cache.elr")), "archive");
}

TEST_F(DesktopChooserRunTest, TheChosenDocumentIsWrittenAndBackingOutCancels) {
    WriteFile(Path("Game-1.elr"), "archive");
    FakeZenity(Path("picked.elr").string(), 0);
    EXPECT_EQ(OpenAndWait(std::nullopt, Path("Game-1.elr").string(), true), "exported");
    EXPECT_EQ(ReadFile(Path("picked.elr")), "archive");
    // Only the file's name is suggested to the player, not the folder it is kept in. The arguments
    // also show that zenity itself is asked to confirm overwriting.
    EXPECT_EQ(ReadFile(Path("args")), "--file-selection\n--save\n--confirm-overwrite\n--filename=Game-1.elr\n");

    // Exit status 1 is how zenity reports that the dialog was cancelled. This has to arrive as an
    // answer of its own, with no file created.
    FakeZenity("", 1);
    EXPECT_EQ(OpenAndWait(std::nullopt, Path("import.elr").string(), false), "cancel");
    EXPECT_FALSE(fs::exists(Path("import.elr")));
}

TEST_F(DesktopChooserRunTest, WithoutAChooserTheAnswerSaysHowToStart) {
    fs::create_directories(Path("empty"));
    ::setenv("PATH", Path("empty").c_str(), 1);
    // Finding no chooser is not thrown from Open: the search happens later, and its result comes
    // to the receiver like any other answer.
    EXPECT_EQ(OpenAndWait(std::nullopt, Path("import.elr").string(), false), DesktopDocumentChooser::NoChooser);
}

}  // namespace
}  // namespace engine
