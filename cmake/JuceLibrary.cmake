# Compiles Debian's JUCE modules exactly once, into qv_juce. Everything else links this library;
# linking the juce:: module targets anywhere else would compile JUCE a second time into that target.
set(QV_JUCE_MODULES
    juce_core juce_events juce_data_structures juce_graphics juce_gui_basics
    juce_audio_basics juce_audio_processors juce_opengl)

set(QV_JUCE_DEFINITIONS
    JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
    JUCE_STANDALONE_APPLICATION=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=1
    JUCE_LOAD_CURL_SYMBOLS_LAZILY=0
    JUCE_MODAL_LOOPS_PERMITTED=0
    JUCE_STRICT_REFCOUNTEDPOINTER=1
    JUCE_SILENCE_XCODE_15_LINKER_WARNING=1
    JUCE_PLUGINHOST_VST=0
    JUCE_PLUGINHOST_VST3=0
    JUCE_PLUGINHOST_LADSPA=0
    JUCE_PLUGINHOST_LV2=0
    JUCE_PLUGINHOST_ARA=0
    DONT_SET_USING_JUCE_NAMESPACE=1
    $<$<CONFIG:Debug>:DEBUG=1>
    $<$<CONFIG:Debug>:_DEBUG=1>)

find_package(PkgConfig REQUIRED)
pkg_check_modules(QV_CURL REQUIRED IMPORTED_TARGET libcurl)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(ZLIB REQUIRED)

add_library(qv_juce STATIC)
foreach(module IN LISTS QV_JUCE_MODULES)
    target_link_libraries(qv_juce PRIVATE juce::${module})
    target_compile_definitions(qv_juce PUBLIC
        "$<TARGET_PROPERTY:juce::${module},INTERFACE_COMPILE_DEFINITIONS>")
endforeach()
target_compile_definitions(qv_juce PUBLIC ${QV_JUCE_DEFINITIONS})
# SYSTEM keeps JUCE's own warnings out of -Wall -Wextra on our code.
target_include_directories(qv_juce SYSTEM PUBLIC "${JUCE_MODULES_DIR}")
target_link_libraries(qv_juce PUBLIC PkgConfig::QV_CURL PNG::PNG JPEG::JPEG ZLIB::ZLIB ${CMAKE_DL_LIBS} pthread)
set_target_properties(qv_juce PROPERTIES POSITION_INDEPENDENT_CODE ON)
