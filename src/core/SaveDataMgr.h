// Loads each save record once, caches it by class, creates it from its first-start default
// when nothing is stored, writes dirty records at each fixed step, and turns records into and
// out of the stored text form ("1" + Base64 of AES-128 of the JSON) that the cloud save uses.
//
// A stored value that does not decipher or parse is copied to the profile folder
// ("backup/<file>.backup", which no wipe of the store touches) and its record starts from the
// default; the record is damaged, so the cloud push can refuse to carry it as if it were good.
// That mark is kept in the store ("DamagedRecords" beside the records, written with the default)
// and lasts across starts until a cloud restore of the record or the player's own choice clears
// it; a record that does not encode is damaged for the rest of the run only.
//
// A change of the save format's version is stamped by the write pass, after the migrated
// records: a kill leaves either the old version or the migrated records under the new one.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/SaveJsonData.h"
#include "core/SaveVersion.h"

class SaveDataMgr : public MonoSingleton<SaveDataMgr> {
public:
    static constexpr const char* kTypeName = "SaveDataMgr";
    static constexpr const char* VERSION_FILE_NAME = "SaveVersion.json";
    static constexpr const char* SAVE_DATA_VERSION = "1.1.28";
    static constexpr const char* SAVEPATH = "/Save/";
    static constexpr const char* BACKUPPATH = "/BackUp/";
    static constexpr const char* BACKUP_EXTENSION = ".backup";
    static constexpr const char* kBackupFolder = "backup";  ///< under the profile folder
    // The key, under SAVEPATH, of the lasting damage marks: a JSON list of file names.
    static constexpr const char* DAMAGED_MARKS_NAME = "DamagedRecords";
    static constexpr bool isEnc = true;

    static std::string RootDataPath;

    // Plain load: the cached record, else the stored one, else its default written at once.
    template <class T>
    std::shared_ptr<T> LoadPlayerData() {
        return std::static_pointer_cast<T>(Load(typeid(T), [] { return std::make_shared<T>(); }));
    }
    // Load from a stored-form text (a cloud save being restored); the cached record wins.
    template <class T>
    std::shared_ptr<T> LoadPlayerData(const std::string& playerData) {
        return std::static_pointer_cast<T>(LoadFromText(
            typeid(T), [] { return std::make_shared<T>(); }, playerData));
    }
    // A record whose loading threw: the unreadable-record rule. Its stored text is kept as a
    // backup, its class is damaged for the run, and its default (or, should that throw too, a
    // plainly constructed record) is cached and written in its place.
    template <class T>
    std::shared_ptr<T> ReplaceUnreadable(const std::string& why) {
        return std::static_pointer_cast<T>(ReplaceUnreadable(
            typeid(T), [] { return std::make_shared<T>(); }, why));
    }
    // Replaces the record by a fresh default, written at once.
    template <class T>
    std::shared_ptr<T> ReLoadPlayerData() {
        return std::static_pointer_cast<T>(Reload(typeid(T), [] { return std::make_shared<T>(); }));
    }
    // A record parsed from a stored-form text, neither cached nor written. The caller's text
    // ends up without its flag, deciphered when the flag was "1".
    template <class T>
    std::shared_ptr<T> GetPlayerDataByStr(std::string& playerData) {
        return std::static_pointer_cast<T>(ParseStored([] { return std::make_shared<T>(); }, playerData));
    }

    // A record parsed from a stored-form text, neither cached nor written: an empty text gives
    // the default; null, with why in `error`, when the text does not decipher or parse (or a
    // field has the wrong type). A restore decodes every part this way before it wipes anything.
    template <class T>
    std::shared_ptr<T> DecodePlayerData(const std::string& playerData, std::string& error) {
        return std::static_pointer_cast<T>(
            DecodeStored([] { return std::make_shared<T>(); }, playerData, error));
    }
    // Caches a decoded record as its class's (replacing any) and writes it at once: a restored
    // cloud part. Its class is no longer damaged, in this run or the next.
    void RestorePlayerData(std::type_index type, std::shared_ptr<SaveJsonData> record);

    // Marks the record dirty; the write follows at the next fixed step.
    void SavePlayerData(SaveJsonData& data);
    // Writes at once under rootPath + file name + extension.
    void SavePlayerData(const std::string& rootPath, SaveJsonData& data, const std::string& extension);
    // The stored-form text of a record ("1" + its enciphered JSON); empty when it can't be
    // written, which marks a cached record damaged.
    std::string GetHandlePlayerData(const SaveJsonData& data);
    // The text a cloud document carries for a record: its stored form or, when it does not
    // encode, the last text stored for its class; empty only when neither exists.
    std::string GetUploadText(const SaveJsonData& data);

