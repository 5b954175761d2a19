/*
 * Registers the card asset types with the engine and the level table with the settings, each under
 * the name JSON data gives as its type, so registration has to come before such data is read. It
 * also compares a rarity with an arbitrary engine object.
 */
#include "framework/MetaCards/MetaCardTypes.h"

#include "engine/assets/DataAssetTypes.h"
#include "framework/MetaCards/CardsUgradeDetails.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "framework/MetaCards/GameCardType.h"
#include "framework/MetaCards/LevelConfiguartion.h"
#include "framework/Settings/SettingsTypes.h"

#include <typeinfo>

namespace Korvel::Framework::MetaCards
{
    bool GameCardRarity::Equals(const Engine::Object* other) const
    {
        // Null is tested first because typeid of a dereferenced null pointer throws. The exact
        // type match makes the downcast valid and treats an object of a derived class as
        // different.
        if (other == nullptr || typeid(*other) != typeid(GameCardRarity))
            return false;
        return Equals(static_cast<const GameCardRarity*>(other));
    }

    void RegisterMetaCardTypes()
    {
        Engine::DataAssetTypes::Register<GameCardRarity>("GameCardRarity");
        Engine::DataAssetTypes::Register<GameCardType>("GameCardType");
        Engine::DataAssetTypes::Register<CardsUgradeDetails>("CardsUgradeDetails");
        Settings::SettingsTypes::Register<LevelConfiguartion>("LevelConfiguartion");
    }
} // namespace Korvel::Framework::MetaCards
