# The browser build (emcmake cmake ... -DTESSEL_WEB_DEPS=PREFIX): the libraries come from
# scripts/web-deps' prefix as imported targets named as the desktop's packages name them, so
# the rest of the build links the same targets on both platforms.
set(TESSEL_WEB_DEPS "" CACHE PATH "Prefix of the WebAssembly libraries built by scripts/web-deps")
if(NOT EXISTS "${TESSEL_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "TESSEL_WEB_DEPS=\"${TESSEL_WEB_DEPS}\" holds no WebAssembly libraries: build with scripts/web")
endif()
set(_deps "${TESSEL_WEB_DEPS}")

function(tessel_web_import name)
  cmake_parse_arguments(A "" "" "INCLUDES;LIBS;DEFINES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${A_INCLUDES}"
                        INTERFACE_LINK_LIBRARIES "${A_LIBS}" INTERFACE_COMPILE_DEFINITIONS "${A_DEFINES}")
endfunction()

tessel_web_import(PkgConfig::SDL2 INCLUDES "${_deps}/include/SDL2;${_deps}/include"
  LIBS "${_deps}/lib/libSDL2_ttf.a;${_deps}/lib/libSDL2_mixer.a;${_deps}/lib/libfreetype.a;${_deps}/lib/libSDL2.a")
tessel_web_import(nlohmann_json::nlohmann_json INCLUDES "${_deps}/include")
tessel_web_import(fmt::fmt INCLUDES "${_deps}/include" DEFINES "FMT_HEADER_ONLY=1")
tessel_web_import(SQLite::SQLite3 INCLUDES "${_deps}/include" LIBS "${_deps}/lib/libsqlite3.a")
tessel_web_import(pugixml::pugixml INCLUDES "${_deps}/include" LIBS "${_deps}/lib/libpugixml.a")
tessel_web_import(Threads::Threads)

