#pragma once

#include "engine/assets/AssetLink.h"
#include "framework/Core/ILocator.h"
#include "framework/Core/Randomization/IRandom.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Utils/VeyraRandom.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Units::DefinitionServices
{
    // The game's random service, looked up on every call; none without a context.
    inline Korvel::Framework::Core::Randomization::IRandom* Random(Boothstrap::IZelvanGameContext* context)
    {
        return context != nullptr ? context->ServiceLocator().Get<Utils::IRandomService>() : nullptr;
    }

    // The linked assets, loaded now; one that cannot be loaded is none in its place.
    template <typename T> std::vector<std::shared_ptr<T>> Resolved(const std::vector<Engine::AssetLink<T>>& links)
    {
        std::vector<std::shared_ptr<T>> assets;
        assets.reserve(links.size());
        for (const auto& link : links)
            assets.push_back(link.Shared());
        return assets;
    }
} // namespace Scripts::Runtime::Units::DefinitionServices
