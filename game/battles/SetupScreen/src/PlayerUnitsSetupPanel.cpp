/*
 * Runs one side of the set-up screen: its hero, its brain and its army of unit stacks. Init
 * prepares the brains, an empty setup and the dropdown entries, then sends the starting choices
 * through HeroChange and BrainChange, so the checks there cover them too. The army exists twice,
 * as the stacks in the setup's Units and as the rows in m_SlotsStack; AddUnit, RemoveUnit and
 * ClearUnits change both together. Start attaches the dropdown listeners and OnDestroy takes them
 * off again, along with the rows' delete listeners.
 */
#include "game/SetupScreen/PlayerUnitsSetupPanel.h"

#include "engine/core/Delegate.h"
#include "framework/Localization/Terms.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/AI/Brains/SimpleAiBrains.h"
#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/HeroCards/GamePlayHero.h"
#include "game/PlayerInput/PlayerInputStateMachineBrain.h"
#include "game/Players/ZelvanPlayer.h"
#include "game/UnitCards/IZelvanUnitCardService.h"

#include <algorithm>
#include <string>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::UI::SetupScreen
{
    namespace
    {
        namespace Core = External_Assets::HexCombat::Scripts::Core;

    } // namespace

    // Has to run before the side is used: CurrentBrain indexes the brains filled here, and
    // HeroChange does nothing while there is no setup. The setup and the hero list are therefore
    // in place before HeroChange is called near the end.
    void PlayerUnitsSetupPanel::Init(Scripts::Runtime::Boothstrap::IZelvanGameContext& context,
                                     Scripts::AI::Power::IPowerCalculatorService* powerCalculator)
    {
        m_PowerCalculator = powerCalculator;
        // Kept as a plain pointer that may be null; MakeStack then returns no stack. AddUnit also
        // hands it to each new row, which needs it to apply a typed level.
        m_UnitCards = context.ServiceLocator().Get<Scripts::Runtime::Cards::Units::IZelvanUnitCardService>();
        *m_Brains = {std::make_shared<Core::PlayerInput::PlayerInputStateMachineBrain>(),
                     std::make_shared<Scripts::AI::Brains::ZelvanSimpleAiPlayerBrain>(powerCalculator, PlayerNumber),
                     std::make_shared<Scripts::AI::Brains::ZelvanSimpleCasterAiBrain>(powerCalculator, PlayerNumber)};

        // The setup starts without a player; the first successful HeroChange creates one. Units
        // has to be a real list from here on, because AddUnit appends to it without a null check.
        auto setup = std::make_shared<Scripts::Runtime::PlayerSetup::CardZelvanPlayerSetup>();
        setup->Units = std::make_shared<Scripts::Runtime::PlayerSetup::CardZelvanPlayerSetup::StackList>();
        setup->SetShowHero(true);
        setup->SetMaxArmySize(6);
        *m_Setup = std::move(setup);
        // -1 stands for no hero chosen, and ChosenHero returns null for it until a HeroChange
        // succeeds.
        m_HeroIndex = -1;

        *m_Heroes = HeroChoser.Get() != nullptr ? HeroChoser->Heroes() : std::vector<HeroCardReference>{};
        if (Engine::UI::Dropdown* heroes = HeroDropdown.Get())
        {
            // Old entries go first so that a position in the dropdown equals a position in
            // m_Heroes.
            heroes->ClearOptions();
            std::vector<Engine::UI::Dropdown::OptionData> options;
            for (const HeroCardReference& hero : *m_Heroes)
            {
                // A hero whose definition does not load still gets an entry, without an icon.
                // Leaving it out would shift the later entries against m_Heroes; picking it is
                // refused by HeroChange.
                const auto definition = hero.GetHero();
                options.push_back({hero.Name(), definition != nullptr ? definition->Icon() : nullptr});
            }
            heroes->AddOptions(options);
        }
        if (Engine::UI::Dropdown* brains = BrainDropdown.Get())
        {
            // The order of BrainTerms has to match the order of m_Brains, since one index serves
            // both the list and the brain lookup.
            std::vector<std::string> names;
            for (const char* term : BrainTerms)
                names.push_back(Korvel::Framework::Core::Localization::Terms::TextOrTerm(term));
            brains->AddOptions(names);
        }

        // Called directly, so the side gets a hero even without a dropdown, in which case the
        // first one is taken. With an empty hero list this logs an error and the side stays
        // without a hero.
        HeroChange(HeroDropdown.Get() != nullptr ? HeroDropdown->Value() : 0);
        // The side number doubles as the starting brain: side 0 gets brain 0, the player input
        // one, and side 1 gets brain 1, the simple AI.
        BrainChange(PlayerNumber);
        // The list shows who plays the side from the start.
        if (Engine::UI::Dropdown* brains = BrainDropdown.Get())
            brains->SetValueWithoutNotify(m_BrainIndex);
    }

    // The result points into m_Heroes, so it must not be kept across another Init, which replaces
    // that list.
    const PlayerUnitsSetupPanel::HeroCardReference* PlayerUnitsSetupPanel::ChosenHero() const
    {
        if (m_HeroIndex < 0 || static_cast<size_t>(m_HeroIndex) >= m_Heroes->size())
            return nullptr;
        return &(*m_Heroes)[static_cast<size_t>(m_HeroIndex)];
    }

    // All checks come before the first change, so a refused index or a hero that cannot be loaded
    // leaves the former hero, index and player as they were.
    void PlayerUnitsSetupPanel::HeroChange(int index)
    {
        if (*m_Setup == nullptr)
            return;
        if (index < 0 || static_cast<size_t>(index) >= m_Heroes->size())
        {
            LoggingConfiguration::GetLogger<PlayerUnitsSetupPanel>().Error(
                "Side {} has no hero {} to choose from its {} heroes", PlayerNumber, index, m_Heroes->size());
            return;
        }
        const auto definition = (*m_Heroes)[static_cast<size_t>(index)].GetHero();
        if (definition == nullptr)
        {
            LoggingConfiguration::GetLogger<PlayerUnitsSetupPanel>().Error(
                "The hero card {} of side {} cannot be loaded", (*m_Heroes)[static_cast<size_t>(index)].Id(),
                PlayerNumber);
            return;
        }
        auto owned = Scripts::Cards::CardsPlayerHero::Create(definition, -1, -1);
        *m_Hero = Scripts::Cards::GamePlayHero::Create(*owned);
        // Set after the hero is made, which keeps ChosenHero and the hero object on the same card.
        m_HeroIndex = index;

        // A setup without a player gives null here as well, so the first choice after Init falls
        // through to the creation below.
        auto player = std::dynamic_pointer_cast<Core::Players::ZelvanPlayer>((*m_Setup)->Player());
        if (player != nullptr)
        {
            // A later choice only changes the hero: the brain, effects, army and rows stay.
            player->ChangeHero(*m_Hero);
            return;
        }
        player = std::make_shared<Core::Players::ZelvanPlayer>();
        player->SetPlayerNumber(PlayerNumber);
        player->ChangeHero(*m_Hero);
        if (const auto* effects = BasicHeroEffects.Get())
            player->SetPlayerEffects(*effects);
        (*m_Setup)->ChangePlayer(player);
        // Removes rows left from before Init replaced the setup; their stacks are not in the new
        // army.
        ClearUnits();
    }

    // A refused index keeps the former brain, so m_BrainIndex stays usable for CurrentBrain's
    // unchecked lookup.
    void PlayerUnitsSetupPanel::BrainChange(int index)
    {
        if (index < 0 || static_cast<size_t>(index) >= m_Brains->size())
        {
            LoggingConfiguration::GetLogger<PlayerUnitsSetupPanel>().Error("Side {} has no brain {}", PlayerNumber,
                                                                           index);
            return;
        }
        m_BrainIndex = index;
    }

    std::shared_ptr<PlayerUnitsSetupPanel::IPlayerBrain> PlayerUnitsSetupPanel::CurrentBrain() const
    {
        return (*m_Brains)[static_cast<size_t>(m_BrainIndex)];
    }

    // Makes a new template from the entry's id instead of sharing the entry's, because a typed
    // level applies to one row alone. The stack starts with one creature at level 1; without a
    // card service or a template the result is null, which AddUnit ignores.
    std::shared_ptr<PlayerUnitsSetupPanel::CardUnitStack> PlayerUnitsSetupPanel::MakeStack(
        const IUnitTemplate& entry) const
    {
        if (m_UnitCards == nullptr)
            return nullptr;
        auto own = m_UnitCards->CreateUnitTemplate(entry.Id(), 1, 0);
        if (own == nullptr)
            return nullptr;
        auto stack = std::make_shared<CardUnitStack>();
        stack->SetUnitTemplate(std::move(own));
        stack->SetCount(1);
        return stack;
    }

    void PlayerUnitsSetupPanel::AddUnit(std::shared_ptr<CardUnitStack> stack)
    {
        if (stack == nullptr || *m_Setup == nullptr)
            return;
        // Checked before the army is touched, so no stack can join the battle without a row to
        // show or delete it.
        UnitStackSlot* prefab = UnitPrefab.Get();
        if (prefab == nullptr)
        {
            LoggingConfiguration::GetLogger<PlayerUnitsSetupPanel>().Error(
                "Side {} has no row template; the stack is not added", PlayerNumber);
            return;
        }
        (*m_Setup)->Units->push_back(stack);
        UnitStackSlot* row = prefab->Create(SlotParent.Get() != nullptr ? SlotParent.Get() : Owner());
        row->UnitCards = m_UnitCards;
        // The army already holds its own reference to this same stack, so a size typed in the row
        // changes the army's stack directly.
        row->SetUnit(std::move(stack));
        row->OnDelete->Add(Engine::Delegate<void(UnitStackSlot*)>(this, &PlayerUnitsSetupPanel::RemoveUnit));
        m_SlotsStack->push_back(row);
    }

    void PlayerUnitsSetupPanel::RemoveUnit(UnitStackSlot* row)
    {
        if (row == nullptr)
            return;
        if (*m_Setup != nullptr && (*m_Setup)->Units != nullptr)
        {
            // The row's own stack, not the first one of the same unit.
            auto& units = *(*m_Setup)->Units;
            // Compares the shared pointers, so two stacks of one unit are told apart.
            const auto own = std::find(units.begin(), units.end(), row->unit);
            if (own != units.end())
                units.erase(own);
        }
        auto& rows = *m_SlotsStack;
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [row](const Engine::ObjectRef<UnitStackSlot>& at) { return at.Get() == row; }),
                   rows.end());
        // The delegate is built anew, but names the same object and method as the one AddUnit
        // added, which is how the listener is found.
        row->OnDelete->Remove(Engine::Delegate<void(UnitStackSlot*)>(this, &PlayerUnitsSetupPanel::RemoveUnit));
        // Comes last because the steps above still read the row.
        Engine::Destroy(row->Owner());
    }

    void PlayerUnitsSetupPanel::ClearUnits()
    {
        // A row may already have been destroyed elsewhere; its reference then yields null and is
        // skipped.
        for (auto& row : *m_SlotsStack)
            if (UnitStackSlot* alive = row.Get())
                Engine::Destroy(alive->Owner());
        m_SlotsStack->clear();
        if (*m_Setup != nullptr && (*m_Setup)->Units != nullptr)
            (*m_Setup)->Units->clear();
    }

    void PlayerUnitsSetupPanel::Start()
    {
        if (Engine::UI::Dropdown* heroes = HeroDropdown.Get())
            heroes->onValueChanged.AddListener(Engine::Delegate<void(int)>(this, &PlayerUnitsSetupPanel::OnHeroValue));
        if (Engine::UI::Dropdown* brains = BrainDropdown.Get())
            brains->onValueChanged.AddListener(Engine::Delegate<void(int)>(this, &PlayerUnitsSetupPanel::OnBrainValue));
        // Tells OnDestroy that there are listeners to take off; a panel destroyed before Start has
        // none on its dropdowns.
        m_Listening = true;
    }

    void PlayerUnitsSetupPanel::OnDestroy()
    {
        if (m_Listening)
        {
            if (Engine::UI::Dropdown* heroes = HeroDropdown.Get())
                heroes->onValueChanged.RemoveListener(
                    Engine::Delegate<void(int)>(this, &PlayerUnitsSetupPanel::OnHeroValue));
            if (Engine::UI::Dropdown* brains = BrainDropdown.Get())
                brains->onValueChanged.RemoveListener(
                    Engine::Delegate<void(int)>(this, &PlayerUnitsSetupPanel::OnBrainValue));
        }
        // Surviving rows would otherwise keep a delegate to a panel that is gone.
        for (auto& row : *m_SlotsStack)
            if (UnitStackSlot* alive = row.Get())
                alive->OnDelete->Remove(
                    Engine::Delegate<void(UnitStackSlot*)>(this, &PlayerUnitsSetupPanel::RemoveUnit));
    }
} // namespace Scripts::UI::SetupScreen
