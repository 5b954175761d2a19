/*
 * Logs an error that names a group panel without parents for its views; it returns normally, so
 * the caller carries on after the report.
 */
#include "game/CombatModificators/CombatModificatorGroupPanelBase.h"

#include "engine/log/Log.h"

namespace Scripts::UI::CombatModificators::detail
{
    void ReportNoParents(const std::string& panelName)
    {
        Engine::Log::Get("Scripts.UI.CombatModificators.CombatModificatorGroupPanel")
            .Error("The modifier group panel '{}' has no parents to place its views under; none is shown.", panelName);
    }
} // namespace Scripts::UI::CombatModificators::detail
