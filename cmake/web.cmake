# What every target of the browser build shares (emcmake cmake
# -DSTPOLE_PORT=web). Emscripten 3.1.6 of Debian. Exceptions are the
# browser's own (wasm exception handling: no JavaScript trampoline around
# each call that may throw, which made up a good part of the page's start);
# Application::dispatch catches through them. A program that Asyncify
# transforms (the contract suite's page) needs the JavaScript-based ones,
# which Binaryen's Asyncify understands: STPOLE_WEB_EXCEPTIONS=js. The heap
# grows, since an 8 MiB data file is decoded in memory; utfcpp comes from the
# build machine's headers, which emcc's sysroot leaves out.
set(STPOLE_WEB_EXCEPTIONS wasm CACHE STRING "The browser build's exceptions: wasm or js")
set_property(CACHE STPOLE_WEB_EXCEPTIONS PROPERTY STRINGS wasm js)
if(STPOLE_WEB_EXCEPTIONS STREQUAL "wasm")
  set(st_exceptions -fwasm-exceptions)
elseif(STPOLE_WEB_EXCEPTIONS STREQUAL "js")
  set(st_exceptions -fexceptions)
else()
  message(FATAL_ERROR "STPOLE_WEB_EXCEPTIONS is '${STPOLE_WEB_EXCEPTIONS}'; it is wasm or js")
endif()
add_compile_options(${st_exceptions})
add_link_options(${st_exceptions} -sALLOW_MEMORY_GROWTH=1)
find_path(STPOLE_UTFCPP_DIR utf8.h PATHS /usr/include/utf8cpp NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
include_directories(SYSTEM ${STPOLE_UTFCPP_DIR})
