#pragma once

#include "engine/async/Task.h"
#include "engine/ui/AlphaGroup.h"
#include "framework/Screens/ScreenView.h"

#include <utility>

namespace Scripts::Runtime::Screens::Popups
{
    // A popup that keeps the value it was last shown with, for its views to read.
    template <typename TScreen, typename TData>
    class DataPopup : public Korvel::Framework::Screens::ScreenView<TScreen, TData>
    {
    public:
        const TData& Data() const { return m_Data; }

    protected:
        Engine::Task<> OnSetupBeforeShow(TData data) override
        {
            m_Data = std::move(data);
            co_return;
        }

    private:
        TData m_Data{};
    };
} // namespace Scripts::Runtime::Screens::Popups
