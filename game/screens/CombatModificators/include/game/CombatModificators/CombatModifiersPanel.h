#pragma once

#include "framework/Components/Panels/GenericItemPanel.h"
#include "game/Combat/ICombatModification.h"
#include "game/CombatModificators/CombatModificatorView.h"

#include <memory>

namespace Scripts::UI::CombatModificators
{
    // A list of full modifier views, one per modification. Only unit-buff modifiers are asked
    // to stand graphics in for their text.
    class CombatModifiersPanel
        : public Engine::Behaviour<CombatModifiersPanel,
                                   Korvel::Framework::Components::Panels::GenericItemPanel<
                                       std::shared_ptr<External_Assets::HexCombat::Scripts::Core::ICombatModification>,
                                       CombatModificatorView>>
    {
    public:
        using ICombatModification = External_Assets::HexCombat::Scripts::Core::ICombatModification;
        using GenericItemPanel::Create;

        bool UseTextReplacementGraphics = true;

        // One more view after the ones there are.
        void Add(const std::shared_ptr<ICombatModification>& modification);

    protected:
        using GenericItemPanel::SetupPrefab;
        void SetupPrefab(const std::shared_ptr<ICombatModification>& modification,
                         CombatModificatorView* view) override;
    };
} // namespace Scripts::UI::CombatModificators
