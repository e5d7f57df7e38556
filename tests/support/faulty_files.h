#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/store/file_system.h"

namespace testing_support {

// The real disk, with a hook before every step that changes it. The hook runs on the writing thread; it may
// throw IoError to fail the step, or block to hold the thread there.
class FaultyFiles : public engine::FileSystem {
public:
    // A write has two steps, with half of the data written in between.
    enum class Step { Write, WriteRest, Append, CreateDirectories, Delete, Sync, Rename, Link };
    using Hook = std::function<void(Step step, const std::string& path)>;

    explicit FaultyFiles(Hook hook) : hook_(std::move(hook)) {}
    static void Install(Hook hook) { engine::Files::Install(std::make_shared<FaultyFiles>(std::move(hook))); }

    // Lets a number of steps through and fails all later ones, which leaves the disk as a crash would.
    static Hook CrashAfter(int steps) {
        return [steps](Step, const std::string&) mutable {
            if (steps-- <= 0) throw engine::IoError("crashed");
        };
    }

    void WriteAll(const std::string& path, std::string_view data) override {
        hook_(Step::Write, path);
        FileSystem::WriteAll(path, data.substr(0, data.size() / 2));
        hook_(Step::WriteRest, path);
        FileSystem::Append(path, data.substr(data.size() / 2));
    }
    void Append(const std::string& path, std::string_view data) override {
        hook_(Step::Append, path);
        FileSystem::Append(path, data);
    }
    void CreateDirectories(const std::string& path) override {
        hook_(Step::CreateDirectories, path);
        FileSystem::CreateDirectories(path);
    }
    void Delete(const std::string& path) override {
        hook_(Step::Delete, path);
        FileSystem::Delete(path);
    }

private:
    // Nothing is really synced: a test's power does not fail, and the disk is slow.
    void Sync(const std::string& path) override { hook_(Step::Sync, path); }
    void Rename(const std::string& source, const std::string& destination) override {
        hook_(Step::Rename, destination);
        FileSystem::Rename(source, destination);
    }
    void LinkOrCopy(const std::string& source, const std::string& destination) override {
        hook_(Step::Link, destination);
        FileSystem::LinkOrCopy(source, destination);
    }

    Hook hook_;
};

}  // namespace testing_support
