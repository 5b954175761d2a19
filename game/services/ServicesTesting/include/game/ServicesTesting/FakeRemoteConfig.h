#pragma once

#include "game/RemoteConfig/ZelvanRemoteConfigService.h"

namespace Scripts::Testing
{
    // Remote values the test sets directly, there from the start.
    class FakeRemoteConfig final : public Scripts::Runtime::RemoteConfig::IZelvanRemoteConfigService
    {
    public:
        ENGINE_DECLARE_BASES(FakeRemoteConfig, IZelvanRemoteConfigService);

        Scripts::Runtime::RemoteConfig::RemoteConfiguration Record;

        const Scripts::Runtime::RemoteConfig::RemoteConfiguration* Config() const override { return &Record; }
    };
} // namespace Scripts::Testing
