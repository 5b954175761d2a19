/*
 * Stores the competition result passed in as screen data, so that Data() can hand it out while the
 * popup lives.
 */
#pragma once

#include "engine/ui/AlphaGroup.h"
#include "framework/Screens/ScreenView.h"
#include "game/Competitions/CompetitionFinishedScreenData.h"

#include <utility>

namespace Scripts::Runtime::Screens::Popups
{
    // The player's rank in the finished competition and what it earned.
    class CompetitionFinishedPopup
        : public Korvel::Framework::Screens::ScreenView<CompetitionFinishedPopup,
                                                        Competitions::CompetitionFinishedScreenData>
    {
    public:
        const Competitions::CompetitionFinishedScreenData& Data() const { return m_Data; }

    protected:
        Engine::Task<> OnSetupBeforeShow(Competitions::CompetitionFinishedScreenData data) override
        {
            // The parameter is this coroutine's own copy, so its contents can be moved out; the
            // popup then depends on no object of the caller.
            m_Data = std::move(data);
            co_return;
        }

    private:
        Competitions::CompetitionFinishedScreenData m_Data;
    };
} // namespace Scripts::Runtime::Screens::Popups
