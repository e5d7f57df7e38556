#pragma once

namespace emberlore {

// Two small hooks for testers: one at the end of the first-run set-up, one for the developer menu.
class TestSettings {
public:
    // Where a tester's build puts its own first-run values; the shipped game has none.
    static void ApplyTestSettings() {}
    // Every narrator tutorial counts as heard.
    static void SetTutorialDone();
};

}  // namespace emberlore
