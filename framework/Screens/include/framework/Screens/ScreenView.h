/*
 * Gives a concrete screen class its typed ID, its runtime type and the set-up step that runs
 * before it is shown. SetupBeforeShow takes untyped data, marks the screen as on the stack and
 * passes control to the OnSetupBeforeShow hook, which the variant with data calls with the
 * unpacked value.
 */
#pragma once

#include "engine/async/Task.h"
#include "framework/Screens/Screen.h"
#include "framework/Screens/ScreenData.h"
#include "framework/Screens/ScreenId.h"

#include <stdexcept>
#include <string>

namespace Korvel::Framework::Screens
{
    // The base of a screen class: ScreenView<TScreen> for a screen without data,
    // ScreenView<TScreen, TData1> for one shown with a TData1 value.
    //
    //     class MapScreen : public ScreenView<MapScreen, MapScreenData> { ... };
    //     holder->Show(MapScreen::ID, data);
    template <typename TScreen, typename... TData1> class ScreenView;

    template <typename TScreen> class ScreenView<TScreen> : public Engine::Behaviour<TScreen, Screen>
    {
    public:
        static inline const ScreenId<TScreen> ID{};

        const Engine::TypeInfo& ScreenType() const override { return Engine::TypeInfo::Of<TScreen>(); }

        // The data is ignored.
        Engine::Task<> SetupBeforeShow(IScreenData* data) override
        {
            (void)data;
            // Marked before the hook runs, so that a WaitForHide started during set-up really
            // waits instead of completing at once.
            this->SetScreenOnStack();
            return OnSetupBeforeShow();
        }

    protected:
        ScreenView() = default;
        ScreenView(const ScreenView&) = default;

        virtual Engine::Task<> OnSetupBeforeShow() { return Engine::Task<>::CompletedTask(); }
    };

    template <typename TScreen, typename TData1>
    class ScreenView<TScreen, TData1> : public Engine::Behaviour<TScreen, Screen>
    {
    public:
        static inline const ScreenId<TScreen, TData1> ID{};

        const Engine::TypeInfo& ScreenType() const override { return Engine::TypeInfo::Of<TScreen>(); }

        // The data must be this screen's ScreenData<TData1>.
        Engine::Task<> SetupBeforeShow(IScreenData* data) override
        {
            // The cast gives null both for missing data and for a record of another type, so one
            // check covers the two.
            auto* record = dynamic_cast<ScreenData<TData1>*>(data);
            if (record == nullptr)
                throw std::invalid_argument("The screen " + Engine::TypeInfo::Of<TScreen>().Name() +
                                            " is shown with data of another type, or none.");
            // Comes after the check: a refused show leaves the screen unmarked.
            this->SetScreenOnStack();
            return OnSetupBeforeShow(record->Data1);
        }

    protected:
        ScreenView() = default;
        ScreenView(const ScreenView&) = default;

        // Pure, unlike the hook without data, so a screen with data has to take its value.
        virtual Engine::Task<> OnSetupBeforeShow(TData1 data1) = 0;
    };
} // namespace Korvel::Framework::Screens
