#pragma once

#include <utility>

namespace Korvel::Framework::Screens
{
    class IScreenData
    {
    public:
        virtual ~IScreenData() = default;
        virtual void CleanUp() = 0;
    };

    // The data record of a screen with data. The stack keeps one per screen class and cleans it
    // right after the screen's set-up, so a screen that needs its data later copies it then.
    template <typename TData1> class ScreenData final : public IScreenData
    {
    public:
        TData1 Data1{};

        void SetData(TData1 data1) { Data1 = std::move(data1); }
        void CleanUp() override { Data1 = TData1{}; }
    };
} // namespace Korvel::Framework::Screens
