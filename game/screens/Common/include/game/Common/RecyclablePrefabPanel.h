#pragma once

#include "game/Common/IButtonPrefab.h"
#include "game/Common/IPrefabClickHandler.h"

#include "framework/Components/Panels/PanelRows.h"
#include "framework/Screens/IWidgetProvider.h"
#include "framework/Screens/ScreenWidget.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <vector>

namespace Scripts::Runtime::UI::Common
{
    // Exactly count rows by position, as the framework's panel, as a screen widget: each
    // row is moved to the sibling position of its index, and rows with a button report
    // their clicks with their position at click time.
    template <typename TPrefab> class RecyclablePrefabPanel : public Korvel::Framework::Screens::ScreenWidget
    {
    public:
        Engine::ObjectRef<TPrefab> Prefab;
        Engine::ObjectRef<Engine::SceneObject> PanelContent;

        std::vector<TPrefab*>& Instances() { return *m_Instances; }

        void Create(int count, IPrefabClickHandler<TPrefab>* clickHandler)
        {
            *m_ClickHandler = clickHandler;
            Korvel::Framework::Components::Panels::PanelRows::ShowCount(
                *m_Instances, *m_InstancesRecyclabe, count, [this] { return InstantiatePrefab(); },
                [](TPrefab* row, int index) { row->Owner()->SetSiblingIndex(index); },
                [this](TPrefab* row, int index) { SetupPrefab(row, index); });
        }

    protected:
        // A template that is a screen widget is made through the widget provider, so the
        // screen knows it; its child widgets are not registered.
        virtual TPrefab* InstantiatePrefab()
        {
            TPrefab* row = nullptr;
            const TPrefab* original = Prefab.Get();
            if (dynamic_cast<const Korvel::Framework::Screens::ScreenWidget*>(original) != nullptr &&
                GetWidgetProvider() != nullptr)
            {
                auto* widget = GetWidgetProvider()->InstantiateScreenWidget(
                    dynamic_cast<const Korvel::Framework::Screens::ScreenWidget*>(original),
                    PanelContent.Get()->GetTransform(), false, false);
                row = dynamic_cast<TPrefab*>(widget);
            }
            else
            {
                row = Engine::Instantiate(original, PanelContent.Get());
            }
            // Added once, when the row is made: a parked and reused row keeps it.
            if (auto* clickable = dynamic_cast<IButtonPrefab*>(row))
                if (Engine::UI::Button* button = clickable->Button())
                {
                    Engine::ObjectRef<RecyclablePrefabPanel> self(this);
                    Engine::ObjectRef<TPrefab> rowRef(row);
                    button->onClick.AddListener(
                        [self, rowRef]
                        {
                            RecyclablePrefabPanel* panel = self.Get();
                            TPrefab* clicked = rowRef.Get();
                            if (panel == nullptr || clicked == nullptr)
                                return;
                            const auto& rows = *panel->m_Instances;
                            const auto at = std::find(rows.begin(), rows.end(), clicked);
                            const int position = at != rows.end() ? static_cast<int>(at - rows.begin()) : -1;
                            panel->OnPrefabClicked(clicked, position);
                        });
                }
            return row;
        }

        virtual void OnPrefabClicked(TPrefab* instance, int index)
        {
            if (IPrefabClickHandler<TPrefab>* handler = *m_ClickHandler)
                handler->OnClicked(instance, index);
        }

        virtual void SetupPrefab(TPrefab* prefab, int index) = 0;

        Engine::Transient<std::vector<TPrefab*>> m_Instances;
        // Used as a stack: the back is the last parked row.
        Engine::Transient<std::vector<TPrefab*>> m_InstancesRecyclabe;
        Engine::Transient<IPrefabClickHandler<TPrefab>*> m_ClickHandler;
    };
} // namespace Scripts::Runtime::UI::Common
