#include "platform/storage/LocalStore.h"

#include "engine/Engine.h"
#include "platform/Device.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>
#include <zlib.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Engine;
namespace fs = std::filesystem;

namespace Platform {

namespace {

constexpr TimeSpan RetryDelay{2 * TimeSpan::TicksPerSecond};

/// The table of entries, as the game makes it. A save of another shape, such as one with another column, a view or a
/// trigger, would fail every commit, so it counts as damaged.
constexpr std::string_view s_Table =
    "CREATE TABLE entries (key TEXT PRIMARY KEY, kind INTEGER, value TEXT, checksum INTEGER)";
/// What `sqlite_schema` holds of that table, by name: it and the index of its keys.
const std::vector<std::string> s_Schema{"table entries on entries: " + std::string(s_Table),
                                        "index sqlite_autoindex_entries_1 on entries: "};

/// Names a file that has been set aside but of which the player has not yet been told, while it is there.
fs::path UntoldFile(const fs::path& save) {
    return save.parent_path() / "save-damaged-untold";
}
/// Longer than any name of a file set aside.
constexpr std::size_t s_MostNameBytes = 255;

/// Moves a database and its log to a name that nothing has yet. A note of it is written first, so that a launch that
/// cannot go on after the move still leaves the player to be told at the next.
fs::path KeepAside(const fs::path& file) {
    fs::path kept;
    for (int number = 1; kept.empty() || fs::exists(kept); ++number) {
        kept = file.parent_path() / Format("save-damaged-{0}.db", number);
    }
    Files::Write(UntoldFile(file), kept.filename().string());
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (const fs::path part = file.string() + suffix; fs::exists(part)) {
            fs::rename(part, kept.string() + suffix);
        }
    }
    return kept;
}

/// The file that an earlier launch set aside and could not tell of, if any.
std::optional<fs::path> UntoldDamagedFile(const fs::path& save) {
    std::optional<std::string> name;
    try {
        name = Files::Read(UntoldFile(save), s_MostNameBytes);
    } catch (const FormatError&) {
    }
    if (!name || name->empty() || fs::path(*name).filename() != *name || !fs::exists(save.parent_path() / *name)) {
        return std::nullopt;
    }
    return save.parent_path() / *name;
}

} // namespace

