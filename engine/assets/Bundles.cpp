/*
 * Finds assets by key and loads them asynchronously, either from the asset tree or, after
 * Initialize, from bundles listed in a catalogue. A load goes from Locate to LoadLocation, which
 * in packed mode asks RequireBundle for each bundle; that uses the disk cache or FetchBundle, and
 * FinishSlot then wakes everyone waiting. All state sits in one BundlesState per Runtime. Work
 * moves only inside Pump, which runs at frame start and from a blocking wait, and results are put
 * off to it so that callers get their handle first.
 */
#include "engine/assets/Bundles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "engine/assets/AnyAsset.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AsyncOperationState.h"
#include "engine/assets/Catalogue.h"
#include "engine/base/AssetPath.h"
#include "engine/base/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Crypto.h"
#include "engine/net/HttpClient.h"
#include "engine/net/WebRequest.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr size_t kFolderChunk = 256 * 1024;  ///< bytes read from a folder base per frame
constexpr double kFetchTimeout = 60;         ///< wall-clock seconds per HTTP fetch

bool BundleBaseIsHttp(std::string_view base) {
    return base.starts_with("http://") || base.starts_with("https://");
}

// Cuts the last extension, as Resources::Load is given paths without one. A dot counts only after
// the last slash: ui/icon.png gives ui/icon, while v1.2/readme stays whole, its dot belonging to a
// folder.
std::string BundleStripExtension(std::string_view path) {
    size_t slash = path.rfind('/');
    size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return std::string(path);
    return std::string(path.substr(0, dot));
}

std::optional<std::string> BundleReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buf;
    buf << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(buf).str();
}

// Writes beside the target and renames, so a crash never leaves half a file under its name.
bool BundleWriteFile(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    tmp += ".part";
    {
        // The stream must be closed before the rename, which Windows refuses for a file open for
        // writing; the inner block sees to that.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

// Lets a hash file that ends in a line break still compare equal to the bare MD5.
std::string BundleTrim(std::string_view text) {
    size_t from = text.find_first_not_of(" \t\r\n");
    if (from == std::string_view::npos) return {};
    size_t to = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(from, to - from + 1));
}

// One file from the remote base: an HTTP request, or a folder read a chunk per frame.
struct BundleFetch {
    std::unique_ptr<WebRequest> request;
    std::ifstream in;
    std::string bytes;
    std::int64_t total = 0;
    bool finished = false;
    // Gets the bytes and an empty error, or nullopt and the reason. finished is set before it is
    // called.
    std::function<void(std::optional<std::string> bytes, std::string error)> done;

    float Progress() const {
        if (finished) return 1;
        if (request) return request->downloadProgress();
        return total > 0 ? static_cast<float>(static_cast<double>(bytes.size()) / static_cast<double>(total))
                         : 0;
    }
};

// Look-up tables for one source of locations, the asset tree or a catalogue. The same
// ResourceLocation objects are shared between byKey and all.
struct LocatorIndex {
    std::unordered_map<std::string, LocationList> byKey;  ///< by lower-cased key
    std::vector<std::string> keys;                        ///< in catalogue order
    LocationList all;                                     ///< in catalogue order, bundles first
};

// What is known of one bundle, by key. While loading is true the waiters are queued here and one
// load serves them all; FinishSlot ends that state and sets bundle, which stays null after a
// failure.
struct BundleSlot {
    std::shared_ptr<AssetBundle> bundle;
    bool loading = false;
    // Copies that failed the length and MD5 check during this load; the second one ends it.
    int mismatches = 0;
    std::shared_ptr<BundleFetch> fetch;
    std::vector<std::function<void(std::shared_ptr<AssetBundle>, std::string)>> waiters;
};

// A scene load that AdvanceScenes watches until it has come far enough for op to succeed.
struct PendingScene {
    std::shared_ptr<AsyncOperationState> op;
    std::shared_ptr<AsyncOperation> scene;
    std::string name;
    bool activateOnLoad;
};

struct BundlesState {
    BundlesState() {
        // A wait of 0 makes the pump of each frame return without blocking.
        hook = Runtime::Current().AddFrameStartHook([] { Bundles::Pump(0); });
    }

    bool packed = false;
    std::string base;
    std::string cacheDir;
    std::optional<LocatorIndex> tree;
    std::optional<LocatorIndex> main;  ///< packed mode, once a catalogue was read
    std::string mainHash;              ///< MD5 of the catalogue text in use
    std::map<std::string, BundleSlot> slots;
    std::vector<std::shared_ptr<BundleFetch>> fetches;  ///< in flight, kept until they finish
    // Callbacks put off by FacilityLater, run by Pump in the order they were added.
    std::vector<std::function<void()>> due;
    std::vector<PendingScene> scenes;
    int downloads = 0;
    int hook = 0;
};

BundlesState& Facility() {
    return Runtime::Current().Module<BundlesState>();
}

// Puts a callback off to a coming Pump. Loads report even immediate failures this way, so the
// caller has its handle, and can add handlers, before the outcome arrives.
void FacilityLater(std::function<void()> fn) {
    Facility().due.push_back(std::move(fn));
}

// Ends an operation whose result type is known only at run time. A null asset means failure, and
// why is used only then.
void FinishErased(const std::shared_ptr<AsyncOperationState>& op, std::shared_ptr<void> asset,
                  const Resources::AssetType& type, std::string why) {
    if (asset)
        op->Finish(AsyncOperationStatus::Succeeded, std::move(asset), *type.info, {});
    else
        op->Finish(AsyncOperationStatus::Failed, nullptr, typeid(void), std::move(why));
}

void AddLocation(LocatorIndex& index, std::shared_ptr<const ResourceLocation> loc) {
    for (const std::string& key : loc->keys) {
        auto& list = index.byKey[AssetPath::Lower(key)];
        // A key is listed once, in the spelling first met. If two locations both carry hero, keys
        // has one entry and byKey holds both locations, the earlier one first.
        if (list.empty()) index.keys.push_back(key);
        list.push_back(loc);
    }
    index.all.push_back(std::move(loc));
}

LocatorIndex BuildTreeIndex() {
    LocatorIndex index;
    std::vector<std::string> files;
    // The assets root, then the build's generated pictures (Resources reads them in that order).
    const Runtime& runtime = Runtime::Current();
    for (const std::string* dir : {&runtime.AssetsRoot(), &runtime.GeneratedRoot()}) {
        if (dir->empty()) continue;
        fs::path root = *dir;
        std::error_code ec;
        for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
            fs::path rel = it->path().lexically_relative(root);
            // Excluded folders count only at the top of the root, at depth 0; a folder of the same
            // name deeper down is indexed. Turning recursion off skips the whole folder rather
            // than just its own entry.
            if (it.depth() == 0 && it->is_directory() && LocationKind::IsExcludedFolder(rel.string())) {
                it.disable_recursion_pending();
                continue;
            }
            std::error_code typeEc;
            if (it->is_regular_file(typeEc)) files.push_back(rel.generic_string());
        }
    }
    // Sorting makes the order of locations independent of the file system. It also brings together
    // a path found in both roots, so that unique leaves a single location for it.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    for (const std::string& file : files) {
        auto loc = std::make_shared<ResourceLocation>();
        loc->keys = LocationKind::KeysOfFile(file);
        loc->primaryKey = loc->keys.front();
        loc->internalId = file;
        loc->kind = std::string(LocationKind::OfFile(file));
        AddLocation(index, std::move(loc));
    }
    return index;
}

