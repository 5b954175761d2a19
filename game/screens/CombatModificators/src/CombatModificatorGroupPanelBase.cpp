/*
 * Keeps the logging call out of the template header, so code that includes the panel base does not
 * pull in the logging header.
 */
#include "game/CombatModificators/CombatModificatorGroupPanelBase.h"

#include "framework/Logging/LoggingConfiguration.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::UI::CombatModificators::detail
{
    void ReportNoParents(const std::string& panelName)
    {
        // The caller reports once per Setup, however many groups it skips.
        LoggingConfiguration::GetLogger("Scripts.UI.CombatModificators.CombatModificatorGroupPanel")
            .Error("The modifier group panel '{}' has no parents to place its views under; none is shown.", panelName);
    }
} // namespace Scripts::UI::CombatModificators::detail
