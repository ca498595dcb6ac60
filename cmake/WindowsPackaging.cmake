# What a Windows user downloads, all made by `make windows` in build/windows:
#   quorvane-<version>-windows-x86_64.zip         the program with its readme, LICENSE, CHANGELOG
#                                                 and the licences of what is linked into it (cpack)
#   quorvane-<version>-setup.exe                  an installer for the user alone, no administrator
#                                                 rights asked (the `installer` target, NSIS)
#   quorvane-<version>-windows-x86_64-relink.zip  the program's object files and the scripts to
#                                                 link it again with another Qt (`relink-kit`)
set(QUORVANE_WINDOWS_NAME quorvane-${PROJECT_VERSION}-windows-x86_64)
set(QUORVANE_RELINK_NAME ${QUORVANE_WINDOWS_NAME}-relink)

# What the licence notice names: the Qt linked in, the Debian source it was built from (the
# Windows Qt is built from the same qt6-base source as the build machine's Qt tools), and the
# mingw-w64 and GCC runtimes.
function(quorvane_debian_version package variable)
  execute_process(COMMAND dpkg-query -W -f=\${Version} ${package}
                  OUTPUT_VARIABLE version RESULT_VARIABLE failed)
  if(failed OR version STREQUAL "")
    message(FATAL_ERROR "no version of the Debian package ${package} to name in the notices")
  endif()
  set(${variable} ${version} PARENT_SCOPE)
endfunction()
execute_process(COMMAND dpkg-query -W -f=\${source:Version} qt6-base-dev
                OUTPUT_VARIABLE QUORVANE_QT_SOURCE_VERSION)
if(QUORVANE_QT_SOURCE_VERSION STREQUAL "")
  message(FATAL_ERROR "no qt6-base-dev installed to name Qt's source version in the notices")
endif()
find_package(Qt6 REQUIRED COMPONENTS Core)
set(QUORVANE_QT_VERSION ${Qt6Core_VERSION})
quorvane_debian_version(mingw-w64-common QUORVANE_MINGW_VERSION)
quorvane_debian_version(gcc-mingw-w64-base QUORVANE_GCC_VERSION)

# The licence texts: Debian's copyright files of the sources linked in, and the licences they
# refer to.
set(licence_sources
    Qt.txt=/usr/share/doc/libqt6core6/copyright
    MinGW-w64.txt=/usr/share/doc/mingw-w64-common/copyright
    GCC.txt=/usr/share/doc/gcc-mingw-w64-base/copyright
    LGPL-3.txt=/usr/share/common-licenses/LGPL-3
    GPL-3.txt=/usr/share/common-licenses/GPL-3
    GPL-2.txt=/usr/share/common-licenses/GPL-2)

# Every document as a text file Notepad opens: .txt, CRLF line ends, UTF-8 with a byte-order mark
# (older Notepads otherwise read the Chinese as the local code page). Templates (.in) are filled
# in with the project's values first.
string(ASCII 239 187 191 utf8_bom)
function(quorvane_windows_document source destination list)
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "${source} is missing: it is shipped in the Windows packages")
  endif()
  file(READ ${source} content)
  if(source MATCHES "\\.in$")
    string(CONFIGURE "${content}" content @ONLY)
  endif()
  string(REPLACE "\r\n" "\n" content "${content}")
  string(REPLACE "\n" "\r\n" content "${content}")
  file(WRITE ${PROJECT_BINARY_DIR}/windows/${destination} "${utf8_bom}${content}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  set(${list} ${${list}} ${PROJECT_BINARY_DIR}/windows/${destination} PARENT_SCOPE)
endfunction()

# The readme is the Windows user's own; the developer README.md is not for them.
set(QUORVANE_WINDOWS_DOCUMENTS)
quorvane_windows_document(${PROJECT_SOURCE_DIR}/desktop/windows/README.txt.in README.txt
                          QUORVANE_WINDOWS_DOCUMENTS)
quorvane_windows_document(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt QUORVANE_WINDOWS_DOCUMENTS)
# The changelog as plain text, not Markdown, each version's Chinese sections first.
set(changelog_text ${PROJECT_BINARY_DIR}/windows/CHANGELOG.plain)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/windows)
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/desktop/windows/changelog-text.sh
                        ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${changelog_text}
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "CHANGELOG.md could not be written as plain text")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md
             ${PROJECT_SOURCE_DIR}/desktop/windows/changelog-text.sh)
quorvane_windows_document(${changelog_text} CHANGELOG.txt QUORVANE_WINDOWS_DOCUMENTS)
set(QUORVANE_WINDOWS_LICENCES)
quorvane_windows_document(${PROJECT_SOURCE_DIR}/desktop/windows/licenses/README.txt.in
                          licenses/README.txt QUORVANE_WINDOWS_LICENCES)
foreach(licence IN LISTS licence_sources)
  string(REPLACE "=" ";" licence ${licence})
  list(GET licence 0 name)
  list(GET licence 1 source)
  quorvane_windows_document(${source} licenses/${name} QUORVANE_WINDOWS_LICENCES)
