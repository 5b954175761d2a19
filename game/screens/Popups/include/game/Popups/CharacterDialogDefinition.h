#pragma once

#include "engine/assets/DataAsset.h"
#include "game/Popups/CharacterDialogData.h"

namespace Scripts::Runtime::Screens::Popups
{
    // A dialogue kept as a designer asset, so several objects can share it.
    class CharacterDialogDefinition final : public Engine::DataAssetOf<CharacterDialogDefinition>
    {
    public:
        CharacterDialogData DialogData;

        // Files the class for "$type" in designer files (again is fine).
        static void RegisterType();
    };
} // namespace Scripts::Runtime::Screens::Popups

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Screens::Popups::CharacterDialogDefinition>()
{
    using T = Scripts::Runtime::Screens::Popups::CharacterDialogDefinition;
    return Record<T>("CharacterDialogDefinition").Field("DialogData", &T::DialogData);
}
