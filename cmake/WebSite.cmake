# Lays the page's files out in the site folder beside the built game (cmake -P):
#   -DSRC=web folder -DSITE=site folder -DSHOTS=docs/screenshots
# The service worker's cache is named after a hash of every file it caches. The install
# prompt shows two of the game's screenshots (the manifest's "screenshots").
foreach(f index.html app.js manifest.webmanifest)
  configure_file(${SRC}/${f} ${SITE}/${f} COPYONLY)
endforeach()
foreach(f HomeScreen GamePlay)
  configure_file(${SHOTS}/${f}.png ${SITE}/screenshot-${f}.png COPYONLY)
endforeach()
set(_all "")
foreach(f index.html app.js manifest.webmanifest tessel.js tessel.wasm tessel.data icon-192.png icon-512.png
        icon-maskable-512.png screenshot-HomeScreen.png screenshot-GamePlay.png)
  if(NOT EXISTS ${SITE}/${f})
    message(FATAL_ERROR "the site lacks ${f}")
  endif()
  file(SHA256 ${SITE}/${f} _h)
  string(APPEND _all "${_h}")
endforeach()
string(SHA256 _hash "${_all}")
string(SUBSTRING "${_hash}" 0 16 SITE_HASH)
configure_file(${SRC}/sw.js ${SITE}/sw.js @ONLY)
