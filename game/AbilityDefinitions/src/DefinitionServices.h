#pragma once

#include "framework/Core/ILocator.h"
#include "framework/Core/Randomization/IRandom.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Utils/VeyraRandom.h"

namespace Scripts::Runtime::Units::DefinitionServices
{
    // The game's random service, looked up on every call; none without a context.
    inline Korvel::Framework::Core::Randomization::IRandom* Random(Boothstrap::IZelvanGameContext* context)
    {
        return context != nullptr ? context->ServiceLocator().Get<Utils::IRandomService>() : nullptr;
    }
} // namespace Scripts::Runtime::Units::DefinitionServices
