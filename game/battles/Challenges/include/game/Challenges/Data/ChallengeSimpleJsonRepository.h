/*
 * Keeps the progress texts in one in-memory collection and exchanges it with the persistence layer
 * as a whole. The typed GetData and SaveData of the base class convert to and from JSON and reach
 * the collection through the protected text methods here.
 */
#pragma once

#include "framework/Persistence/IPersistentObject.h"
#include "game/Challenges/Data/ChallengesUserDataCollection.h"
#include "game/Challenges/Data/IChallengeDataRepository.h"

#include <string>
#include <vector>

namespace Korvel::Framework::Persistence
{
    class IPersistentService;
}

namespace Scripts::Runtime::Challenges
{
    // The challenges record under its key, holding each running challenge's progress text.
    // Unreadable progress text is kept aside under "Challenges_" + the challenge's short id +
    // "_corrupt" through the storage backend, when one is given.
    class ChallengeSimpleJsonRepository final
        : public IChallengeDataRepository,
          public Korvel::Framework::Persistence::IPersistentDataObject<ChallengesUserDataCollection>
    {
    public:
        // The side store is borrowed, so it must outlive the repository.
        explicit ChallengeSimpleJsonRepository(std::string key,
                                               Korvel::Framework::Persistence::IPersistentService* sideStore = nullptr)
            : m_Key(std::move(key)), m_SideStore(sideStore)
        {
        }

        static std::string CorruptKey(const Settings::ChallengeSettingId& id);

        std::string Key() const override { return m_Key; }
        void RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager) override;
        void Save() override;
        void Load() override;
        void OnLoadSuccessful(ChallengesUserDataCollection loadedData) override { m_Data = std::move(loadedData); }
        // A failed load empties the collection, so entries held before it are dropped too.
        void OnLoadUnSuccessful() override { m_Data = {}; }
        // Returns a copy, so the collection stays usable and later changes do not alter what was
        // handed over.
        ChallengesUserDataCollection OnSave() override { return m_Data; }

        void DeleteData(const Settings::ChallengeSettingId& id) override;
        // The saved ids, in saved order.
        std::vector<Settings::ChallengeSettingId> ActiveChallenges() const;

    protected:
        // An empty optional means no entry and makes GetData return null quietly, while an entry
        // with empty text still goes to the JSON reader.
        std::optional<std::string> GetText(const Settings::ChallengeSettingId& id) const override;
        void SaveText(const Settings::ChallengeSettingId& id, std::string text) override;
        // Called from GetData when reading throws. The text is GetData's own copy, so it stays
        // valid even if the stored entry changes meanwhile.
        void OnUnreadable(const Settings::ChallengeSettingId& id, const std::string& text,
                          const std::string& reason) override;

    private:
        std::string m_Key;
        Korvel::Framework::Persistence::IPersistentService* m_SideStore;
        // Null at first, and not owned: the repository never deletes it.
        Korvel::Framework::Persistence::IPersistenceManager* m_Manager = nullptr;
        ChallengesUserDataCollection m_Data;
    };
} // namespace Scripts::Runtime::Challenges
