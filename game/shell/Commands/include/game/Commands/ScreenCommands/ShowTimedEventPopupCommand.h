/*
 * Stores a timed event in the base command's data tuple, from which the base's ShowScreen passes
 * it to the popup before waiting only for the show.
 */
#pragma once

#include "game/Commands/ScreenCommands/ShowScreenCommand.h"
#include "game/TimedEvents/Visuals/TimedEventPopup.h"

#include <utility>

namespace Scripts::Runtime::Boothstrap::Commands
{
    // Shows a timed event and finishes as soon as it is shown.
    class ShowTimedEventPopupCommand : public ShowScreenCommand<TimedEvents::TimedEventPopup, TimedEvents::ITimedEvent*>
    {
    public:
        // The event is kept as a raw pointer and not owned, so it has to outlive the wait between
        // queuing the command and running it.
        ShowTimedEventPopupCommand(int32_t priority, const Categories& categories, ConditionPtr condition,
                                   TimedEvents::ITimedEvent* timedEvent, bool repeatable, bool blocking, bool important)
            : ShowScreenCommand(TimedEvents::TimedEventPopup::ID, timedEvent, ScreenWait::Show, priority, categories,
                                std::move(condition), repeatable, blocking, important)
        {
        }

        std::string_view TypeName() const override { return "ShowTimedEventPopupCommand"; }
    };
} // namespace Scripts::Runtime::Boothstrap::Commands
