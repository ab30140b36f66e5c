# Writes the AppStream metainfo from its template. A homepage and a
# screenshot are named only where the project has a site: software centres
# link to the one and download the other, so an address nobody serves
# would greet every user with a dead link and a missing picture. The site
# serves the screenshot at screenshots/einzelziehung.png below its root.
#
# Shared by the build and by the test that writes the file both ways.
function(quorx_write_metainfo template output version release_date homepage)
  set(homepage_element "")
  set(screenshots_element "")
  if(NOT homepage STREQUAL "")
    if(NOT homepage MATCHES "^https?://[^/]+" OR homepage MATCHES "[ \t\n\"'<>&?#]")
      message(FATAL_ERROR
        "The homepage must be the http or https address of the site, without a query or "
        "fragment (the screenshot's address is made from it), not \"${homepage}\"")
    endif()
    string(REGEX REPLACE "/+$" "" site "${homepage}")
    set(homepage_element "  <url type=\"homepage\">${homepage}</url>\n")
    string(CONCAT screenshots_element
      "  <screenshots>\n"
      "    <screenshot type=\"default\">\n"
      "      <caption>A single draw with hits and the supplementary number on the matrix</caption>\n"
      "      <caption xml:lang=\"de\">Eine Einzelziehung mit Treffern und Zusatzzahl im Zahlenfeld</caption>\n"
      "      <image>${site}/screenshots/einzelziehung.png</image>\n"
      "    </screenshot>\n"
      "  </screenshots>\n")
  endif()

  file(READ "${template}" text)
  # Each of these stands on a line of its own, which goes with it when the
  # element is left out.
  string(REPLACE "@QUORX_METAINFO_HOMEPAGE@\n" "${homepage_element}" text "${text}")
  string(REPLACE "@QUORX_METAINFO_SCREENSHOTS@\n" "${screenshots_element}" text "${text}")
  set(PROJECT_VERSION "${version}")
  set(QUORX_RELEASE_DATE "${release_date}")
  file(CONFIGURE OUTPUT "${output}" CONTENT "${text}" @ONLY)
endfunction()
