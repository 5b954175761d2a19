#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

namespace Korvel::Framework::Screens
{
    class IScreenHolder;
}

namespace Scripts::Runtime::Map
{
    // Opens the quests popup, which lives with the hub above the map, for the map screen's quest
    // button.
    class IQuestsPopupOpener : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IQuestsPopupOpener, Korvel::Framework::Core::IService);

        // Shows the popup on top of the holder's stack.
        virtual void ShowQuests(Korvel::Framework::Screens::IScreenHolder& holder) = 0;
    };
} // namespace Scripts::Runtime::Map
