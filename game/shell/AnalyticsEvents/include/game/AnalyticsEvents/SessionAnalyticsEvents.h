#pragma once

#include "framework/Core/IStarteable.h"
#include "framework/Core/MessageSubscriptions.h"
#include "game/Analytics/AnalyticsEventBase.h"
#include "game/AnalyticsEvents/DirectAnalyticsEvent.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <string>

namespace Scripts::Runtime
{
    namespace Firebase
    {
        class IFirebaseDBService;
    }
    namespace Map
    {
        class IMapService;
    }
    namespace Player
    {
        class IGameSessionService;
        class IPlayerDetails;
        class IPlayerSettingsService;
    } // namespace Player
    namespace SignIn
    {
        struct SignInServiceInfo;
        struct KorvIdChangeInfo;
    } // namespace SignIn
} // namespace Scripts::Runtime

namespace Scripts::Runtime::AnalyticsEvents
{
    // "session_info" at every start of the analytics service: the session number, the arena, the
    // loaded map ("none" off the map) and the cloud profile's data id.
    class SessionInfoAnalyticsEvent final : public GameAnalyticsEventBase, public Korvel::Framework::Core::IStarteable
    {
    public:
        SessionInfoAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider,
                                  const ParamDefinitions& definitions);

        std::string EventName() const override { return "session_info"; }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void OnStart() override;

    private:
        Player::IGameSessionService* m_GameSession = nullptr;
        Player::IPlayerDetails* m_PlayerDetails = nullptr;
        Map::IMapService* m_MapService = nullptr;
        Firebase::IFirebaseDBService* m_FirebaseDb = nullptr;
    };

    // The sign-in kinds' four values: the service and the action in lower case, the player ids
    // before and after; read when the event is sent.
    class SignInAnalyticsEventBase : public GameAnalyticsEventBase
    {
    public:
        SignInAnalyticsEventBase(Analytics::IAnalyticsEventProvider* eventProvider,
                                 const ParamDefinitions& definitions);

        void DeInitialize() override { m_Messages.Stop(); }

    protected:
        void CopyFrom(const SignIn::SignInServiceInfo& info);

        std::string m_SignInServiceType;
        std::string m_SignInServiceAction;
        std::string m_FromKorvId;
        std::string m_ToKorvId;
        Korvel::Framework::Core::MessageSubscriptions m_Messages;
    };

    // "sign_in_service": a sign-in service logged in or out, or its data was cleared.
    class SignInServiceAnalyticsEvent final : public SignInAnalyticsEventBase
    {
    public:
        using SignInAnalyticsEventBase::SignInAnalyticsEventBase;

        std::string EventName() const override { return "sign_in_service"; }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;

    private:
        void OnSignIn(SignIn::SignInServiceInfo* info);
    };

    // "korv_id_change": the player id changed, with the service whose sign-in caused it.
    class KorvIdChangeAnalyticsEvent final : public SignInAnalyticsEventBase
    {
    public:
        KorvIdChangeAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider,
                                   const ParamDefinitions& definitions);

        std::string EventName() const override { return "korv_id_change"; }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;

    private:
        void OnChanged(SignIn::KorvIdChangeInfo* info);

        std::string m_KorvIdOrigin;
    };

    // "language_set": the player picked another language.
    class ChangeLanguageAnalyticsEvent final : public DirectAnalyticsEvent
    {
    public:
        explicit ChangeLanguageAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider)
            : DirectAnalyticsEvent(eventProvider, "language_set")
        {
        }

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

    private:
        void OnLanguageChanged();

        Player::IPlayerSettingsService* m_PlayerSettings = nullptr;
    };

    // "audio_changed": the music or sound switch changed.
    class AudioSettingsChangedEvent final : public GameAnalyticsEventBase
    {
    public:
        AudioSettingsChangedEvent(Analytics::IAnalyticsEventProvider* eventProvider, std::string eventName,
                                  const ParamDefinitions& definitions);

        std::string EventName() const override { return m_EventName; }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

    private:
        void OnAudioChanged();

        std::string m_EventName;
        bool m_MusicOff = false;
        bool m_SoundOff = false;
        Player::IPlayerSettingsService* m_PlayerSettings = nullptr;
        Korvel::Framework::Core::MessageSubscriptions m_Messages;
    };
} // namespace Scripts::Runtime::AnalyticsEvents
