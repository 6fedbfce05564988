# One library per folder: every .cpp below DIR (not in nested library folders
# listed in EXCLUDE) is part of it. Includes are rooted at the repository and at src/.
function(tindels_library NAME DIR)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${DIR}/*.cpp")
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${DIR}/${ex}/")
  endforeach()
  if(sources)
    add_library(${NAME} ${TINDELS_LIBRARY_KIND} ${sources})
    target_include_directories(${NAME} PUBLIC "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${NAME} PUBLIC ${ARG_DEPS})
  else()
    add_library(${NAME} INTERFACE)
    target_include_directories(${NAME} INTERFACE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${NAME} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# Test code is not what the tests measure: the libraries under test keep -O2, while the test
# programs' own sources build unoptimised (as in the sanitizer build), which takes half the
# compile time of -O2.
function(tindels_test_optimisation TARGET)
  target_compile_options(${TARGET} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O0>)
endfunction()

# The headers nearly every test batch parses, precompiled once for all test programs of a kind
# (tests/CMakeLists.txt): each program reuses its kind's.
function(tindels_test_pch PROGRAM KIND)
  if(TINDELS_PCH)
    target_precompile_headers(${PROGRAM} REUSE_FROM tindels_test_pch_${KIND})
  endif()
endfunction()

# One test program per folder under tests/ that holds .cpp files, named after its path
# (tests/engine/core -> test_engine_core), linked with the libraries given.
function(tindels_test_dir DIR)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name "test_${DIR}")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} tindels_testsupport GTest::gtest GTest::gmock)
  tindels_test_optimisation(${name})
  # The fixtures start the local server: linking a test program builds it first. A link
  # dependency, not a target one, so the program's sources need not wait for it.
  if(TARGET tindels-devserver)
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS $<TARGET_FILE:tindels-devserver>)
  endif()
  if(tindels_game IN_LIST ARG_DEPS)
    tindels_test_pch(${name} GAME)
  else()
    tindels_test_pch(${name} ENGINE)
  endif()
  # One variable only: the discovered tests' properties split a list value into separate
  # arguments, so every entry after the first was lost. The test entry sets the language; assets
  # come from the source tree when TINDELS_ASSETS is unset.
  # Programs holding minute-long tests start first, so a parallel run doesn't end waiting on them.
  set(cost 1)
  if(name IN_LIST TINDELS_LONG_TEST_PROGRAMS)
    set(cost 100)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "TZ=Asia/Shanghai" COST ${cost})
endfunction()