    // File names of the damaged records, in file-name order: those marked this run and those
    // whose mark the store keeps from an earlier start (loaded yet or not).
    std::set<std::string> DamagedRecords() const;
    bool HasDamagedRecord() const { return !DamagedRecords().empty(); }
    // The player chose to let these records replace their cloud copies: their marks go.
    void ClearDamageMarks(const std::set<std::string>& fileNames);
    // The profile-relative path of a record's backup ("backup/<file>.backup").
    static std::string BackupPath(const std::string& fileName);
    // Keeps `stored` under BackupPath(fileName) (a later, different copy under the next number).
    static void KeepBackup(const std::string& fileName, const std::string& stored);

    void OnLoadAllData();
    // When the stored version is not SAVE_DATA_VERSION, runs the callback with the stored one
    // (or "0.0.0") and SAVE_DATA_VERSION; it answers the version the records were brought to
    // (the last step that succeeded). That version is written by the write pass that follows
    // at once, after every dirty record; while a record fails to write it waits with them.
    void JudgeSaveVersionChange(
        const std::function<std::string(const std::string&, const std::string&)>& onSaveVersionChangeCB);
    void InitSaveVersion();
    std::shared_ptr<SaveVersion> GetVersion();
    static bool VersionLessThan(const std::string& version, const std::string& reference);
    bool ExistsValue(const std::string& key);
    // Removes every key of the store and empties the cache; with containBackUp the backups of
    // damaged records go too. Damage marks stay for the run (the store's copy of them goes).
    static void ClearSaveJsonDataRealTime(bool containBackUp);
    bool BackUp() { return false; }
    bool LoadBackUp() { return false; }

    // The cached records in cache order.
    std::vector<std::shared_ptr<SaveJsonData>> CachedRecords() const;
    static std::string FILEPATH(const std::string& fileName);

    void FixedUpdate() override;
    // A run that ends (its limit, a signal, a closed window) keeps what changed since the last
    // fixed step.
    void OnApplicationQuit() override;
    // Writes every dirty record now, whatever its back-off, and commits the store (before its
    // writes go off, or before a request whose effect those records must survive a kill with).
    void WriteDirtyNow();
    static void ResetForTests();

protected:
    void onGetInstance() override;

private:
    using Factory = std::function<std::shared_ptr<SaveJsonData>()>;
    struct Backoff {
        int failures = 0;
        long nextStep = 0;
    };

    void WriteDirty(bool ignoreBackoff);
    std::shared_ptr<SaveJsonData> Find(std::type_index type) const;
    void Put(std::type_index type, std::shared_ptr<SaveJsonData> record);
    std::shared_ptr<SaveJsonData> Load(std::type_index type, const Factory& make);
    std::shared_ptr<SaveJsonData> LoadFromText(std::type_index type, const Factory& make,
                                               const std::string& text);
    std::shared_ptr<SaveJsonData> Reload(std::type_index type, const Factory& make);
    std::shared_ptr<SaveJsonData> ReplaceUnreadable(std::type_index type, const Factory& make,
                                                    const std::string& why);
    std::shared_ptr<SaveJsonData> ParseStored(const Factory& make, std::string& text);
    std::shared_ptr<SaveJsonData> DecodeStored(const Factory& make, const std::string& text,
                                               std::string& error);
    std::shared_ptr<SaveJsonData> MakeDefault(const Factory& make);
    // Stored form to JSON text; nullopt (with `error`) when it can't be deciphered.
    std::optional<std::string> Decode(const std::string& stored, std::string& error);
    // A record that does not encode is damaged when it is the cached one.
    std::optional<std::string> Encode(const SaveJsonData& data, std::string& error);
    // lasting: the mark is kept in the store too, for the next starts.
    void MarkDamaged(const std::string& fileName, bool lasting);
    void ClearDamaged(const std::string& fileName);
    static std::set<std::string> StoredDamageMarks();
    static void StoreDamageMarks(const std::set<std::string>& fileNames);
    // Writes the pending version once no record is left dirty.
    void StampPendingVersion();
    bool RealSaveData(SaveJsonData& data, std::string& error);
    void CreateOrUpdateValue(const std::string& key, const std::string& stored);
    std::string GetJsonValue(const std::string& key);
    // The stored version record; null when none is stored or it can't be read.
    std::shared_ptr<SaveVersion> ReadStoredVersion();

    std::vector<std::pair<std::type_index, std::shared_ptr<SaveJsonData>>> saveDataDic;
    std::shared_ptr<SaveVersion> curVersionFile;
    std::set<std::string> damaged_;                ///< file names marked this run; kept for the run
    std::shared_ptr<SaveVersion> pendingVersion_;  ///< stamped after the dirty records
    std::map<const SaveJsonData*, Backoff> backoff_;
    // The last encoding of each file: a record whose text and key did not change enciphers to the
    // same stored form, so the cloud push and the store writes skip the cipher.
    struct EncodedText {
        std::string key;
        std::string json;
        std::string stored;
    };
    std::map<std::string, EncodedText> lastEncoded_;
    long fixedSteps_ = 0;
    mutable std::mutex lock_;
};
