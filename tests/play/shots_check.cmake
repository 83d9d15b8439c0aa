# The project's play scripts name their screenshots relative to the folder they run in (the build
# tree's tests/shots/), never a path of the machine's: tests leave nothing behind elsewhere.
#   cmake -DDIR=tests -P shots_check.cmake
file(GLOB_RECURSE plays ${DIR}/*.play)
set(bad)
foreach(play ${plays})
  file(STRINGS ${play} lines REGEX "^[ \t]*screenshot[ \t]+(/|~|\\.\\.)")
  foreach(l ${lines})
    list(APPEND bad "${play}: ${l}")
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n" bad)
  message(FATAL_ERROR "screenshots outside the build tree:\n${bad}")
endif()
