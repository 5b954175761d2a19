/*
 * Turns session start, sign-in, korv id, language and audio changes into analytics events. Most
 * classes register parameters as lambdas that capture the event object and read its members when
 * invoked, so a handler first copies the message into those members and only then calls SendEvent.
 * The language event instead fills its parameter inside the callback it gives to Send. Services
 * are looked up in Initialize, which therefore has to run before OnStart or a handler needs them.
 */
#include "game/AnalyticsEvents/SessionAnalyticsEvents.h"

#include "game/Events/ChannelId.h"
#include "game/Firebase/IFirebaseDBService.h"
#include "game/Map/IMapService.h"
#include "game/Map/MapInstance.h"
#include "game/Player/GameSession.h"
#include "game/Player/IGameSessionService.h"
#include "game/Player/IPlayerDetails.h"
#include "game/Player/IPlayerSettingsService.h"
#include "game/Settings/MapDefinition.h"
#include "game/SignIn/SignInServices.h"

#include <stdexcept>
#include <utility>

namespace Scripts::Runtime::AnalyticsEvents
{
    using Analytics::AnalyticsValue;
    using Events::ChannelId;

    namespace
    {
        // Turns a missing service into a std::logic_error that names it, instead of a null
        // dereference inside a parameter lambda. The name serves only the message.
        template <typename T> T& Required(T* service, const char* name)
        {
            if (service == nullptr)
                throw std::logic_error(std::string("No ") + name + " is registered.");
            return *service;
        }
    } // namespace

