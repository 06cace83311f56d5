#include "engine/platform/MainThreadQueue.h"

#include <mutex>
#include <vector>

namespace gk {

namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
    std::vector<std::function<void()>> running;  // reused every frame so draining allocates nothing
    bool draining = false;  // scene thread only
    Queue()
    {
        pending.reserve(16);
        running.reserve(16);
    }
};

Queue& queue()
{
    static Queue q;
    return q;
}

}  // namespace

void runOnMainThread(std::function<void()> task)
{
    if (!task) return;
    Queue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    q.pending.push_back(std::move(task));
}

int drainMainThreadQueue()
{
    Queue& q = queue();
    if (q.draining) return 0;  // a task that drains again must not run tasks queued after it
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        if (q.pending.empty()) return 0;
        q.running.swap(q.pending);
    }
    // Run outside the lock: a task may queue more work (it waits for the next frame) or take long.
    const int count = static_cast<int>(q.running.size());
    q.draining = true;
    for (auto& task : q.running) task();
    q.draining = false;
    q.running.clear();
    return count;
}

int getPendingMainThreadTasks()
{
    Queue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    return static_cast<int>(q.pending.size());
}

}  // namespace gk
