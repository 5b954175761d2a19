/*
 * Collects the battle modifications of a multi-event mode and shows them as compact views, grouped
 * by the type of game definition that brought them. Each group made here carries one modification,
 * and a name is taken only once across the whole mode.
 */
#include "game/CombatModificators/MultiEventModificatorsGroupPanel.h"

#include "engine/core/TypeInfo.h"
#include "game/TimedEvents/GameModes/IBattleGameDefinition.h"

#include <set>

namespace Scripts::UI::CombatModificators
{
    using Runtime::TimedEvents::GameModes::IBattleGameDefinition;

    Engine::Task<void> MultiEventModificatorsGroupPanel::Setup(const MultipleEventGameMode& mode)
    {
        // The groups are built and shown before co_return and nothing is awaited, so mode is not
        // used after a suspension.
        Setup(GetModificationsGroups(mode));
        co_return;
    }

    std::vector<MultiEventModificatorsGroupPanel::Group> MultiEventModificatorsGroupPanel::GetModificationsGroups(
        const MultipleEventGameMode& mode) const
    {
        std::vector<Group> groups;
        std::set<std::string> taken;
        for (int32_t i = 0; i < mode.Count(); ++i)
        {
            const Runtime::TimedEvents::TimedEventSetting* event = mode[i];
            if (event == nullptr)
                continue;
            const auto* definition = event->GameDefinition.Get();
            // Definitions that carry no battle rules fail this cast, as does a missing definition,
            // and their events are skipped.
            const auto* battles = dynamic_cast<const IBattleGameDefinition*>(definition);
            if (battles == nullptr)
                continue;
            for (const auto& modification : battles->BattleModifications())
            {
                // The first event to bring a name keeps it; a later modification with the same
                // name is dropped even under another definition type.
                if (modification == nullptr || !taken.insert(modification->Name()).second)
                    continue;
                // typeid of the dereferenced pointer gives the definition's runtime type, not the
                // pointer's declared one.
                groups.push_back(Group{&typeid(*definition),
                                       std::make_shared<const ModificationList>(ModificationList{modification})});
            }
        }
        return groups;
    }

    std::string MultiEventModificatorsGroupPanel::SimpleName(const std::type_info& type)
    {
        std::string name = Engine::DemangledName(type);
        const size_t arguments = name.find('<');
        // The search stops at the template arguments so that a scope inside them is not taken:
        // "A::B<C::D>" becomes "B<C::D>". Without a '<' the whole name is searched.
        const size_t scope = name.rfind("::", arguments);
        if (scope != std::string::npos)
            name.erase(0, scope + 2);
        return name;
    }

    void MultiEventModificatorsGroupPanel::SetupPrefab(IconCombatModificationView* view, const Group& group)
    {
        // front() needs a non-empty list, so a group without modifications must not reach this
        // point.
        view->Setup(*group.Modifications->front());
    }
} // namespace Scripts::UI::CombatModificators
