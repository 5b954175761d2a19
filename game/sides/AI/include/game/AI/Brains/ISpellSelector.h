#pragma once

#include "game/BoothstrapCore/IInitializableContext.h"

#include <functional>
#include <memory>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
}

namespace Scripts::Runtime::Spells
{
    class DynamicHeroSpell;
}

namespace Scripts::AI::Brains
{
    using BattleContext = External_Assets::HexCombat::Scripts::Core::BattleContext;
    using HeroSpellPtr = std::shared_ptr<Scripts::Runtime::Spells::DynamicHeroSpell>;
    using HeroSpellList = std::vector<HeroSpellPtr>;
    // An empty filter accepts every spell.
    using SpellFilter = std::function<bool(const Scripts::Runtime::Spells::DynamicHeroSpell&)>;

    // Which of the playing side's hero spells may be cast now, and which one to cast.
    class ISpellSelector
    {
    public:
        virtual ~ISpellSelector() = default;
        virtual HeroSpellList GetPossibleSpells(BattleContext& battleContext, const SpellFilter& targetsFilter) = 0;
        // None for an empty list.
        virtual HeroSpellPtr SelectSpell(const HeroSpellList& spells, BattleContext& battleContext) = 0;
    };

    // The base of the spell selectors designers place in data: services come in Initialize.
    class SpellSelectorBase : public ISpellSelector, public Scripts::Runtime::Boothstrap::IInitializableContext
    {
    public:
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        HeroSpellList GetPossibleSpells(BattleContext&, const SpellFilter&) override { return {}; }
        HeroSpellPtr SelectSpell(const HeroSpellList&, BattleContext&) override { return nullptr; }
    };
} // namespace Scripts::AI::Brains
