#pragma once

#include "game/ShellTesting/HolderFixture.h"

#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/Prefabs/HeroArmyCardsPanel.h"
#include "game/Screens/TooltipPanel.h"
#include "game/SidesTesting/FakePowerCalculator.h"
#include "game/Units/CardUnitStack.h"
#include "game/Units/UnitTemplate.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace HolderTesting
{
    // A screen of the player's army on the holder fixture's screen stack, over the test's own
    // army and hero services: the current hero has three army slots, a card's power is its
    // unit's score whatever the count, and the tooltip panel lies over the screens as in the
    // screens' scene. The test registers its content and the services it shows with the context.
    template <typename TArmy, typename THeroes> class ArmyScreenFixture : public HolderFixture
    {
    protected:
        using ArmyStackCard = Scripts::Runtime::Player::ArmyStackCard;

        ArmyScreenFixture()
        {
            heroes.UnitSlots = 3;
            power.CountsCreatures = false;
        }

        // A card of the player's army of the given power: a full stack of five.
        ArmyStackCard Unit(const std::string& name, float score)
        {
            auto unitTemplate = std::make_shared<Scripts::Runtime::Units::UnitTemplate>(name);
            auto stack = std::make_shared<Scripts::Runtime::Units::CardUnitStack>();
            stack->SetUnitTemplate(unitTemplate);
            stack->SetMaxCount(5);
            stack->SetCount(5);
            ArmyStackCard card{unitTemplate->Id(), nullptr, stack};
            army.Cards.push_back(card);
            power.PerCreature[unitTemplate.get()] = score;
            return card;
        }

        // The card in the current hero's army, at a stored slot; none for no slot or a negative one.
        void Lead(const ArmyStackCard& card, std::optional<int> slot = std::nullopt)
        {
            heroes.Selected->Units->Army().push_back(card.Stack);
            if (slot && *slot >= 0)
                heroes.Selected->StackPositions()[card.Id] = *slot;
        }

        // The unit card ids of the hero's army panel in slot order; 0 for an empty slot.
        static std::vector<int> SlotIdsOf(const Scripts::UI::Prefabs::HeroArmyCardsPanel& panel)
        {
            std::vector<int> ids;
            for (const auto& slot : panel.Slots)
                ids.push_back(slot->Filled ? slot->card.Id : 0);
            return ids;
        }

        TArmy army;
        THeroes heroes{army};
        Scripts::Testing::FakePowerCalculator power;
        Scripts::Runtime::Screens::TooltipPanel& tooltips = *Scripts::Runtime::Screens::AddTooltipPanel(
            Engine::SceneObject::Create("Tooltip", holder->m_InputBlockerRootTransform.Get()->Owner()));
    };
} // namespace HolderTesting
