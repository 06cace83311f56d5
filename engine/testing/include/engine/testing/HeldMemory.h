#pragma once
// How much memory this process holds, for long runs that must stay flat.

namespace gk {

/// Bytes this process holds now: what is resident; under AddressSanitizer, whose quarantine keeps up to
/// 256 MiB of freed blocks resident, the heap blocks still allocated.
[[nodiscard]] long long heldBytes();

/// Bytes of the heap blocks allocated and not yet freed (the allocator's own count, also under
/// AddressSanitizer). Unlike resident memory it ignores freed pages the allocator has not yet handed
/// back, which come and go with how the process's threads happened to be scheduled.
[[nodiscard]] long long heapBytes();

}  // namespace gk
