/*
 * Draws combat modifications as views in a panel. Add appends one view to those already kept, and
 * SetupPrefab fills a view from its modification.
 */
#include "game/CombatModificators/CombatModifiersPanel.h"

#include "game/Players/UnitBuffCombatModificator.h"

namespace Scripts::UI::CombatModificators
{
    void CombatModifiersPanel::Add(const std::shared_ptr<ICombatModification>& modification)
    {
        CombatModificatorView* view = Instantiete(modification);
        // The size is read before the push, so it is the new view's own index: 2 when two views
        // are already kept.
        SetupPrefab(modification, view, static_cast<int>(m_Instances->size()));
        m_Instances->push_back(Engine::ObjectRef<CombatModificatorView>(view));
    }

    void CombatModifiersPanel::SetupPrefab(const std::shared_ptr<ICombatModification>& modification,
                                           CombatModificatorView* view)
    {
        if (view == nullptr || modification == nullptr)
            return;
        // Replacement graphics need both the panel's flag and a unit buff, so other kinds of
        // modification are drawn with false.
        const bool unitBuff = dynamic_cast<const External_Assets::HexCombat::Scripts::Core::UnitBuffCombatModificator*>(
                                  modification.get()) != nullptr;
        view->SetModificator(*modification, UseTextReplacementGraphics && unitBuff);
    }
} // namespace Scripts::UI::CombatModificators
