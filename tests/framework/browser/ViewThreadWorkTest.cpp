// The views' work on the UI thread (UiThreadCalls.h, FrameTasks.h): a call
// from another thread runs at the view's thread's next turn, but one its
// caller gave up waiting for never runs - its arguments were the caller's;
// and a frame task removed by an earlier task of the same frame does not run
// in that frame - its data may be gone with it.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/browser/FrameTasks.h"
#include "framework/browser/UiThreadCalls.h"
#include "platform/MainContextPump.h"
#include "tests/support/Deadline.h"

namespace {

TEST(ViewThreadWorkTest, ACallItsCallerGaveUpOnNeverRuns) {
  auto life = std::make_shared<ViewLife>(std::this_thread::get_id());
  auto ran = std::make_shared<std::atomic<int>>(0);

  // Waited for: it runs when this thread, the view's, serves its calls (its
  // caller waits as long as this thread may take on a busy machine).
  constexpr double kWaitSeconds = 120;
  std::atomic<bool> answered{false};
  bool answer = false;
  std::thread waiting([&] {
    const auto waitMs = static_cast<uint32_t>(testing_support::Scaled(kWaitSeconds) * 1000);
    answer = ui_thread_calls::Run(life, [ran] { *ran += 1; }, waitMs);
    answered = true;
  });
  const testing_support::Deadline deadline(kWaitSeconds);
  while (!answered && !deadline.Passed()) ui_thread_calls::Drain();
  waiting.join();
  EXPECT_TRUE(answer);
  EXPECT_EQ(1, ran->load());

  // Given up: this thread served nothing while its caller waited.
  std::thread givingUp([&] { answer = ui_thread_calls::Run(life, [ran] { *ran += 10; }, 20); });
  givingUp.join();
  EXPECT_FALSE(answer);
  ui_thread_calls::Drain();
  EXPECT_EQ(1, ran->load()) << "a call whose caller had given up ran with the caller's dead arguments";
  EXPECT_EQ(0u, ui_thread_calls::Queued());
}

struct Task {
  const char* name;
  std::vector<std::string>* ran;
  Task* removes = nullptr;  // the task this one removes when it runs
};

void RunTask(void* data) {
  auto* task = static_cast<Task*>(data);
  task->ran->push_back(task->name);
  if (task->removes) frame_tasks::Remove(RunTask, task->removes);
}

TEST(ViewThreadWorkTest, ATaskRemovedByAnEarlierTaskOfTheFrameDoesNotRunInIt) {
  std::vector<std::string> ran;
  Task second{"second", &ran};
  Task first{"first", &ran, &second};
  Task third{"third", &ran};
  frame_tasks::Add(RunTask, &first);
  frame_tasks::Add(RunTask, &second);
  frame_tasks::Add(RunTask, &third);
  platform::RunFrameWork();
  EXPECT_EQ((std::vector<std::string>{"first", "third"}), ran);
  ran.clear();
  platform::RunFrameWork();
  EXPECT_EQ((std::vector<std::string>{"first", "third"}), ran);
  frame_tasks::Remove(RunTask, &first);
  frame_tasks::Remove(RunTask, &third);
}

}  // namespace