# emscripten's JavaScript optimiser needs Debian's acorn module, wherever the build is started.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# What this libc++ lacks of C++20, supplied in a form the code cannot tell apart.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web/include)
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The page's own platform services: the back gesture, vibration, new tabs, the kept store.
function(tessel_add_web_targets)
  file(GLOB _web_engine CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/engine/web/*.cpp)
  add_library(tessel_engine_web STATIC ${_web_engine})
  target_link_libraries(tessel_engine_web PUBLIC tessel_engine_sdl)

  set(_site ${CMAKE_BINARY_DIR}/site)
  file(MAKE_DIRECTORY ${_site})
  # The page is built for size, but for the art, which paints every sprite and sound at
  # start-up: built for speed it reaches the first frame sooner, for a few kilobytes.
  target_compile_options(tessel_art PRIVATE -O2)

  add_executable(tessel ${CMAKE_SOURCE_DIR}/src/app/web/WebMain.cpp)
  target_link_libraries(tessel PRIVATE tessel_app tessel_engine_web)
  set_target_properties(tessel PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${_site} SUFFIX ".js")
  # The page's fonts: DejaVu cut down to the characters the game can draw (cmake/web/glyphs.py),
  # a twentieth of the whole fonts' size. Debian's fontTools cuts them.
  set(_dejavu /usr/share/fonts/truetype/dejavu)
  set(_fonts ${CMAKE_BINARY_DIR}/fonts)
  set(_python /usr/bin/python3)
  execute_process(COMMAND ${_python} -c "import fontTools.subset" RESULT_VARIABLE _no_fonttools OUTPUT_QUIET ERROR_QUIET)
  if(_no_fonttools)
    message(FATAL_ERROR "the page's fonts are cut with fontTools: install python3-fonttools (scripts/web does)")
  endif()
  file(GLOB_RECURSE _drawn CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/* ${CMAKE_SOURCE_DIR}/src/*)
  set(_cut "")
  foreach(face DejaVuSans DejaVuSans-Bold)
    list(APPEND _cut COMMAND ${_python} -m fontTools.subset ${_dejavu}/${face}.ttf --text-file=${_fonts}/glyphs.txt
         --drop-tables+=FFTM --output-file=${_fonts}/${face}.ttf)
  endforeach()
  add_custom_command(OUTPUT ${_fonts}/DejaVuSans.ttf ${_fonts}/DejaVuSans-Bold.ttf
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${_fonts}
                     COMMAND ${_python} ${CMAKE_SOURCE_DIR}/cmake/web/glyphs.py ${CMAKE_SOURCE_DIR} ${_fonts}/glyphs.txt
                     ${_cut}
                     DEPENDS ${CMAKE_SOURCE_DIR}/cmake/web/glyphs.py ${_drawn} ${_dejavu}/DejaVuSans.ttf ${_dejavu}/DejaVuSans-Bold.ttf
                     COMMENT "Cutting the page's fonts down to the game's characters")
  add_custom_target(tessel_fonts DEPENDS ${_fonts}/DejaVuSans.ttf ${_fonts}/DejaVuSans-Bold.ttf)
  add_dependencies(tessel tessel_fonts)
  set_property(TARGET tessel APPEND PROPERTY LINK_DEPENDS ${_fonts}/DejaVuSans.ttf ${_fonts}/DejaVuSans-Bold.ttf)
  target_link_options(tessel PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=1MB -sENVIRONMENT=web -sMALLOC=emmalloc
    -sMAX_WEBGL_VERSION=1 -sMIN_WEBGL_VERSION=1
    -lidbfs.js -sFORCE_FILESYSTEM=1
    "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free','_tessel_web_drive','_tessel_web_drive_limit','_tessel_web_back','_tessel_web_visibility','_tessel_web_leave','_tessel_web_store_failed']"
    "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','addRunDependency','removeRunDependency','HEAPU8','UTF8ToString']"
    # SDL's sound calls these runtime helpers (a file: the names' "$" would meet a shell).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web/library-funcs.json
    # The designers' notes beside the data are for people, not for the page.
    "SHELL:--exclude-file *.md"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${_fonts}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
    "SHELL:--preload-file ${_fonts}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
  # Assets are packed into tessel.data at link time: a changed asset has to relink.
  file(GLOB_RECURSE _assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
  set_property(TARGET tessel APPEND PROPERTY LINK_DEPENDS ${_assets})

  # The home-screen icons are the game's own icon, drawn at build time (in node).
  add_executable(tessel-web-icon ${CMAKE_SOURCE_DIR}/packaging/WebIcon.cpp)
  target_link_libraries(tessel-web-icon PRIVATE tessel_art)
  target_link_options(tessel-web-icon PRIVATE -sWASM_ASYNC_COMPILATION=0 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
  set(_icons ${_site}/icon-192.png ${_site}/icon-512.png ${_site}/icon-maskable-512.png)
  add_custom_command(OUTPUT ${_icons}
                     COMMAND node $<TARGET_FILE:tessel-web-icon> ${_site}
                     DEPENDS tessel-web-icon
                     COMMENT "Drawing the home-screen icons")

  # The simulator's pinned moves in the browser (cmake/web/PinnedMoves.cpp): built as the page
  # is, kept out of the site, played by the browser test from build-web/pinned/.
  set(_pinned ${CMAKE_BINARY_DIR}/pinned)
  add_executable(tessel-pinned-moves ${CMAKE_SOURCE_DIR}/cmake/web/PinnedMoves.cpp ${CMAKE_SOURCE_DIR}/src/app/Simulator.cpp)
  target_include_directories(tessel-pinned-moves PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(tessel-pinned-moves PRIVATE tessel_app)
  set_target_properties(tessel-pinned-moves PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${_pinned} SUFFIX ".js")
  target_link_options(tessel-pinned-moves PRIVATE -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sEXIT_RUNTIME=1
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets")
  set_property(TARGET tessel-pinned-moves APPEND PROPERTY LINK_DEPENDS ${_assets})
  configure_file(${CMAKE_SOURCE_DIR}/cmake/web/PinnedMoves.html ${_pinned}/index.html COPYONLY)

  # The page, its manifest and its service worker; the worker's cache name carries a hash
  # of everything it caches, so a new build replaces the old cache.
  file(GLOB _web_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
  add_custom_command(OUTPUT ${_site}/sw.js ${_site}/index.html
                     COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/web -DSITE=${_site}
                             -DSHOTS=${CMAKE_SOURCE_DIR}/docs/screenshots -P ${CMAKE_SOURCE_DIR}/cmake/WebSite.cmake
                     DEPENDS ${_web_files} ${CMAKE_SOURCE_DIR}/cmake/WebSite.cmake tessel ${_icons}
                             ${CMAKE_SOURCE_DIR}/docs/screenshots/HomeScreen.png ${CMAKE_SOURCE_DIR}/docs/screenshots/GamePlay.png
                     COMMENT "Laying out the site")
  add_custom_target(tessel_site ALL DEPENDS ${_site}/sw.js ${_site}/index.html)
endfunction()
