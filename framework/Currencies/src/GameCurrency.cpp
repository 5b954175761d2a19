/*
 * Implements the caption's fallback, equality by id and the registration of the currency types.
 * Both forms of Equals read ids through the virtual Id(), so an override in a derived class
 * decides the result.
 */
#include "framework/Currencies/GameCurrency.h"

#include "engine/assets/DataAssetTypes.h"
#include "framework/Currencies/CurrencyEvents.h"
#include "framework/Settings/SettingsTypes.h"

namespace Korvel::Framework::Currencies
{
    std::string GameCurrency::GetCaption() const
    {
        std::string caption = m_Caption.Value();
        return caption.empty() ? Name() : caption;
    }

    bool GameCurrency::Equals(const Engine::Object* other) const
    {
        // The cast gives null both for a null argument and for an object of another class, so one
        // test covers both.
        const auto* currency = dynamic_cast<const GameCurrency*>(other);
        return currency != nullptr && currency->Id() == Id();
    }

    bool GameCurrency::Equals(const GameCurrency* left, const GameCurrency* right)
    {
        // Covers two nulls, and spares reading the ids when both sides are one object.
        if (left == right)
            return true;
        if (left == nullptr || right == nullptr)
            return false;
        return left->Id() == right->Id();
    }

    void RegisterCurrencyTypes()
    {
        // Content files select a class by this string in "$type", so changing it would break the
        // files that use it.
        Settings::SettingsTypes::Register<GameCurrency>("GameCurrency");
        Engine::DataAssetTypes::Register<CurrencyValueChangedEvent>("CurrencyValueChangedEvent");
        Engine::DataAssetTypes::Register<InsufficientCurrencyEvent>("InsufficientCurrencyEvent");
    }
} // namespace Korvel::Framework::Currencies
