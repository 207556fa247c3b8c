# The Windows build: plain Win32 and the C++ run-time, linked statically so
# that stpole.exe needs no DLL beyond Windows' own.
set(CMAKE_AUTOMOC OFF)
add_compile_options(-municode)
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00
                        WINVER=0x0A00)
add_link_options(-municode -static -static-libgcc -static-libstdc++)

enable_testing()

add_subdirectory(packaging/windows)
add_subdirectory(bench/win32)
