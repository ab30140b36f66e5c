# Writes the metainfo from TEMPLATE to OUTPUT for the site HOMEPAGE, as the
# build does.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../src/resources/metainfo.cmake)
quorx_write_metainfo("${TEMPLATE}" "${OUTPUT}" 1.2.3 2026-01-02 "${HOMEPAGE}")
