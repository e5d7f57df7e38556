#pragma once

#include <curl/curl.h>

#include "engine/core/shared_library.h"

namespace engine {

// The libcurl calls of the HTTP client, from the library opened when the first request is made: libcurl
// brings some twenty libraries of its own, which a start that sends nothing should not wait for.
// clang-format off
#define EMBERLORE_CURL_CALLS(X, p) \
    X(p, easy_init) X(p, easy_cleanup) X(p, easy_setopt) X(p, easy_perform) X(p, easy_getinfo) \
    X(p, easy_strerror) X(p, slist_append) X(p, slist_free_all) X(p, global_init)
// clang-format on

EMBERLORE_LIBRARY_CALLS(CurlCalls, EMBERLORE_CURL_CALLS, curl_);

// Opens the library and initialises it on the first call, from any thread; throws std::runtime_error when it
// cannot.
const CurlCalls& Curl();

}  // namespace engine
