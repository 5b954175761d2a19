#pragma once

#include "game/Tracking/VersionUpdateService.h"

// The app's version record.
namespace CommandsTesting
{
    // The version record as the test sets it.
    class FakeVersions final : public Korvel::Tracking::Versions::IApplicationUpdateService
    {
    public:
        ENGINE_DECLARE_BASES(FakeVersions, IApplicationUpdateService);
        Korvel::Tracking::Versions::VersionInfoData Data;
        const Korvel::Tracking::Versions::VersionInfoData& VersionData() const override { return Data; }
    };
} // namespace CommandsTesting
