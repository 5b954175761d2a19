/*
 * Creates a fixed set of game services, adds the cloud-save service and the services loaded from
 * asset references, and registers them all in one call. The services made or loaded here are held
 * by one Owned object, while the cloud-save service comes from the Firebase bootstrap and is only
 * pointed to. A failure on the way throws before the Register call, so the dependency manager
 * receives either the whole list or nothing.
 */
#include "game/Boothstrap/ZelvanServicesInstaller.h"

#include "engine/assets/Catalog.h"
#include "engine/runtime/Runtime.h"
#include "game/Arena/BattleProgressService.h"
#include "game/BoothstrapCore/ServiceComponents.h"
#include "game/Commands/CommandService.h"
#include "game/Firebase/FirebaseBoothstrap.h"
#include "game/Firebase/FirebaseService.h"
#include "game/Screens/ScreenHolderLocator.h"
#include "game/Tutorials/TutorialService.h"
#include "game/Utils/AssetReferenceExtension.h"
#include "game/Utils/VeyraRandom.h"

#include <stdexcept>
#include <typeinfo>

namespace Scripts::Runtime::Boothstrap
{
    using Descriptor = ServiceComponents::Descriptor;

    // The services live as long as the installer.
    struct ZelvanServicesInstaller::Owned
    {
        // The descriptors hold addresses of these members, so an Owned must stay where it was
        // allocated; sharing it by pointer ensures that.
        Tutorials::TutorialService Tutorials;
        Commands::CommandService Commands;
        Arena::BattleProgressService BattleProgress;
        Utils::VeyraRandomService Random;
        Screens::ScreenHolderLocator ScreenHolderLocator;
        std::vector<std::shared_ptr<Engine::Object>> ScriptableServices;
    };

    void ZelvanServicesInstaller::RegisterServices(IZelvanGameContext& context)
    {
        auto owned = std::make_shared<Owned>();
        Firebase::FirebaseBoothstrap* bootstrap = Firebase::FirebaseBoothstrap::Instance();
        // A missing bootstrap and a bootstrap without the service both end as null here, and so in
        // the same exception.
        Firebase::FirebaseService* cloudSave = bootstrap != nullptr ? bootstrap->FirebasePersistentService() : nullptr;
        if (cloudSave == nullptr)
            throw std::logic_error("The cloud-save service does not exist: the start-up scene has no cloud SDK "
                                   "bootstrap.");

        std::vector<Descriptor> services{
            Descriptor(&owned->Tutorials),           Descriptor(&owned->Commands),
            Descriptor(&owned->BattleProgress),      Descriptor(&owned->Random),
            Descriptor(&owned->ScreenHolderLocator), Descriptor(cloudSave),
        };
        for (Engine::AssetRef& reference : m_ScriptableServices)
        {
            auto asset = Utils::AssetReferenceExtension::GetOrLoadAssetNoCache<Engine::Object>(&reference);
            if (!asset)
                throw std::invalid_argument("The scriptable service '" + reference.Key() + "' cannot be loaded.");
            std::optional<Descriptor> service = ServiceComponents::DescriptorOf(*asset);
            if (!service)
                throw std::bad_cast();
            // The descriptor was made from a plain reference, so this shared_ptr keeps the loaded
            // asset alive for as long as Owned exists. Growth of the vector moves the pointers,
            // not the assets.
            owned->ScriptableServices.push_back(asset);
            services.push_back(*service);
        }
        *m_Owned = owned;
        context.DependencyManager().Register(services);
    }
} // namespace Scripts::Runtime::Boothstrap
