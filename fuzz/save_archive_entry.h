#pragma once

#include <string>
#include <string_view>

namespace emberlore::fuzz {

// What one input is taken as, by its first byte.
enum class Target { archive, manifest, json };

// Runs one input through the save archive's checks, or the JSON reader and the manifest check. A refusal is
// a thrown error, which is caught here: the input must only never crash, hang or trip a sanitizer. Needs
// the services of a running engine, and a scratch folder it may fill and empty.
void StageInput(std::string_view input, const std::string& scratch);

}  // namespace emberlore::fuzz
