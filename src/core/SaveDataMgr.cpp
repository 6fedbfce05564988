/*
 * Holds one live record per C++ type and moves it to and from the preference store as text: a flag
 * character, then, for flag "1", Base64 over AES over JSON. Load decodes the stored text or builds
 * a default; callers then mark changed records dirty, and FixedUpdate or WriteDirtyNow writes
 * them. When Load cannot read a text, it has the text copied to a backup file and the file name
 * marked as damaged until the mark is cleared. A migrated save version waits until no cached
 * record is dirty.
 */
#include "core/SaveDataMgr.h"

#include <cstdlib>
#include <exception>
#include <nlohmann/json.hpp>

#include "core/AppSecrets.h"
#include "core/FileUtils.h"
#include "core/PlayerPrefsExtend.h"
#include "engine/base/Debug.h"
#include "engine/net/Crypto.h"
#include "platform/AppCfg.h"

// Prefix of the keys built by FILEPATH. It is empty until onGetInstance sets it, so a key built
// earlier differs from one built later.
std::string SaveDataMgr::RootDataPath;

namespace {

constexpr long kMaxBackoffSteps = 500;  // ten seconds of fixed steps

std::string AesKey() {
    return AppSecrets::Get("SaveAesKey");
}

// First character of a UTF-8 text (the flag) and the rest.
std::pair<std::string, std::string> SplitFlag(const std::string& s) {
    if (s.empty()) return {};
    // The lead byte tells the length of the character: below 0xC0 one byte, from 0xC0 two, from
    // 0xE0 three, from 0xF0 four.
    size_t n = 1;
    unsigned char c = static_cast<unsigned char>(s[0]);
    if (c >= 0xF0)
        n = 4;
    else if (c >= 0xE0)
        n = 3;
    else if (c >= 0xC0)
        n = 2;
    // A text cut off inside its first character is taken whole as the flag, leaving an empty rest.
    n = std::min(n, s.size());
    return {s.substr(0, n), s.substr(n)};
}

}  // namespace

void SaveDataMgr::onGetInstance() {
    RootDataPath = Fennick::AppCfg::AppName;
}

void SaveDataMgr::ResetForTests() {
    RootDataPath.clear();
    MonoSingleton<SaveDataMgr>::ResetForTests();
}

std::string SaveDataMgr::FILEPATH(const std::string& fileName) {
    return RootDataPath + SAVEPATH + fileName;
}

std::shared_ptr<SaveJsonData> SaveDataMgr::Find(std::type_index type) const {
    for (auto& [t, r] : saveDataDic)
        if (t == type) return r;
    return nullptr;
}

void SaveDataMgr::Put(std::type_index type, std::shared_ptr<SaveJsonData> record) {
    // A replacement takes the old record's place, so the order of the list, which is also the
    // write order, stays that of first insertion.
    for (auto& [t, r] : saveDataDic)
        if (t == type) {
            r = std::move(record);
            return;
        }
    saveDataDic.emplace_back(type, std::move(record));
}

std::vector<std::shared_ptr<SaveJsonData>> SaveDataMgr::CachedRecords() const {
    std::vector<std::shared_ptr<SaveJsonData>> out;
    for (auto& [t, r] : saveDataDic) out.push_back(r);
    return out;
}

std::shared_ptr<SaveJsonData> SaveDataMgr::MakeDefault(const Factory& make) {
    // GetDefault is called on a throwaway instance. The result is flagged as a first load
    // whichever of the two objects is used.
    auto probe = make();
    auto def = probe->GetDefault();
    if (!def) def = probe;  // a class without its own default starts from its constructor
    def->isFirstLoad(true);
    return def;
}

