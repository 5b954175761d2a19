#pragma once

#include <string>

namespace Scripts::Runtime::Boothstrap
{
    class ZelvanStandAloneErrorPopup;

    // Shows why the game cannot start on the stand-alone error popup: the start-up scene's when
    // it is loaded, otherwise one made from the error popup canvas template (the failure came
    // before that scene). Returns the popup, or null when there is no template to make one from.
    ZelvanStandAloneErrorPopup* ShowStartFailure(const std::string& reason);
} // namespace Scripts::Runtime::Boothstrap
