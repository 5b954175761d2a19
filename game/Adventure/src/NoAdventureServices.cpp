/*
 * Answers for the two services while no adventure mode exists: each call writes one debug line
 * through its own class's logger and then yields false, an empty list or nothing. No state is
 * kept, so calls may come in any order.
 */
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Adventure/NoAdventureService.h"
#include "game/Adventure/NoPerksService.h"

namespace Scripts::Runtime::Adventure
{
    using Korvel::Framework::Logging::LoggingConfiguration;

    bool NoAdventureService::IsAdventureInProgress()
    {
        LoggingConfiguration::GetLogger<NoAdventureService>().Debug("No adventure mode: no adventure is in progress.");
        return false;
    }

    IPerksService::PerkList NoPerksService::RollPerks(const std::vector<std::shared_ptr<Heroes::Fraction>>&,
                                                      int32_t count)
    {
        LoggingConfiguration::GetLogger<NoPerksService>().Debug("No adventure mode: no perks rolled ({0} asked).",
                                                                count);
        return {};
    }

    void NoPerksService::AddPerks(const PerkList& perks)
    {
        // Just the list's size is read; the caller's shared pointers are not held on to.
        LoggingConfiguration::GetLogger<NoPerksService>().Debug("No adventure mode: {0} perks not kept.", perks.size());
    }
} // namespace Scripts::Runtime::Adventure
