#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/RemoteConfig/RemoteConfiguration.h"

#include <map>
#include <memory>
#include <string>

namespace Engine::Platform
{
    class RemoteConfigStore;
}

namespace Scripts::Runtime::Firebase
{
    using FirebaseRemoteConfig = Engine::Platform::RemoteConfigStore;
}

namespace Scripts::Runtime::RemoteConfig
{
    class IZelvanRemoteConfigService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IZelvanRemoteConfigService, Korvel::Framework::Core::IService);

        // Null until the service is initialized.
        virtual const RemoteConfiguration* Config() const = 0;
    };

    // Holds the remote configuration: the remote key "server_config" holds the record's JSON
    // text, with the build's default record as the default value.
    class ZelvanRemoteConfigService final : public IZelvanRemoteConfigService
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanRemoteConfigService, IZelvanRemoteConfigService);

        static constexpr const char* ServerConfigKey = "server_config";

        explicit ZelvanRemoteConfigService(RemoteConfiguration defaultConfig);

        Engine::Task<> InitializeAsync(Firebase::FirebaseRemoteConfig& remoteConfig,
                                       Engine::CancellationToken cancellationToken);
        const RemoteConfiguration* Config() const override { return m_Config.get(); }

        // A new record read from the value of "server_config"; keys the JSON leaves out keep
        // the record's own initial values. Throws Engine::Reflect::FormatError for bad JSON,
        // naming the file it was fetched from.
        static RemoteConfiguration CreateConfig(const Firebase::FirebaseRemoteConfig& remoteConfig);
        std::map<std::string, std::string> CreateDefaults() const;

    private:
        std::unique_ptr<RemoteConfiguration> m_Config;
        RemoteConfiguration m_DefaultConfig;
    };
} // namespace Scripts::Runtime::RemoteConfig
