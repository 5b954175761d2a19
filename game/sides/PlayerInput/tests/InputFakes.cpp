/*
 * Builds a battle from fakes and drives the brain through it. The constructor fills the context,
 * hands it to the brain and subscribes the recorders; a test then adds units, calls Play,
 * publishes taps and runs frames.
 */
#include "InputFakes.h"

#include "engine/core/SceneObject.h"
#include "game/Spells/DynamicHeroSpell.h"

#include <typeinfo>

namespace PlayerInputTests
{
    void InputSide::SpellCast(const ::Scripts::Runtime::Spells::DynamicHeroSpell* spell)
    {
        // A null spell costs no mana, yet it still uses up the turn's cast and is recorded and
        // announced.
        if (spell != nullptr)
            Hero.Mana -= spell->ManaCost();
        CastThisTurn = true;
        Casts.push_back(spell);
        OnSpellCast().Invoke(this, spell);
    }

    InputBattle::InputBattle()
    {
        // The channels are reached statically, not through this object, so the reset has to come
        // before the recorders subscribe below.
        Messages::Reset();
        context.Grid = &grid;
        context.Units = std::make_unique<BattleUnitsCollection>();
        context.Players = {human, other};
        context.CurrentPlayingPlayer = human.get();
        context.Turn = std::make_unique<TurnContext>();
        context.Action = std::make_shared<ActionContext>();
        context.Setup = std::make_shared<CombatSetup>();
        m_Origin = Engine::SceneObject::Create("SpellOrigin");
        for (const auto& side : {human, other})
        {
            auto setup = std::make_shared<CombatTests::FakeSetup>();
            setup->SetPlayer(side);
            setup->SetSpellOrigin(m_Origin->GetTransform());
            context.Setup->PlayersSetup.push_back(setup);
        }
        human->Brain = brain.get();
        brain->SetPlayer(0);
        brain->InitializeBattle(context);
        Messages::Subscribe(CombatChannel::ENABLE_INPUT, {this, &InputBattle::OnEnabled});
        Messages::Subscribe(CombatChannel::DISABLE_INPUT, {this, &InputBattle::OnDisabled});
    }

    InputBattle::~InputBattle()
    {
        cancellation.Cancel();
        Messages::Reset();
    }

    InputUnit* InputBattle::AddUnit(const std::string& name, int side, int column, int row)
    {
        // Held by unique_ptr, so the raw pointers given to the context and the test stay valid
        // when the vector grows.
        m_Units.push_back(std::make_unique<InputUnit>(name, side, grid.At(column, row)));
        context.Units->Add(m_Units.back().get(), true);
        return m_Units.back().get();
    }

    void InputBattle::Play(InputUnit* unit)
    {
        context.CurrentPlayingUnit = unit;
        play = brain->PlayAsync(context, cancellation.Token());
    }

    void InputBattle::Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            // The brain ticks before the frame runs, so a tap published beforehand is already
            // waiting for the first tick.
            brain->OnUpdate();
            runtime.RunFrames(1);
        }
    }

    std::string InputBattle::StateName() const
    {
        IState* state = brain->CurrentState();
        // Dereferencing makes typeid name the concrete state, not the interface.
        return state != nullptr ? ShortTypeName(typeid(*state)) : "";
    }
} // namespace PlayerInputTests
