#pragma once

#include "engine/ui/AlphaGroup.h"
#include "framework/Screens/ScreenView.h"

namespace Scripts::Runtime::Rewards
{
    class ZelvanRewardChest;
}

namespace Scripts::Runtime::Screens::Popups
{
    // The holiday picture before the gift chest opens, closed by its back button.
    class NewYearRewardPopup
        : public Korvel::Framework::Screens::ScreenView<NewYearRewardPopup, const Rewards::ZelvanRewardChest*>
    {
    protected:
        Engine::Task<> OnSetupBeforeShow(const Rewards::ZelvanRewardChest*) override { co_return; }
    };
} // namespace Scripts::Runtime::Screens::Popups
