#pragma once

// The coroutine types under one name, from <coroutine> where the standard library has it and
// from <experimental/coroutine> in the older libc++ of the WebAssembly toolchain.
#if __has_include(<coroutine>)
#include <coroutine>
namespace fw::platform::coro {
using std::coroutine_handle;
using std::suspend_always;
} // namespace fw::platform::coro
#else
#include <experimental/coroutine>
namespace fw::platform::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
} // namespace fw::platform::coro
#endif