// The locations of a server's catalogue, each of its paths confined to its root.
LocatorIndex BuildCatalogueIndex(const Catalogue& catalogue) {
    LocatorIndex index;
    std::unordered_map<std::string, std::shared_ptr<const ResourceLocation>> bundles;
    for (const CatalogueBundle& b : catalogue.bundles) {
        // A bundle key becomes a file name in the cache, so it must be one plain segment. The file
        // may have several, as it is joined to the remote base.
        auto keySegments = AssetPath::Segments(b.key);
        if (!keySegments || keySegments->size() != 1 || b.key.find('/') != std::string::npos ||
            !AssetPath::Segments(b.file)) {
            Debug::LogError("Bundles: refused the bundle \"" + b.key + "\" (file \"" + b.file + "\")");
            continue;
        }
        auto loc = std::make_shared<ResourceLocation>();
        loc->primaryKey = b.key;
        loc->keys = {b.key};
        loc->internalId = b.file;
        loc->kind = std::string(LocationKind::kBundle);
        loc->length = b.length;
        loc->md5 = b.md5;
        bundles[b.key] = loc;
        AddLocation(index, std::move(loc));
    }
    for (const CatalogueLocation& l : catalogue.locations) {
        bool ok = !l.keys.empty() && AssetPath::Segments(l.internalId).has_value();
        for (const std::string& key : l.keys) ok = ok && AssetPath::Segments(key).has_value();
        auto loc = std::make_shared<ResourceLocation>();
        // Dependencies are turned from keys into the bundle locations built above, which is why
        // bundles are indexed first. One unknown or refused bundle refuses the location as well,
        // so an indexed location has no dangling dependency.
        for (const std::string& dep : l.dependencies) {
            auto it = bundles.find(dep);
            if (it == bundles.end()) {
                ok = false;
                break;
            }
            loc->dependencies.push_back(it->second);
        }
        if (!ok) {
            Debug::LogError("Bundles: refused the location \"" +
                            (l.keys.empty() ? std::string() : l.keys.front()) + "\" (internal id \"" +
                            l.internalId + "\")");
            continue;
        }
        loc->keys = l.keys;
        loc->primaryKey = l.keys.front();
        loc->internalId = l.internalId;
        loc->kind = l.kind;
        AddLocation(index, std::move(loc));
    }
    return index;
}

