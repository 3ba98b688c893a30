# Fails when the ground floor reaches upward: a file under platform/ that
# includes a header which lives under common/ or programs/. What platform/
# needs must live in platform/ (or be passed in by the caller).
#
#   cmake -DROOT=<source tree> -P check_platform_ground.cmake

cmake_minimum_required(VERSION 3.22)

if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

# Header names the ground floor has itself: an include of such a name is its own.
file(GLOB_RECURSE own_headers ${ROOT}/platform/*.h)
set(own_names "")
foreach(h IN LISTS own_headers)
  get_filename_component(n ${h} NAME)
  list(APPEND own_names ${n})
endforeach()

file(GLOB_RECURSE upper_headers ${ROOT}/common/*.h ${ROOT}/programs/*.h)
set(upper_names "")
foreach(h IN LISTS upper_headers)
  get_filename_component(n ${h} NAME)
  list(APPEND upper_names ${n})
endforeach()

set(faults "")
file(GLOB_RECURSE sources ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp)
foreach(src IN LISTS sources)
  file(STRINGS ${src} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  get_filename_component(dir ${src} DIRECTORY)
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" inc "${line}")
    get_filename_component(resolved ${inc} ABSOLUTE BASE_DIR ${dir})
    get_filename_component(n ${inc} NAME)
    string(FIND "${resolved}" "${ROOT}/common/" in_common)
    string(FIND "${resolved}" "${ROOT}/programs/" in_programs)
    # A path that leads upward, or a name that only the upper floors hold.
    if((in_common EQUAL 0 OR in_programs EQUAL 0) AND EXISTS ${resolved})
      list(APPEND faults "${src} includes ${inc}")
    elseif(n IN_LIST upper_names AND NOT n IN_LIST own_names)
      list(APPEND faults "${src} includes ${inc}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "platform/ includes a header from above it:\n  ${text}")
endif()
message(STATUS "platform/ includes nothing from common/ or programs/")
