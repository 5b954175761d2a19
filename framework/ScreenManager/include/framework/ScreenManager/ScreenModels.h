/*
 * Holds the small types shared by screens, their manager and its listeners: the polymorphic base
 * of opening parameters, the two ends of a screen change, the parameter error and the kind of
 * transition.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace Korvel::Framework::ScreenManager
{
    class IScreenView;

    // The base of the parameter objects a screen receives.
    class ScreenInitParams
    {
    public:
        virtual ~ScreenInitParams() = default;
    };

    struct ScreenChangeArgs
    {
        IScreenView* From = nullptr;
        IScreenView* To = nullptr;
    };

    class ScreenInitException : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    enum class FadeType
    {
        ImageFade = 0,
        MoveScreen = 1,
    };
} // namespace Korvel::Framework::ScreenManager
