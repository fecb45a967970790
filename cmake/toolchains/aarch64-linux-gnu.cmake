# Cross build for 64-bit ARM, a phone's processor, with Debian's cross
# compiler and the arm64 builds of the libraries (multiarch: installed by
# scripts/setup --arm64 beside the host's own). The build's programs (the
# sound and icon generators, the tests) run under user-mode emulation, so no
# binfmt entry in the kernel is needed.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

find_program(LANESHIFT_QEMU qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run-aarch64)

# pkg-config reads the arm64 libraries' files, never the host's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
