/*
 * Puts a caption and an icon into a view context; a sprite set directly wins over the one found
 * through the reference.
 */
#include "game/Combat/Players/HeroConstrain.h"

#include "game/Presentation/CombatModificatorViewContext.h"

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    void HeroConstrain::FillViewContext(::Scripts::Runtime::Presentation::CombatModificatorViewContext& context)
    {
        context.WithText(Caption.Value());
        std::shared_ptr<Engine::Render::Sprite> icon = Icon;
        if (icon == nullptr)
            if (const Engine::SpriteAsset* named = IconReference.Get())
                icon = named->Sprite();
        // With neither icon found, the context gets the caption alone.
        if (icon != nullptr)
            context.WithSprite(icon, ::Scripts::Runtime::Presentation::PanelPlacement::Begin);
    }
} // namespace External_Assets::HexCombat::Scripts::Core::Players
