#pragma once
// Helpers for the frame-service tests.
#include <memory>

#include "engine/core/Runtime.h"

namespace FrameTesting {

// A shared_ptr that does not own: for handing a test's stack object to a class that takes its
// collaborators as shared_ptr. The object must outlive every copy.
template <class T>
std::shared_ptr<T> Borrow(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

// A headless runtime that keeps its log lines for the test instead of printing them.
inline Engine::RuntimeOptions QuietRuntime() {
    Engine::RuntimeOptions options;
    options.echoLog = false;
    return options;
}

}  // namespace FrameTesting
