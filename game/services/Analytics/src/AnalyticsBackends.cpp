/*
 * Passes analytics calls on to several receivers: a debug log, the cloud analytics SDK and the
 * attribution SDK. MultipleAnalyticsBackend owns the backends and repeats a call on them in list
 * order, catching errors per backend. The concrete backends turn the same property list into their
 * own formats, with ValueText supplying the text forms, and a null list stands for no parameters.
 * In-app purchases take the path of plain events, since TrackInApBuy leaves the product aside and
 * calls Track. The attribution backend also listens to the cross-promotion service between Init
 * and DeInit.
 */
#include "game/Analytics/AnalyticsBackends.h"

#include "engine/platform/Attribution.h"
#include "engine/platform/CloudAnalytics.h"
#include "engine/platform/CrashReporter.h"
#include "engine/text/Culture.h"
#include "framework/Core/IContext.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Analytics/IZelvanCrossPromoService.h"

#include <exception>

namespace Scripts::Runtime::Analytics
{
    using Korvel::Framework::Logging::LoggingConfiguration;

    MultipleAnalyticsBackend::MultipleAnalyticsBackend(std::vector<std::unique_ptr<IZelvanAnalyticsBackend>> backends)
        : m_Backends(std::move(backends))
    {
    }

    // Runs the call on the backends one after another, in the order they were given to the
    // constructor. The try block sits inside the loop, so if the first of three backends throws,
    // the error is logged and the other two still run. The operation name serves only the log
    // text. Entries must not be null, as they are dereferenced unchecked.
    template <typename F> void MultipleAnalyticsBackend::ForEach(const char* operation, F&& call)
    {
        for (const auto& backend : m_Backends)
        {
            try
            {
                call(*backend);
            }
            catch (const std::exception& error)
            {
                LoggingConfiguration::GetLogger<MultipleAnalyticsBackend>().Error(
                    "An analytics backend failed at {}: {}", operation, error.what());
            }
            catch (...)
            {
                // Exceptions not derived from std::exception carry no text to log, but they must
                // be caught too, or they would end the loop and reach the game code that tracked
                // the event.
                LoggingConfiguration::GetLogger<MultipleAnalyticsBackend>().Error("An analytics backend failed at {}.",
                                                                                  operation);
            }
        }
    }

    void MultipleAnalyticsBackend::Init(Korvel::Framework::Core::IGameContext& context)
    {
        ForEach("Init", [&](IZelvanAnalyticsBackend& backend) { backend.Init(context); });
    }

    void MultipleAnalyticsBackend::DeInit()
    {
        ForEach("DeInit", [](IZelvanAnalyticsBackend& backend) { backend.DeInit(); });
    }

    void MultipleAnalyticsBackend::Clear()
    {
        ForEach("Clear", [](IZelvanAnalyticsBackend& backend) { backend.Clear(); });
    }

    void MultipleAnalyticsBackend::Start()
    {
        ForEach("Start", [](IZelvanAnalyticsBackend& backend) { backend.Start(); });
    }

    void MultipleAnalyticsBackend::FirstRun()
    {
        ForEach("FirstRun", [](IZelvanAnalyticsBackend& backend) { backend.FirstRun(); });
    }

    void MultipleAnalyticsBackend::TrackInApBuy(const AnalyticsProduct& product, const std::string& eventName,
                                                const AnalyticsProperties* properties)
    {
        // ForEach finishes the lambda before it returns, so capturing the arguments by reference
        // is enough here. A backend that wants the properties later has to copy them.
        ForEach("TrackInApBuy",
                [&](IZelvanAnalyticsBackend& backend) { backend.TrackInApBuy(product, eventName, properties); });
    }

    void MultipleAnalyticsBackend::Track(const std::string& eventName, const AnalyticsProperties* properties)
    {
        ForEach("Track", [&](IZelvanAnalyticsBackend& backend) { backend.Track(eventName, properties); });
    }

    void MultipleAnalyticsBackend::SetUserId(const std::string& uid)
    {
        ForEach("SetUserId", [&](IZelvanAnalyticsBackend& backend) { backend.SetUserId(uid); });
    }

    void MultipleAnalyticsBackend::Flush()
    {
        ForEach("Flush", [](IZelvanAnalyticsBackend& backend) { backend.Flush(); });
    }

    void MultipleAnalyticsBackend::SetUserProperty(const std::string& name, const std::string& value)
    {
        ForEach("SetUserProperty", [&](IZelvanAnalyticsBackend& backend) { backend.SetUserProperty(name, value); });
    }

    // --- console ---

    ConsoleLogBackend::ConsoleLogBackend(std::string userId, bool) : m_UserId(std::move(userId)) {}

