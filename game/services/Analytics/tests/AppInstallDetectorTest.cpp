#include "game/Analytics/AppInstallDetector.h"

#include "engine/log/Log.h"
#include "game/BoothstrapCore/StandIns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(AppInstallDetectorTest, OnTheDesktopNoAppCountsAsInstalledAndTheStandInSaysSo)
{
    Scripts::Runtime::Boothstrap::StandIns::Reset();
    Engine::Log::ScopedCapture log;
    EXPECT_FALSE(Scripts::Runtime::Analytics::AppInstallDetector::IsApplicationInstalled("com.studio.castles"));
    EXPECT_EQ(Scripts::Runtime::Boothstrap::StandIns::InUse(), std::vector<std::string>{"install detector"});
    EXPECT_TRUE(log.Contains("install detector: the device would be asked whether com.studio.castles is installed; "
                             "it counts as not installed (stand-in)"))
        << testing::PrintToString(log.Messages());
}
