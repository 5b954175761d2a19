#pragma once

#include "engine/async/Task.h"
#include "engine/platform/CloudAuth.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine::Platform
{
    // The cloud SDK's realtime database: one JSON record per child of the root, read whole or
    // one child at a time and replaced whole. Requests carry the token of the authentication's
    // current user.
    //
    // Writes go one at a time: a write waits for the one before it to end. CancelQueuedWrites
    // drops every write not finished yet (the one in flight is aborted), so after it only the
    // newest write is pending. A dropped write's task faults with OperationCanceled.
    class CloudDatabase
    {
    public:
        // The default instance over CloudSdk::Address() and CloudAuth::DefaultInstance().
        static CloudDatabase& DefaultInstance();

        CloudDatabase(std::string baseUrl, CloudAuth& auth);
        ~CloudDatabase();
        CloudDatabase(const CloudDatabase&) = delete;
        CloudDatabase& operator=(const CloudDatabase&) = delete;

        // The record's JSON text; none when nothing is stored under the id. Faults when the
        // cloud cannot be reached or refuses.
        Task<std::optional<std::string>> GetRecordAsync(std::string id);
        // One child of the record as a plain value (a text child without its quotes, any other
        // as its JSON); none when the record or the child is missing.
        Task<std::optional<std::string>> GetChildAsync(std::string id, std::string key);
        // Replaces the record with the JSON text. Faults when the cloud refuses (another user
        // owns the record) or cannot be reached.
        Task<> SetRawJsonAsync(std::string id, std::string json);
        void CancelQueuedWrites();

        struct Impl;

    private:
        std::shared_ptr<Impl> m_Impl;
    };
} // namespace Engine::Platform
