#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Text.h"
#include "framework/Screens/ScreenView.h"
#include "game/Analytics/BattleStatistics.h"

namespace Scripts::Runtime::Screens
{
    // The battle result popup, shown with the statistics the combat screen handed back. So far
    // it names the winning side and the number of turns; its close control closes it.
    class CombatFinishedPopup
        : public Korvel::Framework::Screens::ScreenView<CombatFinishedPopup,
                                                        Scripts::Runtime::Analytics::BattleStatistics>
    {
    public:
        static constexpr const char* TemplateAddress = "ui/screens/CombatFinishedPopup";

        Engine::ObjectRef<Engine::UI::Text> ResultText;
        Engine::ObjectRef<Engine::UI::Text> DetailText;

        const Scripts::Runtime::Analytics::BattleStatistics& Statistics() const { return m_Statistics; }
        // The text shown for the statistics: which side won, or that neither did.
        static std::string ResultOf(const Scripts::Runtime::Analytics::BattleStatistics& statistics);

        // Bound to the close control.
        void Close();

    protected:
        Engine::Task<> OnSetupBeforeShow(Scripts::Runtime::Analytics::BattleStatistics statistics) override;

    private:
        Scripts::Runtime::Analytics::BattleStatistics m_Statistics;
    };
} // namespace Scripts::Runtime::Screens
