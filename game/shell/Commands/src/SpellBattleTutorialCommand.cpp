/*
 * Sets up the tutorial for casting an attack spell in battle. The constructor builds the steps
 * from the named tutorial definition, and ProcessTutorial starts the tutorial and waits for it.
 */
#include "game/Commands/TutorialCommands/SpellBattleTutorialCommand.h"

#include "TutorialDefinitionLookup.h"
#include "game/Tutorials/Steps/CombatScreen/SpellTutorialSteps.h"
#include "game/Tutorials/Steps/CombatScreen/UnitTutorialSteps.h"
#include "game/Tutorials/Steps/CombatScreen/WaitingTutorialSteps.h"

#include <memory>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    SpellBattleTutorialCommand::SpellBattleTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                                           ConditionPtr condition, bool enableBackNavigationAfterFinish)
        : TutorialCommand(priority, std::move(categories), std::move(condition), enableBackNavigationAfterFinish)
    {
        using namespace Tutorials::Steps::CombatScreen;
        const auto definition = Detail::TutorialDefinitionNamed(ID);
        // Captures the definition by reference, which holds because the lambda is used only inside
        // this constructor.
        const auto step = [&definition](const char* name) { return definition->GetStepDefinition(name); };
        // The order follows the player's turn: the spellbook comes before the choice of a spell,
        // and the spell before its target. The names must match steps in the definition; the
        // opening wait needs none.
        m_TutorialSteps = {
            std::make_shared<WaitForPlayerTurn>(),
            std::make_shared<SpellbookClickTutorialStep>(step("click_spellbook")),
            std::make_shared<SpellSelectTutorialClick>(step("select_attack_spell")),
            std::make_shared<HightlighPossibleTargetStep>(step("select_spell_target")),
        };
    }

    Engine::Task<> SpellBattleTutorialCommand::ProcessTutorial()
    {
        // m_Tutorial is not created here, so it has to be in place before this method is called.
        co_await m_Tutorial->StartTutorialAsync();
    }
} // namespace Scripts::Runtime::Commands::TutorialCommands
