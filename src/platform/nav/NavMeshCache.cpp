/*
 * Finds a navigation mesh by the exact bytes of its build input and builds it only when no stored
 * tile serves. obtain turns the input into a key and tries memory, the baked folder and the cache
 * folder in that order, then the builder. What is shared and stored is the packed tile, and each
 * caller gets a mesh opened from it for itself. The tiles, their eviction order and the counts sit
 * in one process-wide object behind a mutex, which is not held while files are read or a mesh is
 * built.
 */
#include "platform/nav/NavMeshCache.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>

#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/nav/NavMeshData.h"

namespace ta {

namespace {

// Eight characters with no terminating zero, so it is always used together with sizeof.
constexpr char kMagic[8] = {'T', 'A', 'N', 'A', 'V', 'M', 'S', 'H'};
constexpr const char* kSubfolder = "navmesh";
constexpr const char* kExtension = ".navmesh";
// An arena's mesh is some tens of kilobytes: a file far larger is not one of ours.
constexpr std::uintmax_t kMaxFileBytes = 64 * 1024 * 1024;

using Tile = std::shared_ptr<const std::vector<unsigned char>>;

// Tiles are plain bytes, so engines on any thread may share them; each opens its own mesh.
struct MemoryCache {
    std::mutex lock;
    std::map<std::string, Tile> tiles;
    // Holds the same keys as tiles, so the two must change together under the lock.
    std::deque<std::string> order;  // oldest first, for eviction
    NavMeshCache::Counts counts;
};

MemoryCache& memory() {
    static MemoryCache cache;
    return cache;
}

template <class T>
void appendRaw(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
bool readRaw(const std::string& in, size_t& at, T& value) {
    // Needs at <= in.size(): the subtraction is unsigned and would wrap to a huge number
    // otherwise.
    if (in.size() - at < sizeof value) return false;
    std::memcpy(&value, in.data() + at, sizeof value);
    at += sizeof value;
    return true;
}

void appendBoxes(std::string& out, const std::vector<NavBox>& boxes) {
    // The count in front keeps the two lists apart: moving the last walkable box to the front of
    // the obstacles gives another key.
    appendRaw(out, static_cast<std::uint64_t>(boxes.size()));
    for (const NavBox& b : boxes) {
        appendRaw(out, b.center);
        appendRaw(out, b.size);
        appendRaw(out, b.rotation);
    }
}

std::uint64_t fnv1a(const char* data, size_t size) {
    std::uint64_t h = 14695981039346656037ull;
    for (size_t i = 0; i < size; ++i) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would change file names and checksums.
        h ^= static_cast<unsigned char>(data[i]);
        h *= 1099511628211ull;
    }
    return h;
}

Tile findInMemory(const std::string& key) {
    MemoryCache& m = memory();
    std::lock_guard guard(m.lock);
    auto it = m.tiles.find(key);
    if (it == m.tiles.end()) return nullptr;
    // Raised directly, because count() would lock the same non-recursive mutex again.
    ++m.counts.memoryHits;
    return it->second;
}

void keepInMemory(const std::string& key, Tile tile) {
    MemoryCache& m = memory();
    std::lock_guard guard(m.lock);
    // Two threads may build the same key at once; the first tile stays, and returning here keeps
    // the key from entering order twice.
    if (!m.tiles.emplace(key, std::move(tile)).second) return;
    m.order.push_back(key);
    // The oldest insertion goes first, and a hit does not renew an entry: the 17th key pushes out
    // the first. A tile still in use elsewhere lives on through its shared pointer.
    while (m.order.size() > NavMeshCache::kMaxMemoryEntries) {
        m.tiles.erase(m.order.front());
        m.order.pop_front();
    }
}

void count(int NavMeshCache::Counts::*field) {
    MemoryCache& m = memory();
    std::lock_guard guard(m.lock);
    ++(m.counts.*field);
}

// The tile stored for `key` in `folder`, or null. A file that is there but does not hold exactly
// this key's tile is counted in `rejected` and ignored.
Tile readFile(const std::filesystem::path& folder, const std::string& key, int NavMeshCache::Counts::*hit) {
    if (folder.empty()) return nullptr;
    const std::filesystem::path path = NavMeshCache::fileFor(folder, key);
    const AtomicFile::Contents read = AtomicFile::readAtMost(path, kMaxFileBytes);
    // No file is the normal case on a first run, so it is neither logged nor counted as rejected.
    if (read.found == AtomicFile::Found::Missing) return nullptr;
    std::string why = read.problem;
    std::vector<unsigned char> tile = read.found == AtomicFile::Found::Text ? NavMeshCache::decodeFile(read.text, key, &why)
                                                                           : std::vector<unsigned char>{};
    if (tile.empty()) {
        Log::info("nav", "stored navigation mesh {} is not used ({})", path.string(), why);
        count(&NavMeshCache::Counts::filesRejected);
        return nullptr;
    }
    count(hit);
    return std::make_shared<const std::vector<unsigned char>>(std::move(tile));
}

// A tile read from a file, opened; Detour checks the tile's own header too, and a tile it refuses
// is as good as none.
std::shared_ptr<NavMeshData> openStored(const std::string& key, Tile tile) {
    if (!tile) return nullptr;
    std::shared_ptr<NavMeshData> mesh = NavMeshData::fromTile(*tile);
    // Kept only once Detour has opened it, so a refused tile does not reach memory and the caller
    // goes on to the next source.
    if (mesh) keepInMemory(key, std::move(tile));
    return mesh;
}

void writeFile(const std::filesystem::path& path, const std::string& key, const std::vector<unsigned char>& tile) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // Failing to store costs only a rebuild in a later run, so obtain still returns its mesh.
    if (ec) {
        Log::info("nav", "no cache folder {} ({}); the navigation mesh is not kept", path.parent_path().string(),
                  ec.message());
        return;
    }
    AtomicFile::write(path, NavMeshCache::encodeFile(key, tile));
}

} // namespace

