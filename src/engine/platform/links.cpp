/*
 * Filters addresses by scheme and passes the accepted ones to a replaceable opener.
 */
#include "engine/platform/links.h"

#include <SDL_misc.h>

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace engine {
namespace {

struct InstalledOpener {
    // Reports success, so OpenUrl logs no error for an address that was only logged.
    Links::Opener open = [](const std::string& url) {
        Log::Info("Link: " + url);
        return true;
    };
};

// The desktop's opener would also run local files.
bool IsWebOrMail(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

}  // namespace

void Links::OpenUrl(const std::string& url) {
    // The scheme test comes first, so the opener never receives a refused address.
    if (!IsWebOrMail(url) || !Service<InstalledOpener>().open(url)) Log::Error("Could not open " + url);
}

void Links::Install(Opener opener) {
    Service<InstalledOpener>().open = std::move(opener);
}

bool Links::OpenOnDesktop(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace engine