// The index that look-ups use. In packed mode it is null until a catalogue has been read. In tree
// mode it is built at the first call and then kept, so files added later are not found. The
// pointer leads into the shared state, and Initialize and UpdateCatalogs replace the packed index,
// so do not hold it across frames.
const LocatorIndex* MainIndex() {
    BundlesState& s = Facility();
    if (s.packed) return s.main ? &*s.main : nullptr;
    if (!s.tree) s.tree = BuildTreeIndex();
    return &*s.tree;
}

// Gives an empty string when there is no cache folder or the key does not stay inside it; callers
// then go on without a cache.
std::string BundleCachePath(const std::string& key) {
    BundlesState& s = Facility();
    if (s.cacheDir.empty()) return {};
    auto path = AssetPath::Confine(fs::path(s.cacheDir) / "bundles", key);
    return path ? path->string() : std::string();
}

std::string CatalogueCachePath(std::string_view file) {
    BundlesState& s = Facility();
    if (s.cacheDir.empty()) return {};
    return (fs::path(s.cacheDir) / "bundles" / file).string();
}

// Fetches `relative` below the base; `done` runs on a later frame.
std::shared_ptr<BundleFetch> StartFetch(const std::string& relative,
                                        std::function<void(std::optional<std::string>, std::string)> done) {
    BundlesState& s = Facility();
    auto fetch = std::make_shared<BundleFetch>();
    fetch->done = std::move(done);
    // Holds the fetch strongly, since one refused for its path is not in the fetches list and
    // nothing else need keep it alive.
    auto fail = [fetch](std::string why) {
        FacilityLater([fetch, why] {
            fetch->finished = true;
            fetch->done(std::nullopt, why);
        });
    };
    if (!AssetPath::Segments(relative)) {
        fail("refused path " + relative);
        return fetch;
    }
    // The list keeps the fetch alive while it runs, because the HTTP handler below holds it only
    // weakly.
    s.fetches.push_back(fetch);
    if (BundleBaseIsHttp(s.base)) {
        fetch->request = WebRequest::Get(s.base + "/" + relative);
        fetch->request->timeout(kFetchTimeout);
        // The fetch owns its request, so a handler with a strong pointer could make the two keep
        // each other alive.
        std::weak_ptr<BundleFetch> weak = fetch;
        fetch->request->SendWebRequest([weak](WebRequest& r) {
            auto f = weak.lock();
            if (!f) return;
            f->finished = true;
            if (r.result() == WebRequest::Result::Success)
                f->done(r.text(), {});
            else
                f->done(std::nullopt, r.url() + ": " + (r.error().empty() ? "failed" : r.error()));
        });
        return fetch;
    }
    auto path = AssetPath::Confine(s.base, relative);
    std::error_code ec;
    // Read before opening, as total drives Progress and tells AdvanceFetches when the file is
    // complete. A missing file shows up here through ec.
    if (path) fetch->total = static_cast<std::int64_t>(fs::file_size(*path, ec));
    if (!path || ec) {
        fail("no file " + relative + " in " + s.base);
        return fetch;
    }
    fetch->in.open(*path, std::ios::binary);
    if (!fetch->in) {
        fail("cannot read " + relative + " in " + s.base);
        return fetch;
    }
    return fetch;
}

void AdvanceFetches() {
    BundlesState& s = Facility();
    if (s.fetches.empty()) return;
    // Works on a copy because done may start another fetch, as FetchBundle does after a mismatch,
    // and that appends to s.fetches during the loop.
    auto fetches = s.fetches;
    for (auto& f : fetches) {
        if (f->finished || f->request || !f->in.is_open()) continue;
        char buf[16 * 1024];
        // Each folder fetch gets its own budget per pump, read in pieces of 16 KiB. A file of 600
        // KiB takes three pumps, of 256, 256 and 88 KiB, and reports about 0.43 after the first.
        size_t budget = kFolderChunk;
        while (budget > 0 && f->in) {
            f->in.read(buf, static_cast<std::streamsize>(std::min(budget, sizeof buf)));
            std::streamsize got = f->in.gcount();
            if (got <= 0) break;
            f->bytes.append(buf, static_cast<size_t>(got));
            budget -= static_cast<size_t>(got);
        }
        if (f->in.bad()) {
            f->finished = true;
            // Reaching total is enough to finish, so a file of exactly 256 KiB is done in one pump
            // without another read to meet its end. An empty file ends through eof.
            f->done(std::nullopt, "read error");
        } else if (f->in.eof() || static_cast<std::int64_t>(f->bytes.size()) >= f->total) {
            f->finished = true;
            f->done(std::move(f->bytes), {});
        }
    }
    std::erase_if(s.fetches, [](const auto& f) { return f->finished; });
}

