# Shared build settings and two helpers: one library per source folder, one test binary per test folder.

add_library(shelter_options INTERFACE)
target_include_directories(shelter_options INTERFACE ${PROJECT_SOURCE_DIR})
# Game formulas are computed in single precision in a fixed order: no contraction, no fast-math.
target_compile_options(shelter_options INTERFACE -ffp-contract=off -fno-fast-math -Wall -Wextra)
if(SHELTER_WERROR)
  target_compile_options(shelter_options INTERFACE -Werror)
endif()
if(SHELTER_SANITIZE)
  target_compile_options(shelter_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                   -fno-sanitize-recover=undefined)
  target_link_options(shelter_options INTERFACE -fsanitize=address,undefined)
endif()
if(SHELTER_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "SHELTER_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  # Every library is instrumented for coverage; only the fuzz targets link libFuzzer's main. clang 14
  # cannot emit the function-type check together with coverage in coroutines, so that one check is off.
  target_compile_options(shelter_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                   -fno-sanitize=function
                                                   -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(shelter_options INTERFACE -fsanitize=address,undefined)
endif()
target_compile_definitions(shelter_options INTERFACE SHELTER_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                                     SHELTER_GENERATED_CONTENT_DIR="${PROJECT_BINARY_DIR}/content")

# shelter_module(NAME DIRS dir... [DEPS target...])
# Builds every .cpp below the given folders (relative to the current folder) into one static library.
function(shelter_module name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(d ${M_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC shelter_options ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE shelter_options ${M_DEPS})
  endif()
endfunction()

# shelter_tests(NAME DIRS dir... [DEPS target...])
# One GoogleTest binary from every *.cpp below the given folders; each test is a CTest case.
function(shelter_tests name)
  cmake_parse_arguments(T "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(d ${T_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  # Tests that boot the game read the encoded tables, the built pictures and the rendered sounds.
  foreach(generated shelter_table_files shelter_art shelter_sound_files shelter_map_layout)
    if(TARGET ${generated})
      add_dependencies(${name} ${generated})
    endif()
  endforeach()
  target_link_libraries(${name} PRIVATE shelter_options ${T_DEPS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE SHELTER_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
                                             SHELTER_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null;SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()
