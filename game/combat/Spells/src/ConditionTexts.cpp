/*
 * Builds translated condition sentences: the condition texts strung together with a join word,
 * then a closing caption looked up by term.
 */
#include "game/Spells/ConditionTexts.h"

#include "framework/Localization/Terms.h"

namespace Scripts::Runtime::Spells::ConditionTexts
{
    namespace Terms = Korvel::Framework::Core::Localization::Terms;

    std::string GetTranslation(Heroes::ConditionType type)
    {
        return Terms::Text(type == Heroes::ConditionType::Or ? "Joins/or" : "Joins/and");
    }

    std::string JoinWord(const std::string& localizedJoin)
    {
        // A join word of "or" looks up "Joins/or"; without such a term the word itself is used.
        return Terms::Find("Joins/" + localizedJoin).value_or(localizedJoin);
    }

    std::string Describe(const std::vector<std::string>& texts, const std::string& joinWord,
                         const std::string& captionTerm)
    {
        // Texts "A" and "B" with "or" give "A or B" before the caption; an empty join word leaves
        // one space between them.
        const std::string separator = joinWord.empty() ? std::string(" ") : " " + joinWord + " ";
        std::string text;
        for (size_t i = 0; i < texts.size(); ++i)
        {
            if (i > 0)
                text += separator;
            text += texts[i];
        }
        return text + " " + Terms::Text(captionTerm);
    }

    std::string DescribeAll(const std::string& captionTerm)
    {
        return Terms::Text("Joins/all") + " " + Terms::Text(captionTerm);
    }
} // namespace Scripts::Runtime::Spells::ConditionTexts
