#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Competitions/CompetitionType.h"

#include <array>
#include <string>

namespace Scripts::Runtime::Settings
{
    class CompetitionsSettings;
}

namespace Scripts::Runtime::Competitions
{
    class ICompetitionsService;

    // The running competition's kind with its short description, a more-info popup per kind and
    // the points each counted action earns.
    class CompetitionsRuleInfoWidget final
        : public Engine::Behaviour<CompetitionsRuleInfoWidget, Korvel::Framework::Screens::ScreenWidget>,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CompetitionsRuleInfoWidget, Korvel::Framework::Screens::ScreenWidget,
                             Boothstrap::IInitializableContext);

        static constexpr size_t KindCount = 9;

        Engine::ObjectRef<Engine::LocalizedText> m_CompetitionTypeNameText;
        Engine::ObjectRef<Engine::LocalizedText> m_CompetitionTypeDescriptionText;
        Engine::ObjectRef<Engine::UI::Button> m_MoreInfoButton;
        // One per kind, in the kinds' order (arena wins first, adventure objectives last).
        std::array<Engine::ObjectRef<Engine::SceneObject>, KindCount> m_InfoPopups;
        std::array<Engine::ObjectRef<Engine::UI::Button>, KindCount> m_MoreInfoCloseButtons;

        Engine::ObjectRef<Engine::UI::Text> m_CompetitionTypeArenaPointsValue;
        Engine::ObjectRef<Engine::UI::Text> m_CompetitionTypeArenaChestsValue;
        Engine::ObjectRef<Engine::UI::Text> m_CompetitionTypeArenaChestsWithRarityValueTier1;
        Engine::ObjectRef<Engine::UI::Text> m_CompetitionTypeArenaChestsWithRarityValueTier2;
        Engine::ObjectRef<Engine::UI::Text> m_CompetitionTypeArenaChestsWithRarityValueTier3;
        Engine::ObjectRef<Engine::UI::Text> m_CompetitionTypeChestsOpened;
        Engine::ObjectRef<Engine::UI::Text> m_CompetitionTypeAdventure;
        Engine::ObjectRef<Engine::UI::Text> m_CompetitionTypeUnitsKilled;
        Engine::ObjectRef<Engine::UI::Text> m_CompetitionTypeArenaUnitsKilled;
        Engine::ObjectRef<Engine::UI::Text> m_CompetitionTypeAdventureUnitsKilled;
        Engine::ObjectRef<Engine::UI::Text> m_CompetitionTypeAdventureObjectivesArmy;
        Engine::ObjectRef<Engine::UI::Text> m_CompetitionTypeAdventureObjectivesBuilding;
        Engine::ObjectRef<Engine::UI::Text> m_CompetitionTypeAdventureObjectivesCastle;
        Engine::ObjectRef<Engine::UI::Text> m_CompetitionTypeAdventureObjectivesPremiumZone;
        Engine::ObjectRef<Engine::UI::Text> m_CompetitionTypeAdventureObjectivesVipZone;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        // The values of the settings into their texts.
        void WriteScores(const Settings::CompetitionsSettings& settings);
        // Hides the popups and names the current kind.
        void SetupCompetitionData();
        void OnMoreInfoClicked();
        void OnMoreInfoCloseClicked();

        // A whole number as "F0", else up to two decimals ("0.##").
        static std::string FormatStackKillScore(float score);
        // The header and short description terms of a kind; empty for None and unknown kinds.
        static std::pair<std::string, std::string> KindTerms(CompetitionType type);

    protected:
        Engine::Task<> OnSetupBeforeShow() override;

    private:
        void ShowOnly(int kindIndex);

        Engine::Transient<ICompetitionsService*> m_CompetitionsService{nullptr};
    };
} // namespace Scripts::Runtime::Competitions
