#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "shared/map_level.h"

namespace emberlore::areas {

// The fault lines of one area, each beginning with the area's name.
class Faults {
public:
    explicit Faults(MapLevel area) : name_(kAreaResourceNames.at(static_cast<size_t>(area))) {}

    template <class... Args>
    void Require(bool holds, fmt::format_string<Args...> otherwise, Args&&... args) {
        if (holds) return;
        lines.push_back(fmt::format("{}: {}", name_, fmt::format(otherwise, std::forward<Args>(args)...)));
    }

    std::vector<std::string> lines;

private:
    std::string_view name_;
};

}  // namespace emberlore::areas
