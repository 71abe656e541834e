# Compiler settings and the helpers that turn a folder into a target.

find_program(CCACHE ccache)
if(CCACHE)
  # The sloppiness lets ccache work with precompiled headers.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror -ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT FMT_SHARED)

# inkwhirl_precompile(TARGET [HEADER...]) builds a set of library headers once, for other targets to reuse.
function(inkwhirl_precompile target)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(${target} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()
inkwhirl_precompile(common_headers)

# inkwhirl_sources(VARIABLE FOLDER) lists every source file below a folder.
function(inkwhirl_sources variable folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${variable} ${sources} ${CMAKE_BINARY_DIR}/empty.cpp PARENT_SCOPE)
endfunction()

# inkwhirl_module(NAME [USES module...]) makes src/NAME a library. Its headers are reachable only through a link in
# the build folder that is handed to the modules that use it, so an include that points the wrong way does not compile.
function(inkwhirl_module name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
  set(folder ${PROJECT_SOURCE_DIR}/src/${name})
  set(include_root ${CMAKE_BINARY_DIR}/include/inkwhirl_${name})
  file(MAKE_DIRECTORY ${include_root})
  file(CREATE_LINK ${folder} ${include_root}/${name} SYMBOLIC)
  inkwhirl_sources(sources ${folder})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} PUBLIC ${arg_USES})
  if(NOT name STREQUAL "engine")
    target_precompile_headers(${name} REUSE_FROM common_headers)
  endif()
endfunction()

# inkwhirl_program(NAME SOURCES file... USES target...)
function(inkwhirl_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()
