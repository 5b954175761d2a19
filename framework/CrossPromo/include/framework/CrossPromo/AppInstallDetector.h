#pragma once

#include "framework/CrossPromo/ICrossPromoInstallDetector.h"

#include <string>

namespace Korvel::Framework::CrossPromo
{
    // The platform's answer whether another app is installed. The desktop has no package
    // manager to ask, so every app counts as not installed (as any failure to ask would), and
    // the stand-in logs the package asked for. Nothing is cached.
    class AppInstallDetector final : public ICrossPromoInstallDetector
    {
    public:
        bool IsApplicationInstalled(const std::string& packageId) override;
    };
} // namespace Korvel::Framework::CrossPromo