std::string NavMeshCache::unusableFileIn(const std::filesystem::path& cacheFolder) {
    std::error_code ec;
    // With the error code, a folder that does not exist yet gives an empty range instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(cacheFolder / kSubfolder, ec)) {
        if (entry.path().extension() != kExtension) continue;
        if (std::string why = AtomicFile::kindProblem(entry.path()); !why.empty())
            return entry.path().string() + " (" + why + ")";
    }
    return {};
}

std::string NavMeshCache::keyOf(const NavMeshSource& source, const NavMeshBuildSettings& s) {
    std::string key;
    key.reserve(64 + (source.walkable.size() + source.obstacles.size()) * sizeof(NavBox));
    appendRaw(key, kFormatVersion);
    // Fields are appended one by one, so struct padding cannot get into the key. With one box it
    // takes 84 bytes: 4 for the version, 24 for settings, 16 for the two counts and 40 for the
    // box.
    for (const float f : {s.agentRadius, s.agentHeight, s.agentClimb, s.maxSlope, s.cellSize, s.cellHeight})
        appendRaw(key, f);
    appendBoxes(key, source.walkable);
    appendBoxes(key, source.obstacles);
    return key;
}

std::filesystem::path NavMeshCache::fileFor(const std::filesystem::path& cacheFolder, const std::string& key) {
    char name[17];
    // Sixteen hex digits and the terminator fill the 17 characters. Two keys could share a hash,
    // which is why the file also holds the whole key.
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(fnv1a(key.data(), key.size())));
    return cacheFolder / kSubfolder / (std::string(name) + kExtension);
}

std::string NavMeshCache::encodeFile(const std::string& key, const std::vector<unsigned char>& tile,
                                     std::uint32_t version) {
    std::string out(kMagic, sizeof kMagic);
    appendRaw(out, version);
    appendRaw(out, static_cast<std::uint64_t>(key.size()));
    out += key;
    appendRaw(out, static_cast<std::uint64_t>(tile.size()));
    out.append(reinterpret_cast<const char*>(tile.data()), tile.size());
    // The checksum covers everything before it, so it must come last. An 84-byte key and a
    // 1000-byte tile make 1120 bytes: 8 + 4 + 8 + 84 + 8 + 1000 + 8.
    appendRaw(out, fnv1a(out.data(), out.size()));
    return out;
}

std::vector<unsigned char> NavMeshCache::decodeFile(const std::string& bytes, const std::string& key,
                                                    std::string* whyRejected) {
    auto reject = [&](const char* why) {
        if (whyRejected) *whyRejected = why;
        return std::vector<unsigned char>{};
    };
    std::uint64_t sum = 0;
    if (bytes.size() < sizeof kMagic + sizeof sum || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return reject("not a navigation mesh file");
    // Where the checksum starts; the tile has to end exactly here.
    const size_t body = bytes.size() - sizeof sum;
    std::memcpy(&sum, bytes.data() + body, sizeof sum);
    if (sum != fnv1a(bytes.data(), body)) return reject("checksum mismatch");
    size_t at = sizeof kMagic;
    std::uint32_t version = 0;
    std::uint64_t keySize = 0, tileSize = 0;
    if (!readRaw(bytes, at, version) || version != kFormatVersion) return reject("another format version");
    // The stored size must equal the expected key's before any key bytes are compared, and a file
    // named by a colliding hash is turned away here.
    if (!readRaw(bytes, at, keySize) || keySize != key.size() || keySize > body - at ||
        bytes.compare(at, keySize, key) != 0)
        return reject("built from other geometry or settings");
    at += keySize;
    if (!readRaw(bytes, at, tileSize) || tileSize != body - at || tileSize == 0) return reject("truncated");
    return std::vector<unsigned char>(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                      bytes.begin() + static_cast<std::ptrdiff_t>(body));
}

std::shared_ptr<NavMeshData> NavMeshCache::obtain(const NavMeshSource& source, const NavMeshBuildSettings& settings,
                                                  const std::filesystem::path& cacheFolder,
                                                  const std::filesystem::path& bakedFolder) {
    const std::string key = keyOf(source, settings);
    if (Tile tile = findInMemory(key)) return NavMeshData::fromTile(*tile);
    if (auto mesh = openStored(key, readFile(bakedFolder, key, &Counts::bakedHits))) return mesh;
    if (auto mesh = openStored(key, readFile(cacheFolder, key, &Counts::fileHits))) return mesh;
    // Counted before the builder runs, so a build that yields nothing is included.
    count(&Counts::builds);
    auto tile = std::make_shared<const std::vector<unsigned char>>(NavMeshBuilder::buildTile(source, settings));
    if (tile->empty()) return nullptr;
    std::shared_ptr<NavMeshData> mesh = NavMeshData::fromTile(*tile);
    if (!mesh) return nullptr;
    // Only the cache folder is written, and before the next line moves the tile away.
    if (!cacheFolder.empty()) writeFile(fileFor(cacheFolder, key), key, *tile);
    keepInMemory(key, std::move(tile));
    return mesh;
}

NavMeshCache::Counts NavMeshCache::counts() {
    MemoryCache& m = memory();
    std::lock_guard guard(m.lock);
    return m.counts;
}

void NavMeshCache::reset() {
    MemoryCache& m = memory();
    std::lock_guard guard(m.lock);
    m.tiles.clear();
    m.order.clear();
    m.counts = {};
}

} // namespace ta
