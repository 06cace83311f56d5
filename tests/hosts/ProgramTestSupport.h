#pragma once
// What the tests of the programs (the hosts, the previews, the messages) share: a file's whole text and
// a word quoted for the shell that starts a program.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace gk::test {

/// The whole file as it is on disk; empty when it cannot be read.
inline std::string readText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// `s` in single quotes for `sh -c`, a single quote inside written as '\''.
inline std::string quoted(const std::string& s)
{
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace gk::test
