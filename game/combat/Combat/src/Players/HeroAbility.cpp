/*
 * Turns the level entries of a hero ability into description text and live effects.
 * GetAbilityForLevel picks the entries at or below the requested level, and both
 * CreateAbilityEffects and the set-up's GetDescription build on that list, passing over effects
 * whose definition does not resolve. The icon is looked up on first use and then kept.
 */
#include "game/Combat/Players/HeroAbility.h"

#include "game/Combat/IHeroAbilityEffect.h"
#include "game/Combat/Players/MergeHelper.h"

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    namespace
    {
        std::string Join(const std::vector<std::string>& texts)
        {
            std::string joined;
            for (size_t i = 0; i < texts.size(); ++i)
                joined += (i > 0 ? ", " : "") + texts[i];
            return joined;
        }
    } // namespace

    std::string HeroAbilityLevelSetup::GetDescription(IPlayerHero* basePlayerHero) const
    {
        std::vector<std::string> texts;
        for (const HeroAbilityEffect& effect : Effects)
            if (const auto* definition = effect.EffectDef.Get())
                texts.push_back(definition->GetDescription(basePlayerHero, effect.Value, Level));
        return Join(texts);
    }

    // Wraps one definition as a single entry with level 1 and unlock rank 0, so a request for
    // level 1 or higher finds it and a request for level 0 finds nothing.
    HeroAbilitySetup::HeroAbilitySetup(
        std::shared_ptr<::Scripts::Runtime::Heroes::HeroAbilityEffectDefinition> definition, float value)
    {
        HeroAbilityLevelSetup level;
        level.Level = 1;
        level.UnlockRank = 0;
        level.Effects.push_back(HeroAbilityEffect{Engine::AssetLink(std::move(definition)), value});
        AbilityLevels.push_back(std::move(level));
    }

    std::shared_ptr<Engine::Render::Sprite> HeroAbilitySetup::Icon() const
    {
        // A failed lookup leaves the cache null, so the next call tries again.
        if (m_CachedIcon == nullptr)
            if (const Engine::SpriteAsset* icon = m_IconReference.Get())
                m_CachedIcon = icon->Sprite();
        return m_CachedIcon;
    }

    // Entries add up rather than replace each other: with entries for levels 1, 2 and 4, a request
    // for level 3 gives 1 and 2. The pointers lead into AbilityLevels and go stale when that
    // vector changes.
    std::vector<const HeroAbilityLevelSetup*> HeroAbilitySetup::GetAbilityForLevel(int level) const
    {
        std::vector<const HeroAbilityLevelSetup*> levels;
        for (const HeroAbilityLevelSetup& setup : AbilityLevels)
            if (setup.Level <= level)
                levels.push_back(&setup);
        return levels;
    }

    std::vector<std::shared_ptr<IHeroAbilityEffect>> HeroAbilitySetup::CreateAbilityEffects(int level) const
    {
        // Effects keep the set-up they came from; one not held by a shared pointer gives none.
        const auto self = std::const_pointer_cast<HeroAbilitySetup>(weak_from_this().lock());
        std::vector<std::shared_ptr<IHeroAbilityEffect>> effects;
        // Effects receive the requested level, not the level of the entry they stand in.
        for (const HeroAbilityLevelSetup* setup : GetAbilityForLevel(level))
            for (const HeroAbilityEffect& effect : setup->Effects)
                if (const auto* definition = effect.EffectDef.Get())
                    if (auto made = definition->CreateAbility(self, level, effect.Value))
                        effects.push_back(std::move(made));
        return MergeHelper::Merge(effects);
    }

    std::string HeroAbilitySetup::GetDescription(IPlayerHero* basePlayerHero, int level) const
    {
        std::vector<std::string> texts;
        for (const HeroAbilityLevelSetup* setup : GetAbilityForLevel(level))
            texts.push_back(setup->GetDescription(basePlayerHero));
        return Join(texts);
    }
} // namespace External_Assets::HexCombat::Scripts::Core::Players
