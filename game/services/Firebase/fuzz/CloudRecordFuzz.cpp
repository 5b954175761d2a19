// A cloud record as the cloud-save service reads it at start: the record's JSON, then its blob.
// A record that is not one (std::runtime_error) and a blob that is not whole (std::runtime_error
// or Engine::Crypto::CryptoError) are clean outcomes; anything else is a finding.
#include "engine/crypto/Bytes.h"
#include "engine/testing/Fuzz.h"
#include "game/Firebase/CloudRecord.h"

#include <cstdint>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Scripts::Runtime::Firebase;
    Engine::Testing::Fuzz::QuietLogs();
    try
    {
        const UserData record = UserData::Parse(std::string(Engine::Testing::Fuzz::Text(data, size)));
        (void)CloudRecord::ReadBlob(record.Data());
        (void)Scripts::Runtime::SignIn::GameInfo(record.Info());
    }
    catch (const std::runtime_error&)
    {
    }
    return 0;
}
