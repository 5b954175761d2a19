/*
 * Answers whether an app is installed with false for every id, after reporting through
 * StandIns::Say what the device would have been asked.
 */
#include "game/Analytics/AppInstallDetector.h"

#include "game/BoothstrapCore/StandIns.h"

namespace Scripts::Runtime::Analytics
{
    bool AppInstallDetector::IsApplicationInstalled(const std::string& appId)
    {
        Boothstrap::StandIns::Say("install detector", "the device would be asked whether " + appId +
                                                          " is installed; it counts as not installed (stand-in)");
        return false;
    }
} // namespace Scripts::Runtime::Analytics
