/*
 * Rebuilds a list of price views, one per cost, under the content object or, without one, under
 * the panel itself.
 */
#include "game/CardWidgets/CostsPanel.h"

namespace Scripts::Runtime::Screens
{
    void CostsPanel::Create(const std::vector<Korvel::Framework::Currencies::CurrencyChange>& costs)
    {
        for (const auto& entry : *m_Views)
            if (CurrencyChangeView* view = entry.Get())
                Engine::Destroy(view->Owner());
        m_Views->clear();
        Engine::SceneObject* content = PanelContent.Get() != nullptr ? PanelContent.Get() : Owner();
        // Tested after the old views are removed, so a panel without a template ends up empty
        // instead of keeping earlier prices.
        if (Prefab.Get() == nullptr)
            return;
        for (const auto& cost : costs)
        {
            CurrencyChangeView* view = Engine::Instantiate(Prefab.Get(), content);
            if (view == nullptr)
                continue;
            view->Owner()->SetActive(true);
            // The context goes in before the cost, because the view compares the cost with the
            // inventory as soon as it is set.
            if (*m_Context != nullptr)
                view->Initialize(**m_Context);
            view->SetCurrencyChange(cost);
            m_Views->emplace_back(view);
        }
    }

    std::vector<CurrencyChangeView*> CostsPanel::Views() const
    {
        std::vector<CurrencyChangeView*> views;
        for (const auto& entry : *m_Views)
            if (CurrencyChangeView* view = entry.Get())
                views.push_back(view);
        return views;
    }
} // namespace Scripts::Runtime::Screens
