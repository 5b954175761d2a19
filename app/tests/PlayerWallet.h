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
    // The player's gold; none while the game has no wallet or currency settings.
    inline std::optional<int32_t> PlayerGold()
    {
        auto* context = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance();
        auto* wallet = context != nullptr
                           ? context->ServiceLocator().Get<Scripts::Runtime::Currencies::ICurrencyInventory>()
                           : nullptr;
        const auto* currencies = dynamic_cast<const Scripts::Runtime::Settings::CurrencySettings*>(
            Scripts::Runtime::Settings::SettingsManager::CurrencySettings());
        if (wallet == nullptr || currencies == nullptr || currencies->Gold.Get() == nullptr)
            return std::nullopt;
        return (*wallet)[*currencies->Gold.Get()];
    }
} // namespace AppTests
