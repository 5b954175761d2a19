#include "game/Combat/Players/HeroConstrain.h"

#include "game/Presentation/CombatModificatorViewContext.h"

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    void HeroConstrain::FillViewContext(::Scripts::Runtime::Presentation::CombatModificatorViewContext& context)
    {
        context.WithText(Caption.Value());
        if (Icon != nullptr)
            context.WithSprite(Icon, ::Scripts::Runtime::Presentation::PanelPlacement::Begin);
    }
} // namespace External_Assets::HexCombat::Scripts::Core::Players
