#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The key-value preference store: 32-bit integers, single-precision floats and texts by key. A missing
// value, or one stored under another kind, reads as 0, 0.0 or the empty text. Changes live in memory until
// Save writes them (the store also saves by itself; see the implementations).
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual int GetInt(std::string_view key) const = 0;
    virtual float GetFloat(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual std::vector<std::string> Keys() const = 0;
    virtual void Save() = 0;
};

// The store the game reads and writes; a test installs an in-memory one. Never null: until one is installed
// an in-memory store serves.
class Prefs {
public:
    static PreferenceStore& Store();
    // Installs a store (not owned); null goes back to the built-in in-memory store.
    static void Install(PreferenceStore* store);

    static int GetInt(std::string_view key) { return Store().GetInt(key); }
    static float GetFloat(std::string_view key) { return Store().GetFloat(key); }
    static std::string GetString(std::string_view key) { return Store().GetString(key); }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string value) {
        Store().SetString(key, std::move(value));
    }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static void Save() { Store().Save(); }
};

}  // namespace engine