// The cheap length test comes first and spares the MD5 for cut-off data. An entry without an MD5
// never matches, so its bundle cannot load.
bool MatchesCatalogue(const ResourceLocation& loc, std::string_view bytes) {
    if (static_cast<std::int64_t>(bytes.size()) != loc.length) return false;
    return !loc.md5.empty() && AssetPath::Lower(loc.md5) == Crypto::Md5Hex(bytes);
}

// Ends a load with a bundle, or with null and the reason. After a failure the slot is idle again,
// so the next RequireBundle starts afresh.
void FinishSlot(const std::string& key, std::shared_ptr<AssetBundle> bundle, std::string why) {
    BundleSlot& slot = Facility().slots[key];
    slot.loading = false;
    slot.fetch.reset();
    slot.mismatches = 0;
    slot.bundle = bundle;
    // The slot is settled and the list emptied before the calls, because a waiter may ask for the
    // same bundle again and would otherwise change the list being walked.
    auto waiters = std::move(slot.waiters);
    slot.waiters.clear();
    for (auto& w : waiters) w(bundle, why);
}

void OpenChecked(std::shared_ptr<const ResourceLocation> loc, std::string bytes) {
    auto bundle = AssetBundle::Open(loc->primaryKey, std::move(bytes));
    FinishSlot(loc->primaryKey, bundle, bundle ? std::string() : "not a bundle archive");
}

// Fetches a bundle and checks it before it is cached or opened. After a first mismatch it calls
// itself once more; loading stays true meanwhile, so later requests join the waiters instead of
// starting a second load.
void FetchBundle(std::shared_ptr<const ResourceLocation> loc) {
    BundleSlot& slot = Facility().slots[loc->primaryKey];
    slot.fetch = StartFetch(loc->internalId, [loc](std::optional<std::string> bytes, std::string why) {
        if (!bytes) {
            Debug::LogError("Bundles: cannot fetch " + loc->primaryKey + ": " + why);
            FinishSlot(loc->primaryKey, nullptr, why);
            return;
        }
        BundlesState& s = Facility();
        // Counted before the check, so a fetch whose bytes are then rejected is part of
        // DownloadCount too.
        ++s.downloads;
        if (!MatchesCatalogue(*loc, *bytes)) {
            BundleSlot& again = s.slots[loc->primaryKey];
            Debug::LogError("Bundles: " + loc->primaryKey + " as fetched does not match its length and MD5");
            // With a fresh start the first bad copy makes this 1 and leads to another fetch, and
            // the second makes it 2 and fails. After a bad cached copy it starts at 1, so a single
            // bad fetch is enough.
            if (++again.mismatches >= 2) {
                FinishSlot(loc->primaryKey, nullptr, "does not match the catalogue");
                return;
            }
            FetchBundle(loc);
            return;
        }
        std::string cache = BundleCachePath(loc->primaryKey);
        // A failed write costs only the cached copy; the bundle in hand is still opened.
        if (!cache.empty() && !BundleWriteFile(cache, *bytes))
            Debug::LogWarning("Bundles: cannot keep " + loc->primaryKey + " in " + cache);
        OpenChecked(loc, std::move(*bytes));
    });
}

// `done` runs on a later frame with the held bundle, or null and why.
void RequireBundle(std::shared_ptr<const ResourceLocation> loc,
                   std::function<void(std::shared_ptr<AssetBundle>, std::string)> done) {
    BundleSlot& slot = Facility().slots[loc->primaryKey];
    if (slot.bundle) {
        FacilityLater([bundle = slot.bundle, done = std::move(done)] { done(bundle, {}); });
        return;
    }
    slot.waiters.push_back(std::move(done));
    // Whoever set loading has already started the work, and its FinishSlot will call this waiter
    // as well.
    if (slot.loading) return;
    slot.loading = true;
    slot.mismatches = 0;
    FacilityLater([loc] {
        std::string cache = BundleCachePath(loc->primaryKey);
        std::error_code ec;
        if (!cache.empty() && fs::exists(cache, ec)) {
            auto bytes = BundleReadFile(cache);
            // The cached copy gets the same check as a fetched one, so a damaged file is replaced
            // instead of opened.
            if (bytes && MatchesCatalogue(*loc, *bytes)) {
                OpenChecked(loc, std::move(*bytes));
                return;
            }
            Debug::LogWarning("Bundles: the kept " + loc->primaryKey +
                              " does not match the catalogue; fetching it again");
            fs::remove(cache, ec);
            Facility().slots[loc->primaryKey].mismatches = 1;
        }
        FetchBundle(loc);
    });
}

// A held bundle counts as 1. A slot that is missing, or has no fetch yet because its cache is
// still to be read, counts as 0.
float BundleProgress(const std::string& key) {
    BundlesState& s = Facility();
    auto it = s.slots.find(key);
    if (it == s.slots.end()) return 0;
    if (it->second.bundle) return 1;
    return it->second.fetch ? it->second.fetch->Progress() : 0;
}