std::optional<std::string> SaveDataMgr::Decode(const std::string& stored, std::string& error) {
    auto [flag, payload] = SplitFlag(stored);
    // Under another flag the rest of the text is the JSON as it stands: "0{}" gives "{}". An empty
    // text gives an empty payload and no error here; the JSON reader has to judge it.
    if (flag != "1") return payload;
    auto bytes = engine::Crypto::Base64Decode(payload);
    if (!bytes) {
        error = "the payload is not Base64";
        return std::nullopt;
    }
    auto plain = engine::Crypto::AesEcbDecrypt(AesKey(), *bytes);
    if (!plain) {
        error = "the payload does not decipher";
        return std::nullopt;
    }
    return plain;
}

std::optional<std::string> SaveDataMgr::Encode(const SaveJsonData& data, std::string& error) {
    std::string json;
    std::optional<std::string> cipher;
    std::string key;
    if (auto r = data.ToJsonText(json); !r) {
        error = r.error;
    } else {
        key = AesKey();
        // AES in ECB mode uses no initialisation vector, so the same key and JSON encipher to the
        // same text. The last result for each file name is therefore reused while both are
        // unchanged.
        auto kept = lastEncoded_.find(data.GetFileName());
        if (kept != lastEncoded_.end() && kept->second.key == key && kept->second.json == json)
            return kept->second.stored;
        if (!(cipher = engine::Crypto::AesEcbEncrypt(key, json))) error = "the record does not encipher";
    }
    if (cipher) {
        std::string stored = "1" + engine::Crypto::Base64Encode(*cipher);
        // The key and JSON are moved into the entry, so neither may be used after this line.
        lastEncoded_[data.GetFileName()] = {std::move(key), std::move(json), stored};
        return stored;
    }
    // Reached only on failure. The mark is set just for a record that is the cached instance
    // itself; a detached one, such as a save version, fails without it.
    for (auto& [type, record] : saveDataDic)
        if (record.get() == &data) MarkDamaged(data.GetFileName(), false);
    return std::nullopt;
}

void SaveDataMgr::MarkDamaged(const std::string& fileName, bool lasting) {
    // insert reports whether the name is new, so the error is logged once until the mark is
    // cleared. A name marked for this run only can still become lasting later, as the stored set
    // is checked separately.
    if (damaged_.insert(fileName).second)
        engine::Debug::LogError("存档损坏: " + fileName + " is damaged " +
                                (lasting ? "until it is restored" : "for this run") +
                                "; the cloud push will not carry it as good");
    if (!lasting) return;
    std::set<std::string> stored = StoredDamageMarks();
    if (stored.insert(fileName).second) StoreDamageMarks(stored);
}

void SaveDataMgr::ClearDamaged(const std::string& fileName) {
    damaged_.erase(fileName);
    std::set<std::string> stored = StoredDamageMarks();
    // The store is rewritten only when the name was in it.
    if (stored.erase(fileName) > 0) StoreDamageMarks(stored);
}

void SaveDataMgr::ClearDamageMarks(const std::set<std::string>& fileNames) {
    for (const std::string& fileName : fileNames) ClearDamaged(fileName);
}

std::set<std::string> SaveDataMgr::DamagedRecords() const {
    // Lasting marks from the store and the marks of this run are merged, a name in both appearing
    // once.
    std::set<std::string> all = StoredDamageMarks();
    all.insert(damaged_.begin(), damaged_.end());
    return all;
}

std::set<std::string> SaveDataMgr::StoredDamageMarks() {
    const std::string key = FILEPATH(DAMAGED_MARKS_NAME);
    if (!PlayerPrefsExtend::HasKey(key)) return {};
    // With the last argument false, the parser reports bad JSON through a discarded value instead
    // of an exception, and the array test below turns that into an empty set.
    nlohmann::json names = nlohmann::json::parse(PlayerPrefsExtend::GetString(key, ""), nullptr, false);
    std::set<std::string> out;
    if (names.is_array())
        for (const nlohmann::json& name : names)
            if (name.is_string()) out.insert(name.get<std::string>());
    // A smaller set than array means that some entries were not strings or were repeated.
    if (!names.is_array() || out.size() != names.size())
        engine::Debug::LogError("存档读取失败: " + std::string(DAMAGED_MARKS_NAME) +
                                " is no list of file names; only its names are kept");
    return out;
}

