#pragma once

#include <cstdint>

namespace emberlore {

// Base of the records that are told apart by an id: items, habits and to-dos. A copy keeps the id.
struct IdObject {
    // The local time in milliseconds, plus the count of ids made in this run.
    static int64_t GenerateId();

    int64_t id = GenerateId();
};

}  // namespace emberlore
