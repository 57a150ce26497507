#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The graphics library runs a thread of its own; a forked child would lack it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Each test starts and ends the graphics library itself.
    return RUN_ALL_TESTS();
}
