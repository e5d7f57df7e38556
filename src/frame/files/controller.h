#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/json/json.h"
#include "frame/files/serialization_error.h"

namespace emberlore {

// Base of the components that load and save game files. A game file is named by its path below the data
// folder, without extension ("JSON/Items/inventory"); the resource of the same path is its built-in default.
// All controllers share one save thread, so play never waits for the disk. Main thread only.
class Controller : public engine::Component {
public:
    // The game file, or its built-in default when there is none. A file that cannot be read, or holds null,
    // is recorded and its temporary and backup copies are tried, then the built-in default; when none of them
    // gives a record, the result is `data`. Such a file is moved aside before anything can be written over
    // it. Never throws.
    template <class T>
    static T LoadJson(std::string_view path, T data) {
        Load(path, RecordReader(data));
        return data;
    }

    // As LoadJson, but none when there was something to read and none of it could be read.
    template <class T>
    static std::optional<T> TryLoadJson(std::string_view path, T data) {
        if (Load(path, RecordReader(data)) == Found::unreadable) return std::nullopt;
        return data;
    }

    // Throws JsonError.
    template <class T>
    static T DeserializeJson(std::string_view json) {
        return engine::json::Read<T>(json, engine::json::ReadRule::Replace);
    }

    // Queues a save of data as it is now. A large record should declare `static constexpr bool kCopyIsDeep =
    // true` if a copy of it shares nothing with it: it is then only copied here and turned into text on the
    // save thread. Any other record may hold shared pointers, so it is turned into text at once.
    template <class T>
    static void SaveJson(std::string_view path, const T& data) {
        if constexpr (requires { requires T::kCopyIsDeep; }) {
            Enqueue(path, [copy = data] { return engine::json::Write(copy); });
        } else {
            Enqueue(path, [text = engine::json::Write(data)] { return text; });
        }
    }

    // Writes at once, the way the save thread does; throws SerializationError.
    template <class T>
    static void WriteJsonFile(const std::string& fullpath, const T& data) {
        WriteNow(fullpath, [&data] { return engine::json::Write(data); });
    }

    // From now until the game controller object of the running scene is destroyed, after its queue has been
    // written, every SaveJson is dropped with a warning, once per path: the save on disk was just replaced
    // (an import, a new game) and the objects of the old scene must not write their state over it.
    // WriteJsonFile still writes, for the save migration.
    static void SealSaves();

    static void InitializeThread();
    static bool IsSaving();
    // Blocks until the queue is written, for at most 15 s. Throws IoError when it was not.
    static void FlushSaves();
    // The errors recorded since the last call; each message is reported once in a run.
    static std::vector<SerializationError> GetExceptions();

    static bool JsonExists(std::string_view fileName);
    // Deletes every file below a folder of the data folder ("/JSON"); flush first. False when some remain,
    // each of which is logged.
    [[nodiscard]] static bool DeleteJsons(std::string_view path);

    static std::string GetFullPath(std::string_view path);
    static std::string GetTempPath(const std::string& fullpath) { return fullpath + "_tmp"; }
    static std::string GetBackupPath(const std::string& fullpath) { return fullpath + "_backup"; }

protected:
    void Start() override { InitializeThread(); }
    // On the game controller object, writes what is queued and ends the save thread. Overrides call this
    // first.
    void OnDestroy() override;

private:
    // Takes the record in a text; false when the text is just null. Throws when it is no record.
    using Reader = std::function<bool(std::string_view text)>;
    using Serializer = std::function<std::string()>;
    enum class Found { record, nothing, unreadable };

    template <class T>
    static Reader RecordReader(T& data) {
        return [&data](std::string_view text) {
            auto record = DeserializeJson<std::optional<T>>(text);
            if (record) data = std::move(*record);
            return record.has_value();
        };
    }

    static Found Load(std::string_view path, const Reader& read);
    static void Enqueue(std::string_view path, Serializer serialize);
    static void WriteNow(const std::string& fullpath, const Serializer& serialize);
};

}  // namespace emberlore
