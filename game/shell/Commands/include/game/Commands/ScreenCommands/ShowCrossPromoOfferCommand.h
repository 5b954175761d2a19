#pragma once

#include "game/Commands/ScreenCommands/ShowScreenCommand.h"
#include "game/Popups/CrossPromoOfferPopup.h"

namespace Scripts::Runtime::Analytics
{
    class IZelvanCrossPromoService;
}

namespace Scripts::Runtime::Boothstrap::Commands
{
    // Offers the active promoted app, reports whether the player claimed it or closed the offer,
    // and closes the popup. Without an active item it shows nothing.
    class ShowCrossPromoOfferCommand : public ShowScreenCommand<Screens::Popups::CrossPromoOfferPopup>
    {
    public:
        ShowCrossPromoOfferCommand(int32_t priority, const Categories& categories, ConditionPtr condition,
                                   bool repeatable, bool blocking, bool important);

        std::string_view TypeName() const override { return "ShowCrossPromoOfferCommand"; }

    protected:
        void OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        Engine::Task<> ShowScreen() override;

    private:
        Analytics::IZelvanCrossPromoService* m_ZelvanCrossPromoService = nullptr;
    };
} // namespace Scripts::Runtime::Boothstrap::Commands
