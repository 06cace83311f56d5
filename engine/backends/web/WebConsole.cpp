/*
 * Forwards log lines, message boxes and the host's notices to the page's script, without keeping
 * any state.
 */
#include "web/WebConsole.h"

#include <string>

#include "web/WebJs.h"

namespace gk::web {

void ConsoleLog::onLog(LogLevel level, const char* tag, const char* text)
{
    // Every level other than Error becomes a plain log line, warnings included.
    const int consoleLevel = level == LogLevel::Error ? 2 : 0;
    if (tag == nullptr || *tag == '\0') {
        gk_web_console(consoleLevel, text);
        return;
    }
    const std::string line = std::string(tag) + ": " + text;
    gk_web_console(consoleLevel, line.c_str());
}

// The script takes the title first, the reverse of this method's order.
void PageMessageBoxes::onMessageBox(const char* text, const char* title) { gk_web_message_box(title, text); }

void consoleLine(int level, const char* text) { gk_web_console(level, text); }

void showPageProblem(const char* text) { gk_web_page_problem(text); }
void tellPageLaunched() { gk_web_page_launched(); }
void tellPageFirstFrame(double ms) { gk_web_page_first_frame(ms); }
void installPageReport() { gk_web_report_install(); }

}  // namespace gk::web
