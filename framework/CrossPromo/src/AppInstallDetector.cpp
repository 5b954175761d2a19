/*
 * Logs the package id at debug level and answers false whatever the id, so the result alone does
 * not tell a caller that no check took place.
 */
#include "framework/CrossPromo/AppInstallDetector.h"

#include "framework/Logging/LoggingConfiguration.h"

namespace Korvel::Framework::CrossPromo
{
    bool AppInstallDetector::IsApplicationInstalled(const std::string& packageId)
    {
        Logging::LoggingConfiguration::GetLogger<AppInstallDetector>().Debug(
            "install detector: the device would be asked whether {} is installed; it counts as not installed "
            "(stand-in)",
            packageId);
        return false;
    }
} // namespace Korvel::Framework::CrossPromo
