/*
 * Keeps a list of function and data pairs without a lock, so only the UI thread may touch it.
 * Adding a task also hooks the runner into the frame loop, once per process.
 */
#include "framework/browser/FrameTasks.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "framework/browser/UiThreadCalls.h"
#include "platform/MainContextPump.h"

namespace frame_tasks {
namespace {

std::vector<std::pair<Task, void*>>& Tasks() {
  static std::vector<std::pair<Task, void*>> tasks;
  return tasks;
}

void RunAll(void*) {
  ui_thread_calls::Drain();
  // A task may add or remove tasks: it runs over a copy.
  const std::vector<std::pair<Task, void*>> tasks = Tasks();
  // Looking each pair up in the live list skips a task removed earlier in this frame, whose data
  // may be gone.
  for (const auto& [task, data] : tasks)
    if (std::find(Tasks().begin(), Tasks().end(), std::make_pair(task, data)) != Tasks().end()) task(data);
}

}  // namespace

void Add(Task task, void* data) {
  Install();
  const auto entry = std::make_pair(task, data);
  if (std::find(Tasks().begin(), Tasks().end(), entry) == Tasks().end()) Tasks().push_back(entry);
}

void Remove(Task task, void* data) { std::erase(Tasks(), std::make_pair(task, data)); }

void Install() {
  static std::once_flag once;
  std::call_once(once, [] { platform::SetFrameWork(RunAll, nullptr); });
}

}  // namespace frame_tasks
