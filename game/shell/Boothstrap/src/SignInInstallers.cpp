/*
 * Each installer creates one sign-in service and registers it with the context. The shared
 * template RegisterOne does the work, and the installers differ only in the service type they pass
 * and in the member that keeps it.
 */
#include "game/Boothstrap/SignInInstallers.h"

#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Services/IDependencyManager.h"
#include "game/SignIn/SignInServices.h"

namespace Scripts::Runtime::Boothstrap
{
    namespace
    {
        template <typename T>
        void RegisterOne(IZelvanGameContext& context, std::shared_ptr<SignIn::ISignInService>& kept)
        {
            // The caller's slot shares ownership because the descriptor below gets a plain
            // pointer; without it the service would be destroyed on return. Running the same
            // installer again replaces the slot's earlier service.
            auto service = std::make_shared<T>();
            kept = service;
            context.DependencyManager().Register(
                Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>(service.get()));
        }
    } // namespace

    void DefaultSignInInstaller::RegisterServices(IZelvanGameContext& context)
    {
        RegisterOne<SignIn::DefaultSignInService>(context, *m_Service);
    }

    void FacebookInstaller::RegisterServices(IZelvanGameContext& context)
    {
        RegisterOne<SignIn::FacebookService>(context, *m_Service);
    }

    void AppleSignInInstaller::RegisterServices(IZelvanGameContext& context)
    {
        RegisterOne<SignIn::AppleSignInService>(context, *m_Service);
    }
} // namespace Scripts::Runtime::Boothstrap