/// Keeps other games out of a folder. The system lets go of it however this process ends.
class LocalStore::FolderLock {
public:
    explicit FolderLock(const fs::path& folder)
        : m_File(open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (m_File < 0) {
            throw Error("Cannot write to the data folder " + folder.string() + ". Choose another with --data-dir.");
        }
        if (flock(m_File, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(m_File);
            throw Error("The game is already running on the data folder " + folder.string() +
                        ". Close it, or choose another folder with --data-dir.");
        }
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(m_File); }

private:
    int m_File;
};

LocalStore::LocalStore() {
    const fs::path folder = Application::DataFolder();
    std::error_code reportedByTheLock;
    fs::create_directories(folder, reportedByTheLock);
    m_Lock = std::make_unique<FolderLock>(folder);
    // Before the save is made, by which a folder would look as if it had been in use before its id was kept.
    Device::UniqueId();

    try {
        OpenOrBeginAnew(folder / "save.db");
    } catch (const std::exception& failure) {
        throw Error(Format("Cannot open the save ({0}). Nothing is lost: see that the disk has room and that the data "
                           "folder can be written, and start the game again.",
                           failure.what()));
    }
}

void LocalStore::OpenOrBeginAnew(const fs::path& file) {
    try {
        Open(file);
    } catch (const DamagedDatabase& damage) {
        m_Database.reset();
        m_Entries.clear();
        m_Changed.clear();
        m_SetAside.clear();
        m_DamagedFile = KeepAside(file);
        Console::Warning(
            Format("The save is damaged ({0}). It is kept as {1}.", damage.what(), m_DamagedFile->string()));
        Open(file);
    }
    if (!m_DamagedFile) {
        m_DamagedFile = UntoldDamagedFile(file);
    }
    std::error_code gone;
    fs::remove(UntoldFile(file), gone);
}

LocalStore::~LocalStore() {
    Flush();
    EndFrame();
}

void LocalStore::Open(const fs::path& file) {
    m_Database = std::make_unique<Database>(file);
    m_Database->SetTidiesOnClose(false); // Nothing may write to the file before it has proved sound.
    try {
        ReadAll();
    } catch (const DamagedDatabase&) {
        if (!m_Database->HasFailedToRead()) {
            throw;
        }
    }
    // What could not be read may well be sound: only damage found in what was read sets a file aside.
    if (m_Database->HasFailedToRead()) {
        throw Error(file.string() + " could not be read whole");
    }
    m_Database->Run("PRAGMA synchronous = NORMAL");
    m_Database->SetTidiesOnClose(true);
}

void LocalStore::ReadAll() {
    m_Database->Run("PRAGMA integrity_check", {}, [](const Database::Row& row) {
        if (row.Text(0) != "ok") {
            throw DamagedDatabase(row.Text(0));
        }
    });
    std::vector<std::string> schema;
    m_Database->Run(
        "SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY name", {}, [&](const Database::Row& row) {
            schema.push_back(Format("{0} {1} on {2}: {3}", row.Text(0), row.Text(1), row.Text(2), row.Text(3)));
        });
    if (schema.empty()) {
        m_Database->Run("PRAGMA journal_mode = WAL");
        m_Database->Run(s_Table.data());
    } else if (schema != s_Schema) {
        throw DamagedDatabase("its tables are not the game's: " + Join(schema, "; "));
    }
    std::vector<std::pair<std::string, Entry>> failed;
    m_Database->Run("SELECT key, kind, value, checksum FROM entries", {}, [&](const Database::Row& row) {
        const Entry entry{static_cast<Kind>(row.Integer(1)), row.Text(2)};
        if (Checksum(row.Text(0), entry) != row.Integer(3)) {
            failed.emplace_back(row.Text(0), entry);
        } else {
            m_Entries[row.Text(0)] = entry;
        }
    });
    // An entry that fails its check is set aside by itself, as a record that cannot be read is: its owner starts from
    // its defaults, and all else stays.
    // All are taken out before any is kept, so that a damaged KEY.unreadable cannot take the place of KEY's copy.
    for (const auto& [key, entry] : failed) {
        Console::Warning(Format("The saved entry {0} does not match its checksum. It is kept as {0}.unreadable.", key));
        m_Entries.erase(key);
        m_Changed.insert(key);
        m_SetAside.push_back(key);
    }
    for (auto& [key, entry] : failed) {
        Set(key + ".unreadable", {Kind::Text, std::move(entry.Text)});
    }
}

std::int64_t LocalStore::Checksum(const std::string& key, const Entry& entry) {
    const std::string bytes = key + '\0' + entry.Text;
    const auto seed = static_cast<std::uint32_t>(entry.Type);
    return static_cast<std::int64_t>(crc32_z(seed, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::vector<std::string> LocalStore::Keys() const {
    const std::lock_guard lock(m_Mutex);
    std::vector<std::string> keys;
    for (const auto& [key, entry] : m_Entries) {
        keys.push_back(key);
    }
    return keys;
}

std::map<std::string, std::string> LocalStore::Contents() const {
    const std::lock_guard lock(m_Mutex);
    std::map<std::string, std::string> contents;
    for (const auto& [key, entry] : m_Entries) {
        contents[key] = Format("{0}:{1}", static_cast<int>(entry.Type), entry.Text);
    }
    return contents;
}

bool LocalStore::HasKey(const std::string& key) const {
    const std::lock_guard lock(m_Mutex);
    return m_Entries.contains(key);
}

std::vector<std::string> LocalStore::SetAside() const {
    const std::lock_guard lock(m_Mutex);
    return m_SetAside;
}

std::optional<std::string> LocalStore::Find(const std::string& key, Kind kind) {
    const std::lock_guard lock(m_Mutex);
    const auto found = m_Entries.find(key);
    if (found == m_Entries.end()) {
        return std::nullopt;
    }
    if (found->second.Type == kind) {
        return found->second.Text;
    }
    // Each key has one owner, which reads it as what it writes; another kind is damage that the checksum missed.
    Console::Warning(
        Format("The saved entry {0} holds another kind of value than is read. It is kept as {0}.unreadable.", key));
    Entry kept{Kind::Text, std::move(found->second.Text)};
    m_Entries.erase(found);
    m_Changed.insert(key);
    m_SetAside.push_back(key);
    m_Entries[key + ".unreadable"] = std::move(kept);
    m_Changed.insert(key + ".unreadable");
    return std::nullopt;
}

std::string LocalStore::GetString(const std::string& key, std::string fallback) {
    return FindString(key).value_or(std::move(fallback));
}

int LocalStore::GetInt(const std::string& key, int fallback) {
    return ParseInt(Find(key, Kind::Int).value_or("")).value_or(fallback);
}

float LocalStore::GetFloat(const std::string& key, float fallback) {
    return ParseFloat(Find(key, Kind::Float).value_or("")).value_or(fallback);
}

void LocalStore::Set(const std::string& key, Entry entry) {
    const std::lock_guard lock(m_Mutex);
    if (const auto found = m_Entries.find(key); found == m_Entries.end() || found->second != entry) {
        m_Entries[key] = std::move(entry);
        m_Changed.insert(key);
    }
}

void LocalStore::SetString(const std::string& key, std::string value) {
    Set(key, {Kind::Text, std::move(value)});
}

void LocalStore::SetInt(const std::string& key, int value) {
    Set(key, {Kind::Int, std::to_string(value)});
}

void LocalStore::SetFloat(const std::string& key, float value) {
    Set(key, {Kind::Float, fmt::to_string(value)});
}

void LocalStore::DeleteKey(const std::string& key) {
    const std::lock_guard lock(m_Mutex);
    if (m_Entries.erase(key) > 0) {
        m_Changed.insert(key);
    }
}

void LocalStore::DeleteAll() {
    const std::lock_guard lock(m_Mutex);
    for (const auto& [key, entry] : m_Entries) {
        m_Changed.insert(key);
    }
    m_Entries.clear();
}

void LocalStore::Flush() {
    const std::lock_guard lock(m_Mutex);
    m_FlushWanted = true;
}

void LocalStore::PauseChanged(bool paused) {
    if (paused) {
        Flush();
    }
}

void LocalStore::Freeze() {
    const std::lock_guard lock(m_Mutex);
    m_Frozen = true;
}

bool LocalStore::IsFailing() const {
    const std::lock_guard lock(m_Mutex);
    return m_RetryAt.has_value();
}

bool LocalStore::IsCommitDue() const {
    const std::lock_guard lock(m_Mutex);
    return !m_Frozen && (m_FlushWanted || (m_RetryAt ? Time::RealSinceStart() >= *m_RetryAt : !m_Changed.empty()));
}

void LocalStore::EndFrame() {
    if (!IsCommitDue()) {
        return;
    }
    Catching("a save", [this] { OnCommitting.Raise(); });
    const std::lock_guard lock(m_Mutex);
    try {
        Commit();
        m_RetryAt.reset();
    } catch (const Error& failure) {
        if (!m_RetryAt) {
            Console::Error(Format("Cannot save ({0}). The last good save stays.", failure.what()));
        }
        m_RetryAt = Time::RealSinceStart() + RetryDelay;
    }
}

void LocalStore::Commit() {
    if (m_Frozen) {
        return;
    }
    const bool waitForDisk = std::exchange(m_FlushWanted, false);
    m_Database->Transact([&] {
        for (const std::string& key : m_Changed) {
            if (const auto found = m_Entries.find(key); found == m_Entries.end()) {
                m_Database->Run("DELETE FROM entries WHERE key = ?", {key});
            } else {
                const Entry& entry = found->second;
                m_Database->Run("REPLACE INTO entries VALUES (?, ?, ?, ?)",
                                {key, static_cast<std::int64_t>(entry.Type), entry.Text, Checksum(key, entry)});
            }
        }
    });
    m_Changed.clear();
    if (waitForDisk) {
        m_Database->Run("PRAGMA wal_checkpoint");
    }
}

} // namespace Platform
