/*
 * Carries one object's record between the storage service and the object's own text conversion. A
 * load first checks that the object and its key exist, then reads the text, hands it over, and
 * falls back to the object's defaults when that fails. The migrating kind takes another path while
 * only the older key is stored: it fills the object from the older text, has it saved under the
 * current key, and then deletes the older one. Saves log their errors instead of passing them on.
 * The factories at the end bind new definitions to one service.
 */
#include "framework/persistence/ObjectDefinitions.h"

#include "framework/persistence/encoding/Crypto.h"

using namespace Engine;

namespace Zelkra {

PersistentObjectDefinition::PersistentObjectDefinition(Ref<IPersistentService> service,
                                                       Ref<IPersistentRecordOwner> object)
    : m_Service(std::move(service)), m_Object(std::move(object)) {}

bool PersistentObjectDefinition::BeginLoad() {
    if (!m_Object) {
        return false;
    }
    if (!m_Service->HasKey(m_Object->Key())) {
        m_Object->OnLoadUnSuccessful();
        return false;
    }
    // Set before the text is read, so it also holds for a record that turns out to be empty or
    // unreadable.
    m_Loaded = true;
    return true;
}

// Gives false only when `TakeStoredText` found no record. `heldRecord` starts as true and keeps
// that value when something throws, so `Load` does not add its "got null" message to an error that
// was logged here.
bool PersistentObjectDefinition::FinishLoad(const std::function<std::string()>& read) {
    bool heldRecord = true;
    std::string text;
    try {
        text = read();
        heldRecord = m_Object->TakeStoredText(text);
        if (heldRecord) {
            m_SuccessfullyLoaded = true;
            return true;
        }
    } catch (const std::exception& error) {
        Console::Error(Format("Cannot fill data from {0} int OnLoaded(data) method at {1} Stack : {2}", m_Object->Key(),
                              m_Object.GetObject()->ClassName(), error.what()));
        // Still empty if `read` itself threw; there is then nothing to keep aside.
        if (!text.empty()) {
            // The defaults are about to be saved over it.
            m_Service->SaveData(m_Object->Key() + ".unreadable", text, PersistentDataDestination::Local);
        }
    }
    m_Object->OnLoadUnSuccessful();
    return heldRecord;
}

void PersistentObjectDefinition::Load() {
    if (BeginLoad() && !FinishLoad([this] { return m_Service->GetData(m_Object->Key()); })) {
        Console::Error("Trying to load data for " + m_Object->Key() + " but got null");
    }
}

Task<> PersistentObjectDefinition::LoadAsync() {
    if (BeginLoad()) {
        const Task<std::string> read = m_Service->GetDataAsync(m_Object->Key());
        co_await WhenAny({read});
        // The result is fetched inside the `try` of `FinishLoad`, so an error thrown there is
        // logged and leads to the defaults.
        FinishLoad([&] { return read.Result(); });
    }
}

// None for an object that is gone, silently, and for one that gives no record, with a log entry.
// Both saves then write nothing.
std::optional<std::string> PersistentObjectDefinition::TextToSave() {
    if (!m_Object) {
        return std::nullopt;
    }
    std::optional<std::string> text = m_Object->MakeStoredText();
    if (!text) {
        Console::Error("Trying to save data from " + m_Object->Key() + " but got null");
    }
    return text;
}

void PersistentObjectDefinition::ReportSaveError(const std::exception& error) const {
    Console::Error(Format("Cannot parse to {0} Stack : {1}", m_Object->Key(), error.what()));
}

void PersistentObjectDefinition::Save() {
    try {
        if (const auto text = TextToSave()) {
            m_Service->SaveData(m_Object->Key(), *text, m_Object->Destination());
        }
    } catch (const std::exception& error) {
        ReportSaveError(error);
    }
}

Task<> PersistentObjectDefinition::SaveAsync() {
    try {
        if (const auto text = TextToSave()) {
            co_await m_Service->SaveDataAsync(m_Object->Key(), *text, m_Object->Destination());
        }
    } catch (const std::exception& error) {
        ReportSaveError(error);
    }
}

MigrationPersistentObjectDefinition::MigrationPersistentObjectDefinition(Ref<IPersistentService> service,
                                                                         Ref<IMigratingRecordOwner> object)
    : PersistentObjectDefinition(std::move(service), object), m_Migrating(object) {}

// The current key wins. With both keys stored, or neither, the ordinary load runs.
bool MigrationPersistentObjectDefinition::MustMigrate() const {
    return m_Migrating && !m_Service->HasKey(m_Migrating->Key()) && m_Service->HasKey(m_Migrating->MigrationKey());
}

void MigrationPersistentObjectDefinition::Load() {
    if (MustMigrate()) {
        TryToLoadOldDataKey(m_Service->GetData(m_Migrating->MigrationKey()));
    } else {
        PersistentObjectDefinition::Load();
    }
}

Task<> MigrationPersistentObjectDefinition::LoadAsync() {
    if (MustMigrate()) {
        TryToLoadOldDataKey(co_await m_Service->GetDataAsync(m_Migrating->MigrationKey()));
    } else {
        co_await PersistentObjectDefinition::LoadAsync();
    }
}

// On failure the older record stays stored, since `MoveOlderRecord` deletes only after a success.
void MigrationPersistentObjectDefinition::TryToLoadOldDataKey(const std::string& olderText) {
    const std::string olderKey = m_Migrating->MigrationKey();
    if (!MoveOlderRecord(*m_Service, *m_Migrating, olderKey, olderText,
                         [&] { return m_Migrating->TakeOlderText(olderText); })) {
        Console::Info(
            Format("Not able to load data for migration of {0} {1}", m_Migrating.GetObject()->ClassName(), olderKey));
        m_Migrating->OnLoadUnSuccessful();
    }
}

// `olderKey` must differ from the object's current key, or the record just saved would be deleted.
// `MustMigrate` rules that case out.
bool MoveOlderRecord(IPersistentService& service, IPersistentRecordOwner& object, const std::string& olderKey,
                     const std::string& olderText, const std::function<bool()>& takePlain) {
    // Filling and saving count as one attempt: an exception from `Save` also makes it fail, and
    // the next form is tried.
    const auto moveBy = [&](const std::function<bool()>& take) {
        try {
            if (!take()) {
                return false;
            }
            object.Save();
            return true;
        } catch (const std::exception&) {
            return false; // The text is in another form, or in none that is known.
        }
    };
    // `Decrypt` is called inside the lambda so that `moveBy` also catches what it throws.
    if (!moveBy(takePlain) && !moveBy([&] { return object.TakeStoredText(Crypto::Decrypt(olderText, olderKey)); })) {
        return false;
    }
    // A save may log its error and return normally, as the definitions above do, so only the
    // storage can tell whether the older copy can go.
    if (service.HasKey(object.Key())) {
        service.Delete(olderKey);
    }
    return true;
}

std::shared_ptr<IPersistentObjectDefinition>
DefaultPersistenceObjectDefinitionFactory::Create(IPersistentRecordOwner& object) {
    return std::make_shared<PersistentObjectDefinition>(m_Service, object);
}

std::shared_ptr<IPersistentObjectDefinition>
MigrationObjectDefinitionFactory::CreateWithMigration(IMigratingRecordOwner& object) {
    return std::make_shared<MigrationPersistentObjectDefinition>(m_Service, object);
}

} // namespace Zelkra