bool IsAnyAsset(const Resources::AssetType& type) {
    return *type.info == typeid(AnyAsset);
}

std::shared_ptr<void> WrapAny(std::shared_ptr<void> asset, const Resources::AssetType& natural) {
    if (!asset) return nullptr;
    return std::make_shared<AnyAsset>(AnyAsset{std::move(asset), natural.info});
}

void LoadLocation(std::shared_ptr<const ResourceLocation> loc, Resources::AssetType type,
                  std::shared_ptr<AsyncOperationState> op);

// Any asset will do: the location read as its natural type, handed over wrapped.
void LoadLocationAsAny(std::shared_ptr<const ResourceLocation> loc, std::shared_ptr<AsyncOperationState> op) {
    auto natural = Resources::NaturalTypeOf(loc->kind);
    if (!natural) {
        FacilityLater([op, loc] {
            op->Fail("the location " + loc->primaryKey + " (" + loc->kind + ") reads as nothing");
        });
        return;
    }
    // A second operation carries the load under the natural type. Its outcome is passed on to op,
    // whose result is then an AnyAsset that remembers that type.
    auto inner = AsyncOperationState::Make();
    LoadLocation(loc, *natural, inner);
    op->liveProgress = [inner] { return AsyncOperationHandle(inner).PercentComplete(); };
    AsyncOperationHandle(inner).Completed([op, natural](AsyncOperationHandle& h) {
        if (h.Result())
            op->Succeed(std::static_pointer_cast<AnyAsset>(WrapAny(h.Result(), *natural)));
        else
            op->Fail(h.OperationException());
    });
}

// Starts one location loading and later settles op. The cases are tried in order: any asset, a
// type the location cannot serve, a bundle itself, a file of the asset tree, and last a file
// inside bundles. Each one either ends op through a put-off callback or leaves it to
// RequireBundle, so op is never settled before this returns.
void LoadLocation(std::shared_ptr<const ResourceLocation> loc, Resources::AssetType type,
                  std::shared_ptr<AsyncOperationState> op) {
    BundlesState& s = Facility();
    if (IsAnyAsset(type)) {
        LoadLocationAsAny(std::move(loc), std::move(op));
        return;
    }
    if (!Bundles::Serves(type, loc->kind)) {
        FacilityLater([op, loc, type] {
            op->Fail("the location " + loc->primaryKey + " (" + loc->kind + ") holds no " + type.Name());
        });
        return;
    }
    if (loc->IsBundle()) {
        if (!s.packed) {
            FacilityLater([op, loc] { op->Fail("no bundle " + loc->primaryKey + " in asset-tree mode"); });
            return;
        }
        op->liveProgress = [key = loc->primaryKey] { return BundleProgress(key); };
        RequireBundle(loc, [op](std::shared_ptr<AssetBundle> bundle, std::string why) {
            if (bundle)
                op->Succeed(std::move(bundle));
            else
                op->Fail(std::move(why));
        });
        return;
    }
    if (!s.packed) {
        FacilityLater([op, loc, type] {
            // The read itself is synchronous and happens inside Pump, not in the caller's frame
            // step.
            FinishErased(op, Resources::Load(BundleStripExtension(loc->internalId), type), type,
                         "cannot read " + loc->internalId);
        });
        return;
    }
    if (!loc->HasDependencies()) {
        FacilityLater([op, loc] { op->Fail("no bundle holds " + loc->primaryKey); });
        return;
    }
    // The plain average over the bundles, whatever their sizes: one held and one half fetched give
    // (1 + 0.5) / 2 = 0.75.
    op->liveProgress = [loc] {
        float sum = 0;
        for (auto& dep : loc->dependencies) sum += BundleProgress(dep->primaryKey);
        return sum / static_cast<float>(loc->dependencies.size());
    };
    // Shared by the callbacks of all dependencies, and set to the full count before the first can
    // run. With two bundles the first callback brings it to 1 and returns, and the second brings
    // it to 0 and settles op.
    auto left = std::make_shared<size_t>(loc->dependencies.size());
    auto failure = std::make_shared<std::string>();
    for (auto& dep : loc->dependencies) {
        RequireBundle(dep, [op, loc, type, left, failure](std::shared_ptr<AssetBundle> bundle,
                                                          std::string why) {
            // Keeps the first reason. An empty string here means no failure, so a failure without
            // a reason is given a text.
            if (!bundle && failure->empty()) *failure = why.empty() ? "a bundle failed" : why;
            if (--*left > 0) return;
            if (!failure->empty()) {
                op->Fail(*failure);
                return;
            }
            std::shared_ptr<void> asset;
            // The first bundle that contains the file decides, even if the file does not decode
            // from it.
            for (auto& d : loc->dependencies) {
                BundleSlot& slot = Facility().slots[d->primaryKey];
                if (slot.bundle && slot.bundle->Contains(loc->internalId)) {
                    asset = slot.bundle->LoadAsset(loc->internalId, type);
                    break;
                }
            }
            FinishErased(op, std::move(asset), type, "cannot read " + loc->internalId + " from its bundles");
        });
    }
}

