#pragma once

namespace Scripts::Cards
{
    // Registers what content files may name of the card model: the card framework's and the
    // currencies' classes, GameCard, ZelvanCardUpgradeDetails, the card catalogue, its payload
    // class and the catalogue holder component.
    void RegisterCardTypes();
} // namespace Scripts::Cards
