#pragma once

namespace Scripts::Runtime::Competitions
{
    // The competitions screen's template, and the competitions tab of the hub's bar; after the
    // hub's and the card screens' content.
    void RegisterCompetitionsScreensContent();
} // namespace Scripts::Runtime::Competitions