void SaveDataMgr::StoreDamageMarks(const std::set<std::string>& fileNames) {
    const std::string key = FILEPATH(DAMAGED_MARKS_NAME);
    // No marks means no key, which StoredDamageMarks reads back as an empty set.
    if (fileNames.empty()) {
        PlayerPrefsExtend::DeleteKey(key);
        return;
    }
    PlayerPrefsExtend::SetString(key, nlohmann::json(fileNames).dump());
}

std::string SaveDataMgr::BackupPath(const std::string& fileName) {
    return std::string(kBackupFolder) + "/" + fileName + BACKUP_EXTENSION;
}

std::string SaveDataMgr::GetJsonValue(const std::string& key) {
    return PlayerPrefsExtend::GetString(key, "");
}

void SaveDataMgr::CreateOrUpdateValue(const std::string& key, const std::string& stored) {
    PlayerPrefsExtend::SetString(key, stored);
}

bool SaveDataMgr::RealSaveData(SaveJsonData& data, std::string& error) {
    auto stored = Encode(data, error);
    if (!stored) return false;
    // True means that the text was encoded and handed to PlayerPrefsExtend, whose freeze can still
    // drop it. Nothing is committed here; WriteDirtyNow calls Save for that.
    CreateOrUpdateValue(FILEPATH(data.GetFileName()), *stored);
    return true;
}

// The copy lives beside the store, not in it, so no wipe of the store takes it. A copy already
// there is never overwritten: a later, different damaged value goes under the next free number
// ("<file>.2.backup"), and one equal to a kept copy is not written twice.
void SaveDataMgr::KeepBackup(const std::string& fileName, const std::string& stored) {
    using Fennick::FileUtils;
    if (FileUtils::ProjectPath().empty()) {
        engine::Debug::LogError("存档备份失败: " + fileName + ": no profile folder to keep the copy in");
        return;
    }
    constexpr int kMaxCopies = 100;
    for (int n = 1; n <= kMaxCopies; ++n) {
        const std::string path =
            n == 1 ? BackupPath(fileName)
                   : std::string(kBackupFolder) + "/" + fileName + "." + std::to_string(n) + BACKUP_EXTENSION;
        if (FileUtils::ExistsFile(path)) {
            // An equal copy ends the search, so meeting the same damaged text at every start does
            // not use up the numbers.
            if (FileUtils::ReadString(path) == stored) return;
            continue;
        }
        if (!FileUtils::SaveData(path, stored)) engine::Debug::LogError("存档备份失败: " + path);
        return;
    }
    engine::Debug::LogError("存档备份失败: " + fileName + ": " + std::to_string(kMaxCopies) +
                            " copies are kept already");
}

std::shared_ptr<SaveJsonData> SaveDataMgr::Load(std::type_index type, const Factory& make) {
    // A cached record wins over the store, which may lag behind unsaved changes.
    if (auto cached = Find(type)) return cached;
    auto record = make();
    const std::string fileName = record->GetFileName();
    const std::string key = FILEPATH(fileName);
    bool fromStore = false;
    // An absent key is a normal first start: it leads to the default without a backup or a damage
    // mark.
    if (PlayerPrefsExtend::HasKey(key)) {
        std::string stored = GetJsonValue(key);
        std::string error;
        auto json = Decode(stored, error);
        if (json) {
            if (auto r = record->FromJsonText(*json); r)
                fromStore = true;
            else
                error = r.error;
        }
        if (!fromStore) {
            // Kept as it was stored, so a later build can still recover it.
            engine::Debug::LogError("存档读取失败: " + fileName + ": " + error + "; a copy is kept under " +
                                    BackupPath(fileName) + " and the record starts from its default");
            // The copy must be taken before RealSaveData below puts the default under the same
            // key.
            KeepBackup(fileName, stored);
            MarkDamaged(fileName, true);
        }
    }
    if (!fromStore) {
        // A new object is built because the failed parse may have filled part of the old one.
        record = MakeDefault(make);
        std::string error;
        if (!RealSaveData(*record, error)) engine::Debug::LogError("存档出错: " + fileName + ": " + error);
    }
    // Cached before the callback, so an OnFirstLoad that asks for its own type finds this record
    // instead of loading it again.
    Put(type, record);
    record->OnFirstLoad();
    return record;
}

