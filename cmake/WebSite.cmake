# Lays the page's files out in the site folder beside the built game (cmake -P):
#   -DSRC=web folder -DSITE=site folder
# The service worker's cache is named after a hash of every file it caches.
foreach(f index.html app.js manifest.webmanifest)
  configure_file(${SRC}/${f} ${SITE}/${f} COPYONLY)
endforeach()
set(_all "")
foreach(f index.html app.js manifest.webmanifest tessel.js tessel.wasm tessel.data icon-192.png icon-512.png)
  if(NOT EXISTS ${SITE}/${f})
    message(FATAL_ERROR "the site lacks ${f}")
  endif()
  file(SHA256 ${SITE}/${f} _h)
  string(APPEND _all "${_h}")
endforeach()
string(SHA256 _hash "${_all}")
string(SUBSTRING "${_hash}" 0 16 SITE_HASH)
configure_file(${SRC}/sw.js ${SITE}/sw.js @ONLY)
