#pragma once

namespace Scripts::UI::CombatScreen
{
    // Registers the combat screen's template under CombatScreen::TemplateAddress: the turn strip
    // along the top with the battle log under it, a hero header per side with the hero's details,
    // the pass, skip, auto-fight and speed controls and the spell book button along the bottom,
    // the spell book page, the unit details, the attack previews, the turn-end popup, the kill
    // texts, the debug panel and the dissolve overlay, drawn in plain colours until the screen
    // has art. Its controls are bound to the screen.
    void RegisterCombatScreenContent();
} // namespace Scripts::UI::CombatScreen
