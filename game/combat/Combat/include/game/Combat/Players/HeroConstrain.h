#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Localization/TextReference.h"
#include "game/Combat/ICombatModification.h"
#include "game/Combat/Players/Hero.h"

#include <memory>
#include <string>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    // A rule on the heroes that may lead a side, shown among the battle's modifiers as a
    // drawback: the restricted heroes may not lead it and, when any are listed, only the
    // allowed ones may.
    class HeroConstrain : public ICombatModification
    {
    public:
        std::string Name() const override { return "Hero Restriction"; }
        bool Bonus() const override { return false; }
        // The caption, then the icon (when set) at the beginning.
        void FillViewContext(::Scripts::Runtime::Presentation::CombatModificatorViewContext& context) override;

        // Designer files name the heroes by address.
        std::vector<Engine::AssetLink<Hero>> RestrictedHeroes;
        std::vector<Engine::AssetLink<Hero>> AllowedHeroes;
        Korvel::Framework::Core::Localization::TextReference Caption;
        // Set in code; a designer file names the picture instead (IconReference).
        std::shared_ptr<Engine::Render::Sprite> Icon;
        Engine::AssetLink<Engine::SpriteAsset> IconReference;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Players

template <>
constexpr auto Engine::Reflect::Describe<External_Assets::HexCombat::Scripts::Core::Players::HeroConstrain>()
{
    using T = External_Assets::HexCombat::Scripts::Core::Players::HeroConstrain;
    return Record<T>("HeroConstrain")
        .Field("RestrictedHeroes", &T::RestrictedHeroes)
        .Field("AllowedHeroes", &T::AllowedHeroes)
        .Field("Caption", &T::Caption)
        .Field("Icon", &T::IconReference);
}
