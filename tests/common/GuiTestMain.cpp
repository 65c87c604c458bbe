#include "common/TestEnvironment.h"

#include "shell/UI.Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    TTestEnvironment environment;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's own application object, so its exception handling is under test too.
    TApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
