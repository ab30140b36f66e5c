# Installs the build into PREFIX and validates what landed there.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(file
    ${BINDIR}/quorx
    ${DATADIR}/applications/${APP_ID}.desktop
    ${DATADIR}/metainfo/${APP_ID}.metainfo.xml
    ${DATADIR}/icons/hicolor/16x16/apps/quorx.png
    ${DATADIR}/icons/hicolor/32x32/apps/quorx.png
    ${DATADIR}/icons/hicolor/48x48/apps/quorx.png
    ${DATADIR}/icons/hicolor/scalable/apps/quorx.svg
    ${MANDIR}/man6/quorx.6
    ${DOCDIR}/LICENSE)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net --explain ${PREFIX}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate-tree failed: ${result}")
endif()