void AdvanceScenes() {
    BundlesState& s = Facility();
    if (s.scenes.empty()) return;
    // Succeed runs handlers, and one of them may load another scene, which appends to s.scenes.
    // The list is therefore copied and emptied first, and scenes that are not ready are put back.
    auto scenes = s.scenes;
    s.scenes.clear();
    for (auto& p : scenes) {
        // A scene loaded without activation stops at 0.9 and waits for permission. Waiting for
        // isDone would never end there, so 0.9 counts as ready and the SceneInstance is handed
        // over for ActivateAsync.
        bool ready =
            p.activateOnLoad ? p.scene->isDone() : (p.scene->isDone() || p.scene->progress() >= 0.9f);
        if (!ready) {
            s.scenes.push_back(p);
            continue;
        }
        p.op->Succeed(std::make_shared<SceneInstance>(SceneInstance{p.name, p.scene}));
    }
}

}  // namespace

bool ResourceLocation::IsBundle() const {
    return kind == LocationKind::kBundle;
}

std::shared_ptr<AsyncOperation> SceneInstance::ActivateAsync() const {
    // A scene held back at loading goes on from here; for one already allowed to activate this
    // changes nothing.
    if (operation) operation->allowSceneActivation(true);
    return operation;
}

bool Bundles::IsPacked() {
    return Facility().packed;
}

// Switches to packed mode and starts from the cached catalogue if one parses. The remote base is
// not contacted, and the operation succeeds even without a catalogue; HasMainLocator then stays
// false until UpdateCatalogs has brought one. Trailing slashes are cut because StartFetch puts its
// own between base and path.
AsyncOperationHandle Bundles::Initialize(std::string remoteBase, std::string cacheDir) {
    BundlesState& s = Facility();
    while (!remoteBase.empty() && remoteBase.back() == '/') remoteBase.pop_back();
    s.packed = true;
    s.base = std::move(remoteBase);
    s.cacheDir = std::move(cacheDir);
    s.main.reset();
    s.mainHash.clear();
    std::string cached = CatalogueCachePath(Catalogue::kFile);
    if (!cached.empty()) {
        if (auto text = BundleReadFile(cached)) {
            if (auto catalogue = Catalogue::Parse(*text, cached)) {
                s.main = BuildCatalogueIndex(*catalogue);
                s.mainHash = Crypto::Md5Hex(*text);
            }
        }
    }
    auto op = AsyncOperationState::Make();
    FacilityLater([op] { op->Succeed(std::shared_ptr<void>()); });
    return AsyncOperationHandle(op);
}

// Fetches only the small hash file and gives the ids of catalogues to update: the main id when the
// hash differs or no catalogue is in use, otherwise an empty list. Tree mode has no catalogue and
// gives an empty list.
AsyncOperationHandle Bundles::CheckForCatalogUpdates() {
    auto op = AsyncOperationState::Make();
    if (!Facility().packed) {
        FacilityLater([op] { op->Succeed(std::make_shared<std::vector<std::string>>()); });
        return AsyncOperationHandle(op);
    }
    StartFetch(std::string(Catalogue::kHashFile), [op](std::optional<std::string> text, std::string why) {
        if (!text) {
            op->Fail("cannot check the catalogue: " + why);
            return;
        }
        auto ids = std::make_shared<std::vector<std::string>>();
        BundlesState& s = Facility();
        if (!s.main || BundleTrim(*text) != s.mainHash) ids->emplace_back(Catalogue::kMainId);
        op->Succeed(std::move(ids));
    });
    return AsyncOperationHandle(op);
}

// Fetches the catalogue and puts it in use; the result lists the ids that were updated. Without
// the main id, or in tree mode, nothing is fetched and the list is empty. If the fetch or the
// parse fails, the former index and hash stay in use.
AsyncOperationHandle Bundles::UpdateCatalogs(std::vector<std::string> ids) {
    auto op = AsyncOperationState::Make();
    bool wantsMain = std::find(ids.begin(), ids.end(), Catalogue::kMainId) != ids.end();
    if (!Facility().packed || !wantsMain) {
        FacilityLater([op] { op->Succeed(std::make_shared<std::vector<std::string>>()); });
        return AsyncOperationHandle(op);
    }
    StartFetch(std::string(Catalogue::kFile), [op](std::optional<std::string> text, std::string why) {
        if (!text) {
            op->Fail("cannot update the catalogue: " + why);
            return;
        }
        auto catalogue = Catalogue::Parse(*text, Catalogue::kFile);
        if (!catalogue) {
            op->Fail("the catalogue does not read");
            return;
        }
        BundlesState& s = Facility();
        s.main = BuildCatalogueIndex(*catalogue);
        // Hashes the raw text, as the packer does, so that the next check finds the two equal.
        s.mainHash = Crypto::Md5Hex(*text);
        std::string cached = CatalogueCachePath(Catalogue::kFile);
        if (!cached.empty() && !BundleWriteFile(cached, *text))
            Debug::LogWarning("Bundles: cannot keep the catalogue in " + cached);
        op->Succeed(std::make_shared<std::vector<std::string>>(1, std::string(Catalogue::kMainId)));
    });
    return AsyncOperationHandle(op);
}