    // Builds the readable form of an event: "win" with level 3 and map "none" gives "ANALYTICS : |
    // win | - parameters : level=3, map=none". Without properties the text ends after the second
    // bar.
    std::string ConsoleLogBackend::Line(const std::string& eventName, const AnalyticsProperties* properties)
    {
        std::string line = "ANALYTICS : | " + eventName + " |";
        if (properties == nullptr || properties->empty())
            return line;
        std::string joined;
        for (const auto& [name, value] : *properties)
        {
            // An added pair holds at least the "=", so an empty text here means that this is the
            // first pair and needs no comma.
            if (!joined.empty())
                joined += ", ";
            joined += name + "=" + ValueText(value, Engine::Text::Culture::Current());
        }
        return line + " - parameters : " + EscapeBraces(joined);
    }

    // Logs only when NDEBUG is not defined; in other builds the cast to void just keeps the
    // compiler from warning about the unused parameter.
    void ConsoleLogBackend::Write(const std::string& line)
    {
#ifndef NDEBUG
        LoggingConfiguration::GetLogger<ConsoleLogBackend>().Debug("{}", line);
#else
        (void)line;
#endif
    }

    void ConsoleLogBackend::Init(Korvel::Framework::Core::IGameContext&)
    {
        // Reports the user id as an ordinary event. The list is a local whose address is passed
        // on, which works because Track has turned it into text by the time it returns.
        const AnalyticsProperties properties{{"UID", m_UserId}};
        Track("init", &properties);
    }

    void ConsoleLogBackend::DeInit()
    {
        Write("deinit");
    }

    void ConsoleLogBackend::Clear()
    {
        Write("clear");
    }

    void ConsoleLogBackend::Start()
    {
        Write("session_start");
    }

    void ConsoleLogBackend::FirstRun()
    {
        Write("first_run");
    }

    void ConsoleLogBackend::TrackInApBuy(const AnalyticsProduct&, const std::string& eventName,
                                         const AnalyticsProperties* properties)
    {
        Track(eventName, properties);
    }

    void ConsoleLogBackend::Track(const std::string& eventName, const AnalyticsProperties* properties)
    {
        Write(Line(eventName, properties));
    }

    void ConsoleLogBackend::SetUserId(const std::string& uid)
    {
        m_UserId = uid;
    }

    // --- cloud analytics ---

    namespace
    {
        // Picks the type the SDK receives. std::get_if matches the exact alternative only, so an
        // int64_t 7 stays a number, while int32_t, float and bool values fall through to the last
        // line and go out as text. That text uses the invariant culture, so it does not depend on
        // the current one.
        Engine::Platform::CloudAnalytics::ParameterValue CloudValue(const AnalyticsValue& value)
        {
            if (const auto* number = std::get_if<double>(&value))
                return *number;
            if (const auto* number = std::get_if<int64_t>(&value))
                return *number;
            // The value travels as a double, which holds whole numbers exactly up to 2^53; larger
            // ones are rounded.
            if (const auto* number = std::get_if<uint64_t>(&value))
                return static_cast<double>(*number);
            return ValueText(value, Engine::Text::Culture::Invariant());
        }
    } // namespace

    FirebaseBackend::FirebaseBackend(const std::string& userId)
    {
        // The crash reporter and the analytics SDK get the same id, so crashes and events of one
        // user carry a common key from construction on.
        Engine::Platform::CrashReporter::SetUserId(userId);
        SetUserId(userId);
    }

    void FirebaseBackend::TrackInApBuy(const AnalyticsProduct&, const std::string& eventName,
                                       const AnalyticsProperties* properties)
    {
        Track(eventName, properties);
    }

    // Copies the properties into SDK parameters, at most MAX_PARAMS_COUNT of them, and logs the
    // event. An event without properties is still sent, with an empty parameter list.
    void FirebaseBackend::Track(const std::string& eventName, const AnalyticsProperties* properties)
    {
        std::vector<Engine::Platform::CloudAnalytics::Parameter> parameters;
        if (properties != nullptr)
        {
            if (properties->size() > MAX_PARAMS_COUNT)
                LoggingConfiguration::GetLogger<FirebaseBackend>().Warning(
                    "#### FirebaseAnalytics: Event {} exceeded max params count!", eventName);
            for (const auto& [name, value] : *properties)
            {
                // Parameters past the limit are cut off in list order, so the earliest ones
                // survive. AnalyticsService::Event adds session_guid first, which keeps it ahead
                // of whatever the caller adds.
                if (parameters.size() == MAX_PARAMS_COUNT)
                    break;
                try
                {
                    parameters.push_back({name, CloudValue(value)});
                }
                catch (const std::exception& error)
                {
                    // Dropped here only; the other backends still get the event.
                    LoggingConfiguration::GetLogger<FirebaseBackend>().Error(
                        "Invalid firebase parameter value :{} - {} stack: {}", name,
                        ValueText(value, Engine::Text::Culture::Invariant()), error.what());
                    // One value that fails to convert discards the whole event for this backend,
                    // rather than sending it with a parameter missing.
                    return;
                }
            }
        }
        Engine::Platform::CloudAnalytics::LogEvent(eventName, parameters);
    }

    void FirebaseBackend::SetUserId(const std::string& uid)
    {
        Engine::Platform::CloudAnalytics::SetUserId(uid);
    }

