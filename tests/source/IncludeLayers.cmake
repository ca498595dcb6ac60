# Every quoted include of the core and the window runs down the layers, never up or across:
#   the core:   forms < numbers < games < tickets < filter < program, with the wheel engine
#               (wheels) below games and on its own (it includes only itself);
#   the window: app < widgets < dialogs < window < main.cpp, all above the whole core.
# A quoted include names its folder from the top of the tree; nothing of the program includes the
# tests, the testing library, the benchmarks or the tools.
#   cmake -DSOURCE_DIR=<top of the tree> -P IncludeLayers.cmake
set(core_layers forms numbers wheels games tickets filter program)
set(ui_layers app widgets dialogs window)

# The rank of a header or source path among all layers, core first; -1 for none.
function(layer_rank path out)
  set(rank -1)
  if(path MATCHES "^core/([^/]+)/")
    list(FIND core_layers "${CMAKE_MATCH_1}" rank)
  elseif(path MATCHES "^ui/([^/]+)/")
    list(FIND ui_layers "${CMAKE_MATCH_1}" found)
    if(found GREATER_EQUAL 0)
      list(LENGTH core_layers offset)
      math(EXPR rank "${offset} + ${found}")
    endif()
  elseif(path STREQUAL "ui/main.cpp")
    set(rank 100)
  endif()
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

set(faults "")
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/core/*.h ${SOURCE_DIR}/core/*.cpp ${SOURCE_DIR}/core/*.inc
     ${SOURCE_DIR}/ui/*.h ${SOURCE_DIR}/ui/*.cpp)
foreach(source IN LISTS sources)
  layer_rank(${source} from)
  if(from EQUAL -1)
    list(APPEND faults "${source}: in no layer (a folder of core/ or ui/ that this check names)")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^#include \"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
    layer_rank(${header} to)
    if(to EQUAL -1)
      list(APPEND faults "${source}: includes \"${header}\", which is in no layer of the program")
    elseif(source MATCHES "^core/wheels/" AND NOT header MATCHES "^core/wheels/")
      list(APPEND faults "${source}: the wheel engine includes \"${header}\" from outside it")
    elseif(to GREATER from)
      list(APPEND faults "${source}: includes \"${header}\", above its layer")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Includes that run the wrong way:\n${text}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files of the core and the window: every include runs down the layers")
