#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Localization/TextReference.h"

namespace Scripts::Runtime::Commands::Commands
{
    // The texts of the plain network-error prompt, filled in the scene.
    struct NoInternetTexts
    {
        Korvel::Framework::Core::Localization::TextReference Caption;
        Korvel::Framework::Core::Localization::TextReference NetworkError;
        // Carried with the set.
        Korvel::Framework::Core::Localization::TextReference GenericError;
    };
} // namespace Scripts::Runtime::Commands::Commands

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Commands::Commands::NoInternetTexts>()
{
    using T = Scripts::Runtime::Commands::Commands::NoInternetTexts;
    return Record<T>("NoInternetTexts")
        .Field("Caption", &T::Caption)
        .Field("NetworkError", &T::NetworkError)
        .Field("GenericError", &T::GenericError);
}
