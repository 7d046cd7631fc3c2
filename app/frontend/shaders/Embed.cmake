# Writes OUTPUT, a C++ header holding the text of the shader SOURCE as
# driftwood::shaders::NAME, so the program carries its shaders (the phone build
# has no files beside it to read them from). The build runs it (cmake -P) for
# each shader; the GLSL goes in unchanged, inside a raw string.
foreach(arg SOURCE OUTPUT NAME)
  if(NOT DEFINED ${arg})
    message(FATAL_ERROR "Embed.cmake: -D${arg}= is missing")
  endif()
endforeach()
file(READ "${SOURCE}" text)
if(text MATCHES "\\)glsl\"")
  message(FATAL_ERROR "${SOURCE}: holds )glsl\", which ends the raw string it is embedded in")
endif()
get_filename_component(file "${SOURCE}" NAME)
file(WRITE "${OUTPUT}" "// Made by the build from app/frontend/shaders/${file}: edit that file.
#pragma once

namespace driftwood::shaders {

inline constexpr char ${NAME}[] = R\"glsl(${text})glsl\";

}  // namespace driftwood::shaders
")
