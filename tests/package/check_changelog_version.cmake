# The Debian package carries the version the build carries: the upstream
# part of the newest debian/changelog entry, between an epoch and the
# Debian revision, is the project's version.
file(STRINGS ${CHANGELOG} first LIMIT_COUNT 1)
string(REPLACE "\\;" ";" first "${first}")
if(NOT first MATCHES "^quorx \\(([0-9]+:)?([0-9A-Za-z.+~]+)-([0-9A-Za-z.+~]+)\\) ")
  message(FATAL_ERROR "debian/changelog does not begin with a quorx entry: ${first}")
endif()
if(NOT CMAKE_MATCH_2 STREQUAL VERSION)
  message(FATAL_ERROR
    "debian/changelog is at ${CMAKE_MATCH_2} (${first}), the build is ${VERSION}: "
    "add a changelog entry for ${VERSION}")
endif()
