#pragma once

namespace emberlore {

// Brings a stored save up to the running version. No migration step exists yet.
class SaveMigration {
public:
    // Runs before every load of a game file; never throws.
    static void EnsureUpToDate();
};

}  // namespace emberlore
