# cmake -DBUILD=dir -DSOURCE=dir -P Probe.cmake
# A file of core builds with an include of a lower folder and fails with one of a higher
# folder, and an include climbing out with ".." is refused.
function(build target out_result out_text)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${target}
                  RESULT_VARIABLE _r OUTPUT_VARIABLE _o ERROR_VARIABLE _e)
  set(${out_result} ${_r} PARENT_SCOPE)
  set(${out_text} "${_o}${_e}" PARENT_SCOPE)
endfunction()

build(tessel_layer_probe_forward _r _text)
if(NOT _r EQUAL 0)
  message(FATAL_ERROR "core could not include a lower folder:\n${_text}")
endif()

# Built afresh each run, so that an earlier success cannot stand in for this one.
file(REMOVE_RECURSE ${BUILD}/CMakeFiles/tessel_layer_probe_backward.dir)
build(tessel_layer_probe_backward _r _text)
if(_r EQUAL 0)
  message(FATAL_ERROR "core included ui/UIController.h, a header of a higher folder")
endif()
if(NOT _text MATCHES "ui/UIController\\.h[^\n]*(No such file|not found)")
  message(FATAL_ERROR "core's include of a higher folder failed, but not for want of the header:\n${_text}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${SOURCE}/tests -DFILES=${SOURCE}/tests/layers/ClimbsOut.cpp
                        -DSTAMP=${BUILD}/layers/probe.checked -P ${SOURCE}/cmake/LayerCheck.cmake
                RESULT_VARIABLE _r OUTPUT_VARIABLE _o ERROR_VARIABLE _e)
if(_r EQUAL 0 OR NOT _e MATCHES "climbs out")
  message(FATAL_ERROR "an include climbing out with \"..\" was let through:\n${_o}${_e}")
endif()
message(STATUS "core sees profile, not ui; \"..\" is refused")
