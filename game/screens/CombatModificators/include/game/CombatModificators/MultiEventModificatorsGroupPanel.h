#pragma once

#include "engine/async/Task.h"
#include "game/CombatModificators/CombatModificatorGroupPanelBase.h"
#include "game/CombatModificators/IconCombatModificationView.h"
#include "game/TimedEvents/GameModes/MultipleEventGameMode.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace Scripts::UI::CombatModificators
{
    // The modifiers of a game mode made of several events, one compact view each, under the
    // parent named after the kind of the event's game definition. A modifier whose name an
    // earlier event has already shown is left out.
    class MultiEventModificatorsGroupPanel
        : public Engine::Behaviour<MultiEventModificatorsGroupPanel,
                                   CombatModificatorGroupPanelBase<const std::type_info*, IconCombatModificationView>>
    {
    public:
        using MultipleEventGameMode = Runtime::TimedEvents::GameModes::MultipleEventGameMode;
        using CombatModificatorGroupPanelBase::Setup;

        // Completes before it returns: the grouping has nothing to wait for.
        Engine::Task<void> Setup(const MultipleEventGameMode& mode);
        std::vector<Group> GetModificationsGroups(const MultipleEventGameMode& mode) const;

        // The class name without its namespaces.
        static std::string SimpleName(const std::type_info& type);

    protected:
        void SetupPrefab(IconCombatModificationView* view, const Group& group) override;
        std::string GetGroupingKey(const std::type_info* const& key) const override
        {
            return key != nullptr ? SimpleName(*key) : std::string();
        }
    };
} // namespace Scripts::UI::CombatModificators
