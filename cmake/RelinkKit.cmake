# Packs the relink kit of the Windows program (cmake/WindowsPackaging.cmake, target relink-kit):
# the object files and libraries of the program as they were linked, in the build's own layout
# so that the link's response file holds unchanged, with the Qt folder in it replaced by @QT@;
# relink.sh, which fills it in and links; and the scripts that build that Qt.
#   cmake -DBINARY_DIR=.. -DSOURCE_DIR=.. -DNAME=.. -DQT_PREFIX=.. -DAR=.. -P RelinkKit.cmake
set(kit ${BINARY_DIR}/relink/${NAME})
file(REMOVE_RECURSE ${BINARY_DIR}/relink)
set(link_dir ${BINARY_DIR}/ui/CMakeFiles/quorvane.dir)

# The link reads its objects from objects.a and everything else from the response file, with
# paths relative to the ui folder of the build.
file(READ ${link_dir}/linkLibs.rsp libraries)
string(STRIP "${libraries}" libraries)
string(REPLACE "${QT_PREFIX}" "@QT@" kit_libraries "${libraries}")
file(WRITE ${kit}/ui/linkLibs.rsp.in "${kit_libraries}\n")
file(COPY ${link_dir}/objects.a DESTINATION ${kit}/ui)
separate_arguments(arguments NATIVE_COMMAND "${libraries}")
set(held "")
foreach(argument IN LISTS arguments)
  if(argument MATCHES "^-" OR IS_ABSOLUTE "${argument}")
    continue()  # a system library, or a part of Qt: the relinker brings their own
  endif()
  get_filename_component(folder ${kit}/ui/${argument} DIRECTORY)
  file(COPY ${BINARY_DIR}/ui/${argument} DESTINATION ${folder})
  file(RELATIVE_PATH path ${kit} ${kit}/ui/${argument})
  list(FIND held ${path} found)
  if(found EQUAL -1)
    list(APPEND held ${path})
  endif()
endforeach()
# What each archive holds, for the readme: every object file the kit brings.
set(contents "")
foreach(archive ui/objects.a ${held})
  string(APPEND contents "   ${archive}")
  if(archive MATCHES "\\.a$")
    execute_process(COMMAND ${AR} t ${kit}/${archive} OUTPUT_VARIABLE members
                    COMMAND_ERROR_IS_FATAL ANY)
    string(STRIP "${members}" members)
    string(REPLACE "\n" ";" members "${members}")
    list(LENGTH members count)
    string(APPEND contents ", ${count} objects:")
    # Wrapped, as the rest of the readme.
    set(line "")
    foreach(member IN LISTS members)
      string(LENGTH "${line} ${member}," width)
      if(width GREATER 88 AND NOT line STREQUAL "")
        string(APPEND contents "\n    ${line}")
        set(line "")
      endif()
      string(APPEND line " ${member},")
    endforeach()
    string(REGEX REPLACE ",$" "" line "${line}")
    string(APPEND contents "\n    ${line}")
  endif()
  string(APPEND contents "\n")
endforeach()

# The Qt build script reads the toolchain file from ../cmake, as in the source tree.
file(COPY ${SOURCE_DIR}/desktop/windows/relink.sh DESTINATION ${kit})
file(COPY ${SOURCE_DIR}/scripts/build-qt-windows.sh DESTINATION ${kit}/scripts)
file(COPY ${SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake DESTINATION ${kit}/cmake)
file(WRITE ${kit}/README.txt
"The object files of quorvane.exe (${NAME}) and what links them again with another Qt,
as the GNU LGPL asks of a program that links Qt statically.

What it needs: Debian 12 (amd64) with the packages g++-mingw-w64-x86-64-posix, cmake,
ninja-build, perl, qt6-base-dev and qt6-base-dev-tools (Qt's host tools, moc, rcc and uic, of
the same version 6.4.2); to fetch Debian's Qt source also dpkg-dev and deb-src lines for Debian
in apt's sources (apt-get source). Linking alone needs only g++-mingw-w64-x86-64-posix.

1. Build Qt for Windows with scripts/build-qt-windows.sh, which keeps the options the released
   program's Qt was built with (and cmake/mingw-w64-x86_64.cmake, the compilers it uses) and
   prints Qt's folder:
     scripts/build-qt-windows.sh            builds Debian's qt6-base 6.4.2 source, fetched;
     scripts/build-qt-windows.sh QT-SOURCE  builds the qt6-base 6.4.2 source tree QT-SOURCE,
                                            modified as you like (`apt-get source qt6-base`
                                            unpacks Debian's, for one).
   Each build is kept in ~/.cache/quorvane (QUORVANE_CACHE moves it) under a name that hashes
   the options, the toolchain file and every file of the tree given, so a changed tree builds
   anew; --folder prints that folder without building.
2. sh relink.sh QT-FOLDER links ui/quorvane.exe from the archives below and the Qt in
   QT-FOLDER, by the very command the released quorvane.exe was linked with.

The kit holds, besides relink.sh, ui/linkLibs.rsp.in (the link's libraries, with @QT@ for the
Qt folder), scripts/build-qt-windows.sh and cmake/mingw-w64-x86_64.cmake, these, all of the
program's own code and resources as compiled:
${contents}")
# The zip holds the kit's folder, so that it unpacks into one.
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${BINARY_DIR}/${NAME}.zip --format=zip ${NAME}
                WORKING_DIRECTORY ${BINARY_DIR}/relink COMMAND_ERROR_IS_FATAL ANY)
