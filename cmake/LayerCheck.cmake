# cmake -DFILES=a;b -DROOT=src -DSTAMP=file -P LayerCheck.cmake
# Refuses an include that climbs out of its folder with "..": it would reach a folder that the
# library's include folder leaves out. Includes name their folder from src/ instead.
set(_bad)
foreach(_f ${FILES})
  if(NOT EXISTS "${_f}")
    continue()
  endif()
  file(STRINGS "${_f}" _lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\.")
  foreach(_line ${_lines})
    file(RELATIVE_PATH _rel "${ROOT}" "${_f}")
    string(STRIP "${_line}" _line)
    list(APPEND _bad "  src/${_rel}: ${_line}")
  endforeach()
endforeach()
if(_bad)
  list(JOIN _bad "\n" _text)
  message(FATAL_ERROR "An include climbs out of its folder with \"..\"; name the header from src/ "
                      "(\"ui/UIController.h\"), which the layers allow or refuse:\n${_text}")
endif()
file(TOUCH "${STAMP}")
