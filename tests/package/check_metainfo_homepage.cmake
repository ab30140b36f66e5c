# Writes the metainfo for a project without a site and for one with a site,
# validates each, and checks which addresses it names; an address that
# cannot be a site's stops the build.
cmake_minimum_required(VERSION 3.25)
set(site "https://quorx.example")
set(cases
  "none||"
  "site|${site}/|<url type=\"homepage\">${site}/</url>"
  "site_without_slash|${site}|<url type=\"homepage\">${site}</url>")
file(REMOVE_RECURSE ${OUT_DIR})

foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 homepage)
  list(GET fields 2 expected_url)
  set(output ${OUT_DIR}/${name}.metainfo.xml)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${TEMPLATE} -DOUTPUT=${output} -DHOMEPAGE=${homepage}
            -P ${WRITER}
    RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${name}: writing the metainfo failed:\n${errors}")
  endif()
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --explain ${output}
                  RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${name}: ${output} does not validate:\n${report}")
  endif()

  file(READ ${output} text)
  string(REGEX MATCHALL "<url[^>]*>[^<]*</url>" urls "${text}")
  string(REGEX MATCHALL "<image[^>]*>[^<]*</image>" images "${text}")
  if(expected_url STREQUAL "")
    set(expected_image "")
  else()
    set(expected_image "<image>${site}/screenshots/einzelziehung.png</image>")
  endif()
  if(NOT urls STREQUAL expected_url OR NOT images STREQUAL expected_image)
    message(FATAL_ERROR "${name}: the metainfo names\n  ${urls}\n  ${images}\n"
                        "expected\n  ${expected_url}\n  ${expected_image}\n${text}")
  endif()
  if(text MATCHES "@[A-Z_]+@")
    message(FATAL_ERROR "${name}: a placeholder is left:\n${text}")
  endif()
endforeach()

foreach(homepage "quorx.example" "https://quorx.example/?page=1" "https://quorx.example/a b")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${TEMPLATE} -DOUTPUT=${OUT_DIR}/refused.metainfo.xml
            "-DHOMEPAGE=${homepage}" -P ${WRITER}
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(result EQUAL 0 OR EXISTS ${OUT_DIR}/refused.metainfo.xml)
    message(FATAL_ERROR "the homepage \"${homepage}\" was taken")
  endif()
endforeach()
