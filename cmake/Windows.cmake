# The Windows build: one program file, statically linked, that carries everything it needs: its
# icon (an .ico for Explorer and PNGs for its windows, all drawn from the desktop SVG at build
# time), a version resource in English and Chinese, the application manifest, and Qt's Chinese
# translations of its own texts.

# No runtime DLLs beside the program (libgcc_s, libstdc++, winpthread); stripped in a release.
add_link_options(-static $<$<CONFIG:Release>:-s>)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(IMAGEMAGICK_CONVERT convert REQUIRED)
# Debian's qt6-translations-l10n: the .qm files are the same for every platform.
find_path(QUORVANE_QT_TRANSLATIONS qtbase_zh_CN.qm
          PATHS /usr/share/qt6/translations NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# The copyright line of the version resource and the installer: LICENSE's own, where it starts
# a line (the licence text's notice for itself is indented), or the developers'.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE QUORVANE_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
if(QUORVANE_COPYRIGHT STREQUAL "")
  set(QUORVANE_COPYRIGHT "Copyright 2026 ${QUORVANE_VENDOR}")
endif()

set(QUORVANE_ICON_SIZES 16 24 32 48 64 128 256)

# quorvane_windows_resources(<library> <program>): the built-in icon and translations go into
# the library (so the tests see them as the program does), the .exe's resources into the program.
function(quorvane_windows_resources library program)
  set(svg ${PROJECT_SOURCE_DIR}/desktop/${QUORVANE_APP_ID}.svg)
  set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
  set(pngs)
  foreach(size IN LISTS QUORVANE_ICON_SIZES)
    set(png ${icon_dir}/${QUORVANE_APP_ID}-${size}.png)
    add_custom_command(OUTPUT ${png}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
                       COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${svg}
                       DEPENDS ${svg} VERBATIM)
    list(APPEND pngs ${png})
  endforeach()
  set(ico ${CMAKE_CURRENT_BINARY_DIR}/quorvane.ico)
  add_custom_command(OUTPUT ${ico} COMMAND ${IMAGEMAGICK_CONVERT} ${pngs} ${ico}
                     DEPENDS ${pngs} VERBATIM)

  qt_add_resources(${library} icon PREFIX /icons BASE ${icon_dir} FILES ${pngs})
  qt_add_resources(${library} translations PREFIX /translations BASE ${QUORVANE_QT_TRANSLATIONS}
                   FILES ${QUORVANE_QT_TRANSLATIONS}/qtbase_zh_CN.qm
                         ${QUORVANE_QT_TRANSLATIONS}/qtbase_zh_TW.qm)

  # The version resource Explorer shows, from the project's name, version and description.
  set(QUORVANE_RC_VERSION ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0)
  if(NOT "${PROJECT_VERSION_PATCH}" STREQUAL "")
    set(QUORVANE_RC_VERSION ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0)
  endif()
  set(QUORVANE_ICO ${ico})
  # The manifest's version has four parts, as Windows requires.
  string(REPLACE "," "." QUORVANE_MANIFEST_VERSION ${QUORVANE_RC_VERSION})
  set(QUORVANE_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/quorvane.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/desktop/windows/quorvane.manifest.in ${QUORVANE_MANIFEST}
                 @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/desktop/windows/quorvane.rc.in quorvane.rc @ONLY)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/quorvane.rc
                              PROPERTIES OBJECT_DEPENDS "${ico};${QUORVANE_MANIFEST}")
  target_sources(${program} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/quorvane.rc)
  # A window program: no console opens beside it.
  set_target_properties(${program} PROPERTIES WIN32_EXECUTABLE ON)
endfunction()