    SessionInfoAnalyticsEvent::SessionInfoAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider,
                                                         const ParamDefinitions& definitions)
        : GameAnalyticsEventBase(eventProvider, definitions)
    {
    }

    void SessionInfoAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_GameSession = locator.Get<Player::IGameSessionService>();
        m_PlayerDetails = locator.Get<Player::IPlayerDetails>();
        m_MapService = locator.Get<Map::IMapService>();
        m_FirebaseDb = locator.Get<Firebase::IFirebaseDBService>();
    }

    void SessionInfoAnalyticsEvent::OnStart()
    {
        // The defaults are added only when no definitions exist yet, so a configured set replaces
        // them completely and a second OnStart does not add them twice.
        if (m_ParameterDefinitions.empty())
        {
            AddDefinition("session_counter", [this]
                          { return AnalyticsValue(Required(m_GameSession, "game session").Session().SessionNumber); });
            AddDefinition("arena_ID",
                          [this] { return AnalyticsValue(Required(m_PlayerDetails, "player").CurrentArenaRank()); });
            AddDefinition(
                "current_map_name",
                [this]
                {
                    // Having no map service, no current map or no definition is a normal state
                    // here and reports "none", whereas the other three parameters throw when their
                    // service is absent.
                    const Map::MapInstance* map = m_MapService != nullptr ? m_MapService->CurrentMap() : nullptr;
                    const Map::MapDefinition* definition = map != nullptr ? map->Definition() : nullptr;
                    return AnalyticsValue(definition != nullptr ? definition->SceneName : std::string("none"));
                });
            AddDefinition("dataId",
                          [this] { return AnalyticsValue(Required(m_FirebaseDb, "cloud profile").DataId()); });
        }
        SendEvent();
    }

    SignInAnalyticsEventBase::SignInAnalyticsEventBase(Analytics::IAnalyticsEventProvider* eventProvider,
                                                       const ParamDefinitions& definitions)
        : GameAnalyticsEventBase(eventProvider, definitions)
    {
        // These are added on top of the definitions passed in, with no check for an empty set. The
        // lambdas hold this, so the object must stay at its address for as long as they can run.
        AddDefinition("service", [this] { return AnalyticsValue(m_SignInServiceType); });
        AddDefinition("action", [this] { return AnalyticsValue(m_SignInServiceAction); });
        AddDefinition("from_korv_id", [this] { return AnalyticsValue(m_FromKorvId); });
        AddDefinition("to_korv_id", [this] { return AnalyticsValue(m_ToKorvId); });
    }

    // Fills the fields behind the four shared parameters. Call it before SendEvent, or the lambdas
    // would read the values of the previous message.
    void SignInAnalyticsEventBase::CopyFrom(const SignIn::SignInServiceInfo& info)
    {
        m_SignInServiceType = info.Service();
        m_SignInServiceAction = info.Action();
        m_FromKorvId = info.FromKorvId;
        m_ToKorvId = info.ToKorvId;
    }

    void SignInServiceAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext&)
    {
        m_Messages.Add(ChannelId::SIGN_IN_SERVICE, {this, &SignInServiceAnalyticsEvent::OnSignIn});
    }

    void SignInServiceAnalyticsEvent::OnSignIn(SignIn::SignInServiceInfo* info)
    {
        if (info == nullptr)
            return;
        CopyFrom(*info);
        SendEvent();
    }

    // Adds the origin to the four parameters the base constructor has already registered.
    KorvIdChangeAnalyticsEvent::KorvIdChangeAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider,
                                                           const ParamDefinitions& definitions)
        : SignInAnalyticsEventBase(eventProvider, definitions)
    {
        AddDefinition("korv_id_origin", [this] { return AnalyticsValue(m_KorvIdOrigin); });
    }

    void KorvIdChangeAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext&)
    {
        m_Messages.Add(ChannelId::KORV_ID_CHANGED, {this, &KorvIdChangeAnalyticsEvent::OnChanged});
    }

    void KorvIdChangeAnalyticsEvent::OnChanged(SignIn::KorvIdChangeInfo* info)
    {
        if (info == nullptr)
            return;
        CopyFrom(*info);
        // The origin is not covered by CopyFrom, so it has to be set separately, still ahead of
        // SendEvent.
        m_KorvIdOrigin = info->Origin();
        SendEvent();
    }

    void ChangeLanguageAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_PlayerSettings = context.ServiceLocator().Get<Player::IPlayerSettingsService>();
        if (m_PlayerSettings != nullptr)
            m_PlayerSettings->OnLanguageChanged().Add({this, &ChangeLanguageAnalyticsEvent::OnLanguageChanged});
    }

    // Remove needs the same object and method pair that Initialize added, and it needs the
    // pointer, so the pointer is cleared only afterwards.
    void ChangeLanguageAnalyticsEvent::DeInitialize()
    {
        if (m_PlayerSettings != nullptr)
            m_PlayerSettings->OnLanguageChanged().Remove({this, &ChangeLanguageAnalyticsEvent::OnLanguageChanged});
        m_PlayerSettings = nullptr;
        DirectAnalyticsEvent::DeInitialize();
    }

    void ChangeLanguageAnalyticsEvent::OnLanguageChanged()
    {
        // m_PlayerSettings is used without a check because this handler is subscribed only through
        // a non-null service and is unsubscribed before the pointer is cleared.
        Send([this](Analytics::AnalyticsEvent& analyticsEvent)
             { analyticsEvent.AddParam("language", m_PlayerSettings->GetCurrentLanguage()); });
    }

    // m_EventName is initialised after the base class, so the base constructor cannot read the
    // name.
    AudioSettingsChangedEvent::AudioSettingsChangedEvent(Analytics::IAnalyticsEventProvider* eventProvider,
                                                         std::string eventName, const ParamDefinitions& definitions)
        : GameAnalyticsEventBase(eventProvider, definitions), m_EventName(std::move(eventName))
    {
        AddDefinition("music_off", [this] { return AnalyticsValue(m_MusicOff); });
        AddDefinition("sound_off", [this] { return AnalyticsValue(m_SoundOff); });
    }

    void AudioSettingsChangedEvent::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_PlayerSettings = context.ServiceLocator().Get<Player::IPlayerSettingsService>();
        m_Messages.Add(ChannelId::AUDIO_SETTINGS_CHANGED, {this, &AudioSettingsChangedEvent::OnAudioChanged});
    }

    void AudioSettingsChangedEvent::DeInitialize()
    {
        m_Messages.Stop();
    }

    // Takes both flags from the settings service, since the message carries no values. Without the
    // service nothing is sent, rather than an event with old flags.
    void AudioSettingsChangedEvent::OnAudioChanged()
    {
        if (m_PlayerSettings == nullptr)
            return;
        m_MusicOff = m_PlayerSettings->Settings().MusicOff;
        m_SoundOff = m_PlayerSettings->Settings().SoundOff;
        SendEvent();
    }
} // namespace Scripts::Runtime::AnalyticsEvents
