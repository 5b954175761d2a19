/*
 * Looks up the faction through the stack's unit template and applies its colour to the given
 * parts.
 */
#include "game/Prefabs/StackFactionColour.h"

#include "game/CardWidgets/ColorizeComponent.h"
#include "game/Heroes/Fraction.h"
#include "game/Units/CardUnitStack.h"

namespace Scripts::UI::Prefabs
{
    void ShowStackFaction(Scripts::Runtime::Screens::ColorizeComponent* colors,
                          const Scripts::Runtime::Player::ArmyStackCard& card)
    {
        if (colors == nullptr)
            return;
        const auto& stack = card.Stack;
        // Each link may be missing; a null stack, template or faction ends in null and keeps the
        // present colours.
        const auto* fraction =
            stack != nullptr && stack->UnitTemplate() != nullptr ? stack->UnitTemplate()->UnitFraction() : nullptr;
        if (fraction != nullptr)
            colors->Show(fraction->Color());
    }
} // namespace Scripts::UI::Prefabs
