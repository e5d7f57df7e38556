#pragma once

#include <ostream>
#include <string>

namespace testing_support {

// A row of a table of cases, named after its `name` in test output and in the test's own name:
//
//     struct Case : NamedCase { int value; };
//     INSTANTIATE_TEST_SUITE_P(Cases, SomeTest, testing::Values(Case{"Zero", 0}), CaseName);
struct NamedCase {
    const char* name;

    // What the test's output shows of a row.
    friend std::ostream& operator<<(std::ostream& out, const NamedCase& test) { return out << test.name; }
};

inline constexpr auto CaseName = [](const auto& test) { return std::string(test.param.name); };

}  // namespace testing_support
