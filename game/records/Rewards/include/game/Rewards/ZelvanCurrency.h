#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Interfaces/IIdentificable.h"

#include <cstddef>
#include <cstdint>

namespace Scripts::Runtime::Currencies
{
    // A category of currencies (reward generators pick a currency of a category). Equal by id.
    class CurrencyType : public Engine::DataAssetOf<CurrencyType>,
                         public virtual Korvel::Framework::Core::Interfaces::IIdentificable
    {
    public:
        int32_t Id() const override { return m_Id; }
        void SetId(int32_t id) override { m_Id = id; }

        Engine::AssetLink<Engine::SpriteAsset> Icon;
        int32_t m_Id = 0;

        // False for null and for an object that is no currency type; otherwise the ids.
        bool Equals(const Engine::Object* other) const
        {
            const auto* type = dynamic_cast<const CurrencyType*>(other);
            return type != nullptr && type->Id() == Id();
        }
        size_t GetHashCode() const { return static_cast<size_t>(static_cast<uint32_t>(Id())); }
        friend bool operator==(const CurrencyType& a, const CurrencyType& b) { return a.Id() == b.Id(); }
    };

    // The game's currency: a currency with its category.
    class ZelvanCurrency : public Korvel::Framework::Currencies::GameCurrency
    {
    public:
        KORVEL_SETTING(ZelvanCurrency, Korvel::Framework::Currencies::GameCurrency);

        Engine::AssetLink<CurrencyType> Type;

        // False for null and for an object that is not a ZelvanCurrency; otherwise the ids.
        bool Equals(const Engine::Object* other) const override
        {
            const auto* currency = dynamic_cast<const ZelvanCurrency*>(other);
            return currency != nullptr && currency->Id() == Id();
        }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<ZelvanCurrency>("ZelvanCurrency")
                .Base<Korvel::Framework::Currencies::GameCurrency>()
                .Field("Type", &ZelvanCurrency::Type);
        }
    };
} // namespace Scripts::Runtime::Currencies

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Currencies::CurrencyType>()
{
    using T = Scripts::Runtime::Currencies::CurrencyType;
    return Record<T>("CurrencyType").Field("m_Id", &T::m_Id).Field("Icon", &T::Icon);
}
