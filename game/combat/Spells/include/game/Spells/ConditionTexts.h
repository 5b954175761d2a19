#pragma once

#include "game/Spells/ConditionType.h"

#include <string>
#include <vector>

// How condition lists describe themselves in words, shared by the unit and the spell
// conditions. Missing terms read as empty text.
namespace Scripts::Runtime::Spells::ConditionTexts
{
    // The text of "Joins/or" for Or, of "Joins/and" for And.
    std::string GetTranslation(Heroes::ConditionType type);

    // The translation of "Joins/" + word; the word itself when the term has no text.
    std::string JoinWord(const std::string& localizedJoin);

    // The texts joined by " J " (a single blank when J is empty), then a blank and the caption.
    std::string Describe(const std::vector<std::string>& texts, const std::string& joinWord,
                         const std::string& captionTerm);

    // The text of "Joins/all", a blank and the caption term's text.
    std::string DescribeAll(const std::string& captionTerm);
} // namespace Scripts::Runtime::Spells::ConditionTexts
