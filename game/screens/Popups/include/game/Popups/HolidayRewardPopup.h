#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Popups/DataPopup.h"
#include "game/Rewards/ZelvanRewardChest.h"

namespace Scripts::Runtime::Screens::Popups
{
    // The holiday picture before the gift chest opens: the chest kind's icon, closed by its back
    // button (or the back key); the command that shows it opens the chest afterwards.
    template <typename TScreen>
    class HolidayRewardPopup : public DataPopup<TScreen, const Runtime::Rewards::ZelvanRewardChest*>
    {
    public:
        // Designer field.
        Engine::ObjectRef<Engine::UI::Image> Chest;

        // Bound to the back button.
        void Back()
        {
            if (auto* holder = this->GetScreenHolder())
                holder->Close(TScreen::ID);
        }

    protected:
        Engine::Task<> OnSetupBeforeShow(const Runtime::Rewards::ZelvanRewardChest* chest) override
        {
            if (Engine::UI::Image* image = Chest.Get())
                image->SetSprite(chest != nullptr && chest->Chest != nullptr ? chest->Chest->Graphic() : nullptr);
            return DataPopup<TScreen, const Runtime::Rewards::ZelvanRewardChest*>::OnSetupBeforeShow(chest);
        }
    };
} // namespace Scripts::Runtime::Screens::Popups