// Works like the failure path of Load, but survives exceptions from the store and from the
// default's construction, and does not call OnFirstLoad. The reason comes from the caller.
std::shared_ptr<SaveJsonData> SaveDataMgr::ReplaceUnreadable(std::type_index type, const Factory& make,
                                                             const std::string& why) {
    std::shared_ptr<SaveJsonData> record = make();
    const std::string fileName = record->GetFileName();
    const std::string key = FILEPATH(fileName);
    engine::Debug::LogError("存档读取失败: " + fileName + ": " + why + "; a copy is kept under " +
                            BackupPath(fileName) + " and the record starts from its default");
    try {
        if (PlayerPrefsExtend::HasKey(key)) KeepBackup(fileName, GetJsonValue(key));
    } catch (const std::exception& e) {
        // The stored text cannot even be read back: there is nothing to keep a copy of.
        engine::Debug::LogError("存档备份失败: " + fileName + ": " + e.what());
    }
    MarkDamaged(fileName, true);
    try {
        record = MakeDefault(make);
    } catch (const std::exception& e) {
        engine::Debug::LogError("存档出错: " + fileName + ": its default does not build: " + e.what());
        // The plain constructed record made at the top stands in when the default throws, and gets
        // the first-load flag that MakeDefault would have set.
        record->isFirstLoad(true);
    }
    std::string error;
    if (!RealSaveData(*record, error)) engine::Debug::LogError("存档出错: " + fileName + ": " + error);
    Put(type, record);
    return record;
}

std::shared_ptr<SaveJsonData> SaveDataMgr::LoadFromText(std::type_index type, const Factory& make,
                                                        const std::string& text) {
    // With a record already cached the given text is ignored; RestorePlayerData is the way to
    // replace a live record.
    if (auto cached = Find(type)) return cached;
    std::string copy = text;
    std::string error;
    auto record = make();
    if (!text.empty()) {
        auto json = Decode(text, error);
        engine::JsonResult r = json ? record->FromJsonText(*json) : engine::JsonResult::Fail(error);
        if (!r) {
            // A broken cloud part must not replace what this device has.
            engine::Debug::LogError("存档读取失败: " + record->GetFileName() +
                                    " from a stored text: " + r.error + "; the local record is kept");
            // Load goes back to the store, so the half-read record made here is dropped.
            return Load(type, make);
        }
    } else {
        record = MakeDefault(make);
    }
    // An accepted text is written to the local store at once, replacing what was there.
    if (!RealSaveData(*record, error))
        engine::Debug::LogError("存档出错: " + record->GetFileName() + ": " + error);
    Put(type, record);
    return record;
}

// The strict reader: it touches neither cache, store nor damage marks, and answers null with a
// reason. Unlike Load, it also refuses a record that parsed with warnings, so 2 mistyped fields
// give null and not a partly default record. Only an empty text yields the default.
std::shared_ptr<SaveJsonData> SaveDataMgr::DecodeStored(const Factory& make, const std::string& text,
                                                        std::string& error) {
    if (text.empty()) return MakeDefault(make);
    auto json = Decode(text, error);
    if (!json) return nullptr;
    auto record = make();
    engine::JsonResult r = record->FromJsonText(*json);
    if (!r) {
        error = r.error;
        return nullptr;
    }
    if (r.warnings > 0) {
        error = std::to_string(r.warnings) + " fields have the wrong type";
        return nullptr;
    }
    return record;
}