    void FirebaseBackend::SetUserProperty(const std::string& name, const std::string& value)
    {
        // Google Analytics for Firebase limits user property names to 24 characters and values to
        // 36, so longer texts are shortened: a value of 40 keeps its first 36. Shorter texts pass
        // unchanged, because substr stops at the end of the string.
        Engine::Platform::CloudAnalytics::SetUserProperty(name.substr(0, 24), value.substr(0, 36));
    }

    // --- attribution ---

    AppsFlyerBackend::AppsFlyerBackend(std::string appKey, std::string appleId, std::string userId)
        : m_UserId(std::move(userId)), m_AppKey(std::move(appKey)), m_AppleId(std::move(appleId))
    {
        namespace Attribution = Engine::Platform::Attribution;
        Attribution::SetDebugLog(false);
        // The user id, the keys and the consent data setting all come before Start, so they are in
        // place when the SDK begins its work. Keep Start last when adding settings.
        Attribution::SetCustomerUserId(m_UserId);
        Attribution::Init(m_AppKey, m_AppleId);
        Attribution::EnableTcfDataCollection(true);
        Attribution::Start();
    }

    void AppsFlyerBackend::Init(Korvel::Framework::Core::IGameContext& context)
    {
        // Drops the subscriptions of an earlier Init first; otherwise a second Init would add the
        // handlers again and report an impression twice.
        DeInit();
        m_CrossPromoService = context.ServiceLocator().Get<IZelvanCrossPromoService>();
        // Without a cross-promotion service the backend still tracks events; it just reports no
        // impressions or clicks.
        if (m_CrossPromoService == nullptr)
            return;
        m_CrossPromoService->ImpressionClicked.Add({this, &AppsFlyerBackend::OnImpressionClicked});
        m_CrossPromoService->ImpressionShown.Add({this, &AppsFlyerBackend::OnImpressionShown});
    }

    void AppsFlyerBackend::DeInit()
    {
        // Also covers a DeInit without Init and a second DeInit, both of which find no service and
        // do nothing.
        if (m_CrossPromoService == nullptr)
            return;
        // Each Remove names the same object and method pair as the Add in Init, so the two lists
        // have to change together. The service must still exist at this point, since only a plain
        // pointer to it is held.
        m_CrossPromoService->ImpressionClicked.Remove({this, &AppsFlyerBackend::OnImpressionClicked});
        m_CrossPromoService->ImpressionShown.Remove({this, &AppsFlyerBackend::OnImpressionShown});
        m_CrossPromoService = nullptr;
    }

    void AppsFlyerBackend::TrackInApBuy(const AnalyticsProduct&, const std::string& eventName,
                                        const AnalyticsProperties* properties)
    {
        Track(eventName, properties);
    }

    void AppsFlyerBackend::Track(const std::string& eventName, const AnalyticsProperties* properties)
    {
        // Nothing is sent for a null list or an empty name, whereas a list whose values are all
        // skipped below still sends the event, with no values.
        if (properties == nullptr || eventName.empty())
            return;
        Engine::Platform::Attribution::Texts values;
        for (const auto& [name, value] : *properties)
        {
            // Nameless and null entries are left out, as are those whose text turns out empty.
            // With map null and level 3, only level is sent.
            if (name.empty() || std::holds_alternative<std::nullptr_t>(value))
                continue;
            std::string text = ValueText(value, Engine::Text::Culture::Current());
            if (!text.empty())
                values.emplace_back(name, std::move(text));
        }
        Engine::Platform::Attribution::SendEvent(eventName, values);
    }

    void AppsFlyerBackend::SetUserId(const std::string& uid)
    {
        m_UserId = uid;
        Engine::Platform::Attribution::SetCustomerUserId(uid);
    }

    void AppsFlyerBackend::SetUserProperty(const std::string& name, const std::string& value)
    {
        // Keeps one entry per name: setting tier to 1 and then to 2 leaves a single tier of 2 in
        // its old place. The values go nowhere yet; they are sent along with the next
        // cross-promotion impression or click.
        for (auto& [key, stored] : m_UserProperties)
            if (key == name)
            {
                stored = value;
                return;
            }
        m_UserProperties.emplace_back(name, value);
    }

    // Called by the cross-promotion service while subscribed. It sends the user properties as they
    // stand at that moment, so a property set later does not reach impressions already reported.
    void AppsFlyerBackend::OnImpressionShown(const ZelvanCrossPromoItem& item)
    {
        Engine::Platform::Attribution::RecordCrossPromoteImpression(item.TargetAppId, m_PromoCampaign,
                                                                    m_UserProperties);
    }

    void AppsFlyerBackend::OnImpressionClicked(const ZelvanCrossPromoItem& item)
    {
        Engine::Platform::Attribution::AttributeAndOpenStore(item.TargetAppId, m_PromoCampaign, m_UserProperties);
    }
} // namespace Scripts::Runtime::Analytics
