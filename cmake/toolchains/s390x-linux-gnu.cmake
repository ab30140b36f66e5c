# s390x, big-endian (Debian's g++-s390x-linux-gnu), run under qemu-s390x.
set(QUORX_CROSS_TRIPLET s390x-linux-gnu)
set(QUORX_CROSS_PROCESSOR s390x)
set(QUORX_CROSS_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
