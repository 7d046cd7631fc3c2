# The phone build's programs; tests and benchmarks stay native.

# The browser side of the device services; engine/device declares its functions.
target_link_options(engine INTERFACE "--js-library=${CMAKE_CURRENT_LIST_DIR}/library.js")

# The desktop command line has no use here (its window loop would block the page).
set_target_properties(driftwood PROPERTIES OUTPUT_NAME driftwood-desktop EXCLUDE_FROM_ALL ON)

# The headless runner under node, reading and writing the real file system, so
# the toolchain can be checked against the native runner without a browser.
add_executable(driftwood-node app/main.cpp)
target_link_libraries(driftwood-node PRIVATE app)
target_link_options(driftwood-node PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)

# The page's program. Its content comes in driftwood.data, packaged apart by
# scripts/build-web, so changing content needs no link.
add_executable(driftwood-page app/web/WebMain.cpp)
target_link_libraries(driftwood-page PRIVATE frontend)
set_target_properties(driftwood-page PROPERTIES OUTPUT_NAME driftwood)
# EM_ASM names its arguments $0, $1...
set_source_files_properties(app/web/WebMain.cpp PROPERTIES
  COMPILE_OPTIONS -Wno-dollar-in-identifier-extension)
target_link_options(driftwood-page PRIVATE
  -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1
  # Every GL call skips emscripten's own error bookkeeping; glGetError still
  # reports what WebGL itself saw.
  -sGL_TRACK_ERRORS=0
  # SDL's audio resumes the page's audio context at the first touch and calls its
  # callback through these. From a file: CMake's escaping of "$" for Ninja drops them.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/sdl-audio-funcs.json"
  "-sEXPORTED_RUNTIME_METHODS=[\"UTF8ToString\"]")
