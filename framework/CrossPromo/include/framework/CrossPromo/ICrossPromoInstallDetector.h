#pragma once

#include <string>

namespace Korvel::Framework::CrossPromo
{
    // Whether another app is on the device.
    class ICrossPromoInstallDetector
    {
    public:
        virtual ~ICrossPromoInstallDetector() = default;
        virtual bool IsApplicationInstalled(const std::string& packageId) = 0;
    };
} // namespace Korvel::Framework::CrossPromo