bool Bundles::HasMainLocator() {
    return MainIndex() != nullptr;
}

// Gives every location under the key, in any case, whose kind can serve the type, in index order.
// The list is empty when nothing fits or no catalogue has been read. Other formats are tried only
// if the exact key gave nothing.
LocationList Bundles::Locate(std::string_view key, const AssetType& type) {
    LocationList out;
    const LocatorIndex* index = MainIndex();
    if (!index) return out;
    std::string low = AssetPath::Lower(key);
    if (auto it = index->byKey.find(low); it != index->byKey.end())
        for (auto& loc : it->second)
            if (Serves(type, loc->kind)) out.push_back(loc);
    // Code that names a picture or a clip by its file ("icon.png", "hit.mp3") also finds it in
    // another format ("icon.svg", "hit.wav"): an address without extension serves every format.
    if (out.empty()) {
        static const std::pair<std::string_view, std::string_view> kOtherFormats[] = {
            {".png", LocationKind::kImage}, {".jpg", LocationKind::kImage}, {".jpeg", LocationKind::kImage},
            {".mp3", LocationKind::kAudio}, {".ogg", LocationKind::kAudio}, {".wav", LocationKind::kAudio}};
        for (const auto& [ext, kind] : kOtherFormats) {
            if (!low.ends_with(ext)) continue;
            // For hero.jpg this looks up hero. The test on kind keeps the answer in the same
            // family, so a sound that also answers to hero is not returned for a picture's name.
            auto it = index->byKey.find(low.substr(0, low.size() - ext.size()));
            if (it == index->byKey.end()) break;
            for (auto& loc : it->second)
                if (loc->kind == kind && Serves(type, loc->kind)) out.push_back(loc);
            break;
        }
    }
    return out;
}

// Walks all rather than byKey, so a location with several keys comes out once.
LocationList Bundles::LocateAll(const AssetType& type) {
    LocationList out;
    if (const LocatorIndex* index = MainIndex())
        for (auto& loc : index->all)
            if (Serves(type, loc->kind)) out.push_back(loc);
    return out;
}

std::vector<std::string> Bundles::Keys() {
    const LocatorIndex* index = MainIndex();
    return index ? index->keys : std::vector<std::string>();
}

AsyncOperationHandle Bundles::LoadAssetAsync(std::string_view key, const AssetType& type) {
    LocationList found = Locate(key, type);
    if (found.empty()) {
        auto op = AsyncOperationState::Make();
        std::string why = "no " + type.Name() + " at \"" + std::string(key) + "\"";
        Debug::LogWarning("Bundles: " + why);
        FacilityLater([op, why] { op->Fail(why); });
        return AsyncOperationHandle(op);
    }
    // With several matches the first in index order is taken, unlike LoadNow, which insists on
    // exactly one.
    return LoadAssetAsync(found.front(), type);
}

AsyncOperationHandle Bundles::LoadAssetAsync(std::shared_ptr<const ResourceLocation> location,
                                             const AssetType& type) {
    auto op = AsyncOperationState::Make();
    if (!location) {
        FacilityLater([op] { op->Fail("no location"); });
        return AsyncOperationHandle(op);
    }
    LoadLocation(std::move(location), type, op);
    return AsyncOperationHandle(op);
}

// Loads a batch and completes when its last item does. The result has one slot per location in the
// order asked for, whatever order they finish in; each is called in finishing order, with null for
// an item that failed.
AsyncOperationHandle Bundles::LoadAssetsAsync(LocationList locations, const AssetType& type,
                                              std::function<void(std::shared_ptr<void>)> each) {
    auto op = AsyncOperationState::Make();
    auto results = std::make_shared<std::vector<std::shared_ptr<void>>>(locations.size());
    if (locations.empty()) {
        FacilityLater([op, results] { op->Succeed(results); });
        return AsyncOperationHandle(op);
    }
    auto items = std::make_shared<std::vector<AsyncOperationHandle>>();
    auto left = std::make_shared<size_t>(locations.size());
    auto failed = std::make_shared<size_t>(0);
    for (size_t i = 0; i < locations.size(); ++i) {
        AsyncOperationHandle item = LoadAssetAsync(locations[i], type);
        items->push_back(item);
        item.Completed([op, results, left, failed, each, i](AsyncOperationHandle& h) {
            (*results)[i] = h.Result();
            if (!h.Result()) ++*failed;
            // Releasing the batch silences each, though the items already started still run to
            // their end.
            if (each && !op->released) each(h.Result());
            if (--*left > 0) return;
            // A partly failed batch still hands over its results. If the second of three fails,
            // they are the first asset, null and the third, with status Failed and the error "1 of
            // the batch failed".
            if (*failed == 0)
                op->Succeed(results);
            else
                op->Finish(AsyncOperationStatus::Failed, results, typeid(std::vector<std::shared_ptr<void>>),
                           std::to_string(*failed) + " of the batch failed");
        });
    }
    // The items live in this closure. A failed item counts as 1, so progress reaches the end even
    // when parts of the batch fail.
    op->liveProgress = [items] {
        float sum = 0;
        for (auto& h : *items) sum += h.PercentComplete();
        return sum / static_cast<float>(items->size());
    };
    return AsyncOperationHandle(op);
}

