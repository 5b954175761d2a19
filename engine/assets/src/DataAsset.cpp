/*
 * Wakes a data asset once and switches it on and off, with flags that turn repeated calls into
 * no-ops.
 */
#include "engine/assets/DataAsset.h"

namespace Engine
{
    void DataAsset::BringUp()
    {
        if (!m_Awoken)
        {
            m_Awoken = true;
            Awake();
        }
        Enable();
    }

    void DataAsset::Enable()
    {
        if (m_Enabled)
            return;
        m_Enabled = true;
        OnEnable();
    }

    void DataAsset::Disable()
    {
        if (!m_Enabled)
            return;
        m_Enabled = false;
        OnDisable();
    }
} // namespace Engine
