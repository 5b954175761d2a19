#pragma once

#include "game/BoothstrapCore/IInitializableContext.h"

#include "framework/Screens/ScreenWidget.h"

#include "engine/core/ObjectRef.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRect.h"

namespace zelvan::Gui::Widgets::Rewards::Holder
{
    // Sizes the cells of the grid on its object so that the active items fill the grid
    // along its fixed axis (less insets and spacing), keeping the cells' starting aspect.
    // It reacts only to a change of the active item count, the split count or the cap.
    class GridLayoutScalerWidget
        : public Engine::Behaviour<GridLayoutScalerWidget, Korvel::Framework::Screens::ScreenWidget>,
          public Scripts::Runtime::Boothstrap::IInitializableContext
    {
    public:
        int m_ActualSplitCount = 0;
        float m_CellRatioModifier = 1;
        bool m_UseMaxScaleConstraint = false;
        float m_PercentageScaleMax = 1;
        bool m_UseYMaxScaleConstraint = false;
        float m_YPercentageScaleMax = 1;
        bool m_UseUpdateRecalculate = true;
        float m_UpdateRecalculateTime = 1;

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void ManualRecalculate() { Recalculate(); }

    protected:
        void OnShow(bool isOnTop) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;
        void OnUpdate(float time, bool isTopScreen) override;
        // Takes the grid and the rectangle of the own object and the cells' starting aspect.
        void BindGrid();

    private:
        void Recalculate();

        Engine::ObjectRef<Engine::UI::GridLayout> m_LayoutGrid;
        Engine::ObjectRef<Engine::UI::LayoutRect> m_RectTransformHolder;
        float m_ActualRecalculateTime = 0;
        int m_LastChildCount = 0;
        int m_LastSplitCount = 0;
        float m_LastMaxScaleContraint = 0;
        bool m_IsWidgetShown = false;
    };
} // namespace zelvan::Gui::Widgets::Rewards::Holder
