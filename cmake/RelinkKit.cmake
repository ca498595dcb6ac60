# Packs the relink kit of the Windows program (cmake/WindowsPackaging.cmake, target relink-kit):
# the object files and libraries of the program as they were linked, in the build's own layout
# so that the link's response file holds unchanged, with the Qt folder in it replaced by @QT@;
# relink.sh, which fills it in and links; and the scripts that build that Qt.
#   cmake -DBINARY_DIR=.. -DSOURCE_DIR=.. -DNAME=.. -DQT_PREFIX=.. -P RelinkKit.cmake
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
list(JOIN held "\n   " held_lines)

# The Qt build script reads the toolchain file from ../cmake, as in the source tree.
file(COPY ${SOURCE_DIR}/desktop/windows/relink.sh DESTINATION ${kit})
file(COPY ${SOURCE_DIR}/scripts/build-qt-windows.sh DESTINATION ${kit}/scripts)
file(COPY ${SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake DESTINATION ${kit}/cmake)
file(WRITE ${kit}/README.txt
"The object files of ${NAME} (quorvane.exe) and what links them again with another Qt,
as the GNU LGPL asks of a program that links Qt statically.

1. Build Qt for Windows from Debian's qt6-base source (modified as you like) with
   scripts/build-qt-windows.sh, which keeps the options the released program's Qt was built
   with (and cmake/mingw-w64-x86_64.cmake, the compilers it uses); it prints Qt's folder.
2. sh relink.sh QT-FOLDER links ui/quorvane.exe from ui/objects.a (the program's own code and
   resources), the program's libraries below and the Qt in QT-FOLDER:
   ${held_lines}
")
# The zip holds the kit's folder, so that it unpacks into one.
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${BINARY_DIR}/${NAME}.zip --format=zip ${NAME}
                WORKING_DIRECTORY ${BINARY_DIR}/relink COMMAND_ERROR_IS_FATAL ANY)
