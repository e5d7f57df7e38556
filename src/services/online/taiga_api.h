#pragma once

#include <string_view>

namespace emberlore {

// The reports sent to the game's own server. No server is connected yet: a report is only logged.
class TaigaAPI {
public:
    static void ReportCheating(std::string_view text);
};

}  // namespace emberlore
