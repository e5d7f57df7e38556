/*
 * Opens the C maths library at run time and calls a function from it, then checks that a missing
 * library and a missing function are both named in the error.
 */
#include "engine/core/shared_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;

namespace {

TEST(SharedLibrary, FindsCallsOfALibraryOpenedLate) {
    const SharedLibrary maths("libm.so.6", "install it");
    EXPECT_EQ(maths.Find<double(double)>("cos")(0.0), 1.0);
}

TEST(SharedLibrary, SaysWhatIsMissingAndWhatToDo) {
    // Without an exception the text returned holds none of the parts looked for, so the
    // expectations fail then too.
    const auto message = [](auto open) {
        try {
            open();
        } catch (const std::runtime_error& failure) {
            return std::string(failure.what());
        }
        return std::string("nothing thrown");
    };
    EXPECT_THAT(message([] { SharedLibrary("libnot-there.so.7", "run scripts/install-deps"); }),
                AllOf(HasSubstr("libnot-there.so.7"), HasSubstr("run scripts/install-deps")));
    EXPECT_THAT(message([] { SharedLibrary("libm.so.6", "").Find<void()>("no_such_call"); }),
                AllOf(HasSubstr("libm.so.6"), HasSubstr("no_such_call")));
}

}  // namespace
