# Writes PAGE/manifest.json: the size in bytes of each file the page loads, for its loading bar.
set(entries)
foreach(file oiljet.js oiljet.wasm oiljet.data)
  file(SIZE ${PAGE}/${file} size)
  list(APPEND entries "\"${file}\": ${size}")
endforeach()
list(JOIN entries ", " body)
file(WRITE ${PAGE}/manifest.json "{ ${body} }\n")
