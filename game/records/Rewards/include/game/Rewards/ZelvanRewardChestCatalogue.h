/*
 * Binds the generic payload catalogue and its holder to chest payloads. ZelvanRewardChestReference
 * asks the catalogue through the static TryGet, so it needs no catalogue object at hand, and it
 * falls back to the chest when no payload is found.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/Describe.h"
#include "game/Rewards/ZelvanRewardChestPayload.h"
#include "game/Runtime/PayloadCatalogue.h"
#include "game/Runtime/PayloadCatalogueHolder.h"

namespace Scripts::Runtime::Rewards
{
    // The payloads of every chest, by payload key.
    class ZelvanRewardChestCatalogue
        : public Scripts::Runtime::PayloadCatalogue<ZelvanRewardChestCatalogue, ZelvanRewardChestPayload>
    {
    };

    // Keeps the chest catalogue loaded from the first scene on.
    class ZelvanRewardChestCatalogueHolder
        : public Engine::Behaviour<
              ZelvanRewardChestCatalogueHolder,
              Scripts::Runtime::PayloadCatalogueHolder<ZelvanRewardChestCatalogue, ZelvanRewardChestPayload>>
    {
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::ZelvanRewardChestCatalogue>()
{
    using T = Scripts::Runtime::Rewards::ZelvanRewardChestCatalogue;
    // The catalogue passes itself as the first template argument, so the base named here must
    // match the one in the class declaration exactly.
    return Record<T>("ZelvanRewardChestCatalogue")
        .Base<Scripts::Runtime::PayloadCatalogue<T, Scripts::Runtime::Rewards::ZelvanRewardChestPayload>>();
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::ZelvanRewardChestCatalogueHolder>()
{
    using T = Scripts::Runtime::Rewards::ZelvanRewardChestCatalogueHolder;
    // Catalogue is a member inherited from PayloadCatalogueHolder.
    return Record<T>("ZelvanRewardChestCatalogueHolder").Field("Catalogue", &T::Catalogue);
}
