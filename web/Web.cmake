# The libraries of the phone build (emcmake). Header-only ones come from
# Debian's -dev packages through a folder of links, since adding the whole of
# /usr/include would put the host's C library ahead of emscripten's; SDL2 and
# Bullet are the ones scripts/build-web compiled from Debian's source packages.

set(DRIFTWOOD_WEB_SDL2 "" CACHE PATH "Install prefix of SDL2 built for the web")
set(DRIFTWOOD_WEB_BULLET "" CACHE PATH "Install prefix of Bullet built for the web")
foreach(prefix DRIFTWOOD_WEB_SDL2 DRIFTWOOD_WEB_BULLET)
  if(NOT IS_DIRECTORY "${${prefix}}")
    message(FATAL_ERROR "${prefix} is not set to a built library; run scripts/build-web")
  endif()
endforeach()

set(host_include "${CMAKE_BINARY_DIR}/host-include")
file(MAKE_DIRECTORY "${host_include}")
foreach(dir glm nlohmann CLI boost stb)
  if(NOT IS_DIRECTORY "/usr/include/${dir}")
    message(FATAL_ERROR "/usr/include/${dir} is missing; run scripts/bootstrap")
  endif()
  if(NOT EXISTS "${host_include}/${dir}")
    file(CREATE_LINK "/usr/include/${dir}" "${host_include}/${dir}" SYMBOLIC)
  endif()
endforeach()

foreach(target glm::glm nlohmann_json::nlohmann_json CLI11::CLI11 Boost::headers)
  add_library(${target} INTERFACE IMPORTED)
  target_include_directories(${target} SYSTEM INTERFACE "${host_include}")
endforeach()

add_library(PkgConfig::BULLET INTERFACE IMPORTED)
set(BULLET_INCLUDE_DIRS "${DRIFTWOOD_WEB_BULLET}/include")
target_include_directories(PkgConfig::BULLET SYSTEM INTERFACE "${BULLET_INCLUDE_DIRS}")
target_link_libraries(PkgConfig::BULLET INTERFACE
  "${DRIFTWOOD_WEB_BULLET}/lib/libBulletDynamics.a"
  "${DRIFTWOOD_WEB_BULLET}/lib/libBulletCollision.a"
  "${DRIFTWOOD_WEB_BULLET}/lib/libLinearMath.a")

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 SYSTEM INTERFACE "${DRIFTWOOD_WEB_SDL2}/include"
  "${DRIFTWOOD_WEB_SDL2}/include/SDL2")
target_link_libraries(PkgConfig::SDL2 INTERFACE "${DRIFTWOOD_WEB_SDL2}/lib/libSDL2.a")
# OpenGL ES 3.0 is WebGL 2, which emscripten's own GL library provides.
add_library(PkgConfig::GLES INTERFACE IMPORTED)
target_link_options(PkgConfig::GLES INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)

# Without this, exceptions are compiled out and the first throw aborts; the
# content loader and the prefs store rely on catching them.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)

# Emscripten's libc++ has only <experimental/coroutine>; the shim maps it into std.
include(CheckIncludeFileCXX)
check_include_file_cxx(coroutine DRIFTWOOD_HAVE_COROUTINE_HEADER)
if(NOT DRIFTWOOD_HAVE_COROUTINE_HEADER)
  include_directories(SYSTEM "${CMAKE_CURRENT_LIST_DIR}/include")
  add_compile_options(-Wno-deprecated-experimental-coroutine)
endif()
