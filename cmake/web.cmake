# What every target of the browser build shares (emcmake cmake
# -DSTPOLE_PORT=web). Emscripten 3.1.6 of Debian: exceptions are the
# JavaScript-based ones (Application::dispatch catches through them); the
# heap grows, since an 8 MiB data file is decoded in memory; utfcpp comes
# from the build machine's headers, which emcc's sysroot leaves out.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)
find_path(STPOLE_UTFCPP_DIR utf8.h PATHS /usr/include/utf8cpp NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
include_directories(SYSTEM ${STPOLE_UTFCPP_DIR})
