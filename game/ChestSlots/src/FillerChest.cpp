/*
 * Shows a kill chest with an empty bar and tracks whether it has started. Starting again empties
 * the bar once more, and DeInitialize clears the flag without hiding the object.
 */
#include "game/ChestSlots/FillerChest.h"

#include "engine/core/SceneObject.h"
#include "game/BoothstrapCore/StandIns.h"

namespace Scripts::Runtime::ChestSlots
{
    void FillerChest::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        (void)context;
    }

    void FillerChest::OnStart()
    {
        // The bar is optional; the chest is shown and marked started without it too.
        if (Utils::Filler* bar = FillBar.Get())
            bar->fillAmount = 0.0f;
        Owner()->SetActive(true);
        *m_Started = true;
        Boothstrap::StandIns::Say("kill chests", "the real chest would load its kills and fill its bar with them; "
                                                 "shown empty");
    }

    void FillerChest::DeInitialize()
    {
        *m_Started = false;
    }
} // namespace Scripts::Runtime::ChestSlots
