# The folders of src/ stand in one order, and a folder may include only itself and the folders
# below it. Each library compiles against its own include folder under the build tree, which
# holds links to just those folders, so an include of a higher folder is "No such file".
#
# From the bottom; folders on one line stand side by side and do not see each other.
set(TESSEL_LAYERS
  "rules"
  "engine"
  "art utils"
  "profile"
  "core"
  "shapes"
  "services"
  "ui"
  "mechanics"
  "tutorial"
  "scene"
  "app")

# Backward includes allowed by name, one source file and the higher folder it reaches: none.
# A lower folder that needs a higher one defines an interface the higher one implements.
set(TESSEL_LAYER_DEBTS)

set(TESSEL_LAYER_ROOT ${CMAKE_BINARY_DIR}/layers)

# The folders `folder` may include: itself and every folder on a lower line.
function(tessel_layer_allowed folder out)
  set(_below)
  foreach(_line ${TESSEL_LAYERS})
    string(REPLACE " " ";" _names "${_line}")
    if(folder IN_LIST _names)
      set(${out} ${_below} ${folder} PARENT_SCOPE)
      return()
    endif()
    list(APPEND _below ${_names})
  endforeach()
  message(FATAL_ERROR "src/${folder} has no place in TESSEL_LAYERS (cmake/Layers.cmake): give it a line")
endfunction()

# Makes build/layers/<folder>/ with a link to each folder of src/ that `folder` may include,
# and removes links left from an earlier order.
function(tessel_layer_dir folder out)
  tessel_layer_allowed(${folder} _allowed)
  set(_dir ${TESSEL_LAYER_ROOT}/${folder})
  file(MAKE_DIRECTORY ${_dir})
  file(GLOB _present LIST_DIRECTORIES true RELATIVE ${_dir} ${_dir}/*)
  foreach(_name ${_present})
    if(NOT _name IN_LIST _allowed)
      file(REMOVE ${_dir}/${_name})  # a link: removes the link, never what it points at
    endif()
  endforeach()
  foreach(_name ${_allowed})
    if(NOT IS_SYMLINK ${_dir}/${_name})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${_name} ${_dir}/${_name} SYMBOLIC)
    endif()
  endforeach()
  set(${out} ${_dir} PARENT_SCOPE)
endfunction()

# Gives `target` (a library of src/<folder>) the include folder of its place in the order, the
# named debts of its files, and a check of its sources' includes.
function(tessel_layer target folder)
  tessel_layer_dir(${folder} _dir)
  # Public: what links a library sits above it and may see what it sees.
  target_include_directories(${target} PUBLIC ${_dir})
  set_property(TARGET ${target} PROPERTY TESSEL_LAYER ${folder})

  list(LENGTH TESSEL_LAYER_DEBTS _n)
  if(_n GREATER 0)
    math(EXPR _last "${_n} - 1")
    foreach(_i RANGE 0 ${_last} 2)
      math(EXPR _j "${_i} + 1")
      list(GET TESSEL_LAYER_DEBTS ${_i} _file)
      list(GET TESSEL_LAYER_DEBTS ${_j} _higher)
      if(_file MATCHES "^${folder}/")
        tessel_layer_dir(${_higher} _higher_dir)
        set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/${_file} APPEND PROPERTY INCLUDE_DIRECTORIES ${_higher_dir})
      endif()
    endforeach()
  endif()

  # A quoted include is looked up beside the including file first, so "../ui/X.h" would
  # reach a higher folder without its link: no include may climb out of its folder.
  get_target_property(_sources ${target} SOURCES)
  file(GLOB_RECURSE _headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
  set(_stamp ${TESSEL_LAYER_ROOT}/${target}.checked)
  add_custom_command(OUTPUT ${_stamp}
                     COMMAND ${CMAKE_COMMAND} -DSTAMP=${_stamp} -DROOT=${CMAKE_SOURCE_DIR}/src
                             "-DFILES=${_sources};${_headers}" -P ${CMAKE_SOURCE_DIR}/cmake/LayerCheck.cmake
                     DEPENDS ${_sources} ${_headers} ${CMAKE_SOURCE_DIR}/cmake/LayerCheck.cmake
                     COMMENT "Checking the includes of src/${folder}" VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${_stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()

# The test that the order holds: two files compiled as files of src/core, one including a lower
# folder and one a higher, built on demand only (tests/layers/Probe.cmake).
function(tessel_layer_probes)
  foreach(_probe forward:CoreSeesProfile backward:CoreSeesUi)
    string(REPLACE ":" ";" _parts ${_probe})
    list(GET _parts 0 _kind)
    list(GET _parts 1 _file)
    add_library(tessel_layer_probe_${_kind} OBJECT EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tests/layers/${_file}.cpp)
    target_include_directories(tessel_layer_probe_${_kind} PRIVATE ${TESSEL_LAYER_ROOT}/core)
    target_link_libraries(tessel_layer_probe_${_kind} PRIVATE tessel_rules tessel_engine pugixml::pugixml)
  endforeach()
  add_test(NAME LayersRefuseABackwardInclude
           COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DSOURCE=${CMAKE_SOURCE_DIR}
                   -P ${CMAKE_SOURCE_DIR}/tests/layers/Probe.cmake)
endfunction()
