#pragma once

#include "engine/async/Task.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Korvel::Framework::FirebaseBridge::FirebaseServices
{
    enum class FirebaseResult : int32_t
    {
        Sucess = 0,
        Fail = 1,
    };

    // A service that may use the cloud SDK only once its dependency check has succeeded.
    class IFirebaseService
    {
    public:
        virtual ~IFirebaseService() = default;
        virtual void OnFirebaseInitialised() = 0;
    };

    class IFirebaseBridge
    {
    public:
        virtual ~IFirebaseBridge() = default;
    };

    class IFirebaseInitialization : public IFirebaseBridge
    {
    public:
        virtual Engine::Task<FirebaseResult> Initialise() = 0;
        // The service must outlive this object.
        virtual void AddService(IFirebaseService* service) = 0;
        virtual void Tick() = 0;
    };

    // The SDK's dependency check.
    class IFirebaseInitialisationBridge
    {
    public:
        virtual ~IFirebaseInitialisationBridge() = default;
        virtual Engine::Task<FirebaseResult> CheckAndFixDependenciesAsync() = 0;
    };

    // One analytics parameter value: none, a flag, a whole number, a number or a text.
    using LogValue = std::variant<std::nullptr_t, bool, int64_t, double, std::string>;

    struct LogParameter
    {
        std::string Name;
        LogValue Value;
    };

    class IFirebaseAnalyticsBridge
    {
    public:
        virtual ~IFirebaseAnalyticsBridge() = default;
        virtual void LogEvent(const std::string& eventName) = 0;
        virtual void LogEvent(const std::string& eventName, const std::string& parameter, const LogValue& value) = 0;
        virtual void LogEvent(const std::string& eventName, const std::vector<LogParameter>& parameters) = 0;
    };

    // Tells every added service, once and on the main thread, during the first tick after the
    // dependency check succeeded; a service added later is told at once.
    class FirebaseInitialisationService final : public IFirebaseInitialization
    {
    public:
        explicit FirebaseInitialisationService(IFirebaseInitialisationBridge& firebaseBridge);

        Engine::Task<FirebaseResult> Initialise() override;
        void AddService(IFirebaseService* service) override;
        // A service that throws stops the walk; the next tick starts again from the first.
        void Tick() override;

        // Once a dependency check has succeeded.
        bool Initialised() const;
        bool Triggered() const { return m_Triggered; }
        const std::vector<IFirebaseService*>& ServicesToInit() const { return m_ServicesToInit; }

    private:
        void InitialiseServices();

        std::vector<IFirebaseService*> m_ServicesToInit;
        // The check whose outcome counts: the last one started, or the first that succeeded. A
        // check writes nothing back, so it may end after this object is gone.
        Engine::Task<FirebaseResult> m_Check;
        bool m_Triggered = false;
        IFirebaseInitialisationBridge& m_FirebaseBridge;
    };

    struct EventRecord
    {
        std::string EventName;
        std::vector<LogParameter> Parameters;
    };

    // Analytics that keeps the events logged before the SDK is ready and sends them, in order,
    // once it is.
    class FirebaseAnalyticsService : public IFirebaseService
    {
    public:
        // The bridge in use until the SDK is ready (may be null: nothing is sent before).
        explicit FirebaseAnalyticsService(IFirebaseAnalyticsBridge* bridge = nullptr);

        void OnFirebaseInitialised() override;
        // Sends the cached records; the cache is emptied only when all went out.
        void LogCashed();

        void LogEvent(const std::string& eventName);
        void LogEvent(const std::string& eventName, const std::string& parameter, const LogValue& value);
        void LogEvent(const std::string& eventName, const std::vector<LogParameter>& parameters);

        bool Initialised() const { return m_Initialised; }
        const std::vector<EventRecord>& EventCashe() const { return m_EventCashe; }

    protected:
        virtual IFirebaseAnalyticsBridge* GetFirebaseBridge() = 0;

    private:
        IFirebaseAnalyticsBridge* m_Bridge;
        std::vector<EventRecord> m_EventCashe;
        bool m_Initialised = false;
    };
} // namespace Korvel::Framework::FirebaseBridge::FirebaseServices
