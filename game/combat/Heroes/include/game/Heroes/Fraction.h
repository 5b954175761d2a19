#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/core/Color.h"
#include "engine/reflect/ColorJson.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/IService.h"
#include "framework/Interfaces/IIdentificable.h"
#include "framework/Localization/TextReference.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Render
{
    class Sprite;
}

namespace Scripts::Runtime::Heroes
{
    // A faction of heroes and unit cards, a designer asset. Its id identifies it: two assets with
    // one id are one faction.
    class Fraction : public Engine::DataAssetOf<Fraction>, public Korvel::Framework::Core::Interfaces::IIdentificable
    {
    public:
        int32_t Id() const override { return m_Id; }
        void SetId(int32_t id) override { m_Id = id; }
        const Korvel::Framework::Core::Localization::TextReference& Label() const { return m_Label; }
        // The label's text.
        std::string DisplayName() const { return m_Label.Value(); }
        // Loaded from the icon reference on first use and kept.
        std::shared_ptr<Engine::Render::Sprite> Icon() const;
        const Engine::Color& Color() const { return m_Color; }
        bool HideFromUser() const { return m_HideFromUser; }

        friend bool operator==(const Fraction& a, const Fraction& b) { return a.m_Id == b.m_Id; }
        size_t GetHashCode() const { return static_cast<size_t>(static_cast<uint32_t>(m_Id)); }

        int32_t m_Id = 0;
        Korvel::Framework::Core::Localization::TextReference m_Label;
        Engine::AssetLink<Engine::SpriteAsset> m_IconReference;
        Engine::Color m_Color{1.0f, 1.0f, 1.0f, 1.0f};
        bool m_HideFromUser = false;
        // The loaded icon (set directly where no sprite asset exists, as in tests).
        mutable std::shared_ptr<Engine::Render::Sprite> m_CachedIcon;
    };

    // Faction equality on possibly missing factions: the same object, or both present with one id.
    inline bool SameFraction(const Fraction* a, const Fraction* b)
    {
        if (a == b)
            return true;
        return a != nullptr && b != nullptr && *a == *b;
    }

    // Looks factions up by id; a game service.
    class IFractionService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IFractionService, Korvel::Framework::Core::IService);

        // None when no faction has the id.
        virtual std::shared_ptr<Fraction> GetFraction(int32_t id) const = 0;
        virtual const std::vector<std::shared_ptr<Fraction>>& GetAllFractions() const = 0;
    };

    // The designer list of all factions, a designer asset that is a service.
    class FractionService : public Engine::DataAssetOf<FractionService>, public IFractionService
    {
    public:
        ENGINE_DECLARE_BASES(FractionService, IFractionService);

        // The first listed faction with the id.
        std::shared_ptr<Fraction> GetFraction(int32_t id) const override;
        // The list itself.
        const std::vector<std::shared_ptr<Fraction>>& GetAllFractions() const override;

        std::vector<Engine::AssetLink<Fraction>> m_Fractions;

    private:
        mutable std::vector<std::shared_ptr<Fraction>> m_Resolved;
    };
} // namespace Scripts::Runtime::Heroes

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Heroes::Fraction>()
{
    using T = Scripts::Runtime::Heroes::Fraction;
    return Record<T>("Fraction")
        .Field("m_Id", &T::m_Id)
        .Field("m_Label", &T::m_Label)
        .Field("m_IconReference", &T::m_IconReference)
        .Field("m_Color", &T::m_Color)
        .Field("m_HideFromUser", &T::m_HideFromUser);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Heroes::FractionService>()
{
    using T = Scripts::Runtime::Heroes::FractionService;
    return Record<T>("FractionService").Field("m_Fractions", &T::m_Fractions);
}
