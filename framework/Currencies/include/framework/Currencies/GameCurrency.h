#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Interfaces/IIdentificable.h"
#include "framework/Localization/TextReference.h"
#include "framework/Settings/SettingObject.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Korvel::Framework::Currencies
{
    // One currency of the wallet (gold, gems...), a designer asset. Currencies are the same
    // currency when their ids are equal, whichever asset they are; every comparison reads
    // the id through Id(), which the game's own currency class overrides.
    class GameCurrency : public Settings::SettingObject, public virtual Core::Interfaces::IIdentificable
    {
    public:
        KORVEL_SETTING(GameCurrency, Settings::SettingObject, Core::Interfaces::IIdentificable);

        GameCurrency() = default;

        // The wallet's balance of a player with nothing saved for this currency.
        int32_t StartValue = 0;
        Engine::AssetLink<Engine::SpriteAsset> Icon;

        int32_t Id() const override { return m_Id; }
        void SetId(int32_t id) override { m_Id = id; }
        bool CanBeDoubledForAds() const { return m_CanBeDoubledForAds; }

        // The caption's text; the asset's own name when the caption is empty.
        virtual std::string GetCaption() const;

        // False for null and for an object that is not a currency; otherwise the ids.
        virtual bool Equals(const Engine::Object* other) const;
        virtual size_t GetHashCode() const { return static_cast<size_t>(static_cast<uint32_t>(Id())); }

        // The == of two currencies that may be none: the same object (two nones included) is
        // equal, exactly one none is not, otherwise the ids decide.
        static bool Equals(const GameCurrency* left, const GameCurrency* right);
        friend bool operator==(const GameCurrency& left, const GameCurrency& right) { return left.Id() == right.Id(); }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<GameCurrency>("GameCurrency")
                .Base<Settings::SettingObject>()
                .Field("m_Id", &GameCurrency::m_Id)
                .Field("m_CanBeDoubledForAds", &GameCurrency::m_CanBeDoubledForAds)
                .Field("StartValue", &GameCurrency::StartValue)
                .Field("m_Caption", &GameCurrency::m_Caption)
                .Field("Icon", &GameCurrency::Icon);
        }

        int32_t m_Id = 0;
        bool m_CanBeDoubledForAds = true;
        Core::Localization::TextReference m_Caption;
    };

    // Currencies as keys of hashed containers, under the id rule.
    struct GameCurrencyHash
    {
        size_t operator()(const GameCurrency* currency) const { return currency ? currency->GetHashCode() : 0; }
    };
    struct GameCurrencyEqual
    {
        bool operator()(const GameCurrency* left, const GameCurrency* right) const
        {
            return GameCurrency::Equals(left, right);
        }
    };
} // namespace Korvel::Framework::Currencies
