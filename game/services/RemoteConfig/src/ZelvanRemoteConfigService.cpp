/*
 * Fetches the remote configuration and turns its text into the record that the service hands out.
 * InitializeAsync() first gives the store the default record as JSON, then fetches, then parses
 * the value through CreateConfig(). A missing or unreadable value is logged and replaced by a copy
 * of the default record, so Config() is not null once initialization has run to its end.
 */
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"

#include "engine/reflect/FieldJson.h"
#include "engine/reflect/FormatError.h"
#include "engine/text/Culture.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Firebase/FirebaseRemoteConfig.h"
#include "game/Utils/TaskExtension.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::RemoteConfig
{
    namespace
    {
        const char* StatusName(Firebase::FirebaseFetchStatus status)
        {
            switch (status)
            {
            case Firebase::FirebaseFetchStatus::Success:
                return "Success";
            case Firebase::FirebaseFetchStatus::Failure:
                return "Failure";
            case Firebase::FirebaseFetchStatus::Pending:
                return "Pending";
            }
            // Reached only by a value outside the listed cases. With no default label in the
            // switch, compilers can warn when the enumeration gains a name.
            return "Unknown";
        }
    } // namespace

    std::string RemoteConfiguration::ToString() const
    {
        // Values are written by the current culture. The booleans come out as "True" and "False"
        // in the tests, so the text is meant for logs and not for JSON.
        const auto& culture = Engine::Text::Culture::Current();
        return "Version: " + culture.Format(Version) + ", TestingGroup: " + culture.Format(TestingGroup) +
               ", GoogleCMPEnabled: " + culture.Format(GoogleCMPEnabled) +
               ", Roi360Enabled: " + culture.Format(Roi360Enabled);
    }

    ZelvanRemoteConfigService::ZelvanRemoteConfigService(RemoteConfiguration defaultConfig)
        : m_DefaultConfig(std::move(defaultConfig))
    {
    }

    std::map<std::string, std::string> ZelvanRemoteConfigService::CreateDefaults() const
    {
        // Serialized from the default record on each call, under the same key that CreateConfig()
        // reads, so both directions share one format.
        return {{ServerConfigKey, Engine::Reflect::FieldJson::ToJson(m_DefaultConfig)}};
    }

    RemoteConfiguration ZelvanRemoteConfigService::CreateConfig(const Firebase::FirebaseRemoteConfig& remoteConfig)
    {
        try
        {
            return Engine::Reflect::FieldJson::FromJson<RemoteConfiguration>(remoteConfig.GetString(ServerConfigKey));
        }
        catch (const Engine::Reflect::FormatError& error)
        {
            // A hand-edited file is the likely culprit: name it beside the parser's line and column.
            if (!remoteConfig.FetchedFile())
                throw;
            // Keeps the parser's message behind the path, as in "remote config '<path>': Version:
            // expected an integer". The type stays FormatError because InitializeAsync() catches
            // just that.
            throw Engine::Reflect::FormatError({}, "remote config '" + remoteConfig.FetchedFile()->string() +
                                                       "': " + error.what());
        }
    }

    // The store is held by reference across the awaits, so the caller must keep it and this
    // service alive until the task has finished.
    Engine::Task<> ZelvanRemoteConfigService::InitializeAsync(Firebase::FirebaseRemoteConfig& remoteConfig,
                                                              Engine::CancellationToken cancellationToken)
    {
        using Utils::TaskExtension::MakeCancellable;
        // The defaults must be in place before the fetch, so that the key has a value when nothing
        // is fetched. Both awaits stand outside the try: an exception from them leaves the method,
        // and m_Config stays as it was.
        co_await MakeCancellable(remoteConfig.SetDefaultsAsync(CreateDefaults()), true, cancellationToken);
        co_await MakeCancellable(remoteConfig.FetchAndActivateAsync(), true, cancellationToken);
        // Every consumer reads a record, so a value that is missing or no record gives the default one.
        try
        {
            // Checked apart from parsing so that the log says the value is missing instead of
            // showing a parse error. The exception goes straight to the catch below.
            if (remoteConfig.GetString(ServerConfigKey).empty())
                throw Engine::Reflect::FormatError({}, std::string("remote config: no value for \"") + ServerConfigKey +
                                                           "\"");
            // Parsing finishes before the assignment, so a failure can't leave a half-read record
            // behind.
            m_Config = std::make_unique<RemoteConfiguration>(CreateConfig(remoteConfig));
        }
        catch (const Engine::Reflect::FormatError& error)
        {
            LoggingConfiguration::GetLogger<ZelvanRemoteConfigService>().Error("{}; using the default configuration",
                                                                               error.what());
            // A copy, so the default record remains available to CreateDefaults() and to a later
            // initialization.
            m_Config = std::make_unique<RemoteConfiguration>(m_DefaultConfig);
        }
        LoggingConfiguration::GetLogger<ZelvanRemoteConfigService>().Info(
            "ZelvanRemoteConfigService: RemoteConfig fetch status: {} Config: {}",
            StatusName(remoteConfig.LastFetchStatus()), m_Config->ToString());
    }
} // namespace Scripts::Runtime::RemoteConfig
