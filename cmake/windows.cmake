# What every target of the Windows build shares: the system's headers in
# their Unicode form, and the C++ run-time linked statically so that
# stpole.exe needs no DLL beyond Windows' own.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00
                        WINVER=0x0A00)
add_link_options(-static -static-libgcc -static-libstdc++)
if(CMAKE_BUILD_TYPE MATCHES "^(Release|MinSizeRel)$")
  add_link_options(-s)
endif()

# utfcpp is header-only; Debian installs it for the build machine, and the
# same headers serve the cross-compiler.
find_path(STPOLE_UTFCPP_DIR utf8.h PATHS /usr/include/utf8cpp NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
include_directories(SYSTEM ${STPOLE_UTFCPP_DIR})
