// Navigation meshes by the geometry they were built from. An arena template always lays out the
// same colliders, so its mesh is built once and reused: kept in memory for the life of the
// process, and in the cache folder between runs when there is one. The game also ships the meshes
// of its arenas, built with it, in a folder that is only ever read.
//
// The key is the exact input: every box (centre, size, rotation, in order) and every build
// setting, bit for bit, behind a format version. A file is trusted only when its magic, version,
// stored key and checksum all match; anything else is rebuilt and the file replaced.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/nav/NavMeshBuilder.h"

namespace ta {

class NavMeshData;

class NavMeshCache {
public:
    // Bump when the key, the file layout or the builder's output changes.
    static constexpr std::uint32_t kFormatVersion = 1;
    static constexpr size_t kMaxMemoryEntries = 16;  // more than the arenas of the game

    // The mesh for this input: from memory, else from `bakedFolder`, else from `cacheFolder`
    // (either skipped when empty), else built and kept in memory and in `cacheFolder`. Null when
    // the builder gives none.
    static std::shared_ptr<NavMeshData> obtain(const NavMeshSource& source, const NavMeshBuildSettings& settings,
                                               const std::filesystem::path& cacheFolder,
                                               const std::filesystem::path& bakedFolder = {});

    // The first file among the cached meshes of `cacheFolder` that is not a regular file (a link,
    // a pipe), with what it is; empty when there is none. The cache never follows or reads one.
    static std::string unusableFileIn(const std::filesystem::path& cacheFolder);

    static std::string keyOf(const NavMeshSource& source, const NavMeshBuildSettings& settings);
    static std::filesystem::path fileFor(const std::filesystem::path& cacheFolder, const std::string& key);

    // What obtain did since the last reset, for tests and benchmarks.
    struct Counts {
        int builds = 0;
        int memoryHits = 0;
        int fileHits = 0;
        int bakedHits = 0;
        int filesRejected = 0;
    };
    static Counts counts();
    // Forgets the meshes in memory and the counts, as a fresh process would start.
    static void reset();

    // The file's bytes for a key and tile, and the tile back out of them (empty when the bytes
    // are not a sound file for exactly that key). Public for tests that forge files.
    static std::string encodeFile(const std::string& key, const std::vector<unsigned char>& tile,
                                  std::uint32_t version = kFormatVersion);
    static std::vector<unsigned char> decodeFile(const std::string& bytes, const std::string& key,
                                                 std::string* whyRejected = nullptr);
};

} // namespace ta
