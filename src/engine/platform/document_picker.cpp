/*
 * Lets the player choose a document and copies it into or out of the game's own file. Open wraps
 * the receiver's name in a callback that accepts one answer and passes it to the installed
 * chooser. The desktop chooser does its work on a worker: it runs zenity or kdialog, or takes a
 * fixed document, and then copies through a temporary file. The answer, a result code or an error
 * text, returns through the main thread queue and reaches the receiver by name. Install must come
 * before Open.
 */
#include "engine/platform/document_picker.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/service.h"
#include "engine/core/task.h"
#include "engine/platform/device.h"

// POSIX leaves this declaration to the program; RunChooser passes it on so that the dialog
// inherits the game's environment.
extern char** environ;

namespace engine {
namespace {

struct InstalledChooser {
    std::shared_ptr<DocumentPicker::Chooser> chooser;
    // Borrowed: the queue must outlive the answers that are still on their way.
    MainThreadQueue* queue = nullptr;
};

// The chooser's answer, given once: a second answer, or one after the call threw, is only logged.
struct OneAnswer {
    std::atomic<bool> given = false;
    // exchange returns the old value in one atomic step, so of two threads answering at once just
    // one gets true.
    bool Take() { return !given.exchange(true); }
};

// The receiver is looked up by name on delivery, not held by pointer from Open, because it may be
// destroyed while the dialog is up.
void Deliver(const std::string& receiverName, const std::string& result) {
    // A receiver whose view was hidden while the player chose still waits for its answer.
    GameObject* receiver = GameObject::FindIncludingInactive(receiverName);
    if (!receiver) {
        Log::Warning("The document picker's answer \"" + result + "\" was dropped: no object named '" +
                     receiverName + "' is there any more");
        return;
    }
    receiver->SendMessage(DocumentPicker::Method, result);
}

// Reads errno, so call it straight after the failed call, before anything else can change it.
std::string SystemError(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// Owns one descriptor and closes it on destruction or Reset. -1 stands for none, while 0 is a
// valid descriptor and is closed like the others. Copying is barred because two owners would close
// the same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() { Reset(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    void Reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

bool WriteFully(int fd, const char* data, size_t size) {
    while (size > 0) {
        // write may take fewer bytes than it was given, so the loop moves on by what was written
        // and repeats a call that a signal interrupted.
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Copies at most limit bytes from one open file to a temporary beside destination, syncs it and renames it
// over destination, so that destination is never half written. An empty text on success.
std::string CopyThroughTemporary(int from, const std::string& destination, uint64_t limit) {
    // The temporary stands in the destination's folder because rename cannot cross file systems.
    // The process number keeps two running games from sharing one.
    const std::string temporary = destination + ".part-" + std::to_string(::getpid());
    FileDescriptor to(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (to.get() < 0) return SystemError("Could not create", temporary);
    std::string failure;
    char buffer[1 << 16];
    uint64_t copied = 0;
    // Reaching the limit ends the copy without a failure: a longer source is cut at limit bytes
    // and still counts as a success.
    while (failure.empty() && copied < limit) {
        const size_t want = static_cast<size_t>(std::min<uint64_t>(sizeof buffer, limit - copied));
        const ssize_t got = ::read(from, buffer, want);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) failure = SystemError("Could not read the document for", destination);
        if (got <= 0) break;
        if (!WriteFully(to.get(), buffer, static_cast<size_t>(got))) failure = SystemError("Could not write", temporary);
        copied += static_cast<uint64_t>(got);
    }
    // Synced before the rename, so that after a crash the destination's name does not stand for
    // data that never reached the disk.
    if (failure.empty() && ::fsync(to.get()) != 0) failure = SystemError("Could not sync", temporary);
    to.Reset();
    if (failure.empty() && ::rename(temporary.c_str(), destination.c_str()) != 0) {
        failure = SystemError("Could not rename over", destination);
    }
    // After a successful rename the temporary's name is gone, so only a failure has something to
    // remove.
    if (!failure.empty()) ::unlink(temporary.c_str());
    return failure;
}

// Why the path may not be written as a document: it is there and is no regular file.
std::optional<std::string> NotARegularFile(const std::string& path) {
    struct stat info {};
    // A path that cannot be inspected is let through: it is usually a new file, and otherwise the
    // copy reports the error.
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    if (S_ISREG(info.st_mode)) return std::nullopt;
    return "Not a regular file: " + path;
}

std::string FileName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void DocumentPicker::Open(const std::string& receiverName, const std::string& path, bool exporting) {
    // Taken as a copy, so the chooser stays alive during Choose even if another one is installed
    // meanwhile.
    const InstalledChooser installed = Service<InstalledChooser>();
    if (!installed.chooser || !installed.queue) throw std::runtime_error("No document picker is installed");
    auto once = std::make_shared<OneAnswer>();
    MainThreadQueue* queue = installed.queue;
    auto answer = [once, queue, receiverName](std::string result) {
        if (!once->Take()) {
            Log::Warning("A second answer of the document picker was dropped: " + result);
            return;
        }
        // The chooser may answer from a worker thread, so the delivery is posted rather than made
        // here.
        queue->Post([receiverName, result = std::move(result)] { Deliver(receiverName, result); });
    };
    try {
        installed.chooser->Choose(path, exporting, std::move(answer));
    } catch (...) {
        // The caller handles the throw as the failure; an answer still on its way must not count twice.
        if (!once->Take()) Log::Warning("The document picker threw after it had answered");
        throw;
    }
}

void DocumentPicker::Install(std::shared_ptr<Chooser> chooser, MainThreadQueue& queue) {
    Service<InstalledChooser>() = InstalledChooser{std::move(chooser), &queue};
}

// The pool is kept as a pointer, not owned, and must outlive the chooser. Choose copies the whole
// object into its job, so the chooser itself may be gone before the job runs.
DesktopDocumentChooser::DesktopDocumentChooser(std::optional<std::string> fixedDocument, uint64_t maxBytes,
                                               WorkerPool& workers)
    : fixedDocument_(std::move(fixedDocument)), maxBytes_(maxBytes), workers_(&workers) {}

void DesktopDocumentChooser::Choose(const std::string& path, bool exporting,
                                    std::function<void(std::string)> answer) {
    // A copy of a large archive, and a chooser the player takes his time with, both stay off the main thread.
    workers_->Post([self = *this, path, exporting, answer = std::move(answer)] {
        std::string result;
        try {
            result = self.ChooseNow(path, exporting);
        } catch (const std::exception& error) {
            // An exception becomes the answer's text; otherwise the receiver would wait for an
            // answer that never comes.
            result = error.what();
        }
        answer(std::move(result));
    });
}

// Returns one text for each outcome: a fixed code for success, cancelling or no dialog program,
// and otherwise a message saying what failed.
std::string DesktopDocumentChooser::ChooseNow(const std::string& path, bool exporting) const {
    std::string document;
    if (fixedDocument_) {
        document = *fixedDocument_;
    } else {
        const std::string program = FindOnPath({"zenity", "kdialog"}, EnvironmentVariable("PATH"));
        if (program.empty()) return std::string(NoChooser);
        const Run run = RunChooser(program == "zenity" ? ZenityArguments(path, exporting)
                                                       : KdialogArguments(path, exporting));
        if (run.outcome == Run::Outcome::Cancelled) return std::string(DocumentPicker::Cancelled);
        if (run.outcome == Run::Outcome::Failed) return run.text;
        document = run.text;
    }
    // path is the game's file and document the player's, so exporting reads path and importing
    // overwrites it.
    return exporting ? CopyOut(path, document) : CopyIn(document, path, maxBytes_);
}

std::vector<std::string> DesktopDocumentChooser::ZenityArguments(const std::string& path, bool exporting) {
    // Only the file name is suggested, so the player is not shown the game's own folder.
    if (exporting) return {"zenity", "--file-selection", "--save", "--confirm-overwrite", "--filename=" + FileName(path)};
    return {"zenity", "--file-selection"};
}

std::vector<std::string> DesktopDocumentChooser::KdialogArguments(const std::string& path, bool exporting) {
    if (exporting) return {"kdialog", "--getsavefilename", FileName(path)};
    return {"kdialog", "--getopenfilename", "."};
}

std::string DesktopDocumentChooser::FindOnPath(const std::vector<std::string>& programs,
                                               const std::string& pathVariable) {
    // Programs are the outer loop, so zenity in the last folder wins over kdialog in the first.
    // The bare name is returned because ChooseNow compares it to choose the arguments.
    for (const std::string& program : programs) {
        size_t start = 0;
        while (start <= pathVariable.size()) {
            // For "/a::/b" the entries end at 2, 3 and 6: "/a" is tried, the empty one between the
            // colons is skipped, and "/b" is tried. Without a colon left, min turns npos into the
            // end of the text.
            const size_t end = std::min(pathVariable.find(':', start), pathVariable.size());
            // An empty entry means the working folder, which is no place to take a program from.
            if (end > start) {
                const std::string candidate = pathVariable.substr(start, end - start) + "/" + program;
                struct stat info {};
                if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                    ::access(candidate.c_str(), X_OK) == 0) {
                    return program;
                }
            }
            start = end + 1;
        }
    }
    return {};
}

std::string DesktopDocumentChooser::CopyOut(const std::string& source, const std::string& destination) {
    if (destination.empty()) return "No document to write to";
    // Checked before copying because rename would put a plain file in the place of a pipe or
    // device node.
    if (auto refusal = NotARegularFile(destination)) return *refusal;
    FileDescriptor from(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (from.get() < 0) return SystemError("Could not open", source);
    std::string failure = CopyThroughTemporary(from.get(), destination, UINT64_MAX);
    return failure.empty() ? std::string(DocumentPicker::Exported) : failure;
}

std::string DesktopDocumentChooser::CopyIn(const std::string& source, const std::string& destination,
                                           uint64_t maxBytes) {
    if (source.empty()) return "No document to read from";
    // Without O_NONBLOCK a FIFO would hold the worker until someone writes to it.
    FileDescriptor from(::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (from.get() < 0) return SystemError("Could not open", source);
    struct stat info {};
    // Inspects the open descriptor rather than the path, so the file checked is the file read,
    // even if the path changes in between.
    if (::fstat(from.get(), &info) != 0) return SystemError("Could not inspect", source);
    if (!S_ISREG(info.st_mode)) return "Not a regular file: " + source;
    const int flags = ::fcntl(from.get(), F_GETFL);
    // The flag was needed only for opening; the copy then reads in the ordinary blocking way.
    if (flags >= 0) ::fcntl(from.get(), F_SETFL, flags & ~O_NONBLOCK);
    // One byte beyond the limit makes an oversized document recognisable: with a limit of 1000,
    // one of 5000 bytes arrives as 1001. The answer is still Imported.
    std::string failure = CopyThroughTemporary(from.get(), destination, maxBytes + 1);
    return failure.empty() ? std::string(DocumentPicker::Imported) : failure;
}

DesktopDocumentChooser::Run DesktopDocumentChooser::RunChooser(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return {Run::Outcome::Failed, "No chooser program"};
    int output[2];
    // Close-on-exec keeps both pipe ends out of other programs started meanwhile, which could
    // otherwise hold the pipe open. The copy made by dup2 below does not carry the flag, so the
    // dialog keeps its standard output.
    if (::pipe2(output, O_CLOEXEC) != 0) return {Run::Outcome::Failed, SystemError("Could not start", arguments[0])};
    FileDescriptor readEnd(output[0]);
    FileDescriptor writeEnd(output[1]);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, writeEnd.get(), STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    // The pointers lead into arguments, which must stay unchanged until the spawn; the list must
    // end in a null pointer.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int started = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed before reading, or read would never report the end of
    // the output.
    writeEnd.Reset();
    if (started != 0) {
        // posix_spawnp returns its error instead of setting errno, where SystemError looks for it.
        errno = started;
        return {Run::Outcome::Failed, SystemError("Could not start", arguments[0])};
    }

    std::string printed;
    char buffer[4096];
    // Reading goes on to the end even when the text is no longer kept, since a full pipe would
    // block the program and it would never exit.
    for (;;) {
        const ssize_t got = ::read(readEnd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        // A path is short; a program that prints without end is cut off rather than filling memory.
        if (printed.size() < 65536) printed.append(buffer, static_cast<size_t>(got));
    }
    int status = 0;
    // Comes after the reading for the same reason, and collects the child so that no zombie
    // remains.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    while (!printed.empty() && (printed.back() == '\n' || printed.back() == '\r')) printed.pop_back();
    // Both dialog programs exit with 1 when the player cancels.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 1) return {Run::Outcome::Cancelled, {}};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        // This is the raw wait status, not the exit code: exit code 2 shows as 512, and death by
        // signal 9 as 9.
        return {Run::Outcome::Failed, arguments[0] + " failed (status " + std::to_string(status) + ")"};
    }
    // A line break left inside the text means more than one line was printed, which cannot be
    // taken as a single path.
    if (printed.empty() || printed.find('\n') != std::string::npos) {
        return {Run::Outcome::Failed, arguments[0] + " chose no single file"};
    }
    return {Run::Outcome::Chosen, printed};
}

}  // namespace engine