void SaveDataMgr::RestorePlayerData(std::type_index type, std::shared_ptr<SaveJsonData> record) {
    const std::string fileName = record->GetFileName();
    std::string error;
    // The mark goes only with the restored text in the store, in the same commit.
    if (RealSaveData(*record, error))
        ClearDamaged(fileName);
    else
        engine::Debug::LogError("存档出错: " + fileName + ": " + error);
    // The record becomes the live one even when the write failed; the damage mark then stays. It
    // must not be null, as its file name is read first.
    Put(type, std::move(record));
}

std::shared_ptr<SaveJsonData> SaveDataMgr::Reload(std::type_index type, const Factory& make) {
    // Neither the cached nor the stored record is consulted; both are replaced. Code that kept the
    // earlier pointer holds a record that WriteDirty no longer visits.
    auto record = MakeDefault(make);
    std::string error;
    if (!RealSaveData(*record, error))
        engine::Debug::LogError("存档出错: " + record->GetFileName() + ": " + error);
    Put(type, record);
    return record;
}

// The text is changed for the caller too: it comes back without its flag, deciphered when the flag
// was "1". If deciphering fails, it holds the bare payload.
std::shared_ptr<SaveJsonData> SaveDataMgr::ParseStored(const Factory& make, std::string& text) {
    if (text.empty()) return MakeDefault(make);
    auto [flag, payload] = SplitFlag(text);
    text = payload;
    std::string error;
    if (flag == "1") {
        // The flag goes back on because Decode splits it off again.
        auto json = Decode("1" + payload, error);
        if (!json) {
            engine::Debug::LogError("GetPlayerDataByStr: " + error + "; answering the default");
            return MakeDefault(make);
        }
        text = *json;
    }
    auto record = make();
    if (auto r = record->FromJsonText(text); !r) {
        engine::Debug::LogError("GetPlayerDataByStr: " + make()->GetFileName() + ": " + r.error +
                                "; answering the default");
        return MakeDefault(make);
    }
    return record;
}

void SaveDataMgr::SavePlayerData(SaveJsonData& data) {
    // Nothing is written here. The next pass over the cache does it, so a record outside the cache
    // is not saved by this call.
    data.SetDirty();
}

void SaveDataMgr::SavePlayerData(const std::string& rootPath, SaveJsonData& data,
                                 const std::string& extension) {
    std::string error;
    auto stored = Encode(data, error);
    if (!stored) {
        engine::Debug::LogError("存档出错: " + data.GetFileName() + ": " + error);
        return;
    }
    // This overload writes immediately, under a key made from the given root and extension, and
    // leaves the dirty flag as it was.
    CreateOrUpdateValue(rootPath + data.GetFileName() + extension, *stored);
}

std::string SaveDataMgr::GetHandlePlayerData(const SaveJsonData& data) {
    std::string error;
    auto stored = Encode(data, error);
    if (!stored) {
        engine::Debug::LogError("存档出错: " + data.GetFileName() + ": " + error);
        return {};
    }
    return *stored;
}

std::string SaveDataMgr::GetUploadText(const SaveJsonData& data) {
    std::string text = GetHandlePlayerData(data);
    // When the live record cannot be encoded, the last text in the store is sent instead, which
    // may itself be empty.
    if (text.empty()) text = GetJsonValue(FILEPATH(data.GetFileName()));
    return text;
}

void SaveDataMgr::FixedUpdate() {
    std::lock_guard<std::mutex> guard(lock_);
    // The step count is the clock for the retry delays in WriteDirty.
    ++fixedSteps_;
    WriteDirty(false);
}

void SaveDataMgr::OnApplicationQuit() {
    WriteDirtyNow();
}

