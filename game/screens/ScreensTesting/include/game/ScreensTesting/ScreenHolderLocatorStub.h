#pragma once

#include "game/Screens/IScreenHolderLocator.h"

namespace Scripts::Testing
{
    // Answers the holder the test sets, none unless it sets one.
    class ScreenHolderLocatorStub final : public Scripts::Runtime::Screens::IScreenHolderLocator
    {
    public:
        ENGINE_DECLARE_BASES(ScreenHolderLocatorStub, IScreenHolderLocator);

        Korvel::Framework::Screens::IScreenHolder* Holder = nullptr;

        Korvel::Framework::Screens::IScreenHolder* GetScreenHolder() const override { return Holder; }
    };
} // namespace Scripts::Testing
