/*
 * Creates the debug service and registers it with the game context, taking it from a replaceable
 * factory when one is set. The factory is shared by all installers, so SetServiceFactory must run
 * before RegisterServices to have an effect.
 */
#include "game/DebugService/DebugServiceInstaller.h"

#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Services/IDependencyManager.h"
#include "game/DebugService/DebugService.h"

#include <utility>

namespace Scripts::Runtime::DebugService
{
    namespace
    {
        DebugServiceInstaller::ServiceFactory& Factory()
        {
            // Created on first use, so it can be set early.
            static DebugServiceInstaller::ServiceFactory factory;
            return factory;
        }
    } // namespace

    DebugServiceInstaller::DebugServiceInstaller() = default;
    DebugServiceInstaller::~DebugServiceInstaller() = default;

    void DebugServiceInstaller::RegisterServices(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
        // An empty factory and one that returns null both end in a plain DebugService.
        std::shared_ptr<DebugService> service = Factory() ? Factory()() : nullptr;
        if (service == nullptr)
            service = std::make_shared<DebugService>();
        *m_Service = service;
        context.DependencyManager().Register(Descriptor(service.get()));
    }

    void DebugServiceInstaller::SetServiceFactory(ServiceFactory factory)
    {
        Factory() = std::move(factory);
    }
} // namespace Scripts::Runtime::DebugService
