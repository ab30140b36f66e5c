# Flags shared by every target of the project, collected in one interface
# target so that each library and executable opts in with one line.
add_library(quorx_compile_options INTERFACE)

target_compile_options(quorx_compile_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
  -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
  -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)

if(QUORX_WARNINGS_AS_ERRORS)
  target_compile_options(quorx_compile_options INTERFACE -Werror)
endif()

# No -march: every unit is compiled for the architecture's baseline, which
# is what a distribution builds for (plain x86-64 on amd64), and nothing
# asks for more.

# Hardening: fortified libc calls (level 3 checks sizes known only at run
# time too; glibc 2.36 and gcc 12 have it, and it needs optimisation, so not
# in the debug build), stack protector, read-only relocations, control-flow
# protection where the processor has it (x86-64's CET) and
# position-independent executables.
target_compile_options(quorx_compile_options INTERFACE
  -fstack-protector-strong -fstack-clash-protection
  $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3>)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
  target_compile_options(quorx_compile_options INTERFACE -fcf-protection)
endif()
target_link_options(quorx_compile_options INTERFACE
  -Wl,-z,relro -Wl,-z,now -Wl,-z,noexecstack)

# Without check_pie_supported() CMake compiles position-independent code for
# executables but links them without -pie, so that they are PIE only where
# the compiler makes it its default.
include(CheckPIESupported)
check_pie_supported(OUTPUT_VARIABLE pie_check LANGUAGES CXX)
if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
  message(FATAL_ERROR "The linker cannot make position-independent executables:\n${pie_check}")
endif()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# The checked builds (debug, sanitizers, fuzzing) stop at the first broken
# precondition of the logic (QUORX_ASSERT) and at the first out-of-range
# index into a standard container, instead of writing past an array.
if(QUORX_CHECKED)
  target_compile_definitions(quorx_compile_options INTERFACE QUORX_CHECKED _GLIBCXX_ASSERTIONS)
endif()

if(QUORX_SANITIZE)
  target_compile_options(quorx_compile_options INTERFACE
    -fsanitize=address,undefined,float-cast-overflow,float-divide-by-zero
    -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(quorx_compile_options INTERFACE
    -fsanitize=address,undefined,float-cast-overflow,float-divide-by-zero)
endif()
