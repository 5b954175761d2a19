/*
 * Describes a configured reward by the object it stands for and its dollar value. GetObject
 * chooses the field that RewardType makes relevant, and ToString builds on it for messages such as
 * the error thrown when a reward cannot be generated.
 */
#include "game/RewardServices/SerializedReward.h"

#include <sstream>

namespace Scripts::Runtime::Rewards
{
    namespace
    {
        const char* NameOf(SerializedRewardType type)
        {
            switch (type)
            {
            case SerializedRewardType::Currency:
                return "Currency";
            case SerializedRewardType::CurrencyType:
                return "CurrencyType";
            case SerializedRewardType::Hero:
                return "Hero";
            case SerializedRewardType::Unit:
                return "Unit";
            case SerializedRewardType::Spell:
                return "Spell";
            }
            // Reached only by a value outside the enumeration, since every case above returns.
            return "Unknown";
        }
    } // namespace

    const Engine::Object* SerializedReward::GetObject() const
    {
        switch (RewardType)
        {
        case SerializedRewardType::Currency:
            return Currency.Get();
        case SerializedRewardType::CurrencyType:
            return CurrencyType.Get();
        case SerializedRewardType::Hero:
            // A rarity-based reward has no fixed card yet, so its rarity stands in for it. The
            // cast gives both branches of the conditional a common pointer type.
            return RarityBased ? static_cast<const Engine::Object*>(Rarity.Get()) : Hero.Asset().get();
        case SerializedRewardType::Unit:
            return RarityBased ? static_cast<const Engine::Object*>(Rarity.Get()) : Unit.Asset().get();
        case SerializedRewardType::Spell:
            return RarityBased ? static_cast<const Engine::Object*>(Rarity.Get()) : Spell.Asset().get();
        }
        return nullptr;
    }

    std::string SerializedReward::ToString() const
    {
        const Engine::Object* object = GetObject();
        std::ostringstream text;
        // A reward whose object is unset still prints, with its name left blank.
        text << NameOf(RewardType) << ' ' << (object != nullptr ? object->Name() : std::string()) << " : $" << Dollars;
        return text.str();
    }
} // namespace Scripts::Runtime::Rewards
