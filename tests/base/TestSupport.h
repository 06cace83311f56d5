#pragma once
// Helpers shared by the engine's suites: a log sink that keeps every line, and a scratch directory
// removed when the test ends.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace gk::test {

/// Collects log lines while alive and restores the previous sink afterwards.
class LogCapture final : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string tag;
        std::string text;
    };

    LogCapture() : m_previous(getLogSink()) { setLogSink(this); }
    ~LogCapture() override { setLogSink(m_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void onLog(LogLevel level, const char* tag, const char* text) override { lines.push_back({level, tag, text}); }

    [[nodiscard]] std::vector<std::string> errors() const
    {
        std::vector<std::string> out;
        for (const auto& line : lines)
            if (line.level == LogLevel::Error) out.push_back(line.text);
        return out;
    }
    void clear() { lines.clear(); }

    std::vector<Line> lines;

private:
    LogSink* m_previous;
};

/// Expects exactly one error line, and that it names `fileName`.
inline void expectOneErrorNaming(const LogCapture& log, const std::string& fileName)
{
    const auto errors = log.errors();
    ASSERT_EQ(errors.size(), 1u) << "expected one error line naming " << fileName;
    EXPECT_NE(errors[0].find(fileName), std::string::npos) << errors[0];
}

/// A fresh directory under the system's temporary directory, removed with everything in it.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "gk-test-XXXXXX").string();
        char* made = ::mkdtemp(pattern.data());
        if (!made) ADD_FAILURE() << "cannot make a temporary directory";
        m_path = pattern;
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// The directory, without a trailing slash.
    [[nodiscard]] const std::string& path() const { return m_path; }
    /// path() + "/" + name.
    [[nodiscard]] std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

/// Lowers the largest file this process may write, so a write fails part-way even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);  // make the failed write return EFBIG instead of killing us
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved{};
};

}  // namespace gk::test
