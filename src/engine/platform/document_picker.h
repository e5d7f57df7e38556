#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class MainThreadQueue;
class WorkerPool;

// Lets the player choose a document to store a file in, or to take one from, outside the app's folders.
class DocumentPicker {
public:
    static constexpr std::string_view Exported = "exported";
    static constexpr std::string_view Imported = "imported";
    static constexpr std::string_view Cancelled = "cancel";
    static constexpr std::string_view Method = "OnDocumentResult";

    // One way of choosing. Choose may work on any thread and calls answer exactly once, from any thread:
    // Exported, Imported, Cancelled, or any other text for an error. It may also throw instead of answering.
    class Chooser {
    public:
        virtual ~Chooser() = default;
        virtual void Choose(const std::string& path, bool exporting,
                            std::function<void(std::string result)> answer) = 0;
    };

    // Exporting: the file at path goes into a document the player chooses. Importing: the chosen document is
    // copied to path. The one answer reaches OnMessage(Method, result) of the object named receiverName (active
    // or not) on the main thread; when that object is gone by then, the answer is dropped with a log line. Throws when
    // the chooser throws (then no answer comes) or none is installed.
    static void Open(const std::string& receiverName, const std::string& path, bool exporting);

    // The answers travel through the queue, which must outlive the chooser's work.
    static void Install(std::shared_ptr<Chooser> chooser, MainThreadQueue& queue);
};

// The desktop's chooser: with a fixed document (the --save-file option) that one; else zenity or kdialog,
// whichever is on PATH, run on a worker thread; else an error that says how to start the game.
class DesktopDocumentChooser : public DocumentPicker::Chooser {
public:
    static constexpr std::string_view NoChooser = "No file chooser found; start the game with --save-file PATH";

    // maxBytes: an import copies at most one byte more, so that a reader with that limit refuses the copy
    // rather than the copy filling the disk.
    DesktopDocumentChooser(std::optional<std::string> fixedDocument, uint64_t maxBytes, WorkerPool& workers);

    void Choose(const std::string& path, bool exporting, std::function<void(std::string)> answer) override;

    // The chooser programs' argument lists; the first is the program.
    static std::vector<std::string> ZenityArguments(const std::string& path, bool exporting);
    static std::vector<std::string> KdialogArguments(const std::string& path, bool exporting);
    // The first of the programs that PATH holds as an executable file; empty when none.
    static std::string FindOnPath(const std::vector<std::string>& programs, const std::string& pathVariable);

    // Writes the file at source to destination through a temporary beside it and a rename. Exported, or why
    // not. A destination that is anything but a regular file is refused.
    static std::string CopyOut(const std::string& source, const std::string& destination);
    // Copies at most maxBytes + 1 bytes of the regular file source to destination. Imported, or why not.
    static std::string CopyIn(const std::string& source, const std::string& destination, uint64_t maxBytes);

    struct Run {
        enum class Outcome { Chosen, Cancelled, Failed };
        Outcome outcome = Outcome::Failed;
        std::string text;  // the chosen path, or why it failed
    };
    // Runs the argument list without a shell and waits for it; what it prints is the chosen path.
    static Run RunChooser(const std::vector<std::string>& arguments);

private:
    std::string ChooseNow(const std::string& path, bool exporting) const;

    std::optional<std::string> fixedDocument_;
    uint64_t maxBytes_;
    WorkerPool* workers_;
};

}  // namespace engine
