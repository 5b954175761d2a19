#pragma once

#include "framework/Settings/SettingsCollection.h"
#include "game/PlayerArmy/UnitHealingSettings.h"

namespace Scripts::Runtime::Player
{
    // The healing models, one child per variant; the remote configuration's UnitHealingVariant
    // picks the one in force, asked again on every call.
    class UnitHealingSettingsCollection final
        : public Korvel::Framework::Settings::SettingsCollection<UnitHealingSettings>
    {
    public:
        KORVEL_SETTING(UnitHealingSettingsCollection,
                       Korvel::Framework::Settings::SettingsCollection<UnitHealingSettings>);

        using Context = UnitHealingSettings::Context;
        using Stack = UnitHealingSettings::Stack;
        using Army = UnitHealingSettings::Army;
        using CurrencyChange = UnitHealingSettings::CurrencyChange;

        // The registry's row, when it holds this collection; null otherwise.
        static UnitHealingSettingsCollection* FromRegistry();

        // A variant outside the children is logged and child 0 answers; std::logic_error when
        // there is no child at all.
        UnitHealingSettings& GetSettingsVariant(Context& context);

        bool IsHealedForFree(Context& context, const Stack& stack)
        {
            return GetSettingsVariant(context).IsHealingFree(context, stack);
        }
        bool IsHealedForFree(Context& context, const Army& army)
        {
            return GetSettingsVariant(context).IsHealingFree(context, army);
        }
        CurrencyChange GetStackHealingCost(Context& context, const Stack& stack)
        {
            return GetSettingsVariant(context).GetStackHealingCost(context, stack);
        }
        CurrencyChange GetArmyHealingCost(Context& context, const Army& army)
        {
            return GetSettingsVariant(context).GetArmyHealingCost(context, army);
        }
        double GetHealingTimeOfOneUnit(Context& context, const Stack& stack)
        {
            return GetSettingsVariant(context).GetHealingTimeOfOneUnit(context, stack);
        }
        double GetStackHealingTime(Context& context, const Stack& stack)
        {
            return GetSettingsVariant(context).GetStackHealingTime(context, stack);
        }
        double GetArmyHealingTime(Context& context, const Army& army)
        {
            return GetSettingsVariant(context).GetArmyHealingTime(context, army);
        }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<UnitHealingSettingsCollection>("UnitHealingSettingsCollection")
                .Base<Korvel::Framework::Settings::SettingsCollection<UnitHealingSettings>>();
        }
    };

    // Names the healing settings' classes for "$type".
    void RegisterHealingSettingsTypes();
} // namespace Scripts::Runtime::Player
