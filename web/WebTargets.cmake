# The phone build's programs; tests and benchmarks stay native.

# The browser side of the device services; engine/device declares its functions.
target_link_options(engine INTERFACE "--js-library=${CMAKE_CURRENT_LIST_DIR}/library.js")

# The headless runner under node, reading and writing the real file system, so
# the toolchain can be checked against the native runner without a browser.
target_link_options(driftwood PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)
set_target_properties(driftwood PROPERTIES OUTPUT_NAME driftwood-node SUFFIX .js)
