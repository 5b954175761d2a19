/*
 * Shows debugging facts about one side of a battle: a label with army score, spell power and brain
 * type, and a toggle that tells whether a behaviour-tree brain is in charge. Initialize fetches
 * the power calculator that ShowBattle then uses for both scores; Player picks the side. Label and
 * toggle are each optional and tested before use.
 */
#include "game/UI/CombatScreen/CombatDebugPlayerPanel.h"

#include "engine/text/NumberFormat.h"
#include "game/AI/NodeTree/TavrelBehaviourBrain.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Players/ZelvanPlayer.h"
#include "game/UI/UISetExtensions.h"

namespace Scripts::UI::CombatScreen
{
    namespace HexCore = External_Assets::HexCombat::Scripts::Core;

    void CombatDebugPlayerPanel::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        m_PowerCalculator = context.ServiceLocator().Get<Scripts::AI::Power::IPowerCalculatorService>();
    }

    void CombatDebugPlayerPanel::SetVisible(bool visible)
    {
        if (auto* label = Label.Get())
            label->Owner()->SetActive(visible);
        if (auto* toggle = BrainToggle.Get())
            toggle->Owner()->SetActive(visible);
    }

    // Joins three lines, each ending in a newline; an empty brainType leaves the last one as
    // "Brain: ".
    std::string CombatDebugPlayerPanel::LabelText(int64_t armyScore, int64_t spellBookScore,
                                                  const std::string& brainType)
    {
        return Engine::Text::Format("Army: {0}\n", {armyScore}) +
               Engine::Text::Format("Spellpower: {0}\n", {spellBookScore}) + "Brain: " + brainType + "\n";
    }

    void CombatDebugPlayerPanel::ShowBattle(const HexCore::BattleContext& battle)
    {
        // An index outside the list or an empty entry leaves the label and toggle as they were:
        // with two players, index 2 returns here.
        if (Player < 0 || static_cast<size_t>(Player) >= battle.Players.size() || battle.Players[Player] == nullptr)
            return;
        HexCore::IZelvanPlayer& player = *battle.Players[Player];
        // A player with no brain gives null in the cast and so counts as not tree-driven.
        const bool treeBrain =
            dynamic_cast<Scripts::AI::NodeTree::TavrelBehaviourBrain*>(player.PlayerBrain()) != nullptr;
        UISetExtensions::Set(BrainToggle.Get(), treeBrain, false);

        HexCore::IGamePlayHero* hero = player.PlayerHero();
        int64_t army = 0;
        int64_t spellBook = 0;
        // Without a calculator or a hero both scores stay 0 and the label is still written.
        if (m_PowerCalculator != nullptr && hero != nullptr)
        {
            army = m_PowerCalculator->ComputeHeroArmyScore(hero);
            spellBook = m_PowerCalculator->ComputeHeroSpellBookScore(hero);
        }
        const auto* side = dynamic_cast<const HexCore::Players::ZelvanPlayer*>(&player);
        if (auto* label = Label.Get())
            label->SetText(LabelText(army, spellBook, side != nullptr ? side->Type : std::string()));
    }
} // namespace Scripts::UI::CombatScreen
