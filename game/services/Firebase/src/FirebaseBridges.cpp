/*
 * Passes dependency checks and analytics events on to Engine::Platform::CloudSdk. Analytics values
 * travel as text: one visitor turns a LogValue into the SDK's string or into nothing, and the
 * overloads that take values decide what nothing means. With a single parameter the whole event is
 * dropped, while the list overload leaves out that parameter and still sends the event.
 */
#include "game/Firebase/FirebaseBridges.h"

#include "engine/platform/CloudSdk.h"
#include "engine/text/Culture.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <type_traits>

namespace Scripts::Runtime::Firebase
{
    // The bridges log under the bootstrap's name, as their lines always have.
    using Korvel::Framework::Logging::LoggingConfiguration;

    namespace
    {
        const char* TypeName(const Bridge::LogValue& value)
        {
            return std::visit(
                [](const auto& v) -> const char*
                {
                    using V = std::decay_t<decltype(v)>;
                    // The last branch takes whatever the tests above leave, so an alternative
                    // added to LogValue would be reported as System.String until it gets its own
                    // test.
                    if constexpr (std::is_same_v<V, std::nullptr_t>)
                        return "null";
                    else if constexpr (std::is_same_v<V, bool>)
                        return "System.Boolean";
                    else if constexpr (std::is_same_v<V, int64_t>)
                        return "System.Int64";
                    else if constexpr (std::is_same_v<V, double>)
                        return "System.Double";
                    else
                        return "System.String";
                },
                value);
        }

        // The SDK's text of a supported value: integers, floating-point numbers and strings;
        // none for anything else.
        std::optional<std::string> SdkValue(const Bridge::LogValue& value)
        {
            return std::visit(
                [](const auto& v) -> std::optional<std::string>
                {
                    using V = std::decay_t<decltype(v)>;
                    // Numbers go through the invariant culture, so the decimal separator of a
                    // double does not follow the device's language.
                    if constexpr (std::is_same_v<V, std::nullptr_t> || std::is_same_v<V, bool>)
                        return std::nullopt;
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
        // The check runs inside this call, so the returned task is already finished. An exception
        // is stored in the task and reaches the caller at its await, not at the call.
        try
        {
            const auto status = Engine::Platform::CloudSdk::CheckAndFixDependencies();
            return Engine::Task<Bridge::FirebaseResult>::FromResult(
                status == Engine::Platform::CloudSdk::DependencyStatus::Available ? Bridge::FirebaseResult::Sucess
                                                                                  : Bridge::FirebaseResult::Fail);
        }
        catch (...)
        {
            return Engine::Task<Bridge::FirebaseResult>::FromException(std::current_exception());
        }
    }

    void FirebaseAnalyticsBridge::LogEvent(const std::string& eventName)
    {
        Engine::Platform::CloudSdk::LogEvent(eventName, {});
    }

    void FirebaseAnalyticsBridge::LogEvent(const std::string& eventName, const std::string& parameter,
                                           const Bridge::LogValue& value)
    {
        const std::optional<std::string> text = SdkValue(value);
        // Leaves before the SDK is reached, so the event is not sent without its parameter either.
        if (!text)
        {
            LoggingConfiguration::GetLogger("FirebaseBoothstrap")
                .Debug("FirebaseAnalyticsBridge.LogEvent: value type not supported {}", TypeName(value));
            return;
        }
        Engine::Platform::CloudSdk::LogEvent(eventName, {{parameter, *text}});
    }

    void FirebaseAnalyticsBridge::LogEvent(const std::string& eventName,
                                           const std::vector<Bridge::LogParameter>& parameters)
    {
        std::vector<std::pair<std::string, std::string>> texts;
        for (const Bridge::LogParameter& parameter : parameters)
        {
            // Null is taken out before SdkValue, so the unsupported branch below has one type left
            // to deal with.
            if (std::holds_alternative<std::nullptr_t>(parameter.Value))
            {
                LoggingConfiguration::GetLogger("FirebaseBoothstrap")
                    .Info("#### FirebaseAnalyticsBridge.CreateParameter Null SUPPORTED VALUE  param.Name: {}",
                          parameter.Name);
                continue;
            }
            const std::optional<std::string> text = SdkValue(parameter.Value);
            // With null gone, SdkValue returns nothing for a bool alone, and therefore
            // std::get<bool> cannot throw here. If SdkValue refuses a further type, this log line
            // has to change with it.
            if (!text)
            {
                LoggingConfiguration::GetLogger("FirebaseBoothstrap")
                    .Info(
                        "#### FirebaseAnalyticsBridge.CreateParameter NOT SUPPORTED VALUE  param.Name: {}, value: {}, "
                        "type: {}",
                        parameter.Name, std::get<bool>(parameter.Value) ? "True" : "False", TypeName(parameter.Value));
                continue;
            }
            texts.emplace_back(parameter.Name, *text);
        }
        // Runs even when the list ends up empty. For example, gold = 5 and vip = true send the
        // event with gold = "5" alone.
        Engine::Platform::CloudSdk::LogEvent(eventName, texts);
    }

    void FirebaseInitCheckService::OnFirebaseInitialised()
    {
        // Created on the first call and reused by later ones.
        static const Engine::Logger logger =
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<FirebaseInitCheckService>();
        logger.Debug("Firebase Initialised");
    }
} // namespace Scripts::Runtime::Firebase
