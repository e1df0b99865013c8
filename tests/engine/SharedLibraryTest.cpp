/*
 * Looks up functions in a shared library at run time and checks what is reported when a function
 * or the whole library is missing. A failed lookup leaves the library opened but no longer
 * complete, and the error names what was not found.
 */
#include "engine/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cstring>

namespace qx {
namespace {

TEST(SharedLibraryTest, FindsFunctionsAndSaysWhatIsMissing) {
    SharedLibrary c("libc.so.6");
    decltype(&std::strlen) length = nullptr;
    c.find(length, "strlen");
    ASSERT_TRUE(length);
    EXPECT_EQ(length("four"), 4u);
    EXPECT_TRUE(c.complete());
    EXPECT_TRUE(c.error().empty());

    // Starts out as a real function, so a null afterwards shows that the failed lookup cleared the
    // pointer.
    void (*none)() = &std::abort;
    c.find(none, "no_such_function_here");
    EXPECT_EQ(none, nullptr);
    EXPECT_TRUE(c.opened());
    EXPECT_FALSE(c.complete());
    EXPECT_NE(c.error().find("no_such_function_here"), std::string::npos);
}

TEST(SharedLibraryTest, AMissingLibraryFindsNothing) {
    SharedLibrary missing("libnot-installed-anywhere.so.9", SharedLibrary::Binding::lazy);
    decltype(&std::strlen) length = &std::strlen;
    missing.find(length, "strlen");
    EXPECT_EQ(length, nullptr);
    EXPECT_FALSE(missing.opened());
    EXPECT_FALSE(missing.complete());
    EXPECT_NE(missing.error().find("libnot-installed-anywhere"), std::string::npos);
}

}  // namespace
}  // namespace qx
