#pragma once

#include "game/Commands/ScreenCommands/ShowScreenCommand.h"
#include "game/ShopScreen/ShopScreen.h"

namespace Korvel::Framework::Currencies
{
    class GameCurrency;
}

namespace Scripts::Runtime::Commands::ScreenCommands
{
    // Opens the shop at the requested currency's section and finishes once it is shown; the
    // shop stays open.
    class ShowCurrencyScreenCommand : public Boothstrap::Commands::ShowScreenCommand<Shop::ShopScreen>
    {
    public:
        ShowCurrencyScreenCommand(int32_t priority, const Categories& categories, ConditionPtr condition,
                                  const Korvel::Framework::Currencies::GameCurrency* currency, bool repeatable,
                                  bool blocking, bool important);

        std::string_view TypeName() const override { return "ShowCurrencyScreenCommand"; }

    protected:
        Engine::Task<> ShowScreen() override;

    private:
        const Korvel::Framework::Currencies::GameCurrency* m_GameCurrency;
    };
} // namespace Scripts::Runtime::Commands::ScreenCommands
