/*
 * Connects the framework's bridge interfaces to the platform's cloud SDK. The dependency check
 * becomes a finished task with a two-way result, and the three LogEvent forms all end in one SDK
 * call that takes name and text pairs. Text turns each typed value into the text for those pairs.
 */
#include "game/Firebase/FirebaseBridges.h"

#include "engine/platform/CloudSdk.h"
#include "engine/text/Culture.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <type_traits>

namespace Scripts::Runtime::Firebase
{
    namespace
    {
        // Numbers are formatted with the invariant culture, so the logged text does not change
        // with the player's locale.
        std::string Text(const Bridge::LogValue& value)
        {
            return std::visit(
                [](const auto& v) -> std::string
                {
                    using V = std::decay_t<decltype(v)>;
                    // The choice is made at compile time for each alternative, so Format is not
                    // instantiated for null or string values.
                    if constexpr (std::is_same_v<V, std::nullptr_t>)
                        return "null";
                    else if constexpr (std::is_same_v<V, std::string>)
                        return v;
                    else
                        return Engine::Text::Culture::Invariant().Format(v);
                },
                value);
        }
    } // namespace

    Engine::Task<Bridge::FirebaseResult> FirebaseInitialisationBridge::CheckAndFixDependenciesAsync()
    {
        // The check runs on the calling thread before the task exists, so a caller that awaits the
        // task does not wait.
        return Engine::Task<Bridge::FirebaseResult>::FromResult(Engine::Platform::CloudSdk::CheckAndFixDependencies()
                                                                    ? Bridge::FirebaseResult::Sucess
                                                                    : Bridge::FirebaseResult::Fail);
    }

    void FirebaseAnalyticsBridge::LogEvent(const std::string& eventName)
    {
        Engine::Platform::CloudSdk::LogEvent(eventName, {});
    }

    void FirebaseAnalyticsBridge::LogEvent(const std::string& eventName, const std::string& parameter,
                                           const Bridge::LogValue& value)
    {
        // An event \"game_start\" with \"iteration\" and the integer 1 is passed on with the
        // single pair \"iteration\", \"1\".
        Engine::Platform::CloudSdk::LogEvent(eventName, {{parameter, Text(value)}});
    }

    void FirebaseAnalyticsBridge::LogEvent(const std::string& eventName,
                                           const std::vector<Bridge::LogParameter>& parameters)
    {
        std::vector<std::pair<std::string, std::string>> texts;
        // Order and repeated names are kept as given; an empty list logs the event with no
        // parameters.
        for (const Bridge::LogParameter& parameter : parameters)
            texts.emplace_back(parameter.Name, Text(parameter.Value));
        Engine::Platform::CloudSdk::LogEvent(eventName, texts);
    }

    void FirebaseInitCheckService::OnFirebaseInitialised()
    {
        // Fetched at the first call rather than at program start, and reused from then on.
        static const Engine::Logger logger =
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<FirebaseInitCheckService>();
        logger.Debug("Firebase Initialised");
    }
} // namespace Scripts::Runtime::Firebase
