/*
 * Connects the sign-in providers to the platform layer and turns the sign-in enums into lower-case
 * names. Facebook's login state is asked of the SDK each time, while Apple's is an integer in the
 * preferences that a login sets. Both keep the caller's callback in a member until the platform
 * answers. The platform callbacks capture this, so the service has to outlive them.
 */
#include "game/SignIn/SignInServices.h"

#include "engine/platform/SignInProviders.h"
#include "engine/storage/Prefs.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <cctype>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::SignIn
{
    namespace
    {
        template <typename E> std::string LowerName(E value)
        {
            // The name comes from the enum's description, so Facebook becomes "facebook"; a value
            // without a name gives an empty string. The cast to unsigned char below is needed
            // because std::tolower is undefined for most negative values.
            std::string name(Engine::Reflect::EnumName(value).value_or(""));
            for (char& c : name)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return name;
        }
    } // namespace

    std::string SignInServiceInfo::Service() const
    {
        return LowerName(Type);
    }

    std::string SignInServiceInfo::Action() const
    {
        return LowerName(ServiceAction);
    }

    std::string KorvIdChangeInfo::Origin() const
    {
        return LowerName(OriginType);
    }

    bool FacebookService::IsLoggedIn() const
    {
        return Engine::Platform::Facebook::IsLoggedIn();
    }

    void FacebookService::Initialize(Boothstrap::IZelvanGameContext&)
    {
        // When the SDK is already up, only the activation is left to do. Otherwise it waits for
        // the callback, because it may follow only a successful start.
        if (Engine::Platform::Facebook::IsInitialized())
        {
            Activate();
            return;
        }
        Engine::Platform::Facebook::Init(
            [this](bool initialized)
            {
                if (!initialized)
                {
                    LoggingConfiguration::GetLogger<FacebookService>().Error(
                        "#### Failed to Initialize the Facebook SDK");
                    return;
                }
                LoggingConfiguration::GetLogger<FacebookService>().Debug("#### Facebook SDK - initialized");
                Activate();
            });
    }

    void FacebookService::Activate()
    {
        Engine::Platform::Facebook::ActivateApp();
        LoggingConfiguration::GetLogger<FacebookService>().Debug("#### FacebookService Activated");
    }

    void FacebookService::Login(LoggedIn onLoggedIn)
    {
        // Replaces a callback that is still waiting for an earlier answer.
        m_OnLoggedIn = std::move(onLoggedIn);
        Engine::Platform::Facebook::LogInWithReadPermissions("public_profile",
                                                             [this](std::string userId)
                                                             {
                                                                 // Moved out and cleared before the call, so a
                                                                 // callback that starts another login does not have
                                                                 // its new callback wiped, and one answer calls it at
                                                                 // most once.
                                                                 LoggedIn callback = std::move(m_OnLoggedIn);
                                                                 m_OnLoggedIn = nullptr;
                                                                 // When the player is not logged in, the callback is
                                                                 // dropped without a call, so the caller is not told
                                                                 // of a refused login.
                                                                 if (callback &&
                                                                     Engine::Platform::Facebook::IsLoggedIn())
                                                                     callback(*this, true, userId);
                                                             });
    }

    void FacebookService::Logout()
    {
        Engine::Platform::Facebook::LogOut();
    }

    bool AppleSignInService::Linked()
    {
        // A missing key reads as 0, and any value other than 1 also means not linked.
        return Engine::Storage::Prefs::GetInt(LinkedKey, 0) == 1;
    }

    void AppleSignInService::SetLinked(bool linked)
    {
        Engine::Storage::Prefs::SetInt(LinkedKey, linked ? 1 : 0);
    }

    void AppleSignInService::Login(LoggedIn onLoggedIn)
    {
        m_OnLoggedIn = std::move(onLoggedIn);
        LoggingConfiguration::GetLogger<AppleSignInService>().Info("#### wanna sign in with Apple");
        Engine::Platform::AppleSignIn::Login(
            [this](std::string userId)
            {
                // An empty id means that nobody signed in: the stored link stays as it was and the
                // callback is not called.
                if (userId.empty())
                    return;
                // Stored before the callback runs, so IsLoggedIn is already true inside it.
                SetLinked(true);
                if (m_OnLoggedIn)
                    m_OnLoggedIn(*this, true, userId);
            });
    }
} // namespace Scripts::Runtime::SignIn
