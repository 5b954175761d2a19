/*
 * Holds a conversation as plain data and describes both of its types to the reflection system,
 * pairing a name with each member. Portraits and names are stored once per conversation, while
 * each line only tells which side speaks.
 */
#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/reflect/Describe.h"
#include "framework/Localization/LocalizedTermId.h"

#include <vector>

namespace Scripts::Runtime::Screens::Popups
{
    // One line of a character dialogue; IsPlayer puts it on the player's side.
    struct CharacterDialogLine
    {
        Korvel::Framework::Localization::LocalizedTermId DialogLineLoc;
        Engine::AssetRef AudioClip;
        // A line that leaves this unset belongs to the opponent.
        bool IsPlayer = false;
    };

    // A conversation between the player and an opponent, as the dialogue popup reads it.
    struct CharacterDialogData
    {
        std::vector<CharacterDialogLine> DialogLines;
        Engine::AssetRef PlayerIcon;
        Korvel::Framework::Localization::LocalizedTermId PlayerNameLoc;
        Engine::AssetRef OpponentIcon;
        Korvel::Framework::Localization::LocalizedTermId OpponentNameLoc;
    };
} // namespace Scripts::Runtime::Screens::Popups

// The names are separate strings, so renaming a member does not rename its described field, and a
// new member needs its own entry. Being constexpr makes the specialisation implicitly inline, so
// several source files can include this header.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Screens::Popups::CharacterDialogLine>()
{
    using T = Scripts::Runtime::Screens::Popups::CharacterDialogLine;
    return Record<T>("CharacterDialogLine")
        .Field("DialogLineLoc", &T::DialogLineLoc)
        .Field("AudioClip", &T::AudioClip)
        .Field("IsPlayer", &T::IsPlayer);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Screens::Popups::CharacterDialogData>()
{
    using T = Scripts::Runtime::Screens::Popups::CharacterDialogData;
    return Record<T>("CharacterDialogData")
        .Field("DialogLines", &T::DialogLines)
        .Field("PlayerIcon", &T::PlayerIcon)
        .Field("PlayerNameLoc", &T::PlayerNameLoc)
        .Field("OpponentIcon", &T::OpponentIcon)
        .Field("OpponentNameLoc", &T::OpponentNameLoc);
}
