#pragma once

/** Marks a function to be built for AVX2 and for the baseline; the loader picks one per machine.
    The sanitizer builds keep the baseline only, so that it is the one their test runs check. */
#if defined(__x86_64__) && defined(__GNUC__) && ! defined(__clang__) && ! defined(QV_SANITIZED)
 #define QV_VECTOR_CLONES __attribute__ ((target_clones ("avx2", "default")))
#else
 #define QV_VECTOR_CLONES
#endif
