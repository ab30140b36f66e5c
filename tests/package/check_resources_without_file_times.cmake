# Runs rcc with the options the build gives it on each of the program's
# resource files, in a copy of the files' folder, then again once the
# files' times have changed: the output must not change, or two builds of
# the same source would embed different bytes. No time is taken from the
# environment (SOURCE_DATE_EPOCH, QT_RCC_SOURCE_DATE_OVERRIDE), as in a
# build that no packaging script started.
file(REMOVE_RECURSE ${WORK})
foreach(qrc IN LISTS QRC_FILES)
  get_filename_component(name ${qrc} NAME_WE)
  get_filename_component(folder ${qrc} DIRECTORY)
  set(copy ${WORK}/${name})
  file(COPY ${folder}/ DESTINATION ${copy})
  file(GLOB files ${copy}/*)
  foreach(round first second)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env --unset=SOURCE_DATE_EPOCH --unset=QT_RCC_SOURCE_DATE_OVERRIDE
              ${RCC} ${OPTIONS} --name ${name} -o ${WORK}/${name}-${round}.cpp ${copy}/${name}.qrc
      RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "rcc ${OPTIONS} on ${copy}/${name}.qrc failed (${result}):\n${errors}")
    endif()
    execute_process(COMMAND touch -d 2001-02-03T04:05:06Z ${files} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "touch failed on ${files}")
    endif()
  endforeach()
  execute_process(COMMAND diff ${WORK}/${name}-first.cpp ${WORK}/${name}-second.cpp
                  RESULT_VARIABLE result OUTPUT_VARIABLE difference)
  if(NOT result EQUAL 0)
    string(SUBSTRING "${difference}" 0 2000 difference)
    message(FATAL_ERROR
      "rcc ${OPTIONS} wrote ${name}.qrc differently once its files' times had changed:\n"
      "${difference}")
  endif()
  message(STATUS "${name}.qrc: the same output for other file times")
endforeach()
