#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "framework/Logging/LoggingConfiguration.h"

namespace Scripts::Runtime
{
    // Keeps a payload catalogue loaded, and so registered, from the first scene on: when it is
    // created with its scene it loads its catalogue (kept for the run), keeps its own root
    // object across scene loads and deactivates it. The concrete holders add nothing.
    template <typename TCatalogue, typename TPayload> class PayloadCatalogueHolder : public Engine::Component
    {
    public:
        // Designer field: the catalogue asset.
        Engine::AssetLink<TCatalogue> Catalogue;

    protected:
        PayloadCatalogueHolder() = default;
        PayloadCatalogueHolder(const PayloadCatalogueHolder&) = default;

        void Awake() override
        {
            if (Catalogue.Get() == nullptr)
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PayloadCatalogueHolder>().Error(
                    "The payload catalogue holder '{}' has no catalogue ('{}').", Name(), Catalogue.Key());
            Engine::KeepAcrossSceneLoads(Owner());
            Owner()->SetActive(false);
        }
    };
} // namespace Scripts::Runtime