// Scenes come from SceneManager in both modes, not from the catalogue. The operation is settled by
// AdvanceScenes, and the last parameter is ignored.
AsyncOperationHandle Bundles::LoadSceneAsync(std::string_view key, bool single, bool activateOnLoad, int) {
    auto op = AsyncOperationState::Make();
    std::string name = SceneManager::FindScene(key);
    std::shared_ptr<AsyncOperation> scene =
        name.empty() ? nullptr : SceneManager::LoadSceneAsync(name, !single);
    if (!scene) {
        std::string why = "no scene \"" + std::string(key) + "\"";
        Debug::LogError("Bundles: " + why);
        FacilityLater([op, why] { op->Fail(why); });
        return AsyncOperationHandle(op);
    }
    scene->allowSceneActivation(activateOnLoad);
    // Stretches loading, which ends at 0.9, over the full range: 0.45 reads as 0.5. The cap is
    // needed because activation takes progress on to 1, which would give 1.11.
    op->liveProgress = [scene] { return std::min(1.0f, scene->progress() / 0.9f); };
    Facility().scenes.push_back({op, scene, name, activateOnLoad});
    return AsyncOperationHandle(op);
}

// Loads at once, which only the asset tree allows; in packed mode the answer is null, as a bundle
// may have to be fetched first. No match and several matches both give null with a warning, so an
// ambiguous key does not pick one silently.
std::shared_ptr<void> Bundles::LoadNow(std::string_view key, const AssetType& type) {
    if (IsPacked()) return nullptr;
    LocationList found = Locate(key, type);
    if (found.size() != 1) {
        Debug::LogWarning("Bundles: " + std::to_string(found.size()) + " locations of " + type.Name() +
                          " at \"" + std::string(key) + "\"");
        return nullptr;
    }
    if (IsAnyAsset(type)) {
        auto natural = Resources::NaturalTypeOf(found.front()->kind);
        return natural ? WrapAny(Resources::Load(BundleStripExtension(found.front()->internalId), *natural),
                                 *natural)
                       : nullptr;
    }
    return Resources::Load(BundleStripExtension(found.front()->internalId), type);
}

// Bundles and AnyAsset are decided here, the latter serving any kind that has a natural type;
// other types answer for themselves.
bool Bundles::Serves(const AssetType& type, std::string_view kind) {
    if (*type.info == typeid(AssetBundle)) return kind == LocationKind::kBundle;
    if (IsAnyAsset(type)) return Resources::NaturalTypeOf(kind).has_value();
    return type.Serves(kind);
}

int Bundles::DownloadCount() {
    return Facility().downloads;
}

// Drops the facility's hold on idle bundles; one that a caller still shares lives on. Slots that
// are loading stay, because erasing them would lose their waiters, whose operations would then
// never finish.
void Bundles::UnloadBundles() {
    BundlesState& s = Facility();
    for (auto it = s.slots.begin(); it != s.slots.end();) {
        if (it->second.loading)
            ++it;
        else
            it = s.slots.erase(it);
    }
}

// Moves everything on by one step: fetches, then scenes, then the callbacks put off. A positive
// wait is for blocking callers and also drives the HTTP client, waiting at most that long for it.
void Bundles::Pump(double maxWaitSeconds) {
    if (maxWaitSeconds > 0) {
        if (HttpClient* http = HttpClient::FindCurrent()) {
            http->Wait(maxWaitSeconds);
            http->Poll();
        }
    }
    BundlesState& s = Facility();
    AdvanceFetches();
    AdvanceScenes();
    for (int round = 0; round < 8 && !s.due.empty(); ++round) {
        // Taken out before running, so callbacks added meanwhile go to the next round instead of
        // changing the list being walked.
        auto due = std::move(s.due);
        s.due.clear();
        for (auto& fn : due) fn();
        // At frame start one round is enough, and what it adds waits for the next frame. A
        // blocking wait may run up to 8 rounds, so chained steps finish sooner, while the limit
        // keeps callbacks that add each other from holding it here forever.
        if (maxWaitSeconds <= 0) break;
    }
}

}  // namespace engine
