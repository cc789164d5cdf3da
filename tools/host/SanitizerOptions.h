#pragma once

// For executables that dlopen and dlclose plug-ins under the leak checker. Unloading a plug-in
// runs the finalisers of its libraries (GnuTLS, through libcurl), and those allocate thread-local
// storage in the unloading thread just before the library is unmapped. The leak checker of GCC 12
// then follows that stale thread-local block at exit and crashes. Not using thread-local storage
// as a root avoids it; objects reachable only from thread-local storage would show up as leaks,
// so no real leak is hidden by this.
#if defined(QV_SANITIZED)
extern "C" __attribute__ ((visibility ("default"), used)) const char* __lsan_default_options()
{
    return "use_tls=0";
}
#endif
