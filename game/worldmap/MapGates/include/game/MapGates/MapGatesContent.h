#pragma once

namespace Scripts::Runtime::MapGates
{
    // Files the gates' map components for scene documents.
    void RegisterMapGatesContent();
} // namespace Scripts::Runtime::MapGates
