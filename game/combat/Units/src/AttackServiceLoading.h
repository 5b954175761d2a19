#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Object.h"

#include <memory>

namespace Scripts::Runtime::Units
{
    // Starts loading the service an attack copy names, once; the field is filled when the load
    // ends. The copy may be gone by then, and a failed load leaves the field empty.
    template <typename TService, typename TOwner>
    void LoadAttackService(TOwner& owner, Engine::AssetRef TOwner::*reference, std::shared_ptr<TService> TOwner::*field)
    {
        Engine::AssetRef& asset = owner.*reference;
        if (asset.Key().empty() || asset.HasOperation())
            return;
        auto load = asset.template LoadAssetAsync<TService>();
        std::weak_ptr<Engine::Object> self = owner.weak_from_this();
        load.OnCompleted(
            [self, reference, field]
            {
                if (auto held = std::dynamic_pointer_cast<TOwner>(self.lock()))
                    (*held).*field = std::dynamic_pointer_cast<TService>(((*held).*reference).Asset());
            });
    }

    // Lets go of what LoadAttackService loaded.
    template <typename TService, typename TOwner>
    void ReleaseAttackService(TOwner& owner, Engine::AssetRef TOwner::*reference,
                              std::shared_ptr<TService> TOwner::*field)
    {
        if ((owner.*reference).HasOperation())
            (owner.*reference).ReleaseAsset();
        owner.*field = nullptr;
    }
} // namespace Scripts::Runtime::Units
