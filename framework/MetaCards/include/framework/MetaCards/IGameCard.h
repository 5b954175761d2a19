#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Interfaces/IIdentificable.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine::Render
{
    class Sprite;
}

namespace Korvel::Framework::MetaCards
{
    class GameCardRarity;
    class GameCardType;
    class IGameCardUpgrade;

    // What every card shows. An engine object's Name() is its asset name, so the card's
    // own name text is DisplayName().
    class IGameCard : public virtual Core::Interfaces::IIdentificable
    {
    public:
        ENGINE_DECLARE_BASES(IGameCard, Core::Interfaces::IIdentificable);

        virtual std::string DisplayName() const = 0;
        virtual std::shared_ptr<Engine::Render::Sprite> Icon() const = 0;
        virtual const GameCardType* Type() const = 0;
        virtual std::string Description() const = 0;
        virtual const GameCardRarity* Rarity() const = 0;
    };

    // The player's state of one card.
    class IGameCardDynamicStats
    {
    public:
        virtual ~IGameCardDynamicStats() = default;
        virtual int32_t Id() const = 0;
        virtual void SetId(int32_t id) = 0;
        virtual int32_t Count() const = 0;
        virtual void SetCount(int32_t count) = 0;
        virtual int32_t Level() const = 0;
        virtual void SetLevel(int32_t level) = 0;
    };

    // The designer's values of a card at one level.
    class IGameCardLevelAtributes
    {
    public:
        virtual ~IGameCardLevelAtributes() = default;
        virtual int32_t Level() const = 0;
        virtual void SetLevel(int32_t level) = 0;
    };

    // A card the player owns: its definition with the player's state and what its next level
    // takes.
    class IConcreteCard : public virtual IGameCard
    {
    public:
        ENGINE_DECLARE_BASES(IConcreteCard, IGameCard);

        virtual IGameCardDynamicStats* CurrentState() const = 0;
        virtual IGameCardUpgrade* UpgradeDetails() const = 0;
        virtual bool IsUpgradable() const = 0;
        virtual bool IsFullyUpgraded() const = 0;
    };
} // namespace Korvel::Framework::MetaCards
