#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "game/BoothstrapCore/IServiceInstaller.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <memory>

namespace Scripts::Runtime::SignIn
{
    class ISignInService;
}

namespace Scripts::Runtime::Boothstrap
{
    // Each registers one account sign-in provider, which lives as long as the installer.
    class DefaultSignInInstaller : public Engine::Behaviour<DefaultSignInInstaller>,
                                   public IServiceInstaller<IZelvanGameContext>
    {
    public:
        void RegisterServices(IZelvanGameContext& context) override;

    private:
        Engine::Transient<std::shared_ptr<SignIn::ISignInService>> m_Service;
    };

    class FacebookInstaller : public Engine::Behaviour<FacebookInstaller>, public IServiceInstaller<IZelvanGameContext>
    {
    public:
        void RegisterServices(IZelvanGameContext& context) override;

    private:
        Engine::Transient<std::shared_ptr<SignIn::ISignInService>> m_Service;
    };

    // The platform's Sign in with Apple component would be added to this object; the desktop has none.
    class AppleSignInInstaller : public Engine::Behaviour<AppleSignInInstaller>,
                                 public IServiceInstaller<IZelvanGameContext>
    {
    public:
        void RegisterServices(IZelvanGameContext& context) override;

    private:
        Engine::Transient<std::shared_ptr<SignIn::ISignInService>> m_Service;
    };
} // namespace Scripts::Runtime::Boothstrap