void SaveDataMgr::WriteDirtyNow() {
    std::lock_guard<std::mutex> guard(lock_);
    // Delays are ignored, since on quitting there may be no later step to retry in. Save follows
    // the pass so that its writes are part of the commit.
    WriteDirty(true);
    PlayerPrefsExtend::Save();
}

// The caller must hold lock_. One failing record does not stop the others from being written.
void SaveDataMgr::WriteDirty(bool ignoreBackoff) {
    for (auto& [type, record] : saveDataDic) {
        if (!record->IsDitty()) continue;
        // The history belongs to the record object, not the file name, so a replacement put in the
        // cache starts without its predecessor's delay.
        auto it = backoff_.find(record.get());
        if (!ignoreBackoff && it != backoff_.end() && fixedSteps_ < it->second.nextStep) continue;
        std::string error;
        if (RealSaveData(*record, error)) {
            record->ResetDirty();
            // Forgetting the failures makes a later one start again at one step and be logged
            // again.
            if (it != backoff_.end()) backoff_.erase(it);
            continue;
        }
        // Kept dirty and tried again later: next step, then less and less often; logged once.
        Backoff& b = backoff_[record.get()];
        if (b.failures == 0) engine::Debug::LogError("存档出错: " + record->GetFileName() + ": " + error);
        ++b.failures;
        // The delay doubles from 1 step: 1, 2, 4, up to 256 after the ninth failure, then 500 from
        // the tenth, where 512 is cut to the limit. Capping the exponent at 20 keeps the shift in
        // range however long the failures last.
        b.nextStep = fixedSteps_ + std::min(kMaxBackoffSteps, 1L << std::min(b.failures - 1, 20));
    }
    if (pendingVersion_) StampPendingVersion();
}

void SaveDataMgr::StampPendingVersion() {
    for (auto& [type, record] : saveDataDic)
        if (record->IsDitty()) return;
    std::string error;
    if (!RealSaveData(*pendingVersion_, error)) {
        engine::Debug::LogError("存档出错: SaveVersion.json: " + error);
        // The version stays pending and the next pass tries it again.
        return;
    }
    pendingVersion_.reset();
}

void SaveDataMgr::OnLoadAllData() {
    for (auto& [type, record] : saveDataDic) record->OnLoadAllData();
}

void SaveDataMgr::JudgeSaveVersionChange(
    const std::function<std::string(const std::string&, const std::string&)>& onSaveVersionChangeCB) {
    std::shared_ptr<SaveVersion> version = ReadStoredVersion();
    // An equal version ends the call before the callback or a write.
    if (version && version->saveDataVersion == SAVE_DATA_VERSION) return;
    // A missing or unreadable version counts as the one in SaveVersion's default, so migration
    // starts from there.
    if (!version) version = std::static_pointer_cast<SaveVersion>(SaveVersion().GetDefault());
    const std::string from = version->saveDataVersion;
    // The callback answers the version it really reached, which may fall short of the target. If
    // it answers the old one, nothing is stamped and a later call asks again. Without a callback
    // the target counts as reached.
    const std::string reached =
        onSaveVersionChangeCB ? onSaveVersionChangeCB(from, SAVE_DATA_VERSION) : SAVE_DATA_VERSION;
    if (reached != from) {
        // Stamped by the pass that writes the migrated records, after them: the end of the frame
        // commits both or neither.
        version->saveDataVersion = reached;
        pendingVersion_ = std::move(version);
    }
    // Taken only after the callback has returned: std::mutex is not recursive, so a callback that
    // reached WriteDirtyNow under this lock would block itself.
    std::lock_guard<std::mutex> guard(lock_);
    WriteDirty(true);
}

