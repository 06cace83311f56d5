/*
 * Hands folder mounting, saving and downloads to the page's script; SaveAfterWrite requests a save
 * on every onFileWritten call, whatever the file.
 */
#include "web/WebStorage.h"

#include "web/WebJs.h"

namespace gk::web {

void mountWritableFolder(const char* path, void (*ready)()) { gk_web_storage_mount(path, ready); }

void saveWritableFolder() { gk_web_storage_sync(); }

void offerDownload(const std::string& path, const std::string& name) { gk_web_download(path.c_str(), name.c_str()); }

void SaveAfterWrite::onFileWritten(const std::string&, size_t) { saveWritableFolder(); }

}  // namespace gk::web
