/*
 * Writes a pick-up's items as one line of text, replacing the previous line.
 */
#include "tools/mapplaytest/PickupView.h"

#include "game/Events/ObjectPickupArgs.h"
#include "game/Interaction/IPickupItem.h"
#include "game/Interaction/PickableItemType.h"

namespace Scripts::Editor::ZelvanGeodrift
{
    void PickupView::Fill(const Scripts::Events::ObjectPickupArgs& pickup)
    {
        m_Text.clear();
        // Null items are skipped and an item without a type shows its count alone. Counts 2 and 1,
        // the first with id 5, give "+2 #5  +1".
        for (const auto* item : pickup.PickedItems)
        {
            if (item == nullptr)
                continue;
            if (!m_Text.empty())
                m_Text += "  ";
            m_Text += "+" + std::to_string(item->Count());
            if (item->Type() != nullptr)
                m_Text += " #" + std::to_string(item->Type()->PickupId());
        }
    }
} // namespace Scripts::Editor::ZelvanGeodrift
