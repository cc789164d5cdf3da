# One small function per kind of target.

set(QV_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# Our own code (framework, processor, editor) compiled once into qv_core; the .clap, the tests and
# the benchmarks link it. Files are picked up by folder, so adding a source needs no CMake edit.
function(qv_add_core_library)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${PROJECT_SOURCE_DIR}/framework/*.cpp"
        "${PROJECT_SOURCE_DIR}/plugin/*.cpp")
    add_library(qv_core STATIC ${sources})
    target_include_directories(qv_core PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(qv_core PUBLIC qv_juce qv_resources)
    # Vector types never convert into each other silently (GCC allows it in C++ by default).
    target_compile_options(qv_core PRIVATE ${QV_WARNINGS} -fno-lax-vector-conversions)
    target_compile_definitions(qv_core PUBLIC
        QV_VERSION_STRING="${PROJECT_VERSION}")
endfunction()

# A GoogleTest executable whose cases each become a ctest test.
function(qv_add_gtest name)
    cmake_parse_arguments(arg "" "" "SOURCES;LIBRARIES;DEFINITIONS" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest GTest::gmock)
    target_compile_options(${name} PRIVATE ${QV_WARNINGS})
    target_compile_definitions(${name} PRIVATE ${arg_DEFINITIONS})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
        PROPERTIES ENVIRONMENT "QV_TEST_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
