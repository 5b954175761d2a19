#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/core/Color.h"
#include "engine/reflect/ColorJson.h"
#include "engine/reflect/Describe.h"
#include "framework/Localization/LocalizedTermId.h"
#include "framework/Localization/TextReference.h"
#include "game/Heroes/HeroAbilityEffectDefinition.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IHeroAbilityEffect;
    class IPlayerHero;
} // namespace External_Assets::HexCombat::Scripts::Core

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    // The tier of a hero ability; tiers with one tier value are one tier (the ability upgrade
    // costs are keyed by it).
    class AbilityTier : public Engine::DataAssetOf<AbilityTier>
    {
    public:
        // The tier's display name (stored as "Name": the engine's Name is the asset's name).
        Korvel::Framework::Localization::LocalizedTermId TierName;
        Engine::Color Color{1.0f, 1.0f, 1.0f, 1.0f};
        int32_t TierValue = 0;

        // Any tier (or one derived from it) with the same tier value.
        bool Equals(const AbilityTier* other) const { return other != nullptr && other->TierValue == TierValue; }
        friend bool operator==(const AbilityTier& a, const AbilityTier& b) { return a.TierValue == b.TierValue; }
        size_t GetHashCode() const { return static_cast<size_t>(static_cast<uint32_t>(TierValue)); }
    };

    // The same object, or both present with the same tier value.
    inline bool SameTier(const AbilityTier* a, const AbilityTier* b)
    {
        if (a == b)
            return true;
        return a != nullptr && b != nullptr && a->Equals(b);
    }

    // One effect of one ability level: its definition and the number it works with.
    struct HeroAbilityEffect
    {
        Engine::AssetLink<::Scripts::Runtime::Heroes::HeroAbilityEffectDefinition> EffectDef;
        float Value = 0.0f;
    };

    // One level of an ability: the rank needed to buy it and the effects it adds.
    struct HeroAbilityLevelSetup
    {
        int32_t Level = 1;
        int32_t UnlockRank = 0;
        std::vector<HeroAbilityEffect> Effects;

        // Each effect's text at this level, joined with ", "; empty without effects.
        std::string GetDescription(IPlayerHero* basePlayerHero) const;
    };

    // One ability of a hero card, its levels and their effects. Effects made from it keep the
    // set-up they came from, so set-ups are held by shared pointer.
    class HeroAbilitySetup : public std::enable_shared_from_this<HeroAbilitySetup>
    {
    public:
        HeroAbilitySetup() = default;
        // One level (level 1, unlock rank 0) holding one effect.
        HeroAbilitySetup(std::shared_ptr<::Scripts::Runtime::Heroes::HeroAbilityEffectDefinition> definition,
                         float value);
        virtual ~HeroAbilitySetup() = default;

        std::string Name() const { return AbilityName.Value(); }
        // Loaded from the icon reference on first use and kept.
        std::shared_ptr<Engine::Render::Sprite> Icon() const;
        void SetIcon(std::shared_ptr<Engine::Render::Sprite> icon) { m_CachedIcon = std::move(icon); }

        // The levels at or below `level`, in list order.
        std::vector<const HeroAbilityLevelSetup*> GetAbilityForLevel(int level) const;
        // The effects of those levels, each made with the asked level, merged where they can.
        virtual std::vector<std::shared_ptr<IHeroAbilityEffect>> CreateAbilityEffects(int level) const;
        // The level texts of those levels, joined with ", "; empty when there are none.
        std::string GetDescription(IPlayerHero* basePlayerHero, int level) const;

        int32_t HeroAbilityId = 0;
        int32_t UnlockRank = 0;
        Engine::AssetLink<AbilityTier> Tier;
        Korvel::Framework::Core::Localization::TextReference AbilityName;
        Engine::AssetLink<Engine::SpriteAsset> m_IconReference;
        std::vector<HeroAbilityLevelSetup> AbilityLevels;

    private:
        mutable std::shared_ptr<Engine::Render::Sprite> m_CachedIcon;
    };

    // An ability a hero owns.
    struct HeroAbility
    {
        std::shared_ptr<HeroAbilitySetup> Settings;
        int32_t AbilityLevel = 1;
        bool Unlocked = false;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Players

template <> constexpr auto Engine::Reflect::Describe<External_Assets::HexCombat::Scripts::Core::Players::AbilityTier>()
{
    using T = External_Assets::HexCombat::Scripts::Core::Players::AbilityTier;
    return Record<T>("AbilityTier")
        .Field("TierName", &T::TierName)
        .ReadAlso("Name")
        .Field("Color", &T::Color)
        .Field("TierValue", &T::TierValue);
}

template <>
constexpr auto Engine::Reflect::Describe<External_Assets::HexCombat::Scripts::Core::Players::HeroAbilityEffect>()
{
    using T = External_Assets::HexCombat::Scripts::Core::Players::HeroAbilityEffect;
    return Record<T>("HeroAbilityEffect").Field("EffectDef", &T::EffectDef).Field("Value", &T::Value);
}

template <>
constexpr auto Engine::Reflect::Describe<External_Assets::HexCombat::Scripts::Core::Players::HeroAbilityLevelSetup>()
{
    using T = External_Assets::HexCombat::Scripts::Core::Players::HeroAbilityLevelSetup;
    return Record<T>("HeroAbilityLevelSetup")
        .Field("Level", &T::Level)
        .Field("UnlockRank", &T::UnlockRank)
        .Field("Effects", &T::Effects);
}

template <>
constexpr auto Engine::Reflect::Describe<External_Assets::HexCombat::Scripts::Core::Players::HeroAbilitySetup>()
{
    using T = External_Assets::HexCombat::Scripts::Core::Players::HeroAbilitySetup;
    return Record<T>("HeroAbilitySetup")
        .Field("HeroAbilityId", &T::HeroAbilityId)
        .Field("UnlockRank", &T::UnlockRank)
        .Field("Tier", &T::Tier)
        .Field("AbilityName", &T::AbilityName)
        .Field("m_IconReference", &T::m_IconReference)
        .Field("AbilityLevels", &T::AbilityLevels);
}