std::shared_ptr<SaveVersion> SaveDataMgr::ReadStoredVersion() {
    const std::string key = FILEPATH(VERSION_FILE_NAME);
    if (!PlayerPrefsExtend::HasKey(key)) return nullptr;
    std::string error;
    auto json = Decode(GetJsonValue(key), error);
    auto v = std::make_shared<SaveVersion>();
    // Both steps must succeed; a damaged version gets no backup or damage mark, and callers treat
    // it like an absent one.
    if (json && v->FromJsonText(*json)) return v;
    engine::Debug::LogError("存档读取失败: SaveVersion.json; read as missing");
    return nullptr;
}

void SaveDataMgr::InitSaveVersion() {
    auto v = std::static_pointer_cast<SaveVersion>(SaveVersion().GetDefault());
    v->saveDataVersion = SAVE_DATA_VERSION;
    std::string error;
    // Written directly, without waiting for dirty records as a pending version does.
    if (!RealSaveData(*v, error)) engine::Debug::LogError("存档出错: SaveVersion.json: " + error);
}

std::shared_ptr<SaveVersion> SaveDataMgr::GetVersion() {
    if (curVersionFile) return curVersionFile;
    if ((curVersionFile = ReadStoredVersion())) return curVersionFile;
    // This fallback lives in memory only. Once set, the same object is answered on later calls,
    // without reading the store again.
    curVersionFile = std::static_pointer_cast<SaveVersion>(SaveVersion().GetDefault());
    curVersionFile->saveDataVersion = SAVE_DATA_VERSION;
    return curVersionFile;
}

bool SaveDataMgr::VersionLessThan(const std::string& version, const std::string& reference) {
    if (version == reference) return false;
    auto split = [](const std::string& s) {
        std::vector<std::string> parts;
        size_t start = 0;
        for (;;) {
            size_t dot = s.find('.', start);
            // For the last part dot is npos; the huge count that results is cut by substr to the
            // rest of the text. An empty text gives one empty part.
            parts.push_back(s.substr(start, dot - start));
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
        return parts;
    };
    auto toInt = [](const std::string& s, long& out) {
        if (s.empty()) return false;
        char* end = nullptr;
        out = std::strtol(s.c_str(), &end, 10);
        // The whole part must be a number, so "3b" is refused.
        return *end == '\0';
    };
    auto a = split(version), b = split(reference);
    auto compareAt = [&](size_t i) {
        long x, y;
        // A part that is absent or not a number answers false: "1.2" is not less than "1.2.1".
        if (i >= a.size() || i >= b.size() || !toInt(a[i], x) || !toInt(b[i], y)) return false;
        return x < y;
    };
    // With a single part on either side just the first parts count: "1" is less than "2.0", but
    // not less than "1.5".
    if (a.size() < 2 || b.size() < 2) {
        if (a.empty() || b.empty() || a[0] == b[0]) return false;
        return compareAt(0);
    }
    // The first differing part decides, as a number: "1.9.0" is less than "1.10.0", though as text
    // it would sort after it. Parts beyond the third are not compared.
    if (a[0] != b[0]) return compareAt(0);
    if (a[1] == b[1]) return compareAt(2);
    return compareAt(1);
}

bool SaveDataMgr::ExistsValue(const std::string& key) {
    return PlayerPrefsExtend::HasKey(key);
}

void SaveDataMgr::ClearSaveJsonDataRealTime(bool containBackUp) {
    // The true argument lifts the write freeze again after the wipe, so new records can be stored
    // at once.
    PlayerPrefsExtend::DeleteAll(true);
    if (containBackUp && !Fennick::FileUtils::ProjectPath().empty())
        Fennick::FileUtils::DeleteFolder(kBackupFolder);
    if (auto* mgr = HeldInstance()) {
        // Cached records go too, or a dirty one would be written back into the emptied store by
        // the next pass. The delays are keyed by those records and go with them.
        mgr->saveDataDic.clear();
        mgr->backoff_.clear();
        mgr->pendingVersion_.reset();  // it belonged to the records just wiped
    }
}
