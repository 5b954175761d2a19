#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Settings/SettingObject.h"
#include "game/Units/CardUnitStack.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Boothstrap
{
    class IZelvanGameContext;
}

namespace Scripts::Runtime::Player
{
    // One model of healing the army's stacks: how long it takes, what it costs, when it is free.
    // Models reach the services they read through the game context, on every call.
    class UnitHealingSettings : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_ABSTRACT_SETTING(UnitHealingSettings, Korvel::Framework::Settings::SettingObject);

        using Context = Boothstrap::IZelvanGameContext;
        using Stack = std::shared_ptr<Units::CardUnitStack>;
        using Army = std::vector<Stack>;
        using CurrencyChange = Korvel::Framework::Currencies::CurrencyChange;

        virtual bool IsHealingFree(Context& context, const Stack& stack) const = 0;
        virtual bool IsHealingFree(Context& context, const Army& army) const = 0;
        // Seconds.
        virtual double GetHealingTimeOfOneUnit(Context& context, const Stack& stack) const = 0;
        virtual double GetStackHealingTime(Context& context, const Stack& stack) const = 0;
        virtual double GetArmyHealingTime(Context& context, const Army& army) const = 0;
        virtual CurrencyChange GetStackHealingCost(Context& context, const Stack& stack) const = 0;
        virtual CurrencyChange GetArmyHealingCost(Context& context, const Army& army) const = 0;

        // 1 - Count / MaxCount in single precision: 0 for a full stack, 1 for an empty one.
        static float DamageOf(const Units::CardUnitStack& stack)
        {
            return 1.0f - static_cast<float>(stack.Count()) / static_cast<float>(stack.MaxCount());
        }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<UnitHealingSettings>("UnitHealingSettings")
                .Base<Korvel::Framework::Settings::SettingObject>();
        }
    };
} // namespace Scripts::Runtime::Player
