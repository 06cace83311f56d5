#pragma once
// Hands work to the thread that runs the scenes: calls arriving on other threads (the Java side's
// notifications) are queued and run by the director at the start of the next frame.

#include <functional>

namespace gk {

/// Queues `task` to run on the scene thread at the start of the next frame. Safe from any thread.
void runOnMainThread(std::function<void()> task);

/// Runs every task queued before this call, in the order queued (called by the director at the start
/// of each frame). Tasks queued while it runs wait for the next call. Returns how many ran.
int drainMainThreadQueue();

/// Number of tasks waiting (for tests and hosts).
[[nodiscard]] int getPendingMainThreadTasks();

}  // namespace gk
