#pragma once

#include <concepts>
#include <string_view>
#include <utility>

#include "engine/store/preference_store.h"

namespace engine {

// The name of a preference together with its kind (int, float or std::string), so that it cannot be read as
// another.
template <class T>
struct PreferenceKey {
    std::string_view name;

    constexpr operator std::string_view() const { return name; }

    T Get() const {
        if constexpr (std::same_as<T, int>) {
            return Prefs::GetInt(name);
        } else if constexpr (std::same_as<T, float>) {
            return Prefs::GetFloat(name);
        } else {
            return Prefs::GetString(name);
        }
    }

    void Set(T value) const {
        if constexpr (std::same_as<T, int>) {
            Prefs::SetInt(name, value);
        } else if constexpr (std::same_as<T, float>) {
            Prefs::SetFloat(name, value);
        } else {
            Prefs::SetString(name, std::move(value));
        }
    }
};

}  // namespace engine
