# A cross build with one of Debian's cross compilers (g++-<triplet>), run
# under qemu-user: CTest and the test discovery start each test program
# through the emulator, with the target's libraries from Debian's cross
# packages. The including toolchain file sets QUORX_CROSS_TRIPLET, the GNU
# triplet, QUORX_CROSS_PROCESSOR, CMake's name of the processor, and
# QUORX_CROSS_QEMU, the qemu-user program.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${QUORX_CROSS_PROCESSOR})

set(CMAKE_C_COMPILER ${QUORX_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${QUORX_CROSS_TRIPLET}-g++)

set(QUORX_CROSS_SYSROOT /usr/${QUORX_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH ${QUORX_CROSS_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR ${QUORX_CROSS_QEMU} -L ${QUORX_CROSS_SYSROOT})
