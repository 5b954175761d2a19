#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Component.h"
#include "engine/reflect/Describe.h"
#include "framework/Currencies/GameCurrency.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Boothstrap
{
    // A developer's aid on the start scene: with UltimateMode set it fills the collection half a
    // second after start, CardsCount more of every unit and spell card and the gold set to
    // GoldValue. The values are set on the scene object.
    class VeyraDebugMode : public Engine::Behaviour<VeyraDebugMode>
    {
    public:
        bool UltimateMode = false;
        Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency> GoldReference;
        int32_t GoldValue = 0;
        int32_t CardsCount = 0;

        static constexpr float FillDelaySeconds = 0.5f;

        // Through the running game's services; what is not registered is skipped with a warning.
        void FillUltimate();

    protected:
        void Start() override;

    private:
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> m_CachedGold;
    };
} // namespace Scripts::Runtime::Boothstrap

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Boothstrap::VeyraDebugMode>()
{
    using T = Scripts::Runtime::Boothstrap::VeyraDebugMode;
    return Record<T>("VeyraDebugMode")
        .Field("UltimateMode", &T::UltimateMode)
        .Field("GoldReference", &T::GoldReference)
        .Field("GoldValue", &T::GoldValue)
        .Field("CardsCount", &T::CardsCount);
}
