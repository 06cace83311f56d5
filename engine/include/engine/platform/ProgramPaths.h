#pragma once
// Where the running program lies, and so where the files built beside it are: a host started from any
// folder finds its generated assets without being told.

#include <string>

namespace gk {

/// The running program's file, absolute (from /proc/self/exe); "" when the system does not say.
[[nodiscard]] std::string getExecutablePath();

/// The generated assets of the tree the program was built or installed in: the folder `assets`
/// beside the program's own folder (`build/bin/<program>` finds `build/assets`), absolute; "" when
/// the program's path is unknown. The folder need not exist.
[[nodiscard]] std::string getAssetsBesideExecutable();

}  // namespace gk
