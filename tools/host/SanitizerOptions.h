#pragma once

// For executables that dlopen and dlclose plug-ins under the leak checker. Unloading a plug-in
// runs the finalisers of its libraries (GnuTLS, through libcurl), and those allocate thread-local
// storage in the unloading thread just before the library is unmapped. The leak checker of GCC 12
// then follows that stale thread-local block at exit and crashes. Not using thread-local storage
// as a root avoids it; objects reachable only from thread-local storage would show up as leaks,
// so no real leak is hidden by this.
//
// A plug-in's editor makes JUCE open the X11 client libraries with dlopen at run time. Those stay
// loaded (the host uses libX11 itself) after the plug-in is unloaded, and glibc's list of their
// dependencies is then reported as leaked from the dlopen of a module that is gone. It is the
// dynamic loader's own record, not memory of ours, so it alone is not reported.
#if defined(QV_SANITIZED)
extern "C" __attribute__ ((visibility ("default"), used)) const char* __lsan_default_options()
{
    return "use_tls=0";
}

extern "C" __attribute__ ((visibility ("default"), used)) const char* __lsan_default_suppressions()
{
    return "leak:_dl_map_object_deps\n";
}
#endif
