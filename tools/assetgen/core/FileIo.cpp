/*
 * Reads whole files into memory and replaces files in one step. Both write overloads pass through
 * `writeRaw`, which fills a uniquely named sibling file, closes it and renames it over the target.
 * Reads and writes use binary mode, so line endings are not translated.
 */
#include "core/FileIo.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace gk::assetgen {

namespace {

// Distinguishes temporary files of parallel writers in one process; the pid separates processes.
std::atomic<unsigned> g_tempCounter{0};

bool writeRaw(const std::filesystem::path& path, const char* data, std::size_t size, std::string& error) {
    std::filesystem::path temp = path;
    // The suffix goes after the full name, as in a.png.tmp-812-0, which keeps the temporary file
    // in the target's directory. A rename cannot cross file systems.
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(g_tempCounter.fetch_add(1));
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (f == nullptr) {
        error = path.string() + ": cannot create: " + std::strerror(errno);
        return false;
    }
    // An empty vector may have a null data pointer, so an empty write skips fwrite.
    const bool wrote = size == 0 || std::fwrite(data, 1, size, f) == size;
    // The file is closed even after a failed write, and the result counts because buffered data
    // may only reach the disk here.
    const bool closed = std::fclose(f) == 0;
    if (!wrote || !closed) {
        error = path.string() + ": write failed";
        std::remove(temp.c_str());
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = path.string() + ": cannot replace: " + ec.message();
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                         std::string& error) {
    return writeRaw(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), error);
}

bool writeFileAtomically(const std::filesystem::path& path, const std::string& text, std::string& error) {
    return writeRaw(path, text.data(), text.size(), error);
}

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    // An empty file gives an empty vector, which callers can tell apart from nullopt.
    return bytes;
}

std::optional<std::string> readFileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace gk::assetgen
