# arm64 (Debian's g++-aarch64-linux-gnu), run under qemu-aarch64.
set(QUORX_CROSS_TRIPLET aarch64-linux-gnu)
set(QUORX_CROSS_PROCESSOR aarch64)
set(QUORX_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
