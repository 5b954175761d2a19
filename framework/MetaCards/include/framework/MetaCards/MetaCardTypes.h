#pragma once

namespace Korvel::Framework::MetaCards
{
    // Registers the designer classes of the card framework that content files may name:
    // GameCardRarity, GameCardType, CardsUgradeDetails and LevelConfiguartion.
    void RegisterMetaCardTypes();
} // namespace Korvel::Framework::MetaCards
