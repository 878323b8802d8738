#pragma once

#include "platform/RemoteService.h"

namespace Platform {

class Database;

/// JSON texts by path, in the file of `--cloud`, or else `cloud.db` in the data folder. Several data folders can share
/// one file, as several devices would. Reads and writes that fail end with an error.
class CloudDatabase final : public RemoteService {
public:
    CloudDatabase();
    ~CloudDatabase() override;
    static CloudDatabase& Get() { return Engine::Runtime::Get<CloudDatabase>(); }

    /// Whether the cloud can be used at all.
    Engine::Task<bool> CheckDependencies();

    /// None if nothing is stored there.
    Engine::Task<std::optional<std::string>> Read(std::string path);
    /// Replaces what is stored there.
    Engine::Task<> Write(std::string path, std::string json);
    /// Makes the writes that have not arrived yet fail.
    void PurgeOutstandingWrites() { ++m_Purges; }

private:
    Engine::Task<> Connect();
    /// Runs `work` now, and again on later frames for as long as another connection holds the file.
    Engine::Task<> Patiently(std::function<void()> work);

    std::unique_ptr<Database> m_Database;
    int m_Purges = 0;
};

} // namespace Platform
