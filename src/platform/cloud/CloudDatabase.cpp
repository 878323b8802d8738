#include "platform/cloud/CloudDatabase.h"

#include "engine/Engine.h"
#include "platform/storage/Database.h"

using namespace Engine;

namespace Platform {

CloudDatabase::CloudDatabase() = default;
CloudDatabase::~CloudDatabase() = default;

Task<> CloudDatabase::Connect() {
    if (!co_await Reach()) {
        throw ServiceError("The cloud cannot be reached.");
    }
    if (!m_Database) {
        const std::filesystem::path& chosen = Runtime::Current().Options().CloudFile;
        auto database = std::make_unique<Database>(chosen.empty() ? Application::DataFolder() / "cloud.db" : chosen);
        database->Run("PRAGMA journal_mode = WAL");
        database->Run("PRAGMA synchronous = NORMAL");
        database->Run("CREATE TABLE IF NOT EXISTS records (path TEXT PRIMARY KEY, json TEXT)");
        m_Database = std::move(database);
    }
}

Task<bool> CloudDatabase::CheckDependencies() {
    try {
        co_await Connect();
        co_return true;
    } catch (const Error& failure) {
        Console::Warning(failure.what());
        co_return false;
    }
}

Task<std::optional<std::string>> CloudDatabase::Read(std::string path) {
    co_await Connect();
    std::optional<std::string> json;
    m_Database->Run("SELECT json FROM records WHERE path = ?", {path},
                    [&](const Database::Row& row) { json = row.Text(0); });
    co_return json;
}

Task<> CloudDatabase::Write(std::string path, std::string json) {
    const int purgesBefore = m_Purges;
    co_await Connect();
    if (m_Purges != purgesBefore) {
        throw ServiceError("The write was purged.");
    }
    m_Database->Run("REPLACE INTO records VALUES (?, ?)", {path, json});
}

} // namespace Platform
