#pragma once
// How much memory this process holds, for long runs that must stay flat.

namespace gk {

/// Bytes this process holds now: what is resident; under AddressSanitizer, whose quarantine keeps up to
/// 256 MiB of freed blocks resident, the heap blocks still allocated.
[[nodiscard]] long long heldBytes();

}  // namespace gk