endforeach()

install(TARGETS quorvane RUNTIME DESTINATION .)
install(FILES ${QUORVANE_WINDOWS_DOCUMENTS} DESTINATION .)
install(FILES ${QUORVANE_WINDOWS_LICENCES} DESTINATION licenses)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "${QUORVANE_VENDOR}")
set(CPACK_PACKAGE_FILE_NAME ${QUORVANE_WINDOWS_NAME})
# The program is stripped when it is linked (cmake/Windows.cmake).
include(CPack)

# The installer: NSIS, with the 64-bit stub, so that a 64-bit wine alone runs it too.
find_program(MAKENSIS makensis REQUIRED)
set(QUORVANE_INSTALLER quorvane-${PROJECT_VERSION}-setup.exe)
configure_file(${PROJECT_SOURCE_DIR}/desktop/windows/installer.nsi.in installer.nsi @ONLY)

# Its licence page: what the GPL means for a player, in Chinese first, then the licence itself.
set(installer_licence ${PROJECT_BINARY_DIR}/windows/installer-licence.txt)
file(READ ${PROJECT_SOURCE_DIR}/desktop/windows/licence-page.txt licence_page)
file(READ /usr/share/common-licenses/GPL-3 gpl)
string(REPLACE "\n" "\r\n" licence_page "${licence_page}\n${gpl}")
file(WRITE ${installer_licence} "${utf8_bom}${licence_page}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/desktop/windows/licence-page.txt)

# Its pictures, drawn from the program's icon: the welcome and finish pages' side picture
# (164x314) and the other pages' header picture (150x57), as the 24-bit BMPs NSIS shows.
set(svg ${PROJECT_SOURCE_DIR}/desktop/${QUORVANE_APP_ID}.svg)
set(side_picture ${PROJECT_BINARY_DIR}/windows/installer-side.bmp)
set(header_picture ${PROJECT_BINARY_DIR}/windows/installer-header.bmp)
add_custom_command(
  OUTPUT ${side_picture} ${header_picture}
  COMMAND ${RSVG_CONVERT} -w 112 -h 112 -o ${PROJECT_BINARY_DIR}/windows/installer-icon-112.png ${svg}
  COMMAND ${RSVG_CONVERT} -w 48 -h 48 -o ${PROJECT_BINARY_DIR}/windows/installer-icon-48.png ${svg}
  COMMAND ${IMAGEMAGICK_CONVERT} -size 164x314 "gradient:#fff8e1-#ffe0b2"
          ${PROJECT_BINARY_DIR}/windows/installer-icon-112.png -geometry +26+60 -composite
          -fill "#c62828" -draw "rectangle 0,300 164,314" -type TrueColor BMP3:${side_picture}
  COMMAND ${IMAGEMAGICK_CONVERT} -size 150x57 xc:white
          ${PROJECT_BINARY_DIR}/windows/installer-icon-48.png -geometry +98+4 -composite
          -type TrueColor BMP3:${header_picture}
  DEPENDS ${svg} VERBATIM)

add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${QUORVANE_INSTALLER}
                   COMMAND ${MAKENSIS} -V2 -NOCD ${PROJECT_BINARY_DIR}/installer.nsi
                   DEPENDS quorvane ${PROJECT_BINARY_DIR}/installer.nsi ${QUORVANE_WINDOWS_DOCUMENTS}
                           ${QUORVANE_WINDOWS_LICENCES} ${installer_licence} ${side_picture}
                           ${header_picture}
                   WORKING_DIRECTORY ${PROJECT_BINARY_DIR} VERBATIM)
add_custom_target(installer DEPENDS ${PROJECT_BINARY_DIR}/${QUORVANE_INSTALLER})

# The relink kit the LGPL asks for with a statically linked Qt: the program's object files as
# they were linked, the link command with the Qt folder left open, and the scripts that build
# Qt for Windows (cmake/RelinkKit.cmake).
get_filename_component(qt_prefix ${Qt6_DIR}/../../.. ABSOLUTE)
set(QUORVANE_RELINK_KIT ${PROJECT_BINARY_DIR}/${QUORVANE_RELINK_NAME}.zip)
add_custom_command(OUTPUT ${QUORVANE_RELINK_KIT}
                   COMMAND ${CMAKE_COMMAND} -DBINARY_DIR=${PROJECT_BINARY_DIR}
                           -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DNAME=${QUORVANE_RELINK_NAME}
                           -DQT_PREFIX=${qt_prefix} -DAR=${CMAKE_AR}
                           -P ${PROJECT_SOURCE_DIR}/cmake/RelinkKit.cmake
                   DEPENDS quorvane ${PROJECT_SOURCE_DIR}/cmake/RelinkKit.cmake
                           ${PROJECT_SOURCE_DIR}/desktop/windows/relink.sh
                           ${PROJECT_SOURCE_DIR}/scripts/build-qt-windows.sh
                   VERBATIM)
add_custom_target(relink-kit DEPENDS ${QUORVANE_RELINK_KIT})
