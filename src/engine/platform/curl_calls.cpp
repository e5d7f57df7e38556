#include "engine/platform/curl_calls.h"

#include <stdexcept>

namespace engine {

namespace {

EMBERLORE_LIBRARY_LOADER(CurlCalls, OpenCurl, EMBERLORE_CURL_CALLS, curl_, "libcurl.so.4",
                         "run scripts/install-deps")

}  // namespace

const CurlCalls& Curl() {
    // Global set-up is not thread-safe in every build of the library: once, before any handle exists.
    static const CurlCalls& calls = []() -> const CurlCalls& {
        const CurlCalls& found = OpenCurl();
        if (found.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("libcurl could not be initialised");
        return found;
    }();
    return calls;
}

}  // namespace engine
