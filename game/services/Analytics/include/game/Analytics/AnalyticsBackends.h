#pragma once

#include "engine/core/Delegate.h"
#include "game/Analytics/AnalyticsEvent.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Scripts::Runtime::Analytics
{
    class IZelvanCrossPromoService;
    struct ZelvanCrossPromoItem;

    // A backend the game drives: besides events, the user id and user properties.
    class IZelvanAnalyticsBackend : public IAnalyticsBackend
    {
    public:
        virtual void SetUserId(const std::string& uid) = 0;
        virtual void Flush() = 0;
        virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    };

    // Every operation goes to each backend in order. A backend that throws is logged and the
    // others are still served, so analytics never break the game's flow.
    class MultipleAnalyticsBackend final : public IZelvanAnalyticsBackend
    {
    public:
        explicit MultipleAnalyticsBackend(std::vector<std::unique_ptr<IZelvanAnalyticsBackend>> backends);

        void Init(Korvel::Framework::Core::IGameContext& context) override;
        void DeInit() override;
        void Clear() override;
        void Start() override;
        void FirstRun() override;
        void TrackInApBuy(const AnalyticsProduct& product, const std::string& eventName,
                          const AnalyticsProperties* properties) override;
        void Track(const std::string& eventName, const AnalyticsProperties* properties) override;
        void SetUserId(const std::string& uid) override;
        void Flush() override;
        void SetUserProperty(const std::string& name, const std::string& value) override;

        const std::vector<std::unique_ptr<IZelvanAnalyticsBackend>>& Backends() const { return m_Backends; }

    private:
        template <typename F> void ForEach(const char* operation, F&& call);

        std::vector<std::unique_ptr<IZelvanAnalyticsBackend>> m_Backends;
    };

    // The developer log: one line per event, written in debug builds only.
    class ConsoleLogBackend final : public IZelvanAnalyticsBackend
    {
    public:
        ConsoleLogBackend(std::string userId, bool useLogfile);

        // "ANALYTICS : | name |", then " - parameters : " and name=value pairs in the
        // current culture, braces doubled.
        static std::string Line(const std::string& eventName, const AnalyticsProperties* properties);

        void Init(Korvel::Framework::Core::IGameContext& context) override;
        void DeInit() override;
        void Clear() override;
        void Start() override;
        void FirstRun() override;
        void TrackInApBuy(const AnalyticsProduct& product, const std::string& eventName,
                          const AnalyticsProperties* properties) override;
        void Track(const std::string& eventName, const AnalyticsProperties* properties) override;
        void SetUserId(const std::string& uid) override;
        void Flush() override {}
        void SetUserProperty(const std::string&, const std::string&) override {}

        const std::string& UserId() const { return m_UserId; }

    private:
        static void Write(const std::string& line);

        std::string m_UserId;
    };

    // Cloud analytics and the crash reporter's user id.
    class FirebaseBackend final : public IZelvanAnalyticsBackend
    {
    public:
        static constexpr size_t MAX_PARAMS_COUNT = 25;

        explicit FirebaseBackend(const std::string& userId);

        void Init(Korvel::Framework::Core::IGameContext&) override {}
        void DeInit() override {}
        void Clear() override {}
        void Start() override {}
        void FirstRun() override {}
        void TrackInApBuy(const AnalyticsProduct& product, const std::string& eventName,
                          const AnalyticsProperties* properties) override;
        // Converted by exact kind; at most MAX_PARAMS_COUNT parameters. A value that cannot be
        // converted is logged and the event is not sent here.
        void Track(const std::string& eventName, const AnalyticsProperties* properties) override;
        void SetUserId(const std::string& uid) override;
        void Flush() override {}
        // The name cut to 24 characters and the value to 36.
        void SetUserProperty(const std::string& name, const std::string& value) override;
    };

    // The attribution service, and the attribution of cross-promotion impressions and clicks.
    class AppsFlyerBackend final : public IZelvanAnalyticsBackend
    {
    public:
        AppsFlyerBackend(std::string appKey, std::string appleId, std::string userId);

        // Listens to the promotion's shown and clicked items (when the service is registered).
        void Init(Korvel::Framework::Core::IGameContext& context) override;
        void DeInit() override;
        void Clear() override {}
        void Start() override {}
        void FirstRun() override {}
        // The purchase goes as its event.
        void TrackInApBuy(const AnalyticsProduct& product, const std::string& eventName,
                          const AnalyticsProperties* properties) override;
        // Current-culture texts; null values and empty texts are dropped; nothing is sent
        // for an event without parameters or without a name.
        void Track(const std::string& eventName, const AnalyticsProperties* properties) override;
        void SetUserId(const std::string& uid) override;
        void Flush() override {}
        void SetUserProperty(const std::string& name, const std::string& value) override;

        const std::vector<std::pair<std::string, std::string>>& UserProperties() const { return m_UserProperties; }

    private:
        void OnImpressionShown(const ZelvanCrossPromoItem& item);
        void OnImpressionClicked(const ZelvanCrossPromoItem& item);

        std::string m_UserId;
        std::string m_AppKey;
        std::string m_AppleId;
        IZelvanCrossPromoService* m_CrossPromoService = nullptr;
        // Nothing names a campaign, so it stays empty.
        std::string m_PromoCampaign;
        std::vector<std::pair<std::string, std::string>> m_UserProperties;
    };
} // namespace Scripts::Runtime::Analytics
