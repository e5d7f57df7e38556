#pragma once

#include <functional>
#include <string>

namespace engine {

// Hands web and mail addresses to the platform.
class Links {
public:
    // False when the address could not be opened.
    using Opener = std::function<bool(const std::string& url)>;

    // Opens an http, https or mailto address; anything else, and any failure, is logged.
    static void OpenUrl(const std::string& url);

    // Until an opener is installed, addresses are only logged.
    static void Install(Opener opener);
    // The user's browser or mail program.
    static bool OpenOnDesktop(const std::string& url);
};

}  // namespace engine
