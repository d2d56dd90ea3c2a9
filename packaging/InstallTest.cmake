# Installs the build into PREFIX and checks the installed game: the files are where desktops
# look for them, and the program, started from another folder, reads its own installed assets.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P InstallTest.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()

foreach(f bin/tessel share/tessel/assets/settings/GamePlaySettings.json share/tessel/assets/lang/en.xml
          share/applications/tessel.desktop share/icons/hicolor/256x256/apps/tessel.png)
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "${f} was not installed")
  endif()
endforeach()
file(READ "${PREFIX}/share/icons/hicolor/256x256/apps/tessel.png" head LIMIT 24 HEX)
# The PNG signature, then an IHDR of 256 by 256.
if(NOT head MATCHES "^89504e470d0a1a0a0000000d494844520000010000000100")
  message(FATAL_ERROR "the icon is not a 256x256 PNG (${head})")
endif()
file(STRINGS "${PREFIX}/share/applications/tessel.desktop" exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=tessel")
  message(FATAL_ERROR "the desktop entry starts \"${exec}\", not tessel")
endif()

set(work "${PREFIX}/elsewhere")
file(MAKE_DIRECTORY "${work}")
# Without the variable that points tests at the source tree: the program finds its assets itself.
set(ENV{TESSEL_ASSETS} "")

execute_process(COMMAND "${PREFIX}/bin/tessel" --version WORKING_DIRECTORY "${work}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^tessel [0-9]+\\.[0-9]+\\.[0-9]+")
  message(FATAL_ERROR "tessel --version said \"${out}\" (${rc})")
endif()

# Proof that the installed copy is the one read: without its settings file the program stops
# and names the file under the prefix.
file(RENAME "${PREFIX}/share/tessel/assets/settings/GamePlaySettings.json" "${work}/GamePlaySettings.json")
execute_process(COMMAND "${PREFIX}/bin/tessel" --screenshot shot.png --after 0.1 --data-dir "${work}/data"
                WORKING_DIRECTORY "${work}" RESULT_VARIABLE rc ERROR_VARIABLE err)
file(RENAME "${work}/GamePlaySettings.json" "${PREFIX}/share/tessel/assets/settings/GamePlaySettings.json")
string(FIND "${err}" "${PREFIX}/share/tessel/assets" named)
if(rc EQUAL 0 OR named EQUAL -1)
  message(FATAL_ERROR "with its installed settings gone the program said \"${err}\" (${rc})")
endif()

execute_process(COMMAND "${PREFIX}/bin/tessel" --screenshot shot.png --after 0.5 --data-dir "${work}/data"
                WORKING_DIRECTORY "${work}" RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS "${work}/shot.png")
  message(FATAL_ERROR "the installed program could not draw a frame: ${err} (${rc})")
endif()
message(STATUS "installed into ${PREFIX} and ran from ${work}")
