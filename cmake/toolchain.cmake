set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

option(SPIDER_WERROR "Treat warnings as errors" OFF)
option(SPIDER_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# Option structs are filled with designated initialisers, which leave most fields out on purpose.
# g++ 12 reports overlaps that cannot happen inside std::string (-Wrestrict).
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-restrict)
if(SPIDER_WERROR)
  add_compile_options(-Werror)
endif()
if(SPIDER_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
    CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# spider_sources(<variable> <folder>... [EXCEPT <file>...]): every .cpp file under the folders.
function(spider_sources variable)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" EXCEPT)
  list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  list(REMOVE_ITEM files ${arg_EXCEPT} "")
  set(${variable} ${files} PARENT_SCOPE)
endfunction()

set(SPIDER_COMMON_HEADERS
  <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
  <optional> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h>)

function(spider_library name)
  if(NOT ARGN)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    set(ARGN ${PROJECT_BINARY_DIR}/empty.cpp)
  endif()
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_precompile_headers(${name} PRIVATE ${SPIDER_COMMON_HEADERS})
endfunction()

function(spider_program name)
  add_executable(${name} ${ARGN})
  # Exported symbols give the logged trace of an exception its function names.
  set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
endfunction()
