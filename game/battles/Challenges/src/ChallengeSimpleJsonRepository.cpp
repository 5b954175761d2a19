/*
 * Keeps the serialized progress of active challenges as a list of id and text pairs, and persists
 * the whole collection through a manager. RegisterToManager has to run before Save or Load, and
 * therefore before SaveText or a DeleteData that removes something, since those save at once. The
 * text is stored and returned as it is, without being parsed here.
 */
#include "game/Challenges/Data/ChallengeSimpleJsonRepository.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Persistence/IPersistentService.h"

#include <algorithm>
#include <stdexcept>

namespace Scripts::Runtime::Challenges
{
    namespace
    {
        // Templated on the container so that the const GetText gets a const iterator and the
        // writers a mutable one. Entries match by GetID(), and the first match wins.
        template <typename TEntries> auto Find(TEntries& entries, const Settings::ChallengeSettingId& id)
        {
            return std::find_if(entries.begin(), entries.end(),
                                [&](const ChallengeUserData& entry)
                                { return entry.ChallengeId.GetID() == id.GetID(); });
        }
    } // namespace

    // Derived from the challenge's id, so each challenge has its own key: an id of "abc" gives
    // "Challenges_abc_corrupt".
    std::string ChallengeSimpleJsonRepository::CorruptKey(const Settings::ChallengeSettingId& id)
    {
        return "Challenges_" + id.I + "_corrupt";
    }

    void ChallengeSimpleJsonRepository::RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager)
    {
        // The address is kept for later Save and Load calls, so the manager must outlive them.
        m_Manager = &manager;
        manager.Register<ChallengesUserDataCollection>(*this);
    }

    void ChallengeSimpleJsonRepository::Save()
    {
        if (m_Manager == nullptr)
            throw std::logic_error("The challenges record " + m_Key + " is saved before it is registered");
        m_Manager->Save<ChallengesUserDataCollection>(*this);
    }

    void ChallengeSimpleJsonRepository::Load()
    {
        if (m_Manager == nullptr)
            throw std::logic_error("The challenges record " + m_Key + " is loaded before it is registered");
        m_Manager->Load<ChallengesUserDataCollection>(*this);
    }

    // nullopt means there is no entry for the challenge; an entry whose text is empty still
    // returns a string.
    std::optional<std::string> ChallengeSimpleJsonRepository::GetText(const Settings::ChallengeSettingId& id) const
    {
        const auto& entries = m_Data.ActiveChallenges;
        auto found = Find(entries, id);
        if (found == entries.end())
            return std::nullopt;
        return found->SerializedData;
    }

    void ChallengeSimpleJsonRepository::SaveText(const Settings::ChallengeSettingId& id, std::string text)
    {
        // Updating in place keeps one entry per challenge. A plain push_back would leave the old
        // text in front, where Find would keep returning it.
        auto found = Find(m_Data.ActiveChallenges, id);
        if (found != m_Data.ActiveChallenges.end())
            found->SerializedData = std::move(text);
        else
            m_Data.ActiveChallenges.push_back({id, std::move(text)});
        Save();
    }

    void ChallengeSimpleJsonRepository::DeleteData(const Settings::ChallengeSettingId& id)
    {
        auto found = Find(m_Data.ActiveChallenges, id);
        // Deleting an unknown challenge changes nothing and so skips the write.
        if (found == m_Data.ActiveChallenges.end())
            return;
        m_Data.ActiveChallenges.erase(found);
        Save();
    }

    // Returns copies of the ids, so callers may delete or save challenges while walking the list.
    std::vector<Settings::ChallengeSettingId> ChallengeSimpleJsonRepository::ActiveChallenges() const
    {
        std::vector<Settings::ChallengeSettingId> ids;
        for (const ChallengeUserData& entry : m_Data.ActiveChallenges)
            ids.push_back(entry.ChallengeId);
        return ids;
    }

    void ChallengeSimpleJsonRepository::OnUnreadable(const Settings::ChallengeSettingId& id, const std::string& text,
                                                     const std::string& reason)
    {
        // The unreadable text goes under its own key before the error is logged, so it survives
        // when new progress replaces the entry. Without a side store only the log line remains,
        // and its ending changes accordingly. The entry in m_Data isn't touched here.
        const std::string side = CorruptKey(id);
        if (m_SideStore != nullptr)
            m_SideStore->SaveData(side, text);
        Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ChallengeSimpleJsonRepository>().Error(
            "The progress of challenge {} could not be read ({}); it starts afresh{}", id.I, reason,
            m_SideStore != nullptr ? ", the text is kept under " + side : std::string());
    }
} // namespace Scripts::Runtime::Challenges
