// Runs a piece of work on a thread with a small stack, so that work done by
// nested calls rather than by a loop overflows it.
#pragma once

#include <gtest/gtest.h>
#include <pthread.h>

#include <cstddef>

inline constexpr std::size_t kSmallStackBytes = 256 * 1024;

template <typename Work>
void run_on_small_stack(Work& work) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kSmallStackBytes);
  pthread_t thread;
  auto start = [](void* argument) -> void* {
    (*static_cast<Work*>(argument))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attributes, start, &work), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}
