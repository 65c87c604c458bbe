#include "common/TestEnvironment.h"

#include "shell/ui/UI.Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    TTestEnvironment environment;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A window shown long enough runs the start-up update checks of its settings: they reach a
    // closed port on this machine, never the real services, unless a test serves them itself.
    for (const char* service : {"NORVAN_MAKERSERVICEBASE", "NORVAN_YOUTUBEDLSITEBASE", "NORVAN_CODEHOSTINGAPIBASE",
                                "NORVAN_CODEHOSTINGWEBBASE"})
        if (!qEnvironmentVariableIsSet(service))
            qputenv(service, "http://127.0.0.1:9");
    // The program's own application object, so its exception handling is under test too.
    TApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
