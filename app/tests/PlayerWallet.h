#pragma once
// The running game's wallet, read as a player's counters show it.
#include "game/Boothstrap/ZelvanGameContext.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/SettingsManager.h"

#include <cstdint>
#include <optional>

namespace AppTests
{
    // How much the player owns of one of the currency settings' currencies; none while the game
    // has no wallet or currency settings.
    inline std::optional<int32_t> PlayerAmount(
        Scripts::Runtime::Settings::CurrencyLink Scripts::Runtime::Settings::CurrencySettings::*currency)
    {
        auto* context = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance();
        auto* wallet = context != nullptr
                           ? context->ServiceLocator().Get<Scripts::Runtime::Currencies::ICurrencyInventory>()
                           : nullptr;
        const auto* currencies = dynamic_cast<const Scripts::Runtime::Settings::CurrencySettings*>(
            Scripts::Runtime::Settings::SettingsManager::CurrencySettings());
        if (wallet == nullptr || currencies == nullptr || (currencies->*currency).Get() == nullptr)
            return std::nullopt;
        return (*wallet)[*(currencies->*currency).Get()];
    }

    // The player's gold.
    inline std::optional<int32_t> PlayerGold()
    {
        return PlayerAmount(&Scripts::Runtime::Settings::CurrencySettings::Gold);
    }

    // The player's gems.
    inline std::optional<int32_t> PlayerGems()
    {
        return PlayerAmount(&Scripts::Runtime::Settings::CurrencySettings::Gems);
    }
} // namespace AppTests
