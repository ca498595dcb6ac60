# The project's version is written once, in the top-level CMakeLists.txt, and reaches the code,
# the packages and the manual page from there; a copy anywhere else goes stale at the next
# release. Fails, naming the files, when another source, script or template spells it out.
#   cmake -DSOURCE_DIR=<tree> -DVERSION=<x.y> -P VersionInOnePlace.cmake
string(REPLACE "." "\\." pattern "${VERSION}")
# Not part of a longer number: 15.88 or 5.881 are other numbers.
set(pattern "(^|[^0-9.])${pattern}([^0-9]|$)")
set(globs Makefile CMakePresets.json .ci/*)
foreach(folder bench cmake core desktop fuzz scripts testing tests ui)
  list(APPEND globs ${folder}/*)
endforeach()
list(TRANSFORM globs PREPEND ${SOURCE_DIR}/)
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR} ${globs})
set(copies)
# The fuzzers' inputs are data, where any number may turn up.
list(FILTER files EXCLUDE REGEX "^fuzz/corpus/")
foreach(file IN LISTS files)
  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "${pattern}")
  if(lines)
    list(APPEND copies "${file}: ${lines}")
  endif()
endforeach()
if(copies)
  list(JOIN copies "\n  " shown)
  message(FATAL_ERROR "the version ${VERSION} is written out beside CMakeLists.txt:\n  ${shown}")
endif()
list(LENGTH files count)
message(STATUS "the version ${VERSION} is in CMakeLists.txt only (${count} other files read)")
