/*
 * Supplies the two holiday gift popups with their chest and with a key that differs for each year.
 * Both chests come from the gift settings through one helper, which throws if the chest can't be
 * found.
 */
#include "game/Commands/ScreenCommands/ShowChristmasRewardPopupCommand.h"
#include "game/Commands/ScreenCommands/ShowNewYearRewardPopupCommand.h"

#include "game/Settings/GiftsSettings.h"
#include "game/Settings/SettingsManager.h"

#include <stdexcept>

namespace Scripts::Runtime::Commands::ScreenCommands
{
    namespace
    {
        using ChestLink = Engine::AssetLink<Rewards::ZelvanRewardChest>;

        // The member pointer picks the chest field, so one lookup serves both gifts; name only
        // goes into the error text.
        const Rewards::ZelvanRewardChest& GiftChest(ChestLink Settings::GiftsSettings::*field, const char* name)
        {
            // The cast gives null for missing settings and for settings of another type; both end
            // in the throw below.
            const auto* gifts = dynamic_cast<const Settings::GiftsSettings*>(Settings::SettingsManager::Gifts());
            const Rewards::ZelvanRewardChest* chest = gifts != nullptr ? (gifts->*field).Get() : nullptr;
            if (chest == nullptr)
                throw std::logic_error(std::string("The gift settings name no ") + name + ".");
            return *chest;
        }
    } // namespace

    std::string ShowChristmasRewardPopupCommand::ChristmasRewardKey(int32_t year)
    {
        // The year 2030 gives "ChristmasReward_2030", so each year has its own key.
        return "ChristmasReward_" + std::to_string(year);
    }

    const Rewards::ZelvanRewardChest& ShowChristmasRewardPopupCommand::OneTimeChest() const
    {
        return GiftChest(&Settings::GiftsSettings::ChristmasChest, "ChristmasChest");
    }

    std::string ShowNewYearRewardPopupCommand::NewYearRewardKey(int32_t year)
    {
        return "NewYearReward_" + std::to_string(year);
    }

    const Rewards::ZelvanRewardChest& ShowNewYearRewardPopupCommand::OneTimeChest() const
    {
        return GiftChest(&Settings::GiftsSettings::NewYearChest, "NewYearChest");
    }
} // namespace Scripts::Runtime::Commands::ScreenCommands
