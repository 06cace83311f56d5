/*
 * Swaps the process's stderr descriptor for a temporary file while the object lives, then restores
 * it and logs what was caught, line by line. The tag pointer is kept, so its text must outlive the
 * capture.
 */
#include "sdl2/StderrCapture.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/base/Log.h"

namespace gk::sdl2 {

StderrCapture::StderrCapture(const char* tag) : m_tag(tag)
{
    // Text buffered earlier still goes to the real stderr.
    std::fflush(stderr);
    std::FILE* file = std::tmpfile();
    if (file == nullptr) return;
    m_file = ::dup(::fileno(file));
    std::fclose(file);  // the duplicate keeps the unnamed file
    m_saved = ::dup(STDERR_FILENO);
    // Any failure leaves both descriptors at -1, which tells the destructor there is nothing to
    // undo.
    if (m_file < 0 || m_saved < 0 || ::dup2(m_file, STDERR_FILENO) < 0) {
        if (m_saved >= 0) ::close(m_saved);
        if (m_file >= 0) ::close(m_file);
        m_saved = m_file = -1;
    }
}

StderrCapture::~StderrCapture()
{
    if (m_saved < 0) return;
    // Pushes the last buffered text into the file before stderr is switched back.
    std::fflush(stderr);
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
    std::string caught;
    char buffer[4096];
    ::lseek(m_file, 0, SEEK_SET);
    for (ssize_t n; (n = ::read(m_file, buffer, sizeof buffer)) > 0;) caught.append(buffer, static_cast<size_t>(n));
    ::close(m_file);
    size_t start = 0;
    while (start < caught.size()) {
        size_t end = caught.find('\n', start);
        if (end == std::string::npos) end = caught.size();
        // Empty lines are skipped.
        if (end > start) logTagged(m_tag, "%.*s", static_cast<int>(end - start), caught.data() + start);
        start = end + 1;
    }
}

}  // namespace gk::sdl2
