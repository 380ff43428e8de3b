# check_notices(<file> <FLTK version> <parts>): the third-party notices of a
# Windows download name the FLTK it was built with, credit the FLTK project
# and the Independent JPEG Group as their licences ask, and hold the licence
# of each part named (a word of its section's title, as "libpng").
function(check_notices file fltk_version parts)
  file(READ ${file} notices)
  foreach(text "FLTK ${fltk_version}: the GNU Library General Public License"
      "based in part on the work of the FLTK project"
      "based in part on the work of the\nIndependent JPEG Group"
      "GCC RUNTIME LIBRARY EXCEPTION" "Zope Public License")
    string(FIND "${notices}" "${text}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${file} does not say \"${text}\"")
    endif()
  endforeach()
  foreach(part IN LISTS parts)
    if(NOT notices MATCHES "\n=+\n${part}[^\n]*\n")
      message(FATAL_ERROR "${file} has no section for ${part}")
    endif()
  endforeach()
endfunction()
